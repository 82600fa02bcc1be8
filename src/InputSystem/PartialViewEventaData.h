#pragma once

#include "InputSystem/InputEventObjectData.h"

namespace InputSystem {

// A touch on a partly rubbed text inscription: which of its character ranges was hit.
class PartialViewEventaData : public InputEventObjectData {
public:
    PartialViewEventaData() = default;
    explicit PartialViewEventaData(int index) : Index(index) {}

    int Index = 0;
};

} // namespace InputSystem
