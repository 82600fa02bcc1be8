#pragma once

#include "Configs/ConfigurableScriptableObject.h"
#include "Platform/Core/OrderedMap.h"
#include "Services/Localization/GenderChanger.h"
#include "Services/Localization/ILocalization.h"
#include "Services/Localization/LocalizationData.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class Contexts;

namespace Vorek::Configs {

// The texts the player reads, by key and language, built from one tab-separated
// table: a header line (ignored), then one line per key, the key in column 0 and a
// text per language after it, Russian then English. A text may hold gendered
// groups, resolved against the player's gender when it is read.
class Localization : public ConfigurableScriptableObject, public ::ILocalization {
public:
    // The text slots of the rate-us dialog and their keys per config.
    struct RateUsLocalization {
        static constexpr std::string_view RateUsGradeTitle = "RateUsGradeTitle";
        static constexpr std::string_view RateUsButton = "RateUsButton";
        static constexpr std::string_view RateUsSubmitTitle = "RateUsSubmitTitle";
        static constexpr std::string_view RateUsSubmitHint = "RateUsSubmitHint";

        // Config name -> slot -> localization key.
        static const Platform::Core::OrderedMap<std::string, Platform::Core::OrderedMap<std::string, std::string>>&
        localizationKeys();

        // The key of slot `keyType` in `config`; a config that is empty or not in the
        // table reads as "default", a slot the config lacks gives "".
        static std::string GetKey(std::string_view config, std::string_view keyType);

        RateUsLocalization() = delete;
    };

    // The languages of the table's columns, in column order.
    std::vector<Language> languages{Language::Russian};
    // The table of each language, in the order of `languages`.
    Platform::Core::OrderedMap<Language, LangData> langs;
    // The source table, as the content folder holds it.
    std::string textAsset;
    // The shared contexts, set when the asset is registered as the localization
    // service; the player's gender is read from its game context.
    ::Contexts* contexts = nullptr;
    GenderChanger genderChanger;

    // A text without gendered groups is the table's own; one with groups is resolved
    // once per gender and kept beside the table (main thread only).
    const std::string& Get(const std::string& key, Language lang) const override;
    std::vector<Language> GetLangs() const override;
    std::vector<CueData> GetCues(Language lang) const override;

    // The preparation step: both languages, the tables built anew from `textAsset`.
    void Configure() override;

    // Builds `langs` from `textAsset`. Without a text it logs "Null text asset" and
    // leaves the tables empty. A key given a second time is logged and its line
    // skipped; the first text stays, and so do all other lines.
    void Load();

    // The editor's preview of a graph node's label; nothing while the game runs.
    static const char* EditorLocalizedKey(std::string_view key);

private:
    // The gendered texts resolved so far, by source text, one place per gender the
    // resolution tells apart; emptied when the tables are built again.
    mutable std::unordered_map<std::string, std::array<std::optional<std::string>, GenderChanger::kElements>>
        resolved_;
};

} // namespace Vorek::Configs
