#pragma once

// The localization tables as the asset stores them: one table per language, each
// text under its key.

#include "Platform/Core/OrderedMap.h"
#include "Services/Localization/Language.h"

#include <string>

namespace Vorek {

// One text of a language's table.
struct CueData {
    std::string key;
    std::string value;

    bool operator==(const CueData&) const = default;
};

// The table of one language: `index` is the language's place among the asset's
// languages, so its texts stand in column `index` + 1 of the source table.
struct LangData {
    int index = 0;
    Language sysLang = Language::Unknown;
    // Texts by key, in the order of the source table.
    Platform::Core::OrderedMap<std::string, CueData> cues;
};

} // namespace Vorek
