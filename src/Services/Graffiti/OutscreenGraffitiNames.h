#pragma once

#include "Components/FieldTypes.h"

#include <array>
#include <span>
#include <string_view>

namespace Vorek::Services::Graffiti {

// The localization keys of the names an out-of-screen inscription may give its mood
// value, per value type; OutscreenGraffiti.NameIndex picks one. Trust has none.
class OutscreenGraffitiNames {
public:
    static std::span<const std::string_view> Of(::OutscreenGraffitiValueType type)
    {
        static constexpr std::array<std::string_view, 2> shark{"shark_param", "shark_param2"};
        static constexpr std::array<std::string_view, 2> love{"love_param", "love_param2"};
        switch (type) {
        case ::OutscreenGraffitiValueType::Shark: return shark;
        case ::OutscreenGraffitiValueType::Love: return love;
        case ::OutscreenGraffitiValueType::Trust: break;
        }
        return {};
    }
};

} // namespace Vorek::Services::Graffiti
