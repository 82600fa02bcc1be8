#pragma once

// A drop-down list: its entries and the chosen one (from 0).

#include "Platform/UI/Selectable.h"

#include <string>
#include <vector>

namespace Vorek::Platform::UI {

class Dropdown : public Selectable {
public:
    std::vector<std::string> options;
    int value = 0;
};

} // namespace Vorek::Platform::UI
