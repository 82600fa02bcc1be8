#pragma once

// Reads the configuration assets from a content folder: one JSON file per asset,
// named after the asset's class (RoomsConfig.json, ...), and the localization table
// Localization.tsv. Anything missing or broken fails the whole load with a
// ContentError naming the file and the line or field: the game does not start on
// content it cannot trust.
//
// The localization table is tab-separated UTF-8 text: a header line naming the key
// column and the language columns (Russian, then English), then one row per key with
// exactly as many columns as the header; a row must have a key. The tables are then
// built by Localization::Load: blank lines add nothing, the white space around a
// whole line goes (a trailing carriage return, and a last, empty column: that key
// then has no English text), fields are kept as written between the tabs, and a key
// given twice is logged and its later line skipped.
//
// Content names view templates (CommonViewsConfig's "View" fields); those are made in
// code and handed to the loader by name. A name no template has is a ContentError.

#include "Configs/Configs.h"
#include "Configs/ContentError.h"
#include "Configs/Localization/Localization.h"
#include "Configs/Views/ViewTemplates.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <filesystem>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace Vorek::Configs {

struct LoadedContent {
    // Every one of its members set.
    std::shared_ptr<Configs> configs;
    // Its tables built from Localization.tsv.
    std::shared_ptr<Localization> localization;
};

class ConfigsLoader {
public:
    // The assets: the members of Configs, then Localization. The story
    // (ReactionsLogicConfig) is read first, since the rooms name its inscription logics.
    static constexpr std::array<std::string_view, 20> AssetNames{
        "RoomsConfig",
        "BodyPartsConfig",
        "ReactionsLogicConfig",
        "ReactionsConfig",
        "GraffitiImages",
        "GraffitiTextConfig",
        "TutorialPointerViews",
        "NotificationsConfig",
        "VorekSequencesConfig",
        "PortalsConfig",
        "DiaryConfig",
        "BlackholeThingsConfig",
        "QuestionsConfig",
        "CommonViewsConfig",
        "ColorMapsConfig",
        "FaceFlashesConfig",
        "InterstitialNotificationsConfig",
        "MoodPointsConfig",
        "GalleryConfig",
        "Localization",
    };
    static constexpr std::string_view LocalizationTableFile = "Localization.tsv";
    // The key column and the two languages.
    static constexpr int LocalizationColumns = 3;

    // Without templates, content that names a view template does not load.
    explicit ConfigsLoader(std::filesystem::path folder, std::shared_ptr<const ViewTemplates> viewTemplates = nullptr)
        : folder_(std::move(folder)), viewTemplates_(std::move(viewTemplates))
    {
    }

    const std::filesystem::path& folder() const { return folder_; }

    // Throws ContentError at the first file that is missing or broken.
    LoadedContent Load() const;

    // Reads every file as Load does and gives the ContentError of each one that is
    // missing or broken, in the order Load reads them (none: the content loads). A
    // file read with what a broken one would have given (the rooms with the story's
    // inscription logics, the inscription texts with the localization) is checked
    // without it, as far as it can be.
    std::vector<ContentError> Check() const;

    // Throws ContentError when `text` is not a table of the layout above; `file` is
    // the name its errors carry. Repeated keys are left to Localization::Load.
    static void CheckLocalizationTable(std::string_view text, const std::filesystem::path& file);

    // Reads `file` as one JSON object, keys in the file's order, with the checks every
    // asset gets (broken JSON, a field given twice, not an object); any fault is a
    // ContentError naming the file and the place.
    static nlohmann::ordered_json ReadObject(const std::filesystem::path& file);

private:
    // Load, or Check when `faults` is given.
    LoadedContent Read(std::vector<ContentError>* faults) const;

    std::filesystem::path folder_;
    std::shared_ptr<const ViewTemplates> viewTemplates_;
};

} // namespace Vorek::Configs
