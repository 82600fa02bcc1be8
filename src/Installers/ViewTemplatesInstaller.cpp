#include "Installers/ViewTemplatesInstaller.h"

#include "Animations/Sequences/SequenceViewTemplates.h"
#include "Configs/Views/ViewTemplates.h"
#include "Views/RoomViewTemplates.h"
#include "Views/StartMessageViewTemplates.h"
#include "Views/VorekStateInputEventObjectView.h"

#include <string>

namespace Vorek::Installers {

void ViewTemplatesInstaller::Install(const std::filesystem::path& contentFolder, Configs::ViewTemplates& templates)
{
    templates.Register(std::string(VorekStateView), [](Platform::Engine::SceneObject& root) {
        root.AddPart<Views::VorekStateInputEventObjectView>();
    });
    Views::StartMessageViewTemplates::Register(templates);
    Animations::Sequences::SequenceViewTemplates::Load(contentFolder, templates);
    Views::RoomViewTemplates::Load(contentFolder, templates);
}

} // namespace Vorek::Installers
