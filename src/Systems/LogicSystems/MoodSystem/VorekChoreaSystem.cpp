/*
 * Reacts to combo events on logic config entities by advancing a counter stored on game entities.
 * The progress lives in the component, so the system itself keeps only the group and a reused
 * buffer between passes.
 */
#include "Systems/LogicSystems/MoodSystem/VorekChoreaSystem.h"

#include "Contexts/Contexts.h"
#include "Logic/Actions/Vorek/TriggerVorekChoreaAction.h"
#include "Logic/LogicCommandsExecutor/GameLogicCommandsExecutor.h"
#include "Logic/ReactionsLogicExtentions.h"

#include <memory>

namespace Vorek::Systems::LogicSystems::MoodSystem {

VorekChoreaSystem::VorekChoreaSystem(Contexts& contexts)
    : ReactiveSystem(contexts.logicConfig->CreateCollector(LogicConfigMatcher::VorekComboEvent())),
      contexts_(contexts),
      counters_(contexts.game->GetGroup(
          GameMatcher::AllOf({&GameMatcher::VorekChoreaCondition(), &GameMatcher::VorekState()})))
{
}

int VorekChoreaSystem::hash() const { return Logic::LogicCommandIterator::IdentityHashCode(this); }

bool VorekChoreaSystem::Filter(LogicConfigEntity& entity)
{
    return entity.hasVorekComboEvent() && entity.isExecutedReaction();
}

void VorekChoreaSystem::Execute(std::vector<LogicConfigEntity*>& entities)
{
    // The combo entity itself is not read: two combos in one batch simply run the inner loop
    // twice.
    for (std::size_t request = 0; request < entities.size(); ++request) {
        for (GameEntity* vorek : counters_.GetEntities(buffer_)) {
            const int count = vorek->vorekChoreaCondition().ChoreaCountActions;
            const int current = vorek->vorekChoreaCondition().CurrentActions + 1;
            vorek->ReplaceVorekChoreaCondition(current, count);
            // With a goal of 3 and a start of 0, two combos store 1 and 2 and stop here; the third
            // stores 3 and goes on.
            if (current != count) continue;
            LogicConfigEntity& command = Logic::ReactionsLogicExtentions::CreateHorizontalLogicCommand(contexts_, *vorek, hash());
            Logic::ReactionsLogicExtentions::AddVerticalLogicCommand(command,
                                                                     std::make_shared<TriggerVorekChoreaAction>());
            // Without the condition the entity leaves the group, so the next combo of this batch
            // no longer finds it.
            vorek->RemoveVorekChoreaCondition();
        }
    }
}

} // namespace Vorek::Systems::LogicSystems::MoodSystem
