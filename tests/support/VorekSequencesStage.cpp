/*
 * Runs the sequence systems over bare contexts with just a pool, a views root and default configs,
 * without a full game world. The constructor publishes the services and adds the systems to
 * `frame` without initialising them; Frame then gives them one pass. Tests choose the room with
 * ShowRoom and read the result through state, head, hand and SequenceEntities. Both head and hand
 * start from the state entity's id, so they need that entity to exist.
 */
#include "Animations/Sequences/VorekSequencesStage.h"

#include "Animations/Sequences/VorekInitializeSystem.h"
#include "Configs/Animation/BodyPartsConfig.h"
#include "Configs/Animation/VorekSequencesConfig.h"
#include "Configs/Logic/ReactionsLogicConfig.h"
#include "Configs/Rooms/RoomsConfig.h"
#include "Contexts/ContextsExtensions.h"
#include "Game/GameMatcher.h"
#include "Platform/Core/Json.h"
#include "Platform/Engine/Objects.h"
#include "Services/Pool/PoolManager.h"
#include "Services/Pool/PoolObjectInstantiater.h"
#include "Systems/AnimationSystems/ChangeViewSystem.h"
#include "Systems/AnimationSystems/PushDestroyedViewsToPoolSystem.h"
#include "Systems/CleanupSystems/CleanupSystems.h"
#include "Systems/LoadViewSystem.h"
#include "Views/ViewsRoot.h"

#include <fstream>
#include <utility>

namespace SequencesTesting {

using Vorek::Animations::Sequences::VorekInitializeSystem;
using Vorek::Animations::Sequences::VorekSequencesFeature;
using Vorek::Platform::Engine::Objects;
using Vorek::Platform::Engine::SceneObject;
using Vorek::Platform::Engine::SharedPart;

std::shared_ptr<Vorek::Configs::VorekSequencesConfig> ReadSequencesConfig(const std::filesystem::path& file,
                                                                          const Vorek::Configs::ViewTemplates& templates)
{
    // The stream is not checked: if the file can't be opened, the JSON parser gets no input and
    // throws a parse error. Read receives only the file's name, without its folder.
    std::ifstream in(file);
    return Vorek::Configs::VorekSequencesConfig::Read(nlohmann::ordered_json::parse(in), file.filename().string(),
                                                      &templates);
}

// What the systems refer to but the stage's users don't need to see. Members are initialised in
// this order, so poolObject has to stay ahead of pool, which is added to it.
struct Stage::Parts {
    SceneObject& poolObject = Objects().Create("Pool");
    PoolManager& pool = poolObject.AddPart<PoolManager>();
    Vorek::Views::ViewsRoot& viewsRoot = Objects().Create("Views").AddPart<Vorek::Views::ViewsRoot>();
    Vorek::Configs::RoomsConfig rooms;
    Vorek::Configs::ReactionsLogicConfig logic;
};

Stage::Stage(const Vorek::Configs::VorekSequencesConfig& config, const Vorek::Configs::BodyPartsConfig& bodyParts,
             Vorek::Animations::Sequences::NextRoomNullPoint nullPoint)
    : parts_(std::make_unique<Parts>())
{
    Parts& p = *parts_;
    p.pool.InjectTest(std::make_shared<PoolObjectInstantiater>());
    // The pool and the identifiers are in the services before the first Add, so each system is
    // constructed with both in place.
    contexts->services->ReplacePool(SharedPart<IPoolManager>(p.pool));
    contexts->services->ReplaceIdentifier(identifiers, nullptr);
    frame.Add<VorekInitializeSystem>(*contexts, bodyParts, p.logic);
    // nullPoint is moved into the feature and must not be used after this line.
    frame.Add<VorekSequencesFeature>(*contexts, config, p.rooms, std::move(nullPoint));
    frame.Add<Vorek::Systems::LoadViewSystem>(*contexts->game, *contexts->services, p.viewsRoot);
    frame.Add<Vorek::Systems::AnimationSystems::PushDestroyedViewsToPoolSystem>(*contexts->game, *contexts->services);
    frame.Add<Vorek::Systems::AnimationSystems::ChangeViewSystem>(*contexts, p.viewsRoot);
    frame.Add<Vorek::Systems::CleanupSystems>(*contexts);
}

// Defined here because destroying the unique_ptr needs the complete Parts, which the header can't
// offer.
Stage::~Stage() = default;

void Stage::Frame()
{
    // One pass of the systems and their cleanup. No clock is advanced here, so time does not move
    // through this call.
    frame.Execute();
    frame.Cleanup();
}

// Dereferenced without a check, so it may only be called once the state entity has been created.
GameEntity& Stage::state() { return *contexts->game->vorekStateEntity(); }

// Looked up anew on each call, so after a change of view it finds the entity that carries the head
// now. Don't hold on to the pointer across frames.
GameEntity* Stage::head() { return ContextsExtensions::GetEntityWithHeadSequenceViewData(*contexts->game, Id()); }

GameEntity* Stage::hand() { return ContextsExtensions::GetEntityWithHandSequenceViewData(*contexts->game, Id()); }

int Stage::SequenceEntities() { return contexts->game->GetGroup(GameMatcher::VorekSequence()).count(); }

// Keeps a single room state entity: ShowRoom("A") followed by ShowRoom("B") leaves one entity
// holding "B". The type is Black on both paths, and the savable flag set at creation stays through
// a replacement.
void Stage::ShowRoom(const std::string& room)
{
    if (GameEntity* shown = contexts->game->roomStateEntity())
        shown->ReplaceRoomState(room, ::RoomsType::Black);
    else {
        GameEntity& roomState = contexts->game->CreateEntity();
        roomState.AddRoomState(room, ::RoomsType::Black);
        roomState.isSavableEntity(true);
    }
}

std::uint64_t Stage::Id() { return state().unsavableId().Value; }

} // namespace SequencesTesting
