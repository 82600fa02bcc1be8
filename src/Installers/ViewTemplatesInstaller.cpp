/*
 * Fills the template registry in two stages: first the templates registered without the content
 * folder, then those loaded from it. Both public overloads run the same routine and differ only in
 * the fault list they pass, which decides whether a broken file stops the run or is noted and
 * passed over. The clip catalogue is loaded ahead of the files that take clips, as they all share
 * one copy. The first stage runs outside the fault handling, so an error thrown there leaves
 * either overload.
 */
#include "Installers/ViewTemplatesInstaller.h"

#include "Views/Video/VideoViewTemplates.h"

#include "Animations/Sequences/SequenceViewTemplates.h"
#include "Configs/ContentError.h"
#include "Configs/Views/ViewTemplates.h"
#include "Platform/Clips/ClipCatalogue.h"
#include "Services/UITextHud/HudViewTemplates.h"
#include "Services/UITextHud/ZoomFrameViewTemplates.h"
#include "Services/UITutorialPointers/FeedbackViewTemplates.h"
#include "Services/UITutorialPointers/PointerViewTemplates.h"
#include "Views/PanelViewTemplates.h"
#include "Views/PortalViewTemplates.h"
#include "Views/BlackholeViewTemplates.h"
#include "Views/RoomViewTemplates.h"
#include "Views/GraffitiEffects/TextAssembleTemplates.h"
#include "Views/Grades/RateUsViewTemplates.h"
#include "Views/Settings/SettingsViewTemplates.h"
#include "Views/StartMessageViewTemplates.h"
#include "Views/Syllable/SyllableViewTemplates.h"
#include "Views/VorekStateInputEventObjectView.h"

#include <string>

namespace Vorek::Installers {

namespace {

// Runs the reading of each file in turn; with `faults`, a broken file's ContentError is
// added there and the next file is read, else it ends the install.
void InstallEach(const std::filesystem::path& contentFolder, Configs::ViewTemplates& templates,
                 std::vector<Configs::ContentError>* faults)
{
    // Takes each reading as a callable, so that one place decides what a failure does.
    const auto step = [faults](auto&& read) {
        if (faults == nullptr) return read();
        try {
            read();
        } catch (const Configs::ContentError& error) {
            // Collects ContentError alone; an exception of another type still ends the install.
            // The list is appended to, so faults already in it stay.
            faults->push_back(error);
        }
    };
    templates.Register(std::string(ViewTemplatesInstaller::VorekStateView), [](Platform::Engine::SceneObject& root) {
        root.AddPart<Views::VorekStateInputEventObjectView>();
    });
    Views::StartMessageViewTemplates::Register(templates);
    Views::Syllable::SyllableViewTemplates::Register(templates);
    Views::Settings::SettingsViewTemplates::Register(templates);
    Views::PanelViewTemplates::Register(templates);
    Views::Grades::RateUsViewTemplates::Register(templates);
    Views::GraffitiEffects::TextAssembleTemplates::Register(templates);
    // These two take no clips, so they can be read ahead of the catalogue.
    step([&] { Animations::Sequences::SequenceViewTemplates::Load(contentFolder, templates); });
    step([&] { Views::RoomViewTemplates::Load(contentFolder, templates); });
    // The clip catalogue is read once for every file whose templates name clips; a
    // broken one is reported, and those files are read without clips.
    Platform::Clips::ClipCatalogue clips;
    // The assignment happens only if Load returns, so after a noted fault clips keeps its default
    // state. Without a fault list the error leaves here and none of the readers below run.
    step([&] { clips = Platform::Clips::ClipCatalogue::Load(contentFolder); });
    step([&] { Services::UITutorialPointers::PointerViewTemplates::Load(contentFolder, clips, templates); });
    step([&] { Services::UITutorialPointers::FeedbackViewTemplates::Load(contentFolder, clips, templates); });
    step([&] { Services::UITextHud::ZoomFrameViewTemplates::Load(contentFolder, clips, templates); });
    step([&] { Services::UITextHud::HudViewTemplates::Load(contentFolder, clips, templates); });
    step([&] { Views::PortalViewTemplates::Load(contentFolder, clips, templates); });
    step([&] { Views::BlackholeViewTemplates::Load(contentFolder, clips, templates); });
    step([&] { Views::Video::VideoViewTemplates::Load(contentFolder, clips, templates); });
}

} // namespace

void ViewTemplatesInstaller::Install(const std::filesystem::path& contentFolder, Configs::ViewTemplates& templates)
{
    // Templates registered before the broken file stay registered when the error leaves; nothing
    // here takes them back.
    InstallEach(contentFolder, templates, nullptr);
}

void ViewTemplatesInstaller::Install(const std::filesystem::path& contentFolder, Configs::ViewTemplates& templates,
                                     std::vector<Configs::ContentError>& faults)
{
    // Returns normally even if files were broken, so the list is the caller's only sign of it.
    InstallEach(contentFolder, templates, &faults);
}

} // namespace Vorek::Installers
