/*
 * Name tables that pair each music theme with its text, one EnumNameTable specialisation per theme
 * enum. Include this header before the first use of a theme's table, as C++ requires of explicit
 * specialisations.
 */
#pragma once

// The music themes as story files name them.

#include "Platform/Core/EnumNames.h"
#include "Systems/AudioSystems/SoundUpdateLogics.h"

#include <array>
#include <string_view>
#include <utility>

namespace Vorek::Platform::Core {

template <>
struct EnumNameTable<Systems::AudioSystems::MainBackgroundSoundUpdateLogic::Theme> {
    using Theme = Systems::AudioSystems::MainBackgroundSoundUpdateLogic::Theme;
    // The size is written by hand: with too many entries this does not compile, while too large a
    // size leaves empty names at the end.
    static constexpr std::array<std::pair<std::string_view, Theme>, 2> entries{{
        {"Black", Theme::Black},
        {"Red", Theme::Red},
    }};
};

template <>
struct EnumNameTable<Systems::AudioSystems::BackgroundSoundUpdateLogic::Theme> {
    using Theme = Systems::AudioSystems::BackgroundSoundUpdateLogic::Theme;
    static constexpr std::array<std::pair<std::string_view, Theme>, 3> entries{{
        {"Ritual", Theme::Ritual},
        {"Uncanny", Theme::Uncanny},
        {"Main", Theme::Main},
    }};
};

template <>
struct EnumNameTable<Systems::AudioSystems::LayerStateUpdateLogic::Theme> {
    using Theme = Systems::AudioSystems::LayerStateUpdateLogic::Theme;
    // "Suspence" is the spelling in both the enum and the text; correcting the text alone would
    // stop matching stories that use it.
    static constexpr std::array<std::pair<std::string_view, Theme>, 5> entries{{
        {"Neutral", Theme::Neutral},
        {"Sad", Theme::Sad},
        {"Suspence", Theme::Suspence},
        {"Love", Theme::Love},
        {"Horror", Theme::Horror},
    }};
};

} // namespace Vorek::Platform::Core
