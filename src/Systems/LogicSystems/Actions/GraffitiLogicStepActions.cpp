/*
 * Runs the initialize, main and end logic of graffiti entities in two stages. A command first arms
 * a step by replacing the matching component on its target with Execute set to true; the reactive
 * system watching that component then runs the stored modifier and sets Execute back to false. The
 * component is thus both the store of the modifier and the signal between the stages, and the
 * feature at the end puts the arming system before the three that react.
 */
#include "Systems/LogicSystems/Actions/GraffitiLogicStepActions.h"

#include "Components/EnumNames.h"
#include "Configs/Logic/ComponentModifiers/EntityComponentsModifier.h"
#include "Contexts/Contexts.h"
#include "Extentions/CalculationsExtensions.h"
#include "Logic/LogicCommandsExecutor/GameLogicCommandsExecutor.h"
#include "Metrics/Events/GameplayMetricEvents.h"
#include "Platform/Core/EnumNames.h"
#include "Platform/Engine/Engine.h"
#include "Systems/LogicSystems/Actions/EntityActionTargets.h"

#include <memory>
#include <string>

namespace Vorek::Systems::LogicSystems {

using Platform::Engine::Debug;

ExecuteGraffitiLogicStepActionSystem::ExecuteGraffitiLogicStepActionSystem(Contexts& contexts)
    : contexts_(contexts),
      commands_(contexts.logicConfig->GetGroup(LogicConfigMatcher::AllOf(
          {&LogicConfigMatcher::ExecuteGraffitiLogicStepAction(), &LogicConfigMatcher::ExecuteReactionActions()})))
{
}

void ExecuteGraffitiLogicStepActionSystem::Execute()
{
    // Nothing of the graffiti logic runs in this loop; it only raises Execute on the targets.
    for (LogicConfigEntity* command : commands_.GetEntities()) {
        const ExecuteGraffitiLogicStepActionComponent& action = command->executeGraffitiLogicStepAction();
        GameEntity* target = ResolveActionTarget(contexts_, *command, action.TargetInfo);
        if (target == nullptr) continue;
        switch (action.LogicStep) {
        case ::GraffitiLogicStep::Initialize:
            // A target without the component for the requested step is left alone, with no error
            // line. The modifier is passed on unchanged, and the replace is what makes the
            // collector pick the entity up.
            if (target->hasExecuteGraffitiInitializeLogicAction())
                target->ReplaceExecuteGraffitiInitializeLogicAction(
                    target->executeGraffitiInitializeLogicAction().InitializeLogic, true);
            break;
        case ::GraffitiLogicStep::GraffitiLogic:
            if (target->hasExecuteGraffitiLogicAction())
                target->ReplaceExecuteGraffitiLogicAction(target->executeGraffitiLogicAction().ModifierLogic, true);
            break;
        case ::GraffitiLogicStep::EndLogic:
            if (target->hasExecuteGraffitiEndLogicAction())
                target->ReplaceExecuteGraffitiEndLogicAction(target->executeGraffitiEndLogicAction().EndLogic, true);
            break;
        default: {
            // A step value that has no name is logged as its number.
            const std::string_view name = Platform::Core::EnumName(action.LogicStep);
            Debug::LogError("Can't find logic for: " +
                            (name.empty() ? std::to_string(static_cast<int>(action.LogicStep)) : std::string(name)));
            break;
        }
        }
    }
}

ExecuteGraffitiInitializeLogicActionSystem::ExecuteGraffitiInitializeLogicActionSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::ExecuteGraffitiInitializeLogicAction())),
      contexts_(contexts)
{
}

int ExecuteGraffitiInitializeLogicActionSystem::hash() const
{
    // Taken from this object's identity and handed to the modifier as the lane for its run.
    return Logic::LogicCommandIterator::IdentityHashCode(this);
}

bool ExecuteGraffitiInitializeLogicActionSystem::Filter(GameEntity& entity)
{
    // Lowering Execute after a run is a replace too and brings the entity back to the collector;
    // the Execute check drops it there, or the logic would repeat without end. The component is
    // checked first, as it may have gone since the entity was collected. Loaded entities do not
    // run their logic from here.
    return entity.hasExecuteGraffitiInitializeLogicAction() && entity.executeGraffitiInitializeLogicAction().Execute &&
           !entity.isLoadedEntity();
}

void ExecuteGraffitiInitializeLogicActionSystem::Execute(std::vector<GameEntity*>& entities)
{
    for (GameEntity* entity : entities) {
        // Copied out before the run, because the logic receives the entity and may change or
        // remove the component it came from.
        const auto modifier = entity->executeGraffitiInitializeLogicAction().InitializeLogic;
        if (modifier) modifier->ExecuteLogic(*entity, contexts_, hash());
        // The logic may have destroyed the entity or removed the component, and lowering the flag
        // must not bring the component back. An entity with no modifier has its flag lowered as
        // well.
        if (entity->isEnabled() && entity->hasExecuteGraffitiInitializeLogicAction())
            entity->ReplaceExecuteGraffitiInitializeLogicAction(modifier, false);
    }
}

ExecuteGraffitiLogicActionSystem::ExecuteGraffitiLogicActionSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::ExecuteGraffitiLogicAction())), contexts_(contexts)
{
}

int ExecuteGraffitiLogicActionSystem::hash() const { return Logic::LogicCommandIterator::IdentityHashCode(this); }

bool ExecuteGraffitiLogicActionSystem::Filter(GameEntity& entity)
{
    // Same test as for the initialize step: true lets the entity through once, and the false
    // written after the run is filtered out.
    return entity.hasExecuteGraffitiLogicAction() && entity.executeGraffitiLogicAction().Execute &&
           !entity.isLoadedEntity();
}

void ExecuteGraffitiLogicActionSystem::Execute(std::vector<GameEntity*>& entities)
{
    for (GameEntity* entity : entities) {
        const auto modifier = entity->executeGraffitiLogicAction().ModifierLogic;
        if (modifier) modifier->ExecuteLogic(*entity, contexts_, hash());
        // Checked after the run, not before, since the modifier itself can end the entity.
        if (entity->isEnabled() && entity->hasExecuteGraffitiLogicAction())
            entity->ReplaceExecuteGraffitiLogicAction(modifier, false);
    }
}

ExecuteGraffitiEndLogicActionSystem::ExecuteGraffitiEndLogicActionSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::ExecuteGraffitiEndLogicAction())), contexts_(contexts)
{
}

int ExecuteGraffitiEndLogicActionSystem::hash() const { return Logic::LogicCommandIterator::IdentityHashCode(this); }

bool ExecuteGraffitiEndLogicActionSystem::Filter(GameEntity& entity)
{
    return entity.hasExecuteGraffitiEndLogicAction() && entity.executeGraffitiEndLogicAction().Execute &&
           !entity.isLoadedEntity();
}

void ExecuteGraffitiEndLogicActionSystem::Execute(std::vector<GameEntity*>& entities)
{
    for (GameEntity* entity : entities) {
        // Sent before the modifier runs, so the event carries the key the entity had when its end
        // logic began. It goes out even when there is no modifier; an entity without a
        // LocalizationKey sends none.
        if (entity->hasLocalizationKey())
            Extentions::CalculationsExtensions::SendMetricEvent(
                *contexts_.calculations,
                std::make_shared<Metrics::Events::InscriptionLogicEndEvent>(entity->localizationKey().Key));
        const auto modifier = entity->executeGraffitiEndLogicAction().EndLogic;
        if (modifier) modifier->ExecuteLogic(*entity, contexts_, hash());
        if (entity->isEnabled() && entity->hasExecuteGraffitiEndLogicAction())
            entity->ReplaceExecuteGraffitiEndLogicAction(modifier, false);
    }
}

GraffitiLogicStepActions::GraffitiLogicStepActions(Contexts& contexts) : Feature("GraffitiLogicStepActions")
{
    // Has to come first: the flags it raises are then seen by the three systems below in the same
    // pass, not the next one.
    Add<ExecuteGraffitiLogicStepActionSystem>(contexts);
    // Initialize, main, end: a modifier that arms a later step of an entity has it run in this
    // pass, while one that arms an earlier step waits for the next.
    Add<ExecuteGraffitiInitializeLogicActionSystem>(contexts);
    Add<ExecuteGraffitiLogicActionSystem>(contexts);
    Add<ExecuteGraffitiEndLogicActionSystem>(contexts);
}

} // namespace Vorek::Systems::LogicSystems
