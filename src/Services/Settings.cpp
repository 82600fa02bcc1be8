#include "Services/Settings.h"

#include "Platform/Engine/Engine.h"

#include <string>

namespace Vorek {

::Vorek::Language Settings::Language()
{
    // Read for every text shown: the key is made once.
    static const std::string key(LanguageKey);
    const int stored =
        Platform::Engine::Engine::Current().preferences().GetInt(key, static_cast<int>(::Vorek::Language::Russian));
    return static_cast<::Vorek::Language>(stored);
}

void Settings::SetLanguage(::Vorek::Language language)
{
    Platform::Engine::Engine::Current().preferences().SetInt(std::string(LanguageKey), static_cast<int>(language));
}

} // namespace Vorek
