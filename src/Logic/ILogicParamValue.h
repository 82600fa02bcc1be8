#pragma once

#include "Platform/Core/Collections.h"

#include <any>
#include <string>
#include <type_traits>

namespace Vorek::Logic {

// Lets conditions read and actions change a component's fields by field index.
// Values travel as std::any and keep their type: an int, a float, a string or an
// enum value.
struct ILogicParamValue {
    virtual ~ILogicParamValue() = default;
    virtual std::any GetValue(int fieldIndex) const = 0;
    // The type conditions and actions treat the field as.
    virtual Platform::Core::RuntimeType ValueType(int fieldIndex) const = 0;
    // Stores the value and returns true when its type is accepted; otherwise leaves
    // the component unchanged and returns false. An empty value is never accepted.
    virtual bool SetValue(const std::any& value, int fieldIndex) = 0;
};

// A field takes a value of exactly its own type; an enum field also takes an int,
// stored as the enum value of that number. No conversion between int and float.
template <class T>
bool AssignParam(T& field, const std::any& value)
{
    if (const T* same = std::any_cast<T>(&value)) {
        field = *same;
        return true;
    }
    if constexpr (std::is_enum_v<T>) {
        if (const int* number = std::any_cast<int>(&value)) {
            field = static_cast<T>(*number);
            return true;
        }
    }
    return false;
}

} // namespace Vorek::Logic
