#pragma once

#include "Configs/ConfigurableScriptableObject.h"
#include "Services/Localization/Language.h"

#include <map>
#include <optional>
#include <string>
#include <unordered_map>

namespace Vorek::Configs::Rooms::Graffiti {

// The shape of a text: its words, its longest word, its line breaks and its
// characters. The designed shape of a text place, or the measured shape of a text.
struct GraffitiTextPlaceInfo {
    int Words = 0;
    int MaxCharactersInWord = 0;
    int LineBreaks = 0;
    int Characters = 0;
    bool operator==(const GraffitiTextPlaceInfo&) const = default;
};

// Fields to come: the inscription texts' underline and the measuring of the texts.
class GraffitiTextConfig : public ::Vorek::Configs::ConfigurableScriptableObject {
public:
    // The measured shape of every localized text, per language.
    std::map<::Vorek::Language, std::unordered_map<std::string, GraffitiTextPlaceInfo>> placeInfo;

    // The stored shape of the key in that language; none when the language or the key
    // is missing.
    std::optional<GraffitiTextPlaceInfo> GetTextPlaceInfo(::Vorek::Language language, const std::string& key) const
    {
        const auto texts = placeInfo.find(language);
        if (texts == placeInfo.end()) return std::nullopt;
        const auto found = texts->second.find(key);
        if (found == texts->second.end()) return std::nullopt;
        return found->second;
    }

    // Nothing to prepare until the authored fields arrive.
    void Configure() override {}
};

} // namespace Vorek::Configs::Rooms::Graffiti
