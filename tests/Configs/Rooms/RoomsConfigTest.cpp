/*
 * Checks a RoomsConfig filled in memory: ring neighbours, step distances, the soft limit
 * rectangle, the random draw of inscriptions and the plain lookups. The tests write straight into
 * the config's public maps, so no content file is read here. SetRing fills the ring that the
 * neighbour and distance tests walk, and Errors picks the error texts out of the test engine's
 * log. Rings go in before Initialize, and the distance calculator can be asked for only after it.
 */
#include "Configs/Rooms/RoomsConfig.h"

#include "Components/EnumNames.h"
#include "Configs/EditorConstants/SOValue.h"
#include "Configs/Logic/EntityLogicScriptConfig.h"
#include "Services/TestEngine.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using Vorek::Configs::InscriptionScriptLogic;
using Vorek::Configs::RoomConfig;
using Vorek::Configs::RoomDirectionDistances;
using Vorek::Configs::RoomsConfig;
using Vorek::Configs::EditorConstants::TagConstant;
using Vorek::Platform::Engine::LogLevel;

namespace {

// Appends to the ring of the given type, creating it when the type has none. A second call for the
// same type would lengthen the ring, not replace it.
void SetRing(RoomsConfig& config, RoomsType type, std::initializer_list<const char*> rooms)
{
    auto& ring = config.RoomsOrder[type];
    for (const char* room : rooms) ring.push_back(std::make_shared<const TagConstant>(std::string(room)));
}

// Returns a snapshot of the error texts in the order they were logged. The log is not cleared, so
// a later call also returns the errors of earlier steps.
std::vector<std::string> Errors(Vorek::Testing::TestEngine& engine)
{
    std::vector<std::string> errors;
    for (const auto& record : engine.log().records())
        if (record.level == LogLevel::Error) errors.push_back(record.text);
    return errors;
}

} // namespace

TEST(RoomsConfig, NextAndPreviousRoomsWalkTheRingAndWrap)
{
    RoomsConfig config;
    SetRing(config, RoomsType::Black, {"A", "B", "C"});
    SetRing(config, RoomsType::White, {"A"});
    struct Case {
        RoomsType type;
        const char* current;
        const char* next;
        const char* previous;
    };
    // With the ring A, B, C, the next of C wraps to A and the previous of A wraps to C. The
    // lowercase "a" shows that names are compared by case: a match with A would give B as next,
    // while a miss gives A.
    const Case cases[] = {
        {RoomsType::Black, "A", "B", "C"}, {RoomsType::Black, "B", "C", "A"}, {RoomsType::Black, "C", "A", "B"},
        // Not in the ring: the first is next, the last previous.
        {RoomsType::Black, "X", "A", "C"}, {RoomsType::Black, "a", "A", "C"},
        {RoomsType::White, "A", "A", "A"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(config.GetNextRoom(c.current, c.type), c.next) << c.current;
        EXPECT_EQ(config.GetPrevRoom(c.current, c.type), c.previous) << c.current;
    }
    // No ring, or an empty one, has no answer.
    config.RoomsOrder[RoomsType::Red];
    // Red has an empty ring, made by the operator[] above, and Yellow has no entry at all. Both
    // must end in the same exception.
    for (const RoomsType type : {RoomsType::Red, RoomsType::Yellow}) {
        EXPECT_THROW(config.GetNextRoom("A", type), std::out_of_range);
        EXPECT_THROW(config.GetPrevRoom("A", type), std::out_of_range);
    }
}

TEST(RoomsConfig, DistancesCountStepsBothWaysAndPreferRightOnATie)
{
    RoomsConfig config;
    // Asking for the calculator before Initialize is an error of use and throws; it does not
    // return an empty calculator.
    EXPECT_THROW(config.DistanceCalculator(), std::logic_error);
    SetRing(config, RoomsType::Black, {"A", "B", "C", "D"});
    SetRing(config, RoomsType::Yellow, {"D", "A"});
    config.Initialize();
    const auto& calculator = config.DistanceCalculator();
    struct Case {
        const char* from;
        const char* to;
        RoomsType type;
        RoomDirectionDistances distances;
        int distance;
        RoomDirection minimum;
    };
    // Distances are written left, then right. In the ring A, B, C, D the way from A to D is one
    // step left over the wrap or three steps right, so {1, 3}, distance 1, Left. From A to C both
    // ways take 2, and the tie goes Right.
    const Case cases[] = {
        {"A", "C", RoomsType::Black, {2, 2}, 2, RoomDirection::Right},
        {"A", "D", RoomsType::Black, {1, 3}, 1, RoomDirection::Left},
        {"D", "A", RoomsType::Black, {3, 1}, 1, RoomDirection::Right},
        {"B", "C", RoomsType::Black, {3, 1}, 1, RoomDirection::Right},
        {"B", "B", RoomsType::Black, {0, 0}, 0, RoomDirection::Right},
        // A room outside the ring, or a rooms type without one.
        {"A", "X", RoomsType::Black, {0, 0}, 0, RoomDirection::Right},
        {"X", "A", RoomsType::Black, {0, 0}, 0, RoomDirection::Right},
        {"A", "B", RoomsType::Red, {0, 0}, 0, RoomDirection::Right},
        // Each rooms type walks its own ring.
        {"A", "D", RoomsType::Yellow, {1, 1}, 1, RoomDirection::Right},
        {"B", "D", RoomsType::Yellow, {0, 0}, 0, RoomDirection::Right},
    };
    for (const Case& c : cases) {
        const RoomDirectionDistances distances = calculator.GetDistancesInfo(c.from, c.to, c.type);
        EXPECT_EQ(distances.Left, c.distances.Left) << c.from << "->" << c.to;
        EXPECT_EQ(distances.Right, c.distances.Right) << c.from << "->" << c.to;
        // The room distance is the smaller of the two counts. It is 0 for an unknown room as well
        // as for the same room, so 0 alone does not prove that the rooms are in the ring.
        EXPECT_EQ(calculator.GetRoomDistance(c.from, c.to, c.type), c.distance) << c.from << "->" << c.to;
        EXPECT_EQ(distances.GetMinimumDirection(), c.minimum) << c.from << "->" << c.to;
    }
}

TEST(RoomsConfig, SoftLimitIsNinetyNinePercentWideTimesTheAspectHighAroundTheCentre)
{
    struct Case {
        Vorek::Platform::Engine::Rect limit;
        float aspect;
        Vorek::Platform::Engine::Rect expected;
    };
    // First case: the width is 10 * 0.99 = 9.9 and the height 9.9 * 0.5 = 4.95. The centre (5, 10)
    // stays, so x = 5 - 4.95 = 0.05 and y = 10 - 2.475 = 7.525. In the second case the height 39.6
    // exceeds the limit's own 10 and is not clamped.
    const Case cases[] = {
        {{0.0f, 0.0f, 10.0f, 20.0f}, 0.5f, {0.05f, 7.525f, 9.9f, 4.95f}},
        // The height is the width times the aspect, never divided by it.
        {{-10.0f, -5.0f, 20.0f, 10.0f}, 2.0f, {-9.9f, -19.8f, 19.8f, 39.6f}},
        {{4.0f, 2.0f, 1.0f, 1.0f}, 1.0f, {4.005f, 2.005f, 0.99f, 0.99f}},
    };
    for (const Case& c : cases) {
        RoomConfig room;
        room.RoomLimit = c.limit;
        const auto soft = room.CalculateRoomSoftLimit(c.aspect);
        EXPECT_NEAR(soft.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(soft.y, c.expected.y, 1e-5f);
        EXPECT_NEAR(soft.width, c.expected.width, 1e-5f);
        EXPECT_NEAR(soft.height, c.expected.height, 1e-5f);
    }
}

TEST(RoomsConfig, MoodKeysAreDrawnWithTheEnginesRandomUpperBoundExcluded)
{
    Vorek::Testing::TestEngine engine;
    Vorek::Testing::ScriptedRandom random;
    engine.engine().random().SetSource(&random);
    RoomsConfig config;

    // No map at all: nothing to draw, nothing drawn, no error.
    EXPECT_EQ(config.GetRngInscriptionByComponent("LoveComponent"), "");

    // The map is optional and absent until this call; the lookup above ran without one.
    config.componentDependedInscriptions.emplace();
    (*config.componentDependedInscriptions)["LoveComponent"] = {"love_a", "love_b", "love_c"};
    (*config.componentDependedInscriptions)["SharkComponent"] = {};
    // The drawn number is the index into the list: 2 takes love_c, the last of three, and 0 takes
    // love_a.
    random.Ints({2, 0});
    EXPECT_EQ(config.GetRngInscriptionByComponent("LoveComponent"), "love_c");
    EXPECT_EQ(config.GetRngInscriptionByComponent("LoveComponent"), "love_a");
    EXPECT_TRUE(random.exhausted());

    // A class without a list draws nothing; an empty list draws nothing and says so.
    EXPECT_EQ(config.GetRngInscriptionByComponent("TrustComponent"), "");
    // Checked before the empty list is asked for, so the single error found below can only come
    // from SharkComponent.
    EXPECT_TRUE(Errors(engine).empty());
    EXPECT_EQ(config.GetRngInscriptionByComponent("SharkComponent"), "");
    EXPECT_EQ(random.draws(), 2);
    const auto errors = Errors(engine);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("SharkComponent"), std::string::npos) << errors[0];
    // The engine was given a pointer to random, which is declared later and so destroyed first.
    // Clearing the source keeps the engine from holding a pointer to a dead object.
    engine.engine().random().SetSource(nullptr);
}

TEST(RoomsConfig, InscriptionTypesAreLookedUpAndAMissingOneIsLoggedByName)
{
    Vorek::Testing::TestEngine engine;
    RoomsConfig config;
    auto tap = std::make_shared<InscriptionScriptLogic>();
    config.inscriptionLogicTypes[InscriptionScriptType::SimpleTap] = tap;
    // A type stored with a null logic counts as missing: the lookup returns null and logs it, just
    // as for PartialRub, which has no entry.
    config.inscriptionLogicTypes[InscriptionScriptType::Hidden] = nullptr;

    EXPECT_EQ(config.GetInscriptionType(InscriptionScriptType::SimpleTap), tap.get());
    EXPECT_TRUE(Errors(engine).empty());
    EXPECT_EQ(config.GetInscriptionType(InscriptionScriptType::PartialRub), nullptr);
    EXPECT_EQ(config.GetInscriptionType(InscriptionScriptType::Hidden), nullptr);
    EXPECT_EQ(Errors(engine), (std::vector<std::string>{"Cant find inscription type: PartialRub",
                                                        "Cant find inscription type: Hidden"}));
}

TEST(RoomsConfig, LooksUpRoomsAndTextEffectSamples)
{
    RoomsConfig config;
    config.RoomConfigs["Room1_3"].RoomLimit = {1.0f, 2.0f, 3.0f, 4.0f};
    ASSERT_NE(config.GetRoomConfig("Room1_3"), nullptr);
    EXPECT_EQ(config.GetRoomConfig("Room1_3")->RoomLimit.width, 3.0f);
    EXPECT_EQ(config.GetRoomConfig("Room1_4"), nullptr);
    // An unknown sample throws, while an unknown room above gives null, so callers have to handle
    // the two lookups differently.
    EXPECT_THROW(config.GetTextEffectAnimationSample("Canvas"), std::out_of_range);
}
