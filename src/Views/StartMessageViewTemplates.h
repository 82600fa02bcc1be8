#pragma once

// The start messages' view templates, made in code and registered under the names
// the CommonViewsConfig records of the start messages give as their "View".
//
// Each view is a root object with a full-screen layout rectangle, its own canvas and
// graphic caster, and the view part; below it a full-screen backdrop that takes the
// touches the message covers, and a panel with the message's texts and controls:
//   StartMessageGDPR: Title, AdsPersonalized (text), AdsCollectCheckbox (a toggle)
//     with its CheckMark, Link (a button with its text) and AcceptButton with its Text.
//   StartMessageRequestIgnoreBatteryPermission: Warning (text) and AcceptButton with
//     its Text.
// Every object below the root carries a graphic and, once the recipe has run the
// view's OnValidate, a UIInputHandler.

#include "Platform/Engine/SceneObject.h"

#include <string_view>

namespace Vorek::Configs {
class ViewTemplates;
}

namespace Vorek::Views {

class StartMessageViewTemplates {
public:
    static constexpr std::string_view GDPRTemplate = "StartMessageGDPR";
    static constexpr std::string_view BatteryTemplate = "StartMessageRequestIgnoreBatteryPermission";

    static void BuildGDPRView(Platform::Engine::SceneObject& root);
    static void BuildBatteryView(Platform::Engine::SceneObject& root);

    // Registers both templates.
    static void Register(Configs::ViewTemplates& templates);
};

} // namespace Vorek::Views
