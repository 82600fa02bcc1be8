/*
 * Runs the body-part systems frame by frame over the fixture configuration and checks the tree of
 * parts they keep: who is whose parent, where each part stands, and when parts are replaced or
 * removed. Each call of Frame advances the clock, executes timers before animation systems, and
 * then cleans up. Parts refer to their parents by id, so the tests look parents up anew after
 * every change. Fixed random draws make lifetimes and sprite choices predictable. The last test
 * leaves the frame list alone and drives one system on entities made by hand.
 */
#include "Animations/BodyParts/VorekAnimationSystems.h"

#include "Animations/BodyParts/BodyPartsTestSupport.h"
#include "Animations/BodyParts/SetRebindToAdditionalChildsSystem.h"
#include "Configs/Rooms/RoomsConfig.h"
#include "Contexts/ContextsExtensions.h"
#include "Game/GameMatcher.h"
#include "Platform/Engine/Objects.h"
#include "Services/Camera/EngineTransformService.h"
#include "Services/Idenifier/HierarchyRegister.h"
#include "Systems/CleanupSystems/DestructedCleanups.h"
#include "Systems/CleanupSystems/FrameFlagCleanups.h"
#include "Systems/Timers/FrameTimerSystems.h"
#include "support/FrameTestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Vorek::Animations::BodyParts::VorekAnimationSystems;
using Vorek::Configs::BodyPartsConfig;
using Vorek::Platform::Engine::Objects;
using Vorek::Platform::Engine::SharedPart;
using Vorek::Platform::Engine::Vector3;

// Floats draw their lower bound, integers the last value below the upper one.
class LowFloatsHighInts final : public Vorek::Platform::Engine::Random::Source {
public:
    float Range(float min, float) override { return min; }
    // An empty or reversed range yields min, since max - 1 would then lie below it. For a range of
    // 0 to 3 the result is 2.
    int Range(int min, int max) override { return max > min ? max - 1 : min; }
};

// The body-part systems between the timers and the end-of-frame cleanups of the main
// list, over the fixture configuration, with Vorek in his room and "Idle" in force.
class BodyPartsRun : public ::testing::Test {
protected:
    BodyPartsRun()
    {
        // The engine gets a bare pointer to draws, so the destructor has to take it out again.
        world.engine().random().SetSource(&draws);
        // Read is handed the templates, so they are registered before the configuration is read.
        BodyPartsTesting::RegisterTemplates(templates);
        config = BodyPartsConfig::Read(BodyPartsTesting::FixtureJson(), "BodyPartsConfig.json", &templates);

        auto hierarchy = std::make_shared<HierarchyRegister>();
        hierarchy->SetData(world.identifiers);
        contexts.services->ReplaceHierarchyRegister(hierarchy);
        auto& service = Objects().Create("TransformService").AddPart<EngineTransformService>();
        service.scratchTransform = &Objects().Create("EmptyTransform").transform();
        contexts.services->ReplaceTransformService(SharedPart<IEmptyTransformService>(service));

        // The order matters: timers run first, so a part whose time is up is dealt with by the
        // animation systems in the same frame. It also means that a part made in a frame is not
        // counted down until the next one.
        frame.Add<Vorek::Systems::DestructedTimerSystem>(*contexts.game);
        frame.Add<Vorek::Systems::CrossSpriteTimerSystem>(*contexts.game);
        frame.Add<VorekAnimationSystems>(contexts, *config, roomsConfig);
        // The cleanups follow the animation systems, which therefore still see what the frame has
        // flagged. Dependencies of destructed entities are handled before the entities themselves
        // go.
        frame.Add<Vorek::Systems::CleanupDestructedDependencies>(contexts);
        frame.Add<Vorek::Systems::CleanupNewBodyPartComponent>(*contexts.game);
        frame.Add<Vorek::Systems::CleanupCheckBodyParts>(*contexts.game);
        frame.Add<Vorek::Systems::CleanupDestructed>(*contexts.game);

        // The room state and Vorek's current room name the same room, which is what lets him be
        // drawn; the test that stops the drawing changes the room state alone.
        contexts.game->SetRoomState("Room1_1", RoomsType{});
        contexts.game->isVorekState(true);
        contexts.game->vorekStateEntity()->AddCurrentVorekRoom("Room1_1");
        contexts.game->SetAnimationState("Idle");
    }
    // draws is declared after world and is therefore destroyed before it, so the engine must let
    // go of the source here, while both still exist.
    ~BodyPartsRun() override { world.engine().random().SetSource(nullptr); }

    // With the default step of one second, lifetimes can be counted in frames: a timer of 5 set in
    // one frame runs out in the fifth frame after it.
    void Frame(float seconds = 1.0f)
    {
        world.Advance(seconds);
        frame.Execute();
        frame.Cleanup();
    }

    std::vector<GameEntity*> Parts(const std::string& type)
    {
        return ContextsExtensions::GetEntitiesWithBodyPart(*contexts.game, type).ToVector();
    }
    GameEntity& Only(const std::string& type)
    {
        const auto parts = Parts(type);
        // ASSERT_EQ returns without a value and cannot be used in a function returning a
        // reference, so a wrong count is recorded here and the test goes on with the first part.
        EXPECT_EQ(parts.size(), 1u) << type;
        return *parts.front();
    }
    GameEntity* ParentOf(GameEntity& part)
    {
        // A part without a parent id yields null, which is how the tests recognise the root.
        if (!part.hasUnsavableParentId()) return nullptr;
        return ContextsExtensions::GetEntityWithUnsavableId(*contexts.game, part.unsavableParentId().Value);
    }
    int BodyPartCount() { return contexts.game->GetGroup(GameMatcher::BodyPart()).count(); }

    static void ExpectNear(Vector3 actual, Vector3 expected)
    {
        EXPECT_NEAR(actual.x, expected.x, 1e-3f);
        EXPECT_NEAR(actual.y, expected.y, 1e-3f);
        EXPECT_NEAR(actual.z, expected.z, 1e-3f);
    }

    Vorek::Testing::FrameTestWorld world;
    Contexts& contexts = world.contexts;
    LowFloatsHighInts draws;
    Vorek::Configs::ViewTemplates templates;
    std::shared_ptr<BodyPartsConfig> config;
    Vorek::Configs::RoomsConfig roomsConfig;
    Vorek::Platform::Ecs::Systems frame;
};

TEST_F(BodyPartsRun, TheFirstFrameBuildsTheTreeAndPlacesEveryPartInItsParentsSlot)
{
    Frame();
    ASSERT_TRUE(contexts.game->isDrawAnimation());

    GameEntity& root = Only("Root");
    GameEntity& body = Only("Body");
    GameEntity& head = Only("Head");
    GameEntity& leftEye = Only("LeftEye");
    GameEntity& rightEye = Only("RightEye");
    // Two eye balls: MaximumObjectsAtTime of the type.
    const auto eyeBalls = Parts("EyeBall");
    // Five types with one part each and two eye balls make the seven parts counted below.
    ASSERT_EQ(eyeBalls.size(), 2u);
    EXPECT_EQ(BodyPartCount(), 7);

    EXPECT_EQ(ParentOf(root), nullptr);
    EXPECT_EQ(ParentOf(body), &root);
    EXPECT_EQ(ParentOf(head), &body);
    EXPECT_EQ(ParentOf(leftEye), &head);
    EXPECT_EQ(ParentOf(rightEye), &head);
    // One ball per eye: the additional one went to the eye with fewer children.
    GameEntity* leftBall = ParentOf(*eyeBalls[0]) == &leftEye ? eyeBalls[0] : eyeBalls[1];
    // The order of the two balls in the group is left open: the left one is found by its parent,
    // and the other must then be the right one.
    GameEntity* rightBall = leftBall == eyeBalls[0] ? eyeBalls[1] : eyeBalls[0];
    EXPECT_EQ(ParentOf(*leftBall), &leftEye);
    EXPECT_EQ(ParentOf(*rightBall), &rightEye);
    EXPECT_FALSE(leftBall->isAdditionalBodyPart());
    EXPECT_TRUE(rightBall->isAdditionalBodyPart());

    // Each tuple holds a part, the expected view id and the expected depth below the root. Both
    // balls share id 6 because they are of one type, and they are the leaves of the tree, hence
    // the parent flag for every id but 6.
    for (const auto& [part, id, level] : {std::tuple{&root, 1, 0}, std::tuple{&body, 2, 1}, std::tuple{&head, 3, 2},
                                          std::tuple{&leftEye, 4, 3}, std::tuple{&rightEye, 5, 3},
                                          std::tuple{leftBall, 6, 4}, std::tuple{rightBall, 6, 4}}) {
        EXPECT_EQ(part->bodyPartViewId().Value, id) << part->bodyPart().Value;
        EXPECT_EQ(part->hierarchyLevel().Value, level) << part->bodyPart().Value;
        EXPECT_EQ(part->isBodyPartParent(), id != 6) << part->bodyPart().Value;
        // The view of the part's config is asked for.
        ASSERT_TRUE(part->hasPoolObjectSample()) << part->bodyPart().Value;
        // Id 3 is the head, the one part here whose view is not "PartView".
        EXPECT_EQ(part->poolObjectSample().Value, templates.Find(id == 3 ? "HeadView" : "PartView"));
    }

    // Root at the origin; the body in the root's slot, turned 90 degrees and scaled by
    // its config; the head one unit up the body's (scaled, turned) y axis and turned by
    // its look's 90 degrees more; eyes and eye balls through the head's half turn.
    ExpectNear(body.position().Value, {1.0f, 0.0f, 0.0f});
    ExpectNear(body.rotation().Value, {0.0f, 0.0f, 90.0f});
    ExpectNear(body.scale().Value, {2.0f, 2.0f, 1.0f});
    // Traced: one unit up is (0, 1), the body's scale makes it (0, 2), its quarter turn (-2, 0),
    // and adding the body's place (1, 0) gives (-1, 0).
    ExpectNear(head.position().Value, {-1.0f, 0.0f, 0.0f});
    ExpectNear(head.rotation().Value, {0.0f, 0.0f, 180.0f});
    ExpectNear(head.bodyPartRotationOffset().Value, {0.0f, 0.0f, 90.0f});
    ExpectNear(head.scale().Value, {1.0f, 1.0f, 1.0f});
    // Seen from the head at (-1, 0) the left eye is at (0.5, -0.25); undoing the half turn gives
    // (-0.5, 0.25) in the head's own axes. The right eye mirrors that in x.
    ExpectNear(leftEye.position().Value, {-0.5f, -0.25f, 0.0f});
    ExpectNear(rightEye.position().Value, {-1.5f, -0.25f, 0.0f});
    ExpectNear(leftBall->position().Value, {-0.6f, -0.25f, 0.0f});
    ExpectNear(rightBall->position().Value, {-1.6f, -0.25f, 0.0f});
    ExpectNear(rightBall->rotation().Value, {0.0f, 0.0f, 180.0f});

    EXPECT_EQ(body.orderInLayer().Value, 0);
    EXPECT_EQ(head.orderInLayer().Value, 3);
    EXPECT_EQ(rightEye.orderInLayer().Value, 5);
    EXPECT_EQ(leftBall->orderInLayer().Value, 6);
    EXPECT_TRUE(rightEye.flipSprite().X);
    EXPECT_FALSE(leftEye.flipSprite().X);

    // Lifetimes from the looks; sprite swaps only where the type has a record.
    EXPECT_FALSE(root.hasTimer());
    // The full 5 seconds remain, because this frame's timers ran before the head was made.
    EXPECT_FLOAT_EQ(head.timer().Value, 5.0f);
    EXPECT_FLOAT_EQ(leftBall->crossSpriteExistingTimer().Value, 1.0f);
    EXPECT_FALSE(head.hasCrossSpriteExistingTimer());

    // Nothing is left flagged new or to check after the frame's cleanups.
    EXPECT_EQ(contexts.game->GetGroup(GameMatcher::NewBodyPart()).count(), 0);
    EXPECT_EQ(contexts.game->GetGroup(GameMatcher::CheckBodyParts()).count(), 0);
}

TEST_F(BodyPartsRun, ASwapTimerRunningOutShowsAnotherSpriteAndStartsAgain)
{
    Frame();
    // The second frame takes the one-second swap timer to its end, and the same frame draws a new
    // index and sets the timer again.
    Frame();
    for (GameEntity* ball : Parts("EyeBall")) {
        ASSERT_TRUE(ball->hasBodyPartViewSpriteIndex());
        EXPECT_EQ(ball->bodyPartViewSpriteIndex().Value, 2); // the last of CrossSpritesCount 3
        // The completion flag is gone by the end of the frame, so one expiry does not count as
        // another in the next.
        EXPECT_FALSE(ball->isCrossSpriteExistingTimerComplete());
        EXPECT_FLOAT_EQ(ball->crossSpriteExistingTimer().Value, 1.0f);
    }
    EXPECT_FALSE(Only("Head").hasBodyPartViewSpriteIndex());
}

TEST_F(BodyPartsRun, APartWhoseLifetimeEndsIsReplacedAndItsChildrenMoveToTheNewOne)
{
    Frame();
    // The id is kept instead of a reference, because the entity itself goes when the head is
    // replaced.
    const std::uint64_t firstHead = Only("Head").unsavableId().Value;
    // Four more seconds leave one on the timer of 5, so the head must still be the first one.
    for (int i = 0; i < 4; ++i) Frame();
    ASSERT_EQ(Only("Head").unsavableId().Value, firstHead);

    Frame(); // the head's five seconds are up
    GameEntity& head = Only("Head");
    EXPECT_NE(head.unsavableId().Value, firstHead);
    EXPECT_EQ(BodyPartCount(), 7);
    EXPECT_EQ(ParentOf(head), &Only("Body"));
    // The eyes stored the old head's id, so finding the new head here means that their parent ids
    // were rewritten.
    EXPECT_EQ(ParentOf(Only("LeftEye")), &head);
    EXPECT_EQ(ParentOf(Only("RightEye")), &head);
    EXPECT_FLOAT_EQ(head.timer().Value, 5.0f);
    ExpectNear(head.position().Value, {-1.0f, 0.0f, 0.0f});
    ExpectNear(Only("LeftEye").position().Value, {-0.5f, -0.25f, 0.0f});
    // Having a parent is enough here; which eye holds which ball is not checked.
    for (GameEntity* ball : Parts("EyeBall")) EXPECT_NE(ParentOf(*ball), nullptr);
}

TEST_F(BodyPartsRun, EveryPartIsDestroyedWhenVorekIsNoLongerDrawn)
{
    Frame();
    ASSERT_EQ(BodyPartCount(), 7);
    // Vorek's own room stays "Room1_1", so the shown room is no longer his.
    contexts.game->ReplaceRoomState("Room2_1", RoomsType{});
    Frame();
    EXPECT_FALSE(contexts.game->isDrawAnimation());
    EXPECT_EQ(BodyPartCount(), 0);

    // Back in his room, the tree is built anew with one part of each type; the slots are
    // filled up again only when a part goes (here the head, five seconds later).
    contexts.game->ReplaceRoomState("Room1_1", RoomsType{});
    Frame();
    // This is the earlier seven less the additional eye ball.
    EXPECT_EQ(BodyPartCount(), 6);
    EXPECT_EQ(ParentOf(Only("EyeBall")), &Only("LeftEye"));
    // The rebuilt head starts at 5 seconds, so the fifth of these frames replaces it, and that is
    // when the second ball is filled in.
    for (int i = 0; i < 5; ++i) Frame();
    ASSERT_EQ(Parts("EyeBall").size(), 2u);
    // The left eye already has the first ball, so the additional one belongs to the right eye.
    for (GameEntity* ball : Parts("EyeBall"))
        EXPECT_EQ(ParentOf(*ball), &Only(ball->isAdditionalBodyPart() ? "RightEye" : "LeftEye"));
}

TEST_F(BodyPartsRun, AnotherAnimationKeepsOnlyTheTypesItNeeds)
{
    Frame();
    const std::uint64_t body = Only("Body").unsavableId().Value;
    contexts.game->ReplaceAnimationState("Sleep");
    Frame();
    EXPECT_EQ(BodyPartCount(), 2);
    // An unchanged id shows that the body lived through the change of animation and was not
    // destroyed and built again.
    EXPECT_EQ(Only("Body").unsavableId().Value, body);
    EXPECT_EQ(ParentOf(Only("Body")), &Only("Root"));
}

TEST_F(BodyPartsRun, ADestroyedParentOfATypeTheChildTableLacksFails)
{
    // Frame is not called in this test, so the contexts hold no parts but those created below, and
    // no cleanup removes the destructed ones.
    Vorek::Platform::Ecs::Systems rebind;
    rebind.Add<Vorek::Animations::BodyParts::SetRebindToAdditionalChildsSystem>(contexts);
    GameEntity& eye = contexts.game->CreateEntity();
    eye.AddBodyPart("RightEye");
    eye.isBodyPartParent(true);
    eye.isDestructed(true);
    GameEntity& additional = contexts.game->CreateEntity();
    additional.AddBodyPart("EyeBall");
    additional.isAdditionalBodyPart(true);
    // The 42 is just a nonzero parent id, so that the reset to 0 below can be seen.
    additional.AddUnsavableParentId(42);
    rebind.Execute();
    EXPECT_TRUE(additional.isRebindAdditionaBodyPart());
    EXPECT_EQ(additional.unsavableParentId().Value, 0u);

    GameEntity& tail = contexts.game->CreateEntity();
    // The type "Tail" has no entry in the table of children, and its lookup is expected to throw,
    // not to pass as a part without children.
    tail.AddBodyPart("Tail");
    tail.isBodyPartParent(true);
    tail.isDestructed(true);
    try {
        rebind.Execute();
        // Reached when nothing was thrown; an exception of another type passes the handler below
        // and fails the test as well.
        FAIL() << "no error";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "Type Tail dont exist");
    }
}

} // namespace
