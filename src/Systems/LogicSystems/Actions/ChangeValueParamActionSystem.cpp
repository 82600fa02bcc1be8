#include "Systems/LogicSystems/Actions/ChangeValueParamActionSystem.h"

#include "Contexts/Contexts.h"
#include "Logic/ILogicParamValue.h"
#include "Systems/LogicSystems/Actions/EntityActionTargets.h"

#include <algorithm>
#include <any>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

namespace Vorek::Systems::LogicSystems {

namespace {

using Logic::ILogicParamValue;
using Platform::Core::RuntimeType;
using Platform::Ecs::IComponent;

// The new value of a field of the reported type; none for types other than int and
// float, which are left unchanged.
std::optional<std::any> ChangedValue(const ILogicParamValue& param, int fieldIndex, float delta, ValueParamSign sign)
{
    const RuntimeType type = param.ValueType(fieldIndex);
    if (type == RuntimeType::Of<int>()) {
        const std::any current = param.GetValue(fieldIndex);
        const int* old = std::any_cast<int>(&current);
        if (old == nullptr) return std::nullopt;
        const int step = static_cast<int>(std::trunc(delta));
        switch (sign) {
        case ValueParamSign::Plus:
            return std::any(*old + step);
        case ValueParamSign::Minus:
            return std::any(*old - step);
        case ValueParamSign::MinusWithZeroClamp:
            return std::any(std::max(0, *old - step));
        }
        return std::nullopt;
    }
    if (type == RuntimeType::Of<float>()) {
        const std::any current = param.GetValue(fieldIndex);
        const float* old = std::any_cast<float>(&current);
        if (old == nullptr) return std::nullopt;
        switch (sign) {
        case ValueParamSign::Plus:
            return std::any(*old + delta);
        case ValueParamSign::Minus:
            return std::any(*old - delta);
        case ValueParamSign::MinusWithZeroClamp:
            return std::any(std::clamp(*old - delta, 0.0f, std::numeric_limits<float>::max()));
        }
        return std::nullopt;
    }
    return std::nullopt;
}

// Attaching a fresh component made outside the entity: the entity takes a pooled
// object of the index (or a new one owned by its context) and the fresh values are
// moved into it.
using Attach = void (*)(GameEntity& entity, int index, IComponent& fresh);

template <class T>
void AttachComponent(GameEntity& entity, int index, IComponent& fresh)
{
    T* component = entity.CreateComponent<T>(index);
    *component = std::move(static_cast<T&>(fresh));
    entity.AddComponent(index, component);
}

// Every game component whose parameter access reports a number.
constexpr std::array<std::pair<int, Attach>, 10> numericParamComponents{{
    {GameComponentsLookup::GameLogicIntCounter, &AttachComponent<::GameLogicIntCounter>},
    {GameComponentsLookup::Love, &AttachComponent<::LoveComponent>},
    {GameComponentsLookup::MultiswipeCount, &AttachComponent<::MultiswipeCount>},
    {GameComponentsLookup::MultiswipeEvent, &AttachComponent<::MultiswipeEventComponent>},
    {GameComponentsLookup::MultitapCount, &AttachComponent<::MultitapCount>},
    {GameComponentsLookup::MultitapEvent, &AttachComponent<::MultitapEventComponent>},
    {GameComponentsLookup::RubEvent, &AttachComponent<::RubEventComponent>},
    {GameComponentsLookup::ScriptGraphUserType, &AttachComponent<::ScriptGraphUserTypeComponent>},
    {GameComponentsLookup::Shark, &AttachComponent<::SharkComponent>},
    {GameComponentsLookup::SwipeEvent, &AttachComponent<::SwipeEventComponent>},
}};

Attach FindAttach(int index)
{
    for (const auto& [componentIndex, attach] : numericParamComponents)
        if (componentIndex == index) return attach;
    return nullptr;
}

} // namespace

ChangeValueParamActionSystem::ChangeValueParamActionSystem(Contexts& contexts)
    : contexts_(contexts),
      commands_(contexts.logicConfig->GetGroup(LogicConfigMatcher::AllOf(
          {&LogicConfigMatcher::ExecuteReactionActions(), &LogicConfigMatcher::ChangeValueParamAction()})))
{
}

void ChangeValueParamActionSystem::Execute()
{
    for (LogicConfigEntity* command : commands_.GetEntities()) {
        const auto& action = command->changeValueParamAction();
        GameEntity* target = ResolveActionTarget(contexts_, *command, action.TargetInfo);
        if (target == nullptr) continue;
        const int index = action.ComponentIndex;
        if (index < 0 || index >= GameComponentsLookup::TotalComponents) continue;

        if (target->HasComponent(index)) {
            // In place: no replace is signalled, so nothing reacts to the change.
            auto* param = dynamic_cast<ILogicParamValue*>(target->GetComponent(index));
            if (param == nullptr) continue;
            if (const auto value = ChangedValue(*param, action.FieldIndex, action.Delta, action.Sign))
                param->SetValue(*value, action.FieldIndex);
            continue;
        }

        const auto* type = GameComponentsLookup::componentTypes[static_cast<std::size_t>(index)];
        const std::unique_ptr<IComponent> fresh = type->create();
        auto* param = dynamic_cast<ILogicParamValue*>(fresh.get());
        // A kind without parameter access (Trust) is left alone.
        if (param == nullptr) continue;
        const Attach attach = FindAttach(index);
        if (attach == nullptr) continue;
        const auto value = ChangedValue(*param, action.FieldIndex, action.Delta, action.Sign);
        if (!value || !param->SetValue(*value, action.FieldIndex)) continue;
        attach(*target, index, *fresh);
    }
}

} // namespace Vorek::Systems::LogicSystems
