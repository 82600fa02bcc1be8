#include "Systems/LogicSystems/Actions/ChangeValueParamActionSystem.h"

#include "Contexts/Contexts.h"
#include "Components/EnumNames.h"
#include "Logic/ILogicParamValue.h"
#include "Platform/Core/EnumNames.h"
#include "Platform/Engine/Engine.h"
#include "Systems/LogicSystems/Actions/EntityActionTargets.h"

#include <algorithm>
#include <any>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Vorek::Systems::LogicSystems {

namespace {

using Logic::ILogicParamValue;
using Platform::Core::RuntimeType;
using Platform::Engine::Debug;
using Platform::Ecs::IComponent;

// The int moved by the step, the step truncated toward zero; a result past the int
// range stops at its end, and so does a step past it (the story loader refuses one).
// `held` tells whether either happened.
int SteppedInt(int old, float delta, ValueParamSign sign, bool& held)
{
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    const double truncated = std::trunc(static_cast<double>(delta));
    held = !(truncated >= lowest && truncated <= highest);
    const auto step = static_cast<std::int64_t>(std::isnan(truncated) ? 0.0 : std::clamp(truncated, lowest, highest));
    std::int64_t value = old;
    switch (sign) {
    case ValueParamSign::Plus:
        value += step;
        break;
    case ValueParamSign::Minus:
        value -= step;
        break;
    case ValueParamSign::MinusWithZeroClamp:
        value = std::max<std::int64_t>(0, value - step);
        break;
    }
    const std::int64_t kept = std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    if (kept != value) held = true;
    return static_cast<int>(kept);
}

std::string DeltaText(float delta)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(delta));
    return text;
}

// The new value of a field of the reported type; none for types other than int and
// float, which are left unchanged. An int that would leave its range is held at the
// range's end with an error line.
std::optional<std::any> ChangedValue(const ILogicParamValue& param, int fieldIndex, const ChangeValueParamAction& action)
{
    const float delta = action.Delta;
    const ValueParamSign sign = action.Sign;
    const RuntimeType type = param.ValueType(fieldIndex);
    if (type == RuntimeType::Of<int>()) {
        const std::any current = param.GetValue(fieldIndex);
        const int* old = std::any_cast<int>(&current);
        if (old == nullptr) return std::nullopt;
        bool held = false;
        const int value = SteppedInt(*old, delta, sign, held);
        if (held)
            Debug::LogError("The value change " + std::string(Platform::Core::EnumName(sign)) + " " + DeltaText(delta) +
                            " of " + GameComponentsLookup::componentNames[static_cast<std::size_t>(action.ComponentIndex)] +
                            " on " + action.TargetInfo.GetTargetName() + " leaves the int range from " +
                            std::to_string(*old) + "; it stops at " + std::to_string(value) + ".");
        return std::any(value);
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
            if (const auto value = ChangedValue(*param, action.FieldIndex, action))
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
        const auto value = ChangedValue(*param, action.FieldIndex, action);
        if (!value || !param->SetValue(*value, action.FieldIndex)) continue;
        attach(*target, index, *fresh);
    }
}

} // namespace Vorek::Systems::LogicSystems
