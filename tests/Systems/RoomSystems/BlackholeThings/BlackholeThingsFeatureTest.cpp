/*
 * Checks how things appear in room holes, age, react to touches and survive a save. HoleWorld
 * supplies the configs and the current room, SwitchOn starts spawning through the action, and
 * Frame runs the feature and then the clean-up that ends a frame. The spawning tests script the
 * random numbers in the order in which they are drawn, so a changed order of draws breaks them.
 * The touch tests skip the spawner and make their things directly with Thing, and the save test
 * uses a world of its own.
 */
#include "Systems/RoomSystems/BlackholeThings/BlackholeThingsFeature.h"

#include "Calculations/CalculationsEntity.h"
#include "Configs/Configs.h"
#include "Configs/Rooms/BlackholeThingsConfig.h"
#include "Configs/Rooms/BlackholeThingsSpawnerSettings.h"
#include "Contexts/Contexts.h"
#include "EcsExtentions/EcsExtentionsFakes.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "Logic/Actions/Rooms/SetBlackholeThingsAction.h"
#include "LogicConfig/LogicConfigEntity.h"
#include "Services/SaveLoadService/SaveTestSupport.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace Vorek::Systems::RoomSystems;
using Vorek::Configs::BlackholeThingConfig;
using Vorek::Configs::BlackholeThingsConfig;
using Vorek::Configs::BlackholeThingsSpawnerSettings;
using Vorek::Configs::ThingLayerSpawnerSettings;

// The id is built from place->HoleId because hole has been moved from by then. The x in it keeps
// places of the same hole and kind apart: x = 1 adds _1.000000 at the end.
std::shared_ptr<BlackholeThingConfig> Place(std::string hole, BlackholeThingType type, float x)
{
    auto place = std::make_shared<BlackholeThingConfig>();
    place->HoleId = std::move(hole);
    place->ThingType = type;
    place->Id = place->HoleId + "_p_" + std::to_string(static_cast<int>(type)) + "_" + std::to_string(x);
    place->Position = {x, 1.0f, 0.0f};
    return place;
}

// Room1_3 has one hole with places for eyes of both kinds and a splinter; Room2 a
// hole of its own.
std::shared_ptr<BlackholeThingsConfig> Holes()
{
    auto config = std::make_shared<BlackholeThingsConfig>();
    config->configsByRoom.insert_or_assign(
        "Room1_3", Vorek::Configs::BlackholeThingConfigList{Place("Room1_3_hole", BlackholeThingType::Eye1, 1.0f),
                                                            Place("Room1_3_hole", BlackholeThingType::Eye2, 2.0f),
                                                            Place("Room1_3_hole", BlackholeThingType::Splinter, 3.0f)});
    config->configsByRoom.insert_or_assign(
        "Room2", Vorek::Configs::BlackholeThingConfigList{Place("Room2_hole", BlackholeThingType::Eye1, 9.0f)});
    // This comes after both rooms have been added, so that the lookups cover them both.
    config->RebuildLookups();
    // The order counts: a scripted draw of 1 picks Pictures/two.
    config->interactiveImages = {"Pictures/one", "Pictures/two"};
    return config;
}

// Both ranges are single points: a wait of 1 s before a thing and a lifetime of 2 s. The scripted
// numbers in the spawning tests keep to the same values.
std::shared_ptr<BlackholeThingsSpawnerSettings> Settings(std::initializer_list<BlackholeThingType> kinds)
{
    auto settings = std::make_shared<BlackholeThingsSpawnerSettings>();
    for (BlackholeThingType kind : kinds) settings->Spawners.insert_or_assign(kind, ThingLayerSpawnerSettings{{1.0f, 1.0f}, {2.0f, 2.0f}});
    return settings;
}

struct HoleWorld : Vorek::Testing::TestWorld {
    std::shared_ptr<Vorek::Configs::Configs> all = std::make_shared<Vorek::Configs::Configs>();
    BlackholeThingsFeature feature{contexts};

    HoleWorld()
    {
        all->BlackholeThingsConfig = Holes();
        contexts.services->SetConfigsService(all);
        contexts.game->SetRoomState("Room1_3", RoomsType::Black);
    }
    // Goes through the action itself, with a fresh logicConfig entity as its command. The first
    // wait of each kind is drawn at random, so tests that count frames script those numbers before
    // they call this.
    void SwitchOn(std::initializer_list<BlackholeThingType> kinds)
    {
        SetBlackholeThingsAction(Settings(kinds)).ExecuteCommand(contexts, contexts.logicConfig->CreateEntity());
    }
    // One frame of `seconds`, then the end-of-frame work the feature relies on.
    void Frame(float seconds)
    {
        Advance(seconds);
        feature.Execute();
        for (GameEntity* entity : contexts.game->GetGroup(GameMatcher::Touched()).GetEntities()) entity->isTouched(false);
        // This ends the entities for good, so a reference to a thing must not be used after the
        // frame that finds its life over.
        for (GameEntity* entity : contexts.game->GetGroup(GameMatcher::Destructed()).GetEntities()) entity->Destroy();
    }
    std::vector<GameEntity*> Things()
    {
        auto things = contexts.game->GetGroup(GameMatcher::BlackholeThing()).GetEntities();
        return {things.begin(), things.end()};
    }
    std::size_t Sounds(const std::string& path)
    {
        std::size_t count = 0;
        for (GameEntity* entity : contexts.game->GetGroup(GameMatcher::AudioSound()).GetEntities())
            count += entity->audioSound().Path == path;
        return count;
    }
};

TEST(BlackholeThingsFeatureTest, AHoleHoldsOneThingAtATimeWhateverTheKinds)
{
    HoleWorld world;
    world.random.Floats({1.0f, 1.0f, 1.0f});                   // the first timers
    world.SwitchOn({BlackholeThingType::Eye1, BlackholeThingType::Eye2, BlackholeThingType::Splinter});
    world.Frame(0.5f);
    EXPECT_TRUE(world.Things().empty());
    // The wait goes 1.0 -> 0.5 -> -0.1, and the second of the two frames below finds it over and
    // spawns. All three kinds are due by then, but numbers for one spawn are enough, as only one
    // kind gets the hole.
    world.random.Ints({0});                                    // Eye1's only free place
    world.random.Floats({2.0f, 1.0f});                         // its lifetime, its next timer
    world.Frame(0.6f);
    world.Frame(0.6f);
    ASSERT_EQ(world.Things().size(), 1u);
    GameEntity& eye = *world.Things().front();
    EXPECT_EQ(eye.blackholeThing().Type, BlackholeThingType::Eye1);
    EXPECT_EQ(eye.blackholeThing().HoleId, "Room1_3_hole");
    EXPECT_EQ(eye.bindToRoomState().Value, "Room1_3");
    EXPECT_EQ(eye.position().Value.x, 1.0f);
    EXPECT_EQ(eye.sortingGroupMember().Order, 5);
    EXPECT_TRUE(eye.isInNeedView());
    EXPECT_FALSE(eye.hasColorMapUnit());
    // Eye2 and the splinter find the hole taken and keep trying, drawing nothing.
    for (int i = 0; i < 3; ++i) world.Frame(0.6f);
    // The life of 2.0 fell to 1.4 in the frame that spawned the eye and then to 0.8, 0.2 and -0.4
    // in the loop. A life below zero does not remove the eye until the next frame looks at it.
    EXPECT_EQ(world.Things().size(), 1u);
    EXPECT_EQ(world.Things().front(), &eye);
    // The eye's life ends (it is destroyed at the end of the frame that finds it over)
    // and the hole is free again: the first kind of the map that is due takes it.
    world.Frame(0.6f);
    EXPECT_TRUE(world.Things().empty());
    // Eye1's own wait of 1.0 ran out while its eye was still alive. It is due again and comes
    // first in the map, so it wins over the two kinds that have been waiting longer.
    world.random.Ints({0});
    world.random.Floats({2.0f, 1.0f});
    world.Frame(0.6f);
    ASSERT_EQ(world.Things().size(), 1u);
    EXPECT_EQ(world.Things().front()->blackholeThing().Type, BlackholeThingType::Eye1);
    EXPECT_FLOAT_EQ(world.Things().front()->blackholeThingTimer().Timer, 1.4f);  // it ages from its first frame
    EXPECT_TRUE(world.random.exhausted());
}

TEST(BlackholeThingsFeatureTest, ASplinterFollowsItsColourRole)
{
    HoleWorld world;
    world.random.Floats({1.0f});
    world.SwitchOn({BlackholeThingType::Splinter});
    // 1.0 - 1.0 = 0 already counts as over, so the short frame that follows is the one that
    // spawns.
    world.Frame(1.0f);
    world.random.Ints({0});
    world.random.Floats({2.0f, 1.0f});
    world.Frame(0.1f);
    ASSERT_EQ(world.Things().size(), 1u);
    const GameEntity& splinter = *world.Things().front();
    // Unlike the eye in the test above, a splinter gets a ColorMapUnit, and it starts out white.
    EXPECT_EQ(splinter.color().Value, Vorek::Platform::Engine::Color::white());
    EXPECT_EQ(splinter.colorMapUnit().UnitId, ColorUnit::Splinters);
    EXPECT_TRUE(splinter.colorMapUnit().IgnoreAlpha);
}

// Makes a thing without the spawner, so no wait, place or lifetime is drawn and the scripted
// numbers all go to the interaction.
GameEntity& Thing(HoleWorld& world, float timer)
{
    GameEntity& thing = world.contexts.game->CreateEntity();
    thing.AddBlackholeThing(BlackholeThingType::Eye1, "Room1_3_hole");
    thing.AddBlackholeThingTimer(timer);
    return thing;
}

// Turns a recorded call such as Vibrate [10,99] into {10, 99}. Other calls are skipped, so the
// number of lists is the number of patterns started.
std::vector<std::vector<int>> Patterns(const EcsExtentionsTesting::FakeVibrator& vibrator)
{
    std::vector<std::vector<int>> patterns;
    for (const std::string& call : vibrator.calls) {
        if (call.rfind("Vibrate [", 0) != 0) continue;
        std::vector<int>& steps = patterns.emplace_back();
        // The prefix is nine characters long, so reading starts at the first digit. The body
        // leaves at on the comma or bracket and ++at steps over it: with 10 at places 9 and 10, at
        // goes to 11 and then 12.
        for (std::size_t at = 9; at < call.size(); ++at) {
            const std::size_t end = call.find_first_of(",]", at);
            steps.push_back(std::stoi(call.substr(at, end - at)));
            at = end;
        }
    }
    return patterns;
}

TEST(BlackholeThingsFeatureTest, AHeldVibrationThingStartsANewBoundedPatternWheneverOneHasEnded)
{
    HoleWorld world;
    auto vibrator = std::make_shared<EcsExtentionsTesting::FakeVibrator>();
    world.contexts.services->ReplaceVibrator(vibrator);
    ServicesEntity* vibratorEntity = world.contexts.services->vibratorEntity();
    GameEntity& thing = Thing(world, 0.2f);
    // One float chooses the kind of interaction, which the thing then keeps in
    // blackholeInteractive. Here 0.7 gives Vibration, while 0.1, 0.2 and 0.4 in the tests below
    // lead to Image.
    world.random.Floats({0.7f});           // Vibration
    world.random.Ints({10, 99, 10, 99});  // the ends of the range of a step
    thing.ReplacePointerHoldEventId(1);
    world.Frame(0.05f);
    ASSERT_EQ(Patterns(*vibrator), (std::vector<std::vector<int>>{{10, 99, 10, 99}}));
    EXPECT_EQ(thing.blackholeInteractive().InteractiveType, BlackholeInteractiveType::Vibration);

    // The scripted numbers are used up, so later patterns come from the seeded generator and their
    // steps are checked by range instead of by value.
    world.engine().random().SetSource(nullptr);
    world.engine().random().Seed(7);
    for (int frame = 1; frame < 60; ++frame) {
        // The running pattern ends every third frame.
        if (frame % 3 == 0) vibratorEntity->isVibratorActive(false);
        // The hold is given anew for each frame. The frame after the loop goes without it, and
        // there the thing ages from 0.2 to 0.1.
        thing.ReplacePointerHoldEventId(1);
        world.Frame(0.05f);
    }
    const auto patterns = Patterns(*vibrator);
    // The flag is cleared in frames 3, 6 and so on up to 57, which is 19 times; with the first
    // pattern that makes 20.
    EXPECT_EQ(patterns.size(), 20u);
    for (const auto& steps : patterns) {
        ASSERT_EQ(steps.size(), 4u);
        for (int step : steps) {
            EXPECT_GE(step, 10);
            EXPECT_LE(step, 99);
        }
    }
    // The sound marks the start of the touch and is not repeated with each new pattern.
    EXPECT_EQ(world.Sounds("event:/Eyes"), 1u);
    // Held for three seconds, it has not aged.
    EXPECT_FLOAT_EQ(thing.blackholeThingTimer().Timer, 0.2f);
    world.Frame(0.1f);
    EXPECT_FLOAT_EQ(thing.blackholeThingTimer().Timer, 0.1f);
}

TEST(BlackholeThingsFeatureTest, ImageThingsShareOnePictureThatTheirTouchesKeepAlive)
{
    HoleWorld world;
    GameEntity& first = Thing(world, 5.0f);
    GameEntity& second = Thing(world, 5.0f);
    // Another kind in another hole, which shows that the picture is shared by things that have
    // neither in common.
    second.ReplaceBlackholeThing(BlackholeThingType::Eye2, "Room2_hole");
    world.random.Floats({0.2f});  // Image
    world.random.Ints({1});       // the second picture
    first.ReplacePointerDownEventId(1);
    world.Frame(0.1f);
    GameEntity* picture = world.contexts.game->fullscreenImageEntity();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->fullscreenImage().ImagePath, "Pictures/two");
    EXPECT_EQ(picture->sortingGroupMember().Order, 110);
    EXPECT_TRUE(picture->isBindToCameraPosition());
    EXPECT_EQ(picture->scale().Value, (Vorek::Platform::Engine::Vector3{1.0f, 1.0f, 1.0f}));
    world.random.Floats({0.4f});  // Image again: no new picture, no new path
    second.ReplacePointerMoveEventId(2);
    // Cleared by hand, so that finding it set again proves the second touch renewed it. The
    // feature is then run without Frame, whose clean-up would clear Touched before the check.
    picture->isUpdateViewEvent(false);
    world.Advance(0.1f);
    world.feature.Execute();
    EXPECT_EQ(world.contexts.game->fullscreenImageEntity(), picture);
    EXPECT_TRUE(picture->isUpdateViewEvent());
    EXPECT_TRUE(picture->isTouched());
    EXPECT_EQ(world.Sounds("event:/Eyes"), 2u);
    EXPECT_TRUE(world.random.exhausted());
}

TEST(BlackholeThingsFeatureTest, ADrawOverNoPicturesGivesNoPictureAndAnErrorLine)
{
    HoleWorld world;
    world.all->BlackholeThingsConfig->interactiveImages.clear();
    GameEntity& thing = Thing(world, 5.0f);
    // 0.1 chooses Image. No integer is scripted, since an empty list leaves nothing to draw from.
    world.random.Floats({0.1f});
    thing.ReplacePointerDownEventId(1);
    world.Frame(0.1f);
    EXPECT_FALSE(world.contexts.game->hasFullscreenImage());
    ASSERT_EQ(world.log().records().size(), 1u);
    EXPECT_EQ(world.log().records().back().text, "No interactive images to draw from");
}

TEST(BlackholeThingsFeatureTest, SpawningGoesOnAfterASaveAndALoad)
{
    Vorek::Testing::SaveWorld save;
    Contexts& contexts = *save.contexts;
    SetBlackholeThingsAction(Settings({BlackholeThingType::Eye1})).ExecuteCommand(contexts, contexts.logicConfig->CreateEntity());
    CalculationsEntity* spawner = contexts.calculations->blackholeThingsSpawnerEntity();
    ASSERT_NE(spawner, nullptr);
    EXPECT_TRUE(spawner->isSavableEntity());
    // The settings allow a wait of 1.0 only, so 0.25 after loading must come from the save and not
    // from a new draw.
    spawner->blackholeThingsSpawner().Spawners->find(BlackholeThingType::Eye1)->second.NextSpawnTimer = 0.25f;
    save.Save();

    Contexts& loaded = save.LoadFresh();
    ASSERT_TRUE(loaded.calculations->hasBlackholeThingsSpawner());
    const auto& spawners = *loaded.calculations->blackholeThingsSpawner().Spawners;
    ASSERT_EQ(spawners.size(), 1u);
    const ThingLayerSpawnInfo& info = spawners.find(BlackholeThingType::Eye1)->second;
    EXPECT_FLOAT_EQ(info.NextSpawnTimer, 0.25f);
    EXPECT_EQ(info.ExistingTime, (Vorek::Tools::Math::Range<float>{2.0f, 2.0f}));

    // The loaded contexts are given configs and a room state again here, because the spawner looks
    // up its places through them.
    auto all = std::make_shared<Vorek::Configs::Configs>();
    all->BlackholeThingsConfig = Holes();
    loaded.services->SetConfigsService(all);
    loaded.game->SetRoomState("Room1_3", RoomsType::Black);
    BlackholeThingSpawnerSystem spawning(loaded);
    // The wait goes 0.25 -> 0.05 -> -0.15, and the third frame spawns. The spawner system runs
    // alone, so the thing is neither aged nor removed before it is counted.
    for (int i = 0; i < 3; ++i) {
        save.engine.engine().time().Advance(0.2f);
        spawning.Execute();
    }
    EXPECT_EQ(loaded.game->GetGroup(GameMatcher::BlackholeThing()).count(), 1u);
}

TEST(BlackholeThingsFeatureTest, SwitchingOffDestroysTheSpawner)
{
    HoleWorld world;
    world.random.Floats({1.0f});
    world.SwitchOn({BlackholeThingType::Eye1});
    ASSERT_TRUE(world.contexts.calculations->hasBlackholeThingsSpawner());
    // A null settings pointer means off. The first action must have made a spawner, or its absence
    // afterwards would prove nothing.
    SetBlackholeThingsAction(nullptr).ExecuteCommand(world.contexts, world.contexts.logicConfig->CreateEntity());
    EXPECT_FALSE(world.contexts.calculations->hasBlackholeThingsSpawner());
}

} // namespace
