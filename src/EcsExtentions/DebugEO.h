#pragma once

#include <string_view>

namespace Vorek::EcsExtentions {

// A diagnostic log call that writes nothing.
class DebugEO {
public:
    static void Log(std::string_view /*message*/) {}
};

} // namespace Vorek::EcsExtentions
