/*
 * Loads the operands of a comparison as type-erased values and converts catalogue enumerations to
 * ints. GetParams runs GetParam once per node and leaves the results in Param1 and Param2, which
 * the typed getters read afterwards, so they hold only until the next GetParams on the same
 * object. EnumAnyToInt is the fallback of those getters when an int is asked for and the stored
 * value is not one.
 */
#include "Logic/LogicParamsGetter.h"

#include "Components/EnumNames.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "Game/GameComponentsLookup.h"
#include "Logic/ILogicParamValue.h"
#include "LogicConfig/LogicConfigComponentsLookup.h"
#include "Platform/Engine/Engine.h"

#include <typeindex>
#include <unordered_map>

namespace Vorek::Logic {

namespace {

using Platform::Engine::Debug;

using EnumToInt = int (*)(const std::any&);

// The pointer form of any_cast gives null for any other type and is dereferenced unchecked, so
// this may be called only with a value that holds exactly an E.
template <class E>
int EnumValueToInt(const std::any& value)
{
    return static_cast<int>(*std::any_cast<E>(&value));
}

// Expands to one entry per type in the list, so an enumeration added to CatalogueEnums is covered
// without a change here.
template <class... E>
std::unordered_map<std::type_index, EnumToInt> MakeEnumTable(Platform::Core::EnumTypeList<E...>)
{
    return {{std::type_index(typeid(E)), &EnumValueToInt<E>}...};
}

} // namespace

std::optional<int> EnumAnyToInt(const std::any& value)
{
    // Keyed by the run-time type, so a lookup is only ever given a value of its type.
    static const std::unordered_map<std::type_index, EnumToInt> table =
        MakeEnumTable(Platform::Core::CatalogueEnums{});
    if (!value.has_value()) return std::nullopt;
    const auto found = table.find(std::type_index(value.type()));
    if (found == table.end()) return std::nullopt;
    return found->second(value);
}

bool LogicParamsGetter::GetParams(int paramComponentIndex, int paramFieldIndex, LogicConfigEntity& paramNode1,
                                  LogicConfigEntity& paramNode2, LogicConfigEntity* eventDataContainer,
                                  GameContext& gameContext)
{
    // Both reads run before either is tested, so a bad first node does not hide the second one's
    // error, and Param2 never keeps a value from an earlier call.
    GetParam(paramComponentIndex, paramFieldIndex, paramNode1, eventDataContainer, Param1, gameContext);
    GetParam(paramComponentIndex, paramFieldIndex, paramNode2, eventDataContainer, Param2, gameContext);
    return Param1.has_value() && Param2.has_value();
}

void LogicParamsGetter::GetParam(int paramComponentIndex, int paramFieldIndex, LogicConfigEntity& paramNodeEntity,
                                 LogicConfigEntity* eventDataContainerEntity, std::any& paramValue,
                                 GameContext& gameContext)
{
    paramValue.reset();

    // A constant: the node carries the value component the comparer asks for.
    if (paramComponentIndex < 0 || paramComponentIndex >= LogicConfigComponentsLookup::TotalComponents) {
        Debug::LogError("Wrong lookup index");
        return;
    }
    // A constant wins: when the node has this component, its ComparedParamIndex is not looked at.
    if (paramNodeEntity.HasComponent(paramComponentIndex)) {
        const auto* constant = dynamic_cast<const ILogicParamValue*>(paramNodeEntity.GetComponent(paramComponentIndex));
        if (constant == nullptr) {
            Debug::LogError("Wrong lookup index");
            return;
        }
        paramValue = constant->GetValue(paramFieldIndex);
        return;
    }

    // A game parameter, read through the event's lookups.
    if (!paramNodeEntity.hasComparedParamIndex()) {
        Debug::LogError("Parameter node has neither a constant nor ComparedParamIndex: " + paramNodeEntity.ToString());
        return;
    }
    // The key serves twice: it finds the event's lookup id and is later the component index on the
    // target. The field comes from the node too; paramFieldIndex applies to constants only.
    const int key = paramNodeEntity.comparedParamIndex().Value;
    const int fieldIndex = paramNodeEntity.comparedParamIndex().FieldIndex;
    if (eventDataContainerEntity == nullptr || !eventDataContainerEntity->hasEventDataContainer()) return;
    const auto& lookups = eventDataContainerEntity->eventDataContainer().ComponentIdexComponentLoockupId;
    if (!lookups) return;
    const auto entry = lookups->find(key);
    if (entry == lookups->end()) return; // The event does not offer that component.

    // Two hops by id: the event names a lookup entity, and that entity names the object whose
    // component is read. Either one missing ends in the same error.
    GameEntity* lookup = ContextsExtensions::GetEntityWithUnsavableId(gameContext, entry->second);
    GameEntity* target = lookup != nullptr && lookup->hasEventReactionLoockup()
                             ? ContextsExtensions::GetEntityWithUnsavableId(
                                   gameContext, lookup->eventReactionLoockup().TrackableObjId)
                             : nullptr;
    if (target == nullptr) {
        Debug::LogError("InvalidParam on entity: " + paramNodeEntity.ToString());
        return;
    }
    if (key < 0 || key >= GameComponentsLookup::TotalComponents || !target->HasComponent(key)) {
        Debug::LogError("No component with index " + std::to_string(key) + " on entity: " + target->ToString());
        return;
    }
    const auto* component = dynamic_cast<const ILogicParamValue*>(target->GetComponent(key));
    if (component == nullptr) {
        const auto* type = target->contextInfo().componentTypes[static_cast<std::size_t>(key)];
        Debug::LogError("comparable component must be ILogicParamValue: " + std::string(type->className));
        return;
    }
    paramValue = component->GetValue(fieldIndex);
}

} // namespace Vorek::Logic
