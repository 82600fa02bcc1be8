#pragma once

// The view templates of the text HUD, described in the content folder's HudViews.json:
//
//     {"Templates": {
//        "UIText": {"View": "UIText", "Size": [900, 140], "FontSizeMin": 24, "FontSizeMax": 64,
//                   "TapClip": "HudTextTap", "Cloud": true, "Font": "Fonts/HudText.json"}}}
//
// "View" picks the kind; HUD texts are the one kind so far. A text's "Size" (width and
// height above 0) is the height the HUD's layout group gives it and its width when the
// group does not stretch it; "FontSizeMin" and "FontSizeMax" (above 0, the minimum not
// above the maximum) bound its automatic sizing and are 18 and 72 when left out;
// "TapClip" names the tap hint's clip in the folder's Clips.json (no tap hint when left
// out); "Cloud" gives it a cloud image behind the text (false when left out); "Font"
// names the font file its text is laid out with, relative to the content folder (the
// built-in monospace font when left out; a broken font file is a ContentError naming
// that file). A broken file is a ContentError naming the field, and registers nothing.

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <string_view>

namespace Vorek::Configs {
class ViewTemplates;
}
namespace Vorek::Platform::Clips {
class ClipCatalogue;
}

namespace Vorek::Services::UITextHud {

class HudViewTemplates {
public:
    static constexpr std::string_view FileName = "HudViews.json";
    // The template of HUD texts that the text HUD pulls its queue texts from.
    static constexpr std::string_view UITextTemplate = "UIText";

    // Registers the templates of `asset`, read from `file`, with clips from `clips`.
    static void Register(const nlohmann::ordered_json& asset, const std::filesystem::path& file,
                         const Platform::Clips::ClipCatalogue& clips, Configs::ViewTemplates& templates);
    // Reads `folder`/HudViews.json with the content folder's clips; a folder without
    // the file registers nothing.
    static void Load(const std::filesystem::path& folder, const Platform::Clips::ClipCatalogue& clips,
                     Configs::ViewTemplates& templates);
};

} // namespace Vorek::Services::UITextHud
