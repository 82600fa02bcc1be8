// Every class of the modifier table travels through the save file and Clone, and
// content names modifiers by class with their fields.

#include "Configs/Logic/ComponentModifiers/ModifierClasses.h"

#include "Platform/Core/Json.h"
#include "Services/SaveLoadService/FieldCodec.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace {

namespace Save = Vorek::Services::SaveLoadService;
using namespace Vorek::Configs::ComponentModifiers;

// Lets Fill pick its branch at compile time: the primary template answers false, and the
// specialisation below answers true for a shared_ptr of any element type.
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsRange : std::false_type {};
template <class T>
struct IsRange<Vorek::Tools::Math::Range<T>> : std::true_type {};

// Gives every field a value unlike its default; the number of plain values filled.
template <class T>
int Fill(T& value)
{
    // bool has to be asked for before the integral types, since it is one of them: adding 7 would
    // make it true whatever it was, and a field that defaults to true would not change.
    if constexpr (std::is_same_v<T, bool>)
        value = !value;
    else if constexpr (std::is_integral_v<T>)
        value = static_cast<T>(value + 7);
    else if constexpr (std::is_floating_point_v<T>)
        value = value + 2.5f;
    else if constexpr (std::is_same_v<T, std::string>)
        value += "filled";
    else if constexpr (std::is_enum_v<T>)
        value = static_cast<T>(static_cast<int>(value) + 1);
    else if constexpr (IsRange<T>::value) {
        // Both ends move by the same amount, so a range that was in order stays in order.
        Fill(value.Min);
        Fill(value.Max);
    } else if constexpr (std::is_same_v<T, std::shared_ptr<EntityComponentsModifier>>) {
        // The field is declared with the base class, so a concrete class has to be chosen here. It
        // is filled through its own type first, because the fields belong to that type, and then
        // stored as the base.
        auto followUp = std::make_shared<HudTextInitializeGraffitiLogic>();
        Fill(*followUp);
        value = followUp;
    } else if constexpr (IsSharedPtr<T>::value) {
        using Element = typename T::element_type;
        // Maps are asked for before sequences because they have a value_type too and would
        // otherwise reach the branch that calls emplace_back. The map is made new with a single
        // entry, and its key is filled as well as its value.
        if constexpr (requires { typename Element::mapped_type; }) {
            value = std::make_shared<Element>();
            typename Element::key_type key{};
            Fill(key);
            Fill((*value)[key]);
            return 1;
        } else if constexpr (requires { typename Element::value_type; }) {
            value = std::make_shared<Element>();
            value->emplace_back();
            Fill(value->back());
            return 1;
        } else {
            // An object that is there already is kept and changed in place, so its own defaults
            // are what the new values differ from. Its count is passed on: a params class without
            // fields adds 0.
            if (!value) value = std::make_shared<Element>();
            return Fill(*value);
        }
    } else {
        // Adds up the counts of the visited fields, so a class that visits none returns 0, and
        // Make then records that it has no fields.
        int filled = 0;
        value.VisitFields([&filled](std::string_view, auto& field) { filled += Fill(field); });
        return filled;
    }
    return 1;
}

// Writes the object into a new buffer. Faults gather in the caller's report, which may span
// several calls, while the encoding context is new each time.
template <class Held>
std::vector<std::uint8_t> Encoded(const std::shared_ptr<Held>& object, Save::CodecReport& report)
{
    std::vector<std::uint8_t> bytes;
    Save::Cbor::Writer writer(bytes);
    Save::EncodeContext encoding{report, {}};
    Save::Codec::Encode(writer, object, encoding);
    return bytes;
}

// Held cannot be deduced from the bytes, so callers name it. When they name a base class, the
// concrete class has to come from the bytes alone. The result starts out null, so callers check it
// before use.
template <class Held>
std::shared_ptr<Held> Decoded(const std::vector<std::uint8_t>& bytes, Save::CodecReport& report)
{
    std::shared_ptr<Held> read;
    Save::Cbor::Reader reader(bytes);
    Save::DecodeContext decoding{report, {}};
    Save::Codec::Decode(reader, read, decoding);
    return read;
}

// hasFields tells whether the filled object can be expected to encode differently from a fresh
// one; for a class without fields the two are alike.
struct Checked {
    std::string name;
    bool hasFields;
    std::shared_ptr<EntityComponentsModifier> filled;
};

template <class T>
Checked Make(const char* name)
{
    auto filled = std::make_shared<T>();
    const bool hasFields = Fill(*filled) > 0;
    return {name, hasFields, filled};
}

std::vector<Checked> FilledModifiers()
{
// Expands to one Make call for each class of the table, using the class both as a type and as its
// name in a string. A class added to the table is thus tested without a change here. The comma
// after the last call is allowed in a braced list.
#define VOREK_TEST_MODIFIER(Class) Make<::Class>(#Class),
    return {VOREK_ENTITY_MODIFIER_CLASSES(VOREK_TEST_MODIFIER)};
#undef VOREK_TEST_MODIFIER
}

// The follow-up modifier of the classes that hold one.
std::shared_ptr<EntityComponentsModifier> FollowUp(const EntityComponentsModifier& modifier)
{
    // Each holder is asked for by its class. A further class with a follow-up needs a line here
    // too, or the clone test would pass over its follow-up without a word.
    if (const auto* plain = dynamic_cast<const TextAssembleInitializationLogic*>(&modifier)) return plain->InscriptionLogic;
    if (const auto* toxic = dynamic_cast<const ToxicTextAssembleLogic*>(&modifier)) return toxic->InscriptionLogic;
    return nullptr;
}

TEST(ModifierClasses, EveryModifierComesBackFromTheSaveFileAndFromCloneWithEveryValue)
{
    const auto modifiers = FilledModifiers();
    ASSERT_EQ(modifiers.size(), ModifierClassNames().size());
    for (const Checked& checked : modifiers) {
        SCOPED_TRACE(checked.name);
        EXPECT_EQ(ClassNameOf(*checked.filled), checked.name);
        Save::CodecReport report;
        const auto bytes = Encoded(checked.filled, report);
        const auto fresh = Encoded(MakeModifier(checked.name), report);
        // A value lost in writing would be missing from both sides of the later comparisons, and
        // they would still agree. This check catches a modifier whose filled values are not
        // written at all.
        if (checked.hasFields) {
            EXPECT_NE(bytes, fresh) << "the filled values do not reach the file";
        }

        const auto read = Decoded<EntityComponentsModifier>(bytes, report);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(ClassNameOf(*read), checked.name);
        // Equal bytes stand in for equal fields, so no comparison has to be written for each
        // class. The clone below is judged the same way.
        EXPECT_EQ(Encoded(read, report), bytes);

        const auto clone = checked.filled->Clone();
        ASSERT_NE(clone, nullptr);
        EXPECT_EQ(ClassNameOf(*clone), checked.name);
        EXPECT_EQ(Encoded(clone, report), bytes);
        // A modifier without params gives null, and so may its clone; two nulls are equal and
        // would fail the check, so it is made only when there are params.
        if (checked.filled->ModifierParams()) {
            EXPECT_NE(clone->ModifierParams(), checked.filled->ModifierParams()) << "the clone shares its params";
        }
        // Both levels have to be new objects, the follow-up and the params inside it. If a pointer
        // were merely copied at either level, a change to the clone would reach the original.
        if (const auto original = FollowUp(*checked.filled)) {
            const auto copied = FollowUp(*clone);
            ASSERT_NE(copied, nullptr);
            EXPECT_NE(copied, original) << "the clone shares its follow-up";
            EXPECT_NE(copied->ModifierParams(), original->ModifierParams());
        }
        // One report has gathered the faults of all the coding steps for this class. The text
        // after the check is evaluated only when it fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(report.empty()) << report.Texts().front();
    }
}

TEST(ModifierClasses, EveryParamsClassComesBackFromTheSaveFileAndAModifierTakesOnlyItsOwn)
{
    for (const std::string_view name : ModifierParamsClassNames()) {
        SCOPED_TRACE(std::string(name));
        const auto params = MakeModifierParams(name);
        ASSERT_NE(params, nullptr);
        EXPECT_EQ(ClassNameOf(*params), name);
        Save::CodecReport report;
        // These params are written as they are made, without Fill: the loop shows that the class
        // survives the trip through a base pointer, not that changed values do.
        const auto bytes = Encoded(params, report);
        const auto read = Decoded<EntityLogicModifierParams>(bytes, report);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(ClassNameOf(*read), name);
        EXPECT_TRUE(report.empty());
    }
    // The setter accepts the base type, so params of another class compile and have to be sorted
    // out at run time. Timer params leave the rub logic with none, while its own class is kept as
    // the same object.
    InscriptionRubLogic rub;
    rub.ModifierParams(std::make_shared<InscriptionTimerLogicParams>());
    EXPECT_EQ(rub.ModifierParams(), nullptr);
    auto own = std::make_shared<InscriptionRubLogicParams>();
    rub.ModifierParams(own);
    EXPECT_EQ(rub.ModifierParams(), own);
}

TEST(ModifierClasses, ContentNamesTheClassAndItsFieldsAndAFaultNamesTheField)
{
    const auto read = ReadModifier(nlohmann::json::parse(R"({"class": "InscriptionRubLogic",
        "Params": {"RubDistance": 1.5, "Sign": 1}})"));
    const auto rub = std::dynamic_pointer_cast<InscriptionRubLogic>(read);
    ASSERT_NE(rub, nullptr);
    EXPECT_FLOAT_EQ(rub->Params->RubDistance, 1.5f);
    EXPECT_EQ(rub->Params->Sign, 1);
    // JSON null means that there is no modifier and is not a fault, unlike an object without a
    // class, which is one of the faults below.
    EXPECT_EQ(ReadModifier(nlohmann::json(nullptr)), nullptr);

    // Weights keep the order content gives them in, which the weighted choice walks.
    const auto assembling = std::dynamic_pointer_cast<TextAssembleInitializationLogic>(ReadModifier(nlohmann::json::parse(
        R"({"class": "TextAssembleInitializationLogic", "InscriptionLogic": {"class": "SimpleShowInscriptionInitialize"},
            "Params": {"TrianglesDelta": [{"Min": 0.5, "Max": 1}], "CharDelta": [{"Min": 1, "Max": 2}, {"Min": 3, "Max": 4}],
                       "CharSetTime": {"Min": 0.25, "Max": 0.75}, "BlockScreen": true,
                       "AnimationWeights": [{"Key": "OnlyRotation", "Value": 2}, {"Key": "Full", "Value": 0.5}]}})")));
    ASSERT_NE(assembling, nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<SimpleShowInscriptionInitialize>(assembling->InscriptionLogic), nullptr);
    EXPECT_EQ(assembling->Params->CharDelta->size(), 2u);
    EXPECT_FLOAT_EQ((*assembling->Params->CharDelta)[1].Max, 4.0f);
    EXPECT_FLOAT_EQ(assembling->Params->CharSetTime.Min, 0.25f);
    EXPECT_TRUE(assembling->Params->BlockScreen);
    // Copied into a vector so that the comparison covers the order too: OnlyRotation is given
    // first and has to come out first.
    std::vector<std::pair<Vorek::Views::GraffitiEffects::AssembleAnimationType, float>> weights(
        assembling->Params->AnimationWeights->begin(), assembling->Params->AnimationWeights->end());
    using Type = Vorek::Views::GraffitiEffects::AssembleAnimationType;
    EXPECT_EQ(weights, (std::vector<std::pair<Type, float>>{{Type::OnlyRotation, 2.0f}, {Type::Full, 0.5f}}));

    struct Case {
        const char* json;
        const char* field;
    };
    // The second text is the path from the outer object to the fault, with list positions counted
    // from 0, so the repeated key Full is found at AnimationWeights[1].Key. A bad field that is
    // present is named ahead of a needed one that is absent: weights written as an object are
    // reported although TrianglesDelta is missing as well. InscriptionTapLogic takes no Params,
    // not even empty ones, while ToxicTextAssembleLogic without Params is told the first list it
    // lacks.
    const std::vector<Case> faults{
        {R"({"class": "NoSuchLogic"})", "class"},
        {R"({"Params": {}})", "class"},
        {R"({"class": "InscriptionRubLogic", "Params": {"RubDistance": "far"}})", "Params.RubDistance"},
        {R"({"class": "InscriptionRubLogic", "Params": {"Width": 2}})", "Params.Width"},
        {R"({"class": "InscriptionRubLogic", "Params": {"class": "InscriptionTimerLogicParams"}})", "Params.class"},
        {R"({"class": "InscriptionTapLogic", "Params": {}})", "Params"},
        {R"({"class": "InscriptionMultitapLogic", "Params": {"TapsCount": 1.5}})", "Params.TapsCount"},
        {R"({"class": "ToxicTextAssembleLogic"})", "Params.TrianglesDelta"},
        {R"({"class": "ToxicTextAssembleLogic", "Params": null})", "Params"},
        {R"({"class": "TextAssembleInitializationLogic", "Params": {"TrianglesDelta": [{"Min": 1, "Max": 2}],
             "CharDelta": [{"Min": 1, "Max": 2}], "AnimationWeights": []}})", "Params.AnimationWeights"},
        {R"({"class": "TextAssembleInitializationLogic", "Params": {"AnimationWeights": {"Full": 1}}})",
         "Params.AnimationWeights"},
        {R"({"class": "TextAssembleInitializationLogic", "Params": {"AnimationWeights": [{"Key": "Full", "Value": 1},
             {"Key": "Full", "Value": 2}]}})", "Params.AnimationWeights[1].Key"},
        {R"({"class": "TextAssembleInitializationLogic", "Params": {"AnimationWeights": [{"Key": "Sideways", "Value": 1}]}})",
         "Params.AnimationWeights[0].Key"},
        {R"({"class": "TextAssembleInitializationLogic", "InscriptionLogic": {"class": "Nothing"}})",
         "InscriptionLogic.class"},
    };
    for (const Case& fault : faults) {
        SCOPED_TRACE(fault.json);
        // ADD_FAILURE does not leave the loop, so the remaining cases still run. An exception of
        // another type is not caught here and fails the test.
        try {
            ReadModifier(nlohmann::json::parse(fault.json));
            ADD_FAILURE() << "read without a fault";
        } catch (const ModifierFormatError& error) {
            EXPECT_EQ(error.field(), fault.field);
        }
    }
}

} // namespace
