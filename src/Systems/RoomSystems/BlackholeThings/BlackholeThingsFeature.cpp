/*
 * Puts short-lived things into the free holes of the current room, lets them react to touch, and
 * retires those left alone. The systems meet only through components: the hole id on a thing marks
 * its hole as taken, Touched takes the thing out of the ageing group, and the stored reaction
 * makes later touches repeat the first one. Spawn timers live in a map owned by the spawner entity
 * and are changed in place. The configuration is looked up at each use and may be null, which the
 * callers check for.
 */
#include "Systems/RoomSystems/BlackholeThings/BlackholeThingsFeature.h"

#include "Calculations/CalculationsContext.h"
#include "Calculations/CalculationsEntity.h"
#include "Configs/Configs.h"
#include "Configs/Rooms/BlackholeThingsConfig.h"
#include "Constants.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "EcsExtentions/ServicesExtentions.h"
#include "Game/GameComponentsLookup.h"
#include "Game/GameContext.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Engine.h"
#include "Services/Camera/IEngineCamera.h"
#include "Services/Pool/IPoolObject.h"
#include "Services/ServicesContext.h"
#include "Systems/AudioSystems/SoundFactory.h"
#include "Views/BlackholeThingView.h"
#include "Views/IDefaultWidthContainer.h"

#include <array>
#include <utility>

namespace Vorek::Systems::RoomSystems {

using Platform::Engine::Vector3;

// The pointer is borrowed from the configs object, which keeps ownership. It is null when the
// service, its value or this configuration is absent.
const Configs::BlackholeThingsConfig* FindBlackholeThingsConfig(Contexts& contexts)
{
    ServicesContext& services = *contexts.services;
    if (!services.hasConfigsService() || !services.configsService().Value) return nullptr;
    return services.configsService().Value->BlackholeThingsConfig.get();
}

BlackholeThingSpawnerSystem::BlackholeThingSpawnerSystem(Contexts& contexts) : contexts_(contexts) {}

void BlackholeThingSpawnerSystem::Execute()
{
    CalculationsEntity* spawner = contexts_.calculations->blackholeThingsSpawnerEntity();
    if (spawner == nullptr || !spawner->blackholeThingsSpawner().Spawners) return;
    GameContext& game = *contexts_.game;
    const Configs::BlackholeThingsConfig* config = FindBlackholeThingsConfig(contexts_);
    const std::string room = game.hasRoomState() ? game.roomState().Value : std::string();
    Platform::Engine::Engine& engine = Platform::Engine::Engine::Current();
    const float deltaTime = engine.time().deltaTime();

    // The map stays the component's own, so its values are changed in place.
    auto spawners = spawner->blackholeThingsSpawner().Spawners;
    for (auto& [kind, info] : *spawners) {
        // The frame that takes a timer to zero or below does not spawn; the next one does. Without
        // a configuration the timers still run down, then wait there.
        if (info.NextSpawnTimer > 0.0f) {
            info.NextSpawnTimer -= deltaTime;
            continue;
        }
        // One scratch list serves all kinds, so it must be emptied for each. It holds pointers
        // into the configuration and is not read beyond this pass.
        candidates_.clear();
        if (config != nullptr)
            if (const auto found = config->configsByRoom.find(room); found != config->configsByRoom.end())
                for (const auto& place : found->second)
                    if (place->ThingType == kind &&
                        ContextsExtensions::GetEntitiesWithBlackholeThing(game, place->HoleId).empty())
                        candidates_.push_back(place.get());
        // Leaves the timer at or below zero, so the search repeats every frame until a fitting
        // hole is free.
        if (candidates_.empty()) continue;
        // The integer Range leaves out its upper bound: three candidates give an index of 0, 1 or
        // 2, so the size can be passed as it is.
        const Configs::BlackholeThingConfig& place =
            *candidates_[static_cast<std::size_t>(engine.random().Range(0, static_cast<int>(candidates_.size())))];
        if (!ContextsExtensions::GetEntitiesWithBlackholeThing(game, place.HoleId).empty()) continue;

        GameEntity& thing = game.CreateEntity();
        thing.AddPosition(place.Position);
        thing.AddScale(place.Scale);
        thing.AddRotation(place.Rotation);
        thing.AddSortingGroupMember(Constants::SortingOrder::BlackholeThings);
        thing.AddOrderInLayer(0, 0);
        // From here on the lookup by hole id finds this thing, so a later kind in the same pass
        // cannot pick the hole.
        thing.AddBlackholeThing(kind, place.HoleId);
        thing.AddBlackholeThingTimer(engine.random().Range(info.ExistingTime.Min, info.ExistingTime.Max));
        thing.isInNeedView(true);
        // The configuration cannot be null here, as the chosen place came out of it.
        thing.AddPoolObjectSample(config->GetView(kind), nullptr);
        thing.AddBindToRoomState(room);
        if (kind == ::BlackholeThingType::Splinter) {
            thing.AddColor(Platform::Engine::Color::white());
            thing.AddColorMapUnit(::ColorUnit::Splinters, true);
        }
        // Reached only after a spawn, so the wait to the next one counts from this thing's
        // appearance, not from its end.
        info.NextSpawnTimer = engine.random().Range(info.SpawnTime.Min, info.SpawnTime.Max);
    }
    // Hands the same map back once per frame, even when only timers moved, so the in-place changes
    // count as a component replacement.
    spawner->ReplaceBlackholeThingsSpawner(spawners);
}

BlackholeThingInteractiveControlSystem::BlackholeThingInteractiveControlSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector(
          GameMatcher::AllOf({GameComponentsLookup::BlackholeThing})
              .AnyOf({GameComponentsLookup::PointerDownEventId, GameComponentsLookup::PointerHoldEventId,
                      GameComponentsLookup::PointerMoveEventId}))),
      contexts_(contexts)
{
    // Matches the four durations Vibrate draws, so the buffer does not have to grow there.
    durations_.reserve(4);
}

// The pointer ids are not checked again: a touch still counts if its id was removed after the
// entity was collected.
bool BlackholeThingInteractiveControlSystem::Filter(GameEntity& entity) { return entity.hasBlackholeThing(); }

void BlackholeThingInteractiveControlSystem::Execute(std::vector<GameEntity*>& entities)
{
    // The reactions and their weights, in the order a draw walks them.
    static constexpr std::array<std::pair<::BlackholeInteractiveType, float>, 2> reactions{
        {{::BlackholeInteractiveType::Image, 0.5f}, {::BlackholeInteractiveType::Vibration, 0.5f}}};
    for (GameEntity* entity : entities) {
        entity->isTouched(true);
        // The drawn reaction stays on the thing, so this block, sound included, runs once per
        // thing while the switch below runs at every touch.
        if (!entity->hasBlackholeInteractive()) {
            const float draw = Platform::Engine::Engine::Current().random().Range(0.0f, 1.0f);
            ::BlackholeInteractiveType kind = reactions.back().first;
            float sum = 0.0f;
            // Walks the running sum of the weights: a draw of 0.3 is below 0.5 and gives Image,
            // while 0.7 passes 0.5 and stops at 1.0 with Vibration. A draw of exactly 1 exceeds no
            // sum and keeps the preset last entry.
            for (const auto& [reaction, weight] : reactions) {
                sum += weight;
                if (sum > draw) {
                    kind = reaction;
                    break;
                }
            }
            entity->AddBlackholeInteractive(kind);
            AudioSystems::SoundFactory::AudioSoundComponent(*contexts_.game, "event:/Eyes");
        }
        switch (entity->blackholeInteractive().InteractiveType) {
        case ::BlackholeInteractiveType::Vibration: Vibrate(); break;
        case ::BlackholeInteractiveType::Image: ShowImage(); break;
        case ::BlackholeInteractiveType::None: break;
        }
    }
}

void BlackholeThingInteractiveControlSystem::Vibrate()
{
    ServicesContext& services = *contexts_.services;
    ServicesEntity* vibrator = services.vibratorEntity();
    // A held or moving finger comes here again and again; leaving while a vibration is active lets
    // the running pattern finish instead of restarting it.
    if (vibrator == nullptr || services.isVibratorActive()) return;
    Platform::Engine::Random& random = Platform::Engine::Engine::Current().random();
    durations_.clear();
    for (int i = 0; i < 4; ++i) durations_.push_back(random.Range(10, 100));
    EcsExtentions::ServicesExtentions::StartVibration(vibrator, durations_);
}

void BlackholeThingInteractiveControlSystem::ShowImage()
{
    GameContext& game = *contexts_.game;
    // Image things share one picture: if it already exists, it keeps its path and scale and is
    // only flagged again below.
    GameEntity* picture = game.fullscreenImageEntity();
    if (picture == nullptr) {
        const Configs::BlackholeThingsConfig* config = FindBlackholeThingsConfig(contexts_);
        if (config == nullptr) return;
        // The path is drawn before the entity is created, so an empty result leaves no half-built
        // picture behind.
        const std::string path = config->GetRandomImagePath();
        if (path.empty()) return;
        picture = &game.CreateEntity();
        picture->AddFullscreenImage(path);
        picture->AddPoolObjectSample(config->interactiveImageView, nullptr);
        picture->AddSortingGroupMember(Constants::SortingOrder::FullScreenImage);
        picture->AddOrderInLayer(0, 0);
        picture->AddPosition({});
        picture->AddRotation({});
        picture->isBindToCameraPosition(true);
        float scale = 1.0f;
        // The cast yields null for a missing view as well as for one of another type; both keep
        // the scale of 1.
        const auto* container = dynamic_cast<const Views::IDefaultWidthContainer*>(config->interactiveImageView.get());
        ServicesContext& services = *contexts_.services;
        // A visible width of 12 over a DefaultWidth of 4 gives a scale of 3 on all axes. The test
        // for a positive width guards the division. The scale is worked out only when the picture
        // is made, so later camera changes do not alter it here.
        if (container != nullptr && container->DefaultWidth() > 0.0f && services.hasEngineMainCamera() &&
            services.engineMainCamera().Value)
            scale = services.engineMainCamera().Value->Camera().ViewportWorldRect().width / container->DefaultWidth();
        picture->AddScale(Vector3{1.0f, 1.0f, 1.0f} * scale);
    }
    picture->isUpdateViewEvent(true);
    picture->isTouched(true);
}

// A touched thing leaves this group with its timer as it stands, and would go on from that value
// if the flag were taken off.
BlackholeThingsSystem::BlackholeThingsSystem(Contexts& contexts)
    : things_(contexts.game->GetGroup(GameMatcher::AllOf({GameComponentsLookup::BlackholeThingTimer})
                                          .NoneOf({GameComponentsLookup::Touched})))
{
}

void BlackholeThingsSystem::Execute()
{
    const float deltaTime = Platform::Engine::Engine::Current().time().deltaTime();
    for (GameEntity* thing : things_.GetEntities()) {
        if (!things_.ContainsEntity(*thing)) continue;
        const float timer = thing->blackholeThingTimer().Timer;
        // Checked before the subtraction, so a thing lives on for the frame that brings its timer
        // to zero and is flagged in the next.
        if (timer <= 0.0f)
            thing->isDestructed(true);
        else
            thing->ReplaceBlackholeThingTimer(timer - deltaTime);
    }
}

BlackholeThingsFeature::BlackholeThingsFeature(Contexts& contexts) : Feature("BlackholeThingsFeature")
{
    // The order matters: touches are handled before ageing, so a thing touched in the frame its
    // timer is due is out of the group before it can be flagged Destructed. A new thing already
    // ages in the frame it appears.
    Add<BlackholeThingSpawnerSystem>(contexts);
    Add<BlackholeThingInteractiveControlSystem>(contexts);
    Add<BlackholeThingsSystem>(contexts);
}

} // namespace Vorek::Systems::RoomSystems
