/*
 * Carries mood change commands from the logicConfig context to parameter components of the game
 * context. Execute keeps a reference to each command and applies it, and Cleanup later destroys
 * the kept ones, so other systems can still read a command in between. Each applied change also
 * goes through SetParamDelta into the calculations context, where the bar animation picks it up.
 */
#include "Systems/LogicSystems/MoodSystem/ChangeMoodParamSystem.h"

#include "Components/ComponentInterfaces.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"

namespace Vorek::Systems::LogicSystems::MoodSystem {

const Platform::Core::OrderedMap<int, ::OutscreenGraffitiValueType> ChangeMoodParamSystem::outscreenGraffitiTypes = [] {
    Platform::Core::OrderedMap<int, ::OutscreenGraffitiValueType> made;
    made[GameComponentsLookup::Love] = ::OutscreenGraffitiValueType::Love;
    made[GameComponentsLookup::Shark] = ::OutscreenGraffitiValueType::Shark;
    return made;
}();

ChangeMoodParamSystem::ChangeMoodParamSystem(Contexts& contexts)
    : ReactiveSystem(contexts.logicConfig->CreateCollector(LogicConfigMatcher::ChangeMoodParamCommand())),
      contexts_(contexts)
{
}

bool ChangeMoodParamSystem::Filter(LogicConfigEntity& entity) { return entity.hasChangeMoodParamCommand(); }

void ChangeMoodParamSystem::Execute(std::vector<LogicConfigEntity*>& entities)
{
    for (LogicConfigEntity* command : entities) {
        // Kept before Apply, which may return early, so that a dropped command is destroyed at
        // cleanup as well.
        taken_.emplace_back(*command);
        Apply(*command);
    }
}

void ChangeMoodParamSystem::Apply(const LogicConfigEntity& command)
{
    const ::ChangeMoodParamCommand& change = command.changeMoodParamCommand();
    GameEntity* target = ContextsExtensions::GetEntityWithUnsavableId(*contexts_.game, change.ComponentContainerId);
    if (target == nullptr) return;
    const int index = change.ParamComponentIndex;
    if (index < 0 || index >= target->totalComponents() || !target->HasComponent(index)) return;
    Platform::Ecs::IComponent* component = target->GetComponent(index);
    auto* param = dynamic_cast<::IMoodParam*>(component);
    if (param == nullptr) return;

    const float prev = param->CurrentValueValue();
    param->ChangeValue(change.Value);
    // Read back instead of computed as prev plus the amount, so the delta records what the
    // component really holds after ChangeValue.
    const float current = param->CurrentValueValue();
    SetParamDelta(contexts_, index, prev, current);
    // Done after SetParamDelta, so whatever reacts to the replacement already finds the new delta.
    target->ReplaceComponent(index, component);
}

void ChangeMoodParamSystem::SetParamDelta(Contexts& contexts, int componentIndex, float prev, float current)
{
    const auto type = outscreenGraffitiTypes.find(componentIndex);
    if (type == outscreenGraffitiTypes.end()) return;
    CalculationsEntity* delta = ContextsExtensions::GetEntityWithParamsDelta(*contexts.calculations, type->second);
    if (delta == nullptr) {
        delta = &contexts.calculations->CreateEntity();
        delta->AddParamsDelta(type->second, prev, current);
    }
    // The stored PrevValue wins over `prev` when a delta is still pending: a change from 5 to 7
    // followed by one from 7 to 4 leaves PrevValue 5 and CurrentValue 4.
    delta->ReplaceParamsDelta(type->second, delta->paramsDelta().PrevValue, current);
}

void ChangeMoodParamSystem::Cleanup()
{
    for (const auto& taken : taken_)
        if (LogicConfigEntity* command = taken.Get()) command->Destroy();
    taken_.clear();
}

} // namespace Vorek::Systems::LogicSystems::MoodSystem
