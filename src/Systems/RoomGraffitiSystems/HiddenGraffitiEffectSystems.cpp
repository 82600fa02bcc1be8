/*
 * One system reacts to the hidden flag by adding or removing the effect schedule, and the other
 * advances the schedules each frame. They share nothing but the HiddenGraffitiEffect component:
 * its bounds are copied in when it is added and passed on unchanged with each replacement.
 */
#include "Systems/RoomGraffitiSystems/HiddenGraffitiEffectSystems.h"

#include "Configs/Rooms/RoomsConfig.h"
#include "Contexts/Contexts.h"
#include "Game/GameComponentsLookup.h"
#include "Game/GameContext.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "Platform/Engine/Engine.h"

namespace Vorek::Systems::RoomGraffitiSystems {

// Both adding and removing the flag must wake the system, because the removal is what takes the
// schedule away.
SetGraffitiHiddenEffectSystem::SetGraffitiHiddenEffectSystem(Contexts& contexts, const Configs::RoomsConfig* roomsConfig)
    : ReactiveSystem(contexts.game->CreateCollector({Platform::Ecs::AddedOrRemoved(GameMatcher::HiddenGraffiti())})),
      range_(roomsConfig != nullptr ? roomsConfig->HiddenGraffitiEffectTimeRange : Platform::Engine::Vector2{1.0f, 3.0f})
{
}

bool SetGraffitiHiddenEffectSystem::Filter(GameEntity& entity) { return entity.isGraffiti(); }

void SetGraffitiHiddenEffectSystem::Execute(std::vector<GameEntity*>& entities)
{
    for (GameEntity* entity : entities) {
        if (entity->isHiddenGraffiti()) {
            // An existing schedule is kept, so setting the flag again does not restart it. A wait
            // of 0 makes a new one due at its first update.
            if (!entity->hasHiddenGraffitiEffect()) entity->AddHiddenGraffitiEffect(range_.x, range_.y, 0.0f, false);
        } else if (entity->hasHiddenGraffitiEffect()) {
            entity->RemoveHiddenGraffitiEffect();
        }
    }
}

PlayGraffitiHiddenEffectSystem::PlayGraffitiHiddenEffectSystem(Contexts& contexts, const Configs::RoomsConfig*)
    : schedules_(contexts.game->GetGroup(GameMatcher::HiddenGraffitiEffect()))
{
}

void PlayGraffitiHiddenEffectSystem::Execute()
{
    Platform::Engine::Engine& engine = Platform::Engine::Engine::Current();
    const float deltaTime = engine.time().deltaTime();
    for (GameEntity* entity : schedules_.GetEntities()) {
        // Skips an entity that has lost its schedule since the list was taken.
        if (!schedules_.ContainsEntity(*entity)) continue;
        // A copy, so the old values stay readable while the component is being replaced.
        const ::HiddenGraffitiEffect schedule = entity->hiddenGraffitiEffect();
        if (schedule.IsActive) continue;
        // The countdown can overshoot zero by part of a frame, hence the test for 0 or less. With
        // bounds 1 and 3, a wait of 0.05 and a frame of 0.02 leave 0.03, still inactive.
        if (schedule.CurrentTime <= 0.0f)
            entity->ReplaceHiddenGraffitiEffect(schedule.NextPlayMinTime, schedule.NextPlayMaxTime,
                                                engine.random().Range(schedule.NextPlayMinTime, schedule.NextPlayMaxTime),
                                                true);
        else
            entity->ReplaceHiddenGraffitiEffect(schedule.NextPlayMinTime, schedule.NextPlayMaxTime,
                                                schedule.CurrentTime - deltaTime, false);
    }
}

} // namespace Vorek::Systems::RoomGraffitiSystems
