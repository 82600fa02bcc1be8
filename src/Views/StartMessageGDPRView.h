#pragma once

// The consent notice on personalised ads: a title, the notice with its checkbox
// (ticked at first), a link to the privacy policy and the accept button. Accepting
// closes the message, asks for the next one and stores the answer.

#include "Views/StartMessageView.h"

namespace Vorek::Platform::Render {
class TextMesh;
}

namespace Vorek::Platform::UI {
class Button;
class Graphic;
class Toggle;
}

namespace Vorek::Views {

class StartMessageGDPRView final : public StartMessageView {
public:
    // Set in the template.
    Platform::UI::Button* button = nullptr;
    Platform::UI::Button* linkButton = nullptr;
    Platform::Render::TextMesh* titleText = nullptr;
    Platform::Render::TextMesh* linkText = nullptr;
    Platform::Render::TextMesh* buttonText = nullptr;
    Platform::Render::TextMesh* adsPersonalizedText = nullptr;
    Platform::UI::Toggle* adsCollectCheckbox = nullptr;
    // Shown exactly while the checkbox is ticked.
    Platform::UI::Graphic* checkMark = nullptr;
    // Injected.
    ::Contexts* contexts = nullptr;
    // The player's answer so far.
    bool adsPersonalized = false;

    // The localization, and the shared contexts the answer goes to.
    void Inject(::Contexts& shared) override;

    // The base step; the buttons and the checkbox get their handlers (each once,
    // however often the view comes back from the pool), the checkbox starts ticked and
    // the texts are those of "gdpr_ads_personalized", "gdpr_title", "gdpr_link" and
    // "gdpr_accept" in the language of the settings.
    void OnViewLoadedAndInitialized() override;

    // The check mark is shown exactly when `val`; the answer := `val`.
    void AdsPersonalazedActive(bool val);
    // What the checkbox does: flips the answer.
    void OnAdsCollectCheckbox();
    // What the accept button does: the message closes and asks for the next one, the
    // answer is sent, stored as PersonalizedAds and logged ("GDPR accepted"). Nothing
    // while the view is not bound to a live message, or without contexts (logged).
    void OnAcceptButton();
    // What the link does: opens the privacy-policy address of the deployment
    // settings; an empty setting is logged and opens nothing.
    void OnLinkButton();
};

} // namespace Vorek::Views
