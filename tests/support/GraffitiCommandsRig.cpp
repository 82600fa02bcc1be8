/*
 * Plays graffiti commands in a small world of two rooms and reports what they answered. The
 * constructor fills a rooms configuration, Start puts it into the running world along with a
 * probe, texts and a current room, and Run pushes commands and steps frames while the probe
 * collects events. Start has to come before Run, because it creates the probe that Run clears and
 * reads.
 */
#include "Logic/Actions/GraffitiCommandsRig.h"

#include "Configs/Logic/InscriptionSpawnLogic.h"
#include "Configs/Logic/ReactionsLogicConfig.h"
#include "Configs/Rooms/RoomsConfig.h"
#include "Contexts/ContextsExtensions.h"
#include "Game/GameMatcher.h"
#include "Logic/ILogicCommand.h"
#include "Logic/ReactionsLogicExtentions.h"
#include "Services/UITextHud/UITextHudFakes.h"
#include "Systems/LogicSystems/Actions/LogicEventProbe.h"
#include "Systems/RoomSystems/GraffitiPlaces/InitializeRoomFeatureGroupEvents.h"
#include "Systems/RoomSystems/RoomsConfigInitializeSystem.h"
#include "Systems/RoomSystems/RoomsWorld.h"

namespace GraffitiTesting {

using Vorek::Testing::LogicEventProbe;

namespace {

// Start gives this id to `caller`, and Run pushes its commands under the same id, so the two must
// stay equal.
constexpr std::uint64_t Caller = 500;
constexpr int Lane = 9;

} // namespace

GraffitiCommandsRig::GraffitiCommandsRig(const std::filesystem::path& story) : world(story)
{
    rooms = std::make_shared<Vorek::Configs::RoomsConfig>();
    // The member has to hold a map before the two lines below can dereference it.
    rooms->componentDependedInscriptions.emplace();
    (*rooms->componentDependedInscriptions)["LoveComponent"] = {"love_a", "love_b"};
    (*rooms->componentDependedInscriptions)["SharkComponent"] = {"shark_a", "shark_b"};
    // The story passed in must define WallLogic, since the result of the search is used directly.
    rooms->inscriptionLogicTypes[::InscriptionScriptType::SimpleTap] =
        world.configs.ReactionsLogicConfig->InscriptionLogics.find("WallLogic")->second;
    AddPlace("Bedroom", "wall", false, 3);
    AddPlace("Bedroom", "door", true, 5);
    AddPlace("Kitchen", "shelf", false, 1);
    world.configs.RoomsConfig = rooms;
}

GraffitiCommandsRig::~GraffitiCommandsRig() = default;

void GraffitiCommandsRig::Start()
{
    // The probe is put in place before the world starts, and it stands where MoodsFeature was.
    probe = &world.ReplaceMember<LogicEventProbe>("MoodsFeature", world);
    world.Start();
    // The root script waits as it does once the game runs.
    world.contexts.game->logicRootGraphContainerEntity()->ReplaceLogicScriptMode("Root", "root-wait", 0);
    // Kept in a member so that it outlives Start, unlike the initialize system below, which is a
    // temporary whose work is done once Initialize returns.
    events = std::make_unique<Vorek::Systems::RoomSystems::InitializeRoomFeatureGroupEvents>(world.contexts);
    Vorek::Systems::RoomSystems::RoomsConfigInitializeSystem(*world.contexts.roomsConfig, *world.contexts.services,
                                                             rooms.get())
        .Initialize();
    auto texts = std::make_shared<Vorek::Testing::TableLocalization>();
    // Both texts of a key are the same, such as "text of hello" twice, so an expected string does
    // not depend on which one is read.
    for (const char* key : {"hello", "good", "bad", "love_a", "love_b", "shark_a", "shark_b", "a", "c"})
        texts->Text(key, std::string("text of ") + key, std::string("text of ") + key);
    world.contexts.services->ReplaceLocalization(texts);
    // With Bedroom as the current room, the wall and the door belong to it, while the Kitchen
    // shelf is a place in another room.
    world.contexts.game->ReplaceRoomState("Bedroom", ::RoomsType{});
    caller.AddUnsavableId(Caller);
}

void GraffitiCommandsRig::ReactionDraws()
{
    // Hands the random source 64 separate zeros, so draws served from them do not vary between
    // runs.
    for (int i = 0; i < 64; ++i) world.random.Ints({0});
}

void GraffitiCommandsRig::AddPlace(const std::string& room, const std::string& id, bool mesh, int order)
{
    // The `mesh` flag sets both mesh binding and banner collision. Every place shares one
    // transform, so places differ by id, room, flag and sorting order; adding an id twice to a
    // room replaces the first.
    Vorek::Configs::Rooms::Graffiti::GraffitiTextPlace place;
    place.PlaceId = id;
    place.RoomId = room;
    place.View = Vorek::Testing::Rooms::Template();
    place.BindToMesh = mesh;
    place.IsBannerCollision = mesh;
    place.DefaultSortingOrder = order;
    place.LocalPosition = {1.0f, 2.0f, 0.0f};
    place.LocalRotation = {0.0f, 0.0f, 30.0f};
    place.LocalScale = {2.0f, 2.0f, 1.0f};
    rooms->RoomConfigs[room].GraffitiTextPlaces[id] = place;
}

Answers GraffitiCommandsRig::Run(std::vector<std::shared_ptr<ILogicCommand>> commands, int frames)
{
    // Drops events of earlier runs, so the answers belong to this call alone.
    probe->seen.clear();
    LogicConfigEntity& command = world.PushCommand(Caller, "vertical", Lane);
    command.AddActionsExecutionProcessDataId(77);
    // All the commands go, in the order given, onto one command entity rather than one entity
    // each.
    for (auto& logic : commands) Vorek::Logic::ReactionsLogicExtentions::AddVerticalLogicCommand(command, logic);
    for (int i = 0; i < frames; ++i) {
        world.Frame();
        Vorek::Testing::DestroyDestructed(world);
    }
    Answers answers;
    // Other events are ignored. The answers keep the order in which the probe saw them, and a
    // command that has not answered within `frames` frames adds nothing.
    for (const auto& event : probe->seen)
        if (event.type == GameLogicEvent::LogicScriptControledEvent) answers.emplace_back(event.tag, event.iteratorAnswer);
    return answers;
}

Answers GraffitiCommandsRig::Run(std::shared_ptr<ILogicCommand> command, int frames)
{
    return Run(std::vector{std::move(command)}, frames);
}

GameEntity* GraffitiCommandsRig::Find(const std::string& tag)
{
    return ContextsExtensions::GetEntityWithTag(*world.contexts.game, tag);
}

std::vector<GameEntity*> GraffitiCommandsRig::Inscriptions()
{
    std::vector<GameEntity*> found;
    world.contexts.game->GetGroup(GameMatcher::Graffiti()).GetEntities(found);
    return found;
}

void GraffitiCommandsRig::Mood(float love, float shark)
{
    // The first call creates the state entity and later calls change the same one, so repeated
    // moods do not pile up entities.
    GameEntity* vorek = world.contexts.game->vorekStateEntity();
    if (vorek == nullptr) {
        vorek = &world.contexts.game->CreateEntity();
        vorek->isVorekState(true);
    }
    vorek->ReplaceLove(love);
    vorek->ReplaceShark(shark);
}

std::shared_ptr<Vorek::Configs::SceneInscriptionLogic> GraffitiCommandsRig::Scene(const std::string& key,
                                                                                   const std::string& point)
{
    auto scene = std::make_shared<Vorek::Configs::SceneInscriptionLogic>();
    scene->Key = key;
    scene->Point = point;
    // The constructor maps this type to WallLogic, so the scene finds a logic in the rooms
    // configuration.
    scene->LogicType = ::InscriptionScriptType::SimpleTap;
    return scene;
}

} // namespace GraffitiTesting
