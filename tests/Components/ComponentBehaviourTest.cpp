/*
 * Exercises the small value components through ILogicParamValue: SetValue must match the type held
 * in the std::any exactly, ValueType reports a type for a field index, and GetValue hands the
 * content back in a std::any. Further tests cover the clamping of mood values, the two holders of
 * named conditions, and what freshly built objects contain. The tests share no state, since the
 * objects are built inside the test that uses them. The SetValue test is driven by a table of
 * SetCase rows; the others are written out step by step.
 */
#include "Contexts/Contexts.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <limits>
#include <string>

using Vorek::Logic::ILogicParamValue;
using Vorek::Platform::Core::RuntimeType;

namespace {

// One row of the SetValue table. The row stores a factory instead of an object, so the component
// is built when the row runs and starts from its defaults.
struct SetCase {
    const char* what;
    std::function<std::unique_ptr<ILogicParamValue>()> make;
    std::any value;
    // Matters only where a component picks its field by index, as RoomState does; the rows for
    // single-field components pass 0, 3 or 9 to show that the index does not change the outcome.
    int fieldIndex;
    bool accepted;
    // Receives the interface and casts it statically to the concrete class, so it must name the
    // same class as make in its row; a mismatch would be undefined behaviour, not a test failure.
    std::function<bool(const ILogicParamValue&)> holds;
};

// Make<T> is passed as a plain function and converts to the std::function in SetCase. T needs a
// default constructor and must derive from ILogicParamValue.
template <class T>
std::unique_ptr<ILogicParamValue> Make()
{
    return std::make_unique<T>();
}

} // namespace

TEST(LogicParamValue, SetValueAcceptsOnlyTheDeclaredTypes)
{
    // std::any does no numeric conversion, so 4.0f is refused by an int field and 3 by a float
    // field. Enum fields are wider: SwitchDirectionComponent takes the int 2 and stores Left. In
    // RoomState index 1 selects the enum RoomsType, while 0 and 7 both reach the string, so a
    // string at index 1 is refused.
    const SetCase cases[] = {
        {"int counter takes an int", Make<GameLogicIntCounter>, std::any(4), 0, true,
         [](auto& c) { return static_cast<const GameLogicIntCounter&>(c).Count == 4; }},
        {"int counter refuses a float", Make<GameLogicIntCounter>, std::any(4.0f), 0, false,
         [](auto& c) { return static_cast<const GameLogicIntCounter&>(c).Count == 0; }},
        {"int value refuses a float", Make<IntValue>, std::any(1.5f), 0, false,
         [](auto& c) { return static_cast<const IntValue&>(c).Value == 0; }},
        {"multitap count refuses a float", Make<MultitapCount>, std::any(2.0f), 3, false,
         [](auto& c) { return static_cast<const MultitapCount&>(c).Value == 0; }},
        {"love refuses an int", Make<LoveComponent>, std::any(3), 0, false,
         [](auto& c) { return static_cast<const LoveComponent&>(c).Value == 0.0f; }},
        {"float value refuses an int", Make<FloatValue>, std::any(3), 0, false,
         [](auto& c) { return static_cast<const FloatValue&>(c).Value == 0.0f; }},
        {"love takes a float", Make<LoveComponent>, std::any(2.5f), 9, true,
         [](auto& c) { return static_cast<const LoveComponent&>(c).Value == 2.5f; }},
        {"an empty value is never taken", Make<StringValue>, std::any(), 0, false,
         [](auto& c) { return static_cast<const StringValue&>(c).Value.empty(); }},
        {"a string field refuses an int", Make<TagComponent>, std::any(1), 0, false,
         [](auto& c) { return static_cast<const TagComponent&>(c).Value.empty(); }},
        {"switch direction takes the int 2 as Left", Make<SwitchDirectionComponent>, std::any(2), 0, true,
         [](auto& c) { return static_cast<const SwitchDirectionComponent&>(c).Value == SwitchDirection::Left; }},
        {"swipe takes its enum", Make<SwipeEventComponent>, std::any(SwipeDirection{1}), 0, true,
         [](auto& c) { return static_cast<const SwipeEventComponent&>(c).Direction == SwipeDirection{1}; }},
        {"an enum field refuses a float", Make<ReactionEventSpeedComponent>, std::any(1.0f), 0, false,
         [](auto& c) { return static_cast<const ReactionEventSpeedComponent&>(c).Speed == ReactionSpeedType{0}; }},
        {"room state takes the int 3 at index 1 as Red", Make<RoomState>, std::any(3), 1, true,
         [](auto& c) { return static_cast<const RoomState&>(c).RoomsType == RoomsType::Red; }},
        {"room state takes a string at index 0", Make<RoomState>, std::any(std::string("Hall")), 0, true,
         [](auto& c) { return static_cast<const RoomState&>(c).Value == "Hall"; }},
        {"room state takes a string at index 7", Make<RoomState>, std::any(std::string("Attic")), 7, true,
         [](auto& c) { return static_cast<const RoomState&>(c).Value == "Attic"; }},
        {"room state refuses a string at index 1", Make<RoomState>, std::any(std::string("Hall")), 1, false,
         [](auto& c) { return static_cast<const RoomState&>(c).Value.empty(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh component per row means that a refused value must leave the default behind: the
        // float 4.0f gives false and Count is still 0.
        auto component = c.make();
        // Both checks are non-fatal, so a wrong return value does not hide whether the field
        // changed.
        EXPECT_EQ(component->SetValue(c.value, c.fieldIndex), c.accepted);
        EXPECT_TRUE(c.holds(*component));
    }
}

// The reported type can differ from the one GetValue holds: ScriptGraphUserTypeComponent reports
// int here, yet the next test takes a ScriptGraphUserType out of it. Code that casts by ValueType
// alone would get std::bad_any_cast for that field.
TEST(LogicParamValue, ValueTypeReportsIntForTwoEnumFields)
{
    EXPECT_EQ(ScriptGraphUserTypeComponent{}.ValueType(0), RuntimeType::Of<int>());
    EXPECT_EQ(SwipeEventComponent{}.ValueType(0), RuntimeType::Of<int>());
    EXPECT_EQ(SwitchDirectionComponent{}.ValueType(0), RuntimeType::Of<SwitchDirection>());
    EXPECT_EQ(ReactionEventSpeedComponent{}.ValueType(0), RuntimeType::Of<ReactionSpeedType>());
    EXPECT_EQ(RoomState{}.ValueType(1), RuntimeType::Of<RoomsType>());
    EXPECT_EQ(RoomState{}.ValueType(0), RuntimeType::Of<std::string>());
    EXPECT_EQ(LoveComponent{}.ValueType(0), RuntimeType::Of<float>());
    EXPECT_EQ(GameLogicIntCounter{}.ValueType(0), RuntimeType::Of<int>());
}

TEST(LogicParamValue, GetValueKeepsTheDeclaredType)
{
    MultiswipeEventComponent swipes;
    swipes.Swipes = 3;
    // any_cast by value throws when the held type differs, so this checks the type as well as the
    // number. Indices 1 and 5 give the same field as 0.
    for (int index : {0, 1, 5}) EXPECT_EQ(std::any_cast<int>(swipes.GetValue(index)), 3);
    ScriptGraphUserTypeComponent user;
    user.GraphUserType = ScriptGraphUserType::Root;
    EXPECT_EQ(std::any_cast<ScriptGraphUserType>(user.GetValue(0)), ScriptGraphUserType::Root);
    RoomState room;
    room.Value = "Hall";
    room.RoomsType = RoomsType::Yellow;
    EXPECT_EQ(std::any_cast<RoomsType>(room.GetValue(1)), RoomsType::Yellow);
    EXPECT_EQ(std::any_cast<std::string>(room.GetValue(0)), "Hall");
    // The any must hold a std::string even when the text is empty; a string literal inside it
    // would make the cast throw.
    EXPECT_EQ(std::any_cast<std::string>(TagComponent{}.GetValue(0)), "");
}

TEST(MoodParam, ChangeValueClampsToZeroAndTheLargestFloat)
{
    LoveComponent love;
    love.Value = 2;
    // 2 - 5 is -3, which is clamped to 0. The clamped number is both returned and stored.
    EXPECT_EQ(love.ChangeValue(-5), 0.0f);
    EXPECT_EQ(love.Value, 0.0f);
    SharkComponent shark;
    shark.Value = std::numeric_limits<float>::max();
    // The sum of two largest floats overflows to infinity, so this shows that the upper clamp
    // brings it back to the largest finite float.
    EXPECT_EQ(shark.ChangeValue(std::numeric_limits<float>::max()), std::numeric_limits<float>::max());
    // Near 3.4e38 neighbouring floats lie about 2e31 apart, so a small step such as -1 would be
    // lost in rounding. Subtracting 1e38 is large enough to give a visibly lower value.
    const float lowered = shark.ChangeValue(-1e38f);
    EXPECT_EQ(lowered, shark.CurrentValueValue());
    EXPECT_LT(lowered, std::numeric_limits<float>::max());
    // Compiles only if LyricMood can be bound as an IMood; nothing is checked at run time.
    const IMood& mood = LyricMood{};
    (void)mood;
}

// PlotLogicConditions stores only names that are true: setting true twice leaves one entry,
// setting false erases it, and setting false for an absent name adds nothing.
TEST(StoryConditions, SetAndClearNamedConditions)
{
    PlotLogicConditions plot;
    EXPECT_FALSE(plot.GetResult("door")) << "a missing map reads false";
    plot.Conditions = std::make_shared<ConditionMap>();
    plot.SetResult("door", true);
    plot.SetResult("door", true);
    EXPECT_EQ(plot.Conditions->size(), 1u);
    EXPECT_TRUE(plot.GetResult("door"));
    plot.SetResult("door", false);
    EXPECT_FALSE(plot.GetResult("door"));
    EXPECT_TRUE(plot.Conditions->empty());
    plot.SetResult("window", false);
    EXPECT_TRUE(plot.Conditions->empty());

    ScriptableObjectLogicConditionResultsComponent results;
    EXPECT_FALSE(results.GetResult("seen"));
    results.ConditionResults = std::make_shared<ConditionMap>();
    (*results.ConditionResults)["seen"] = true;
    (*results.ConditionResults)["lost"] = false;
    // This component returns the stored flag, so an entry that is present but false still reads
    // false; presence alone is not enough.
    EXPECT_TRUE(results.GetResult("seen"));
    EXPECT_FALSE(results.GetResult("lost"));
}

TEST(ConstructorDefaults, OnlyFourClassesStartWithValues)
{
    EXPECT_EQ(LogicStringResult{}.Value, "");
    EXPECT_EQ(RoomState{}.Value, "");
    EXPECT_EQ(CurrentVorekRoom{}.Value, "");
    // Checked first and fatally, because the inequality below says nothing useful if the maps are
    // null.
    ASSERT_NE(EventDataContainerComponent{}.ComponentIdexComponentLoockupId, nullptr);
    // Both temporaries live until the comparison is done, so the two maps exist at the same time
    // and one cannot reuse the address of the other.
    EXPECT_NE(EventDataContainerComponent{}.ComponentIdexComponentLoockupId,
              EventDataContainerComponent{}.ComponentIdexComponentLoockupId)
        << "each fresh object has a map of its own";
    EXPECT_EQ(AdsControlComponent{}.bannerTimings, nullptr);
}

TEST(Identifier, ItsDataContainerIsTheHeldContainer)
{
    Identifier identifier;
    EXPECT_EQ(identifier.DataContainer(), nullptr);
    EXPECT_TRUE(Identifier::customSerialization);
    EXPECT_EQ(Identifier::serializationDataEntry, "serializationData");
}
