// Spawn descriptions: the key shown by mood, the command they build with its
// follow-ups in order, what those do to the placed inscription, and how the story's
// JSON names them.

#include "Configs/Logic/InscriptionSpawnLogic.h"

#include "Configs/Rooms/RoomsConfig.h"
#include "Contexts/ContextsExtensions.h"
#include "Logic/Actions/Graffiti/InscriptionCommands.h"
#include "Platform/Core/Json.h"
#include "Platform/Graph/NodeFields.h"
#include "Systems/RoomSystems/GraffitiPlaces/InitializeRoomFeatureGroupEvents.h"
#include "Systems/RoomSystems/RoomsConfigInitializeSystem.h"
#include "Systems/RoomSystems/RoomsWorld.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

using namespace Vorek::Configs;
namespace Commands = Vorek::Logic::Actions::Graffiti;
using Vorek::Testing::TestWorld;

// A world with the room Bedroom, its text place "wall", lists of mood keys for Love and Shark, and
// a trigger entity with the id 4242 that Spawn is given. The constructor sets up the configuration
// but does not start the world; a test calls Start, or StartWithPlaces when an inscription is to
// be placed.
class SpawnWorld : public TestWorld {
public:
    SpawnWorld()
    {
        rooms = std::make_shared<RoomsConfig>();
        // The lists sit in a holder that has to be given a value first; the lines below
        // dereference it.
        rooms->componentDependedInscriptions.emplace();
        (*rooms->componentDependedInscriptions)["LoveComponent"] = {"love_a", "love_b"};
        (*rooms->componentDependedInscriptions)["SharkComponent"] = {"shark_a"};
        Vorek::Configs::Rooms::Graffiti::GraffitiTextPlace place;
        place.View = Vorek::Testing::Rooms::Template();
        rooms->RoomConfigs["Bedroom"].GraffitiTextPlaces["wall"] = place;
        configs.RoomsConfig = rooms;
        trigger.AddUnsavableId(4242);
    }
    // Start comes first, then the events object, and the rooms are initialised last. The events
    // object is a member and not a local, so it is still there when a test runs a frame
    // afterwards.
    void StartWithPlaces()
    {
        Start();
        events = std::make_unique<Vorek::Systems::RoomSystems::InitializeRoomFeatureGroupEvents>(contexts);
        Vorek::Systems::RoomSystems::RoomsConfigInitializeSystem(*contexts.roomsConfig, *contexts.services, rooms.get())
            .Initialize();
    }
    // Sets both values on the state entity, which the first call makes and later calls reuse.
    // Before that first call the world has no mood values, and the first mood check relies on
    // this.
    void Mood(float love, float shark)
    {
        GameEntity* vorek = contexts.game->vorekStateEntity();
        if (vorek == nullptr) {
            vorek = &contexts.game->CreateEntity();
            vorek->isVorekState(true);
        }
        vorek->ReplaceLove(love);
        vorek->ReplaceShark(shark);
    }
    // The follow-ups of a command, by class.
    static std::vector<std::string> Verticals(LogicConfigEntity& command)
    {
        std::vector<std::string> names;
        if (!command.hasExecuteCommandsAction()) return names;
        for (const auto& step : *command.executeCommandsAction().Commands) {
            // typeid on the reference gives the class of the object itself and matches it exactly,
            // so a class derived from a listed command would come out as "other". The reference is
            // bound straight from the pointer, so a null step must not occur.
            const ILogicCommand& held = *step;
            if (typeid(held) == typeid(Commands::SetEventDataToEntity)) names.push_back("SetEventDataToEntity");
            else if (typeid(held) == typeid(Commands::SetKey25ToEntityAction)) names.push_back("SetKey25ToEntityAction");
            else if (typeid(held) == typeid(Commands::SetEntityInteractableCommand))
                names.push_back("SetEntityInteractableCommand");
            else if (typeid(held) == typeid(Commands::AddInscriptionInitializeActions))
                names.push_back("AddInscriptionInitializeActions");
            else if (typeid(held) == typeid(Commands::SetSceneTutorPointer)) names.push_back("SetSceneTutorPointer");
            else names.push_back("other");
        }
        return names;
    }

    std::shared_ptr<RoomsConfig> rooms;
    // Member initialisers run after the TestWorld base is built and before the constructor's body,
    // so contexts is ready here and trigger exists when the body gives it its id.
    GameEntity& trigger = contexts.game->CreateEntity();
    // Declared in the derived class, so it is destroyed before the contexts of the base, which it
    // was given.
    std::unique_ptr<Vorek::Systems::RoomSystems::InitializeRoomFeatureGroupEvents> events;
};

TEST(InscriptionSpawnLogic, TheMoodChoosesTheKeyAndAnEmptyTagIsTheKeyShown)
{
    SpawnWorld world;
    world.Start();
    HudInscriptionLogic mood;
    mood.Key = "good";
    mood.BadKey = "bad";
    mood.IsMoodInscription = true;
    EXPECT_EQ(mood.MoodKey(world.contexts, mood.Key), "good") << "no mood values";
    // Shark at 5 is above Love at 3, so the bad key is shown. At 5 and 5 below, the good key
    // returns.
    world.Mood(3.0f, 5.0f);
    EXPECT_EQ(mood.MoodKey(world.contexts, mood.Key), "bad");
    EXPECT_EQ(mood.GetTag("bad"), "bad");
    world.Mood(5.0f, 5.0f);
    EXPECT_EQ(mood.MoodKey(world.contexts, mood.Key), "good") << "equal is not bad";

    HudInscriptionLogic random;
    // With both flags set, the random one decides: the key comes from the list of the stronger
    // mood, and the key passed in is not used.
    random.IsMoodInscriptionRng = true;
    random.IsMoodInscription = true;
    random.Tag = "fixed";
    // The scripted numbers serve as positions in the lists: 1 takes love_b out of two keys, then 0
    // takes shark_a.
    world.random.Ints({1, 0});
    EXPECT_EQ(random.MoodKey(world.contexts, "ignored"), "love_b") << "Love's list while Shark is not above";
    world.Mood(1.0f, 2.0f);
    EXPECT_EQ(random.MoodKey(world.contexts, "ignored"), "shark_a");
    EXPECT_EQ(random.GetTag("shark_a"), "fixed");

    (*world.rooms->componentDependedInscriptions)["SharkComponent"].clear();
    // The two draws above have used up both scripted numbers, so the empty list has to be noticed
    // before a position is drawn. The result is an empty key, and the error names the component
    // whose list is empty.
    EXPECT_EQ(random.MoodKey(world.contexts, "ignored"), "") << "an empty list draws nothing";
    EXPECT_TRUE(world.random.exhausted());
    ASSERT_FALSE(world.Errors().empty());
    EXPECT_EQ(world.Errors().back(), "No mood inscription to draw for SharkComponent");
}

TEST(InscriptionSpawnLogic, TheFollowUpsComeInTheirOrderAndDecorateThePlacedInscription)
{
    SpawnWorld world;
    world.StartWithPlaces();
    // Tag and Key25 stay unset, so the key rub_me serves as the tag and no 25th-frame command is
    // expected among the follow-ups.
    SceneInscriptionLogic scene;
    scene.Key = "rub_me";
    scene.Point = "wall";
    scene.HasEventData = true;
    scene.EventData = "Exhausted";
    scene.IsNonInteractable = true;
    scene.HasPointer = true;
    scene.PointerType = ::TutorialGraffitiPointerType::Tap;
    // This pointer has another type than the one HasPointer asks for, Rub against Tap, so the
    // checks can tell which of them reached the inscription and which still waits.
    scene.additionalActions.push_back(std::make_shared<Commands::SetSceneTutorPointer>("rub_me", ::TutorialGraffitiPointerType::Rub));

    // 4242 is the trigger's id. The 77 and the batch name are found again in the command below, as
    // its process data id and its batch id.
    LogicConfigEntity* command = scene.Spawn(world.contexts, 4242, 77, 5, "batch-1");
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(SpawnWorld::Verticals(*command),
              (std::vector<std::string>{"SetEventDataToEntity", "SetEntityInteractableCommand",
                                        "AddInscriptionInitializeActions", "SetSceneTutorPointer"}));
    EXPECT_EQ(command->spawnGraffitiTextAction().AtPoint, "wall");
    EXPECT_EQ(command->spawnGraffitiTextAction().Tag, "rub_me");
    EXPECT_EQ(command->actionsExecutionProcessDataId().Value, 77u);
    EXPECT_EQ(command->graffitiBatchInfo().GraffitiBatchId, "batch-1");
    EXPECT_EQ(command->setEntityLogicScriptAction().TargetInfo.Tag, "rub_me");

    // The command built by Spawn is carried out in this frame. The follow-ups find the inscription
    // by its tag, so it has to be placed and tagged before they run.
    world.Frame();
    GameEntity* inscription = ::ContextsExtensions::GetEntityWithTag(*world.contexts.game, "rub_me");
    ASSERT_NE(inscription, nullptr) << "placed and tagged in the pass";
    EXPECT_EQ(inscription->graffitiPlaceId().Value, "wall");
    EXPECT_EQ(inscription->eventStringData().Data, "Exhausted");
    EXPECT_FALSE(inscription->isInteractable());
    EXPECT_EQ(inscription->tutorialGraffitiPointer().Type, ::TutorialGraffitiPointerType::Rub)
        << "the authored follow-up ran last";
    // The pointer from HasPointer is not applied yet: it is stored on the inscription as a single
    // waiting command of type Tap, next to the Rub pointer that is already set.
    ASSERT_TRUE(inscription->hasGraffitiInitializeActions());
    const auto& waiting = *inscription->graffitiInitializeActions().LogicCommands;
    ASSERT_EQ(waiting.size(), 1u);
    const auto* pointer = dynamic_cast<const Commands::SetHudTutorPointer*>(waiting[0].get());
    ASSERT_NE(pointer, nullptr);
    EXPECT_EQ(pointer->type, ::TutorialGraffitiPointerType::Tap);

    HudInscriptionLogic hud;
    hud.Key = "hello";
    hud.Key25 = "h3llo";
    hud.IsNonInteractable = true;
    hud.HasEventData = true;
    // With Key25 present, its command goes between the event data and the interactable flag. No
    // pointer is asked for, so there are no initialize actions either.
    LogicConfigEntity* hudCommand = hud.Spawn(world.contexts, 4242, 1, 5, "");
    EXPECT_EQ(SpawnWorld::Verticals(*hudCommand),
              (std::vector<std::string>{"SetEventDataToEntity", "SetKey25ToEntityAction", "SetEntityInteractableCommand"}));
    hud.Key25.clear();
    EXPECT_EQ(SpawnWorld::Verticals(*hud.Spawn(world.contexts, 4242, 1, 5, "")),
              (std::vector<std::string>{"SetEventDataToEntity", "SetEntityInteractableCommand"}))
        << "no 25th-frame text without its key";

    // An id that no entity carries gives null and an error with the id and the key, so callers
    // have to check the result.
    EXPECT_EQ(scene.Spawn(world.contexts, 999, 1, 5, ""), nullptr);
    EXPECT_EQ(world.Errors().back(), "No entity 999 to spawn the inscription rub_me for");
}

TEST(InscriptionSpawnLogic, FollowUpCommandsActOnTheTaggedEntityOnly)
{
    SpawnWorld world;
    world.Start();
    GameEntity& tagged = world.contexts.game->CreateEntity();
    tagged.AddTag("t");
    LogicConfigEntity& container = world.contexts.logicConfig->CreateEntity();
    // The scripted draws are taken in order: time gets 4.5 from its range of 1 to 5, then time25
    // gets 1.25 from a range that ends at 2. Drawn the other way round, 4.5 would lie outside the
    // second range.
    world.random.Floats({4.5f, 1.25f});
    // The arguments are the tag, the 25th-frame key and the original key. All are strings, so a
    // mix-up would compile; the checks on OriginalKey and Key25 would show it.
    Commands::SetKey25ToEntityAction("t", "k25", "k").ExecuteCommand(world.contexts, container);
    const ::Text25FrameComponent& frame = tagged.text25Frame();
    EXPECT_EQ(frame.OriginalKey, "k");
    EXPECT_EQ(frame.Key25, "k25");
    EXPECT_EQ(frame.time, 4.5f);
    EXPECT_EQ(frame.time25, 1.25f);
    EXPECT_EQ(frame.timeRange.Min, 1.0f);
    EXPECT_EQ(frame.timeRange.Max, 5.0f);
    EXPECT_EQ(frame.time25Range.Max, 2.0f);
    EXPECT_FALSE(frame.Is25Frame);

    Commands::SetEntityInteractableCommand(true, "t").ExecuteCommand(world.contexts, container);
    EXPECT_TRUE(tagged.isInteractable());
    // Event data is set once: the second command leaves the first value in place and logs the text
    // it did not set.
    Commands::SetEventDataToEntity("t", "first").ExecuteCommand(world.contexts, container);
    Commands::SetEventDataToEntity("t", "second").ExecuteCommand(world.contexts, container);
    EXPECT_EQ(tagged.eventStringData().Data, "first");
    EXPECT_EQ(world.Errors().back(), "The entity with tag t has its event data already: second is not set");

    // Counted after the refusal above, so the error it logged is not mistaken for one from the
    // loop.
    const std::size_t errors = world.Errors().size();
    // One tag belongs to no entity and the other is empty. Neither may end up at the tagged
    // entity, which therefore stays interactable and gets no pointer.
    for (const char* tag : {"nobody", ""}) {
        Commands::SetEntityInteractableCommand(false, tag).ExecuteCommand(world.contexts, container);
        Commands::SetHudTutorPointer(tag, ::TutorialGraffitiPointerType::Tap).ExecuteCommand(world.contexts, container);
    }
    EXPECT_TRUE(tagged.isInteractable());
    EXPECT_FALSE(tagged.hasTutorialGraffitiPointer());
    EXPECT_EQ(world.Errors().size(), errors) << "a missing holder is silent";
}

TEST(InscriptionSpawnLogic, TheStoryNamesDescriptionsAndCommandsByClass)
{
    // Descriptions and commands share one shape, the class under "type" and the values under
    // "fields", and commands can nest. Inside "fields", "type" is an ordinary field: the innermost
    // record names SetSceneTutorPointer outside and gives it the pointer type Rub inside.
    const auto record = nlohmann::json::parse(R"({"type": "SceneInscriptionLogic", "fields": {
        "Key": "rub_me", "Point": "wall", "LogicType": "SimpleTap", "HasPointer": true, "PointerType": "Tap",
        "additionalActions": [{"type": "SetEntityInteractableCommand", "fields": {"isActive": true, "tagId": "x"}},
                              {"type": "AddInscriptionInitializeActions", "fields": {"targetTag": "x", "commands": [
                                  {"type": "SetSceneTutorPointer", "fields": {"tagId": "x", "type": "Rub"}}]}}]}})");
    const auto read = ReadInscriptionSpawnLogic(record, "Story/Rub.json", nullptr);
    auto* scene = dynamic_cast<SceneInscriptionLogic*>(read.get());
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->Point, "wall");
    EXPECT_EQ(scene->LogicType, ::InscriptionScriptType::SimpleTap);
    EXPECT_EQ(scene->PointerType, ::TutorialGraffitiPointerType::Tap);
    ASSERT_EQ(scene->additionalActions.size(), 2u);
    EXPECT_TRUE(dynamic_cast<Commands::SetEntityInteractableCommand*>(scene->additionalActions[0].get())->isActive);
    EXPECT_EQ(dynamic_cast<Commands::AddInscriptionInitializeActions*>(scene->additionalActions[1].get())->commands->size(),
              1u);
    EXPECT_EQ(scene->Name(), "scene: ; ");

    // Gives the message of a format fault, or a text of its own when reading succeeds, so a record
    // that is wrongly accepted fails the comparison. Exceptions of other types pass through.
    const auto fault = [](const char* text) {
        try {
            ReadInscriptionSpawnLogic(nlohmann::json::parse(text), "Story/Rub.json", nullptr);
        } catch (const Vorek::Platform::Graph::GraphFormatError& error) {
            return std::string(error.what());
        }
        return std::string("no fault");
    };
    // The messages lead from the file to the field and, for a list of commands, on to the position
    // counted from 0, and end with the reason. A misspelt field such as Kye is a fault and is not
    // skipped.
    EXPECT_EQ(fault(R"({"type": "WallInscriptionLogic"})"),
              "Story/Rub.json: field type: unknown spawn description \"WallInscriptionLogic\"");
    EXPECT_EQ(fault(R"({"type": "HudInscriptionLogic", "fields": {"Kye": "x"}})"), "Story/Rub.json: field Kye: unknown field");
    EXPECT_EQ(fault(R"({"type": "HudInscriptionLogic", "fields": {"additionalActions": [{"type": "Boom"}]}})"),
              "Story/Rub.json: field additionalActions: command 0: type: unknown command \"Boom\"");
    // A script logic is looked up by name while the record is read, so an unknown name is reported
    // here and not later at the spawn.
    EXPECT_EQ(fault(R"({"type": "HudInscriptionLogic", "fields": {"ScriptLogic": "Tap"}})"),
              "Story/Rub.json: field ScriptLogic: no inscription logic of the story is named \"Tap\"");

    // The two entries give their fields in opposite orders, so the checks on the second show that
    // values are matched by name and not by position.
    const auto batch = GraffitiesBatch::Read(nlohmann::json::parse(R"({"IsInteractable": true, "Type": "Hidden",
        "GraffitiList": [{"GraffitiLocalKey": "a", "PlaceId": "p1"}, {"PlaceId": "p2", "GraffitiLocalKey": "b"}]})"),
                                             "Batches.json");
    ASSERT_EQ(batch->GraffitiList.size(), 2u);
    EXPECT_EQ(batch->GraffitiList[1].GraffitiLocalKey, "b");
    EXPECT_EQ(batch->GraffitiList[1].PlaceId, "p2");
    EXPECT_EQ(batch->Type, ::InscriptionScriptType::Hidden);
    EXPECT_TRUE(batch->IsInteractable);
}

} // namespace
