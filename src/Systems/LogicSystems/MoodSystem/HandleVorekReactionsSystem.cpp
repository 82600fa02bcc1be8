/*
 * Turns executed combos into mood commands without touching the mood parameters itself. The speed
 * of the combo picks the parameter and the amount, and ChangeMoodParamSystem later applies the
 * resulting command.
 */
#include "Systems/LogicSystems/MoodSystem/HandleVorekReactionsSystem.h"

#include "Contexts/Contexts.h"
#include "Logic/ReactionsLogicExtentions.h"
#include "Systems/LogicSystems/MoodSystem/MoodExtentions.h"

namespace Vorek::Systems::LogicSystems::MoodSystem {

HandleVorekReactionsSystem::HandleVorekReactionsSystem(Contexts& contexts)
    : ReactiveSystem(contexts.logicConfig->CreateCollector(LogicConfigMatcher::VorekComboEvent())), contexts_(contexts)
{
}

bool HandleVorekReactionsSystem::Filter(LogicConfigEntity& entity)
{
    // The collector is triggered by VorekComboEvent alone, so the executed flag has to be tested
    // here; a combo that was not executed earns nothing.
    return entity.hasVorekComboEvent() && entity.isExecutedReaction();
}

void HandleVorekReactionsSystem::Execute(std::vector<LogicConfigEntity*>& entities)
{
    for (LogicConfigEntity* request : entities) {
        GameEntity* vorek = contexts_.game->vorekStateEntity();
        if (vorek == nullptr) continue;
        // Both moods reward the same way; without either nothing changes.
        if (!vorek->isLyricMood() && !vorek->isAggroMood()) continue;
        const ::MoodPointsSet* points = MoodExtentions::MoodPoints(contexts_);
        if (points == nullptr) continue;

        int parameter = 0;
        float amount = 0.0f;
        switch (request->vorekComboEvent().Speed) {
        case ::ReactionSpeedType::Slow:
            parameter = GameComponentsLookup::Love;
            amount = points->LyricVorek;
            break;
        case ::ReactionSpeedType::Fast:
            parameter = GameComponentsLookup::Shark;
            amount = points->AggroVorek;
            break;
        default:
            // Leaves the request loop's current turn, not just the switch, so no command is made
            // with the zero defaults above.
            continue;
        }
        // The command names its target by id and ChangeMoodParamSystem looks the entity up by that
        // id, so Vorek must have one before the command is made.
        const std::uint64_t vorekId = Logic::ReactionsLogicExtentions::EnsureUnsavableId(*vorek, *contexts_.services);
        contexts_.logicConfig->CreateEntity().AddChangeMoodParamCommand(amount, parameter, vorekId);
        // The sound request gets its own entity, because the change command's entity is destroyed
        // at the cleanup of ChangeMoodParamSystem.
        contexts_.logicConfig->CreateEntity().AddPlayMoodSoundCommand(parameter);
    }
}

} // namespace Vorek::Systems::LogicSystems::MoodSystem
