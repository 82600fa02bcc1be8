#pragma once

// The request to exempt the game from battery optimisation: a warning and the accept
// button. Accepting closes the message, asks for the next one and starts the
// system's request.

#include "Views/StartMessageView.h"

#include <memory>
#include <string>
#include <string_view>

class IPermissionsService;

namespace Vorek::Platform::Render {
class TextMesh;
}

namespace Vorek::Platform::UI {
class Button;
}

namespace Vorek::Views {

class StartMessageRequestIgnoreBatteryOptimizations final : public StartMessageView {
public:
    // Set in the template.
    Platform::Render::TextMesh* acceptButtonText = nullptr;
    Platform::Render::TextMesh* warningText = nullptr;
    Platform::UI::Button* button = nullptr;
    // Injected.
    ::Contexts* contexts = nullptr;
    std::shared_ptr<::IPermissionsService> permissionsService;

    // The localization, the shared contexts and the permission service of the
    // services context, when it has one.
    void Inject(::Contexts& shared) override;

    // The base step; the button gets its handler (once, however often the view comes
    // back from the pool); `warningText` := "start_message_battery" and
    // `acceptButtonText` := "start_message_accept", localized in the language of the
    // settings, their escape sequences turned into the characters they stand for.
    void OnViewLoadedAndInitialized() override;

    // What the button does: the message closes and asks for the next one, the
    // exemption is requested and the acceptance sent. Nothing while the view is not
    // bound to a live message, or without contexts or permission service (logged).
    void OnAcceptButton();

    // A localized text with its escape sequences turned; a text whose escapes do not
    // parse is logged and kept as written.
    static std::string UnescapedText(const std::string& text);
};

} // namespace Vorek::Views
