#pragma once

// The text measurements of the inscriptions: the shape (words, longest word, line
// breaks, characters) of every localized text, per language, so that a text can be
// matched to a place designed for that shape. The table is derived from the
// localization by Configure, after the asset is read, so it never drifts from the
// texts.

#include "Configs/ConfigurableScriptableObject.h"
#include "Configs/SerializedAsset.h"
#include "Services/Localization/Language.h"
#include "Services/Pool/IPoolObject.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Vorek::Configs {
class ViewTemplates;
}

namespace Vorek::Configs::Rooms::Graffiti {

// The shape of a text: its words, its longest word, its line breaks and its
// characters. The designed shape of a text place, or the measured shape of a text.
struct GraffitiTextPlaceInfo {
    int Words = 0;
    int MaxCharactersInWord = 0;
    int LineBreaks = 0;
    int Characters = 0;
    bool operator==(const GraffitiTextPlaceInfo&) const = default;

    // Measures a UTF-8 text. Lengths count UTF-16 code units (a character beyond the
    // basic plane counts two; a byte that is not UTF-8 counts one). The text is cut
    // at every white-space character (Unicode White_Space: line feed, tab, space,
    // no-break space, the ideographic space, ...): each such character ends a piece,
    // and empty pieces count as words. LineBreaks counts the line feeds.
    void SetInfo(std::string_view text);
};

class GraffitiTextConfig : public ::Vorek::Configs::ConfigurableScriptableObject {
public:
    // The underline clip sample of inscription texts; null when the asset names none.
    std::shared_ptr<::IPoolObject> underlineSample;
    // The localization asset the measurements are taken from; it must be an
    // ILocalization. Not part of the file: set by whoever loads the asset.
    std::shared_ptr<::Vorek::Configs::SerializedAsset> localizationConfig;
    // The measured shape of every localized text, per language.
    std::map<::Vorek::Language, std::unordered_map<std::string, GraffitiTextPlaceInfo>> placeInfo;

    const std::shared_ptr<::IPoolObject>& UnderlineSample() const { return underlineSample; }

    // The stored shape of the key in that language; none when the language or the key
    // is missing.
    std::optional<GraffitiTextPlaceInfo> GetTextPlaceInfo(::Vorek::Language language, const std::string& key) const;

    // Builds placeInfo anew: for each language the localization lists, the shape of
    // each of its texts under the text's key. Fails with std::invalid_argument
    // "LocalizationConfig must contains ILocalization" (the table left empty) when the
    // localization asset is missing or not an ILocalization, and with
    // std::invalid_argument naming the key when one language gives a key twice (the
    // table left empty). The localization is taken as it is: its tables are built when
    // it is read.
    void Configure() override;

    // Reads GraffitiTextConfig.json:
    //
    //     {"underlineSample": "<view template name>"}
    //
    // The field may be left out ({} is an asset without an underline). The
    // measurement table is not in the file. Every fault is a ContentError naming the
    // file and the field path.
    static std::shared_ptr<GraffitiTextConfig> Read(const nlohmann::ordered_json& asset,
                                                    const std::filesystem::path& file,
                                                    const ::Vorek::Configs::ViewTemplates* templates);
};

} // namespace Vorek::Configs::Rooms::Graffiti
