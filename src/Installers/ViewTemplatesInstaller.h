#pragma once

#include <filesystem>
#include <string_view>

#include <vector>

namespace Vorek::Configs {
class ContentError;
class ViewTemplates;
}

namespace Vorek::Installers {

// Makes the view templates that the content names, before the content is read: the
// templates defined in code, then Vorek's clip views described in the content folder
// (SequenceViews.json) and the rooms' views (RoomViews.json). Needs an installed
// engine, whose object store keeps them.
class ViewTemplatesInstaller {
public:
    // The touchable view of Vorek's state entity (BodyPartsConfig's vorekEventObjectView).
    static constexpr std::string_view VorekStateView = "VorekStateView";

    // Fails with a ContentError for the first broken file.
    static void Install(const std::filesystem::path& contentFolder, Configs::ViewTemplates& templates);
    // Reads every file, adding the ContentError of each broken one to `faults`; a
    // broken file registers nothing, the others register their templates.
    static void Install(const std::filesystem::path& contentFolder, Configs::ViewTemplates& templates,
                        std::vector<Configs::ContentError>& faults);
};

} // namespace Vorek::Installers
