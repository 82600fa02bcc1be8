#include "Installers/ViewTemplatesInstaller.h"

#include "Animations/Sequences/SequenceViewTemplates.h"
#include "Configs/Views/ViewTemplates.h"
#include "Platform/Clips/ClipCatalogue.h"
#include "Services/UITextHud/HudViewTemplates.h"
#include "Services/UITextHud/ZoomFrameViewTemplates.h"
#include "Services/UITutorialPointers/FeedbackViewTemplates.h"
#include "Services/UITutorialPointers/PointerViewTemplates.h"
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
    // The clip catalogue is read once for every file whose templates name clips.
    const Platform::Clips::ClipCatalogue clips = Platform::Clips::ClipCatalogue::Load(contentFolder);
    Services::UITutorialPointers::PointerViewTemplates::Load(contentFolder, clips, templates);
    Services::UITutorialPointers::FeedbackViewTemplates::Load(contentFolder, clips, templates);
    Services::UITextHud::ZoomFrameViewTemplates::Load(contentFolder, clips, templates);
    Services::UITextHud::HudViewTemplates::Load(contentFolder, clips, templates);
}

} // namespace Vorek::Installers
