#pragma once

// The settings menu's view template, made in code and registered as "SettingsView"
// (the path of the settings entity's PoolObjectSamplePath).
//
// The root has a full-screen layout rectangle, its own canvas, a graphic caster and
// the SettingsView. Below it:
//   VorekButton (top right, 0.84..0.98 x 0.90..0.98): the eyes' button with the
//     outline images Outline1 and Outline2, and the two eyes EyeLeft and EyeRight,
//     each with its outline curve, centre, pupil and the shared Target; the wandering
//     target's curve is on the button's Path child.
//   Background: the full-screen fog backdrop, hidden until the menu opens.
//   Settings (hidden until the menu opens):
//     Tabs: LanguageTab (0.05..0.35 x 0.80..0.86), BugReportTab (0.35..0.65),
//       AboutUsTab (0.65..0.95);
//     Pages: LanguagePage with Title, Russian (0.1..0.45 x 0.55..0.62) and English
//       (0.55..0.9 x 0.55..0.62); BugReportPage with SendForm (Title, Email and
//       Comment inputs with their placeholders, Send) and DeliveredForm (Title, Close); AboutUsPage with its text
//       and scroll view;
//     Ads: the banner switch (0.2..0.8 x 0.12..0.18) with DisableWindow (Message,
//       Yes, No) and EnableWindow (Message, Yes), both hidden.
// Every object below the root carries a graphic and a UIInputHandler.

#include "Platform/Engine/SceneObject.h"

#include <string_view>

namespace Vorek::Configs {
class ViewTemplates;
}

namespace Vorek::Views::Settings {

class SettingsViewTemplates {
public:
    static constexpr std::string_view Template = "SettingsView";

    static void BuildSettingsView(Platform::Engine::SceneObject& root);
    static void Register(Configs::ViewTemplates& templates);
};

} // namespace Vorek::Views::Settings
