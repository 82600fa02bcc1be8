/*
 * Compares the wall clock each frame with the times stored in every interval pause and turns what
 * has fallen due into state changes and logic events. Execute reads the clock once, then handles
 * each pause in a fixed order: fog progress, the end, the due inscriptions. ShowFog writes the
 * elapsed share and calls GiveFogViewAndSound while the entity has no view path yet. The component
 * is edited in place, so it is replaced with itself before an event goes out.
 */
#include "Systems/Timers/IntervalPauseTimerSystem.h"

#include "Constants.h"
#include "Contexts/Contexts.h"
#include "Logic/LogicCommandsExecutor/GameLogicCommandsExecutor.h"
#include "Logic/ReactionsLogicExtentions.h"
#include "Platform/Engine/Engine.h"
#include "Systems/AudioSystems/SoundFactory.h"

#include <string>

namespace Vorek::Systems {

namespace {

using Logic::ReactionsLogicExtentions;
using Platform::Core::DateTime;

// The share of the pause that has passed; a pause of no length is over.
float ElapsedShare(double elapsedSeconds, double totalSeconds)
{
    // The share is not clamped: 30 s of 120 s gives 0.25, while a frame at 121 s gives about
    // 1.008.
    return totalSeconds > 0.0 ? static_cast<float>(elapsedSeconds / totalSeconds) : 1.0f;
}

// Tells the component's watchers that it changed in place.
void ReplaceWithItself(GameEntity& entity)
{
    entity.ReplaceComponent(GameComponentsLookup::IntervalPauseStateData, &entity.intervalPauseStateData());
}

} // namespace

IntervalPauseTimerSystem::IntervalPauseTimerSystem(Contexts& contexts)
    : contexts_(contexts), pauses_(contexts.game->GetGroup(GameMatcher::IntervalPauseStateData()))
{
}

void IntervalPauseTimerSystem::Execute()
{
    const int systemHash = Logic::LogicCommandIterator::IdentityHashCode(this);
    const DateTime now = Platform::Engine::Engine::Current().clock().Now();

    for (GameEntity* entity : pauses_.GetEntities()) {
        // An ended pause can still be in the group, and the flag set at its end keeps it from
        // raising the Ended event again.
        if (entity->isDestructed() || entity->isProcessedScriptableLogicData()) continue;
        IntervalPauseStateDataComponent& data = entity->intervalPauseStateData();

        if (data.HasFog) ShowFog(*entity, now.SecondsSince(data.StartTime), data.EndTime.SecondsSince(data.StartTime));

        // The end is tested before the inscriptions, so times still waiting in the list when the
        // end is reached raise no event of their own.
        if (now >= data.EndTime) {
            // Both cases raise the same event, so State has to be set first for a reader to tell
            // them apart.
            data.State = IntervalPauseState::Ended;
            entity->isProcessedScriptableLogicData(true);
            ReplaceWithItself(*entity);
            ReactionsLogicExtentions::FireEventAndDestroy(contexts_, *entity, GameLogicEvent::IntervalPauseEvent,
                                                          systemHash);
            continue;
        }

        // Times that fell due together (after a stay in the background, say) raise
        // a single event.
        bool taken = false;
        if (data.ActionsTime) {
            // Only the front is looked at, so the times must be in ascending order. With 10, 20
            // and 30 at time 25, two are taken, one event follows and 30 stays.
            while (!data.ActionsTime->empty() && data.ActionsTime->front() <= now) {
                data.ActionsTime->pop_front();
                taken = true;
            }
        }
        if (taken) {
            data.State = IntervalPauseState::SpawnInscription;
            ReplaceWithItself(*entity);
            ReactionsLogicExtentions::TriggerGameEventCommand(contexts_, *entity, GameLogicEvent::IntervalPauseEvent,
                                                              systemHash);
        }
    }
}

void IntervalPauseTimerSystem::ShowFog(GameEntity& entity, double elapsedSeconds, double totalSeconds)
{
    // The path doubles as the mark that setup is done, which keeps the clock sound from being made
    // every frame. Setup must come before the next line, which reads the progress component it
    // adds.
    if (!entity.hasPoolObjectSamplePath()) GiveFogViewAndSound(entity, totalSeconds);
    const float disappearEdge = entity.intervalIndicatorProgress().DisappearEdge;
    entity.ReplaceIntervalIndicatorProgress(ElapsedShare(elapsedSeconds, totalSeconds), disappearEdge);
    entity.isUpdateViewEvent(true);
}

void IntervalPauseTimerSystem::GiveFogViewAndSound(GameEntity& entity, double totalSeconds)
{
    using Platform::Engine::Color;
    using Platform::Engine::Vector2;

    // Replace rather than add: the parts of a view restored from a save stay valid.
    entity.ReplacePoolObjectSamplePath(FogViewPath);
    entity.ReplaceColor(Color{0.0f, 0.0f, 0.0f, 1.0f});
    entity.ReplaceSortingGroupMember(Constants::SortingOrder::FogAnimation);
    entity.ReplaceOrderInLayer(0, 0);
    entity.isBindToCameraPosition(true);
    entity.ReplaceSizeScaleAnchor(Vector2{1.0f, 1.0f});
    entity.ReplaceColorMapUnit(ColorUnit::Fog, true);

    GameEntity& sound = AudioSystems::SoundFactory::AudioSoundComponent(
        *contexts_.game, std::string(Constants::SoundEventsMap::IntervalPauseClock));
    sound.AddSoundOwner(ReactionsLogicExtentions::EnsureUnsavableId(entity, *contexts_.services));
    sound.isSavableEntity(true);

    // The edge is one second as a share of the pause, about 0.0083 for 120 s. An existing
    // component keeps its edge.
    if (!entity.hasIntervalIndicatorProgress())
        entity.AddIntervalIndicatorProgress(0.0f, totalSeconds > 0.0 ? static_cast<float>(1.0 / totalSeconds) : 1.0f);
    if (!entity.hasFogTextureIndex()) entity.AddFogTextureIndex(0);
}

} // namespace Vorek::Systems
