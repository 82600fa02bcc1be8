#pragma once

#include <filesystem>
#include <string_view>

namespace Vorek::Configs {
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

    // Fails with a ContentError for a broken SequenceViews.json.
    static void Install(const std::filesystem::path& contentFolder, Configs::ViewTemplates& templates);
};

} // namespace Vorek::Installers
