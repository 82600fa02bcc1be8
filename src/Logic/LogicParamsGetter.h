#pragma once

// Reads the two values a compare node compares: each from a constant on the
// parameter node, or from a game component that the event offers through its data
// container.

#include <any>
#include <optional>
#include <string>
#include <type_traits>

class GameContext;
class LogicConfigEntity;

namespace Vorek::Logic {

// The int of an enumeration value of the component catalogue held in `value`; none
// when `value` holds no such enumeration value (an int, a float, a text, nothing).
std::optional<int> EnumAnyToInt(const std::any& value);

class LogicParamsGetter {
public:
    // Reads the first parameter into Param1, then the second into Param2 (always
    // both); true when both are present. `paramComponentIndex` is the logicConfig
    // value component a constant carries (IntValue, FloatValue or StringValue).
    bool GetParams(int paramComponentIndex, int paramFieldIndex, LogicConfigEntity& paramNode1,
                   LogicConfigEntity& paramNode2, LogicConfigEntity* eventDataContainer, GameContext& gameContext);

    // One read. `paramValue` is left empty when the parameter is absent: the event
    // does not offer its component (no message), or the read failed (logged).
    void GetParam(int paramComponentIndex, int paramFieldIndex, LogicConfigEntity& paramNodeEntity,
                  LogicConfigEntity* eventDataContainerEntity, std::any& paramValue, GameContext& gameContext);

    // The stored values as T; none when absent or of another type. An enumeration
    // value reads as its int when an int is asked for; nothing else is converted.
    template <class T>
    std::optional<T> GetParam1() const
    {
        return As<T>(Param1);
    }
    template <class T>
    std::optional<T> GetParam2() const
    {
        return As<T>(Param2);
    }

    // The two values last read; empty = absent.
    std::any Param1;
    std::any Param2;

private:
    template <class T>
    static std::optional<T> As(const std::any& value)
    {
        if (const T* same = std::any_cast<T>(&value)) return *same;
        if constexpr (std::is_same_v<T, int>) return EnumAnyToInt(value);
        return std::nullopt;
    }
};

} // namespace Vorek::Logic
