#pragma once

#include "Services/Localization/Language.h"

#include <string_view>

namespace Vorek {

// The player's settings kept in the key-value preferences.
class Settings {
public:
    static constexpr std::string_view LanguageKey = "SettingsLanguage";

    // The stored language; Russian while nothing is stored.
    static ::Vorek::Language Language();
    static void SetLanguage(::Vorek::Language language);

    Settings() = delete;
};

} // namespace Vorek
