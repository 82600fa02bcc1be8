/*
 * Connects the consent message's controls to their handlers, fills in its texts and holds the
 * answer until it is accepted. Inject has to come before OnViewLoadedAndInitialized, since without
 * the localization the texts would be the bare keys. AdsPersonalazedActive sets the answer, the
 * check mark and the checkbox together, and accepting passes that answer on with the bound entity.
 */
#include "Views/StartMessageGDPRView.h"

#include "Constants.h"
#include "Contexts/Contexts.h"
#include "Game/GameEntity.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Render/TextMesh.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/Toggle.h"
#include "Systems/ApplicationPauseSystems/StartMessages/StartMessageAnswers.h"

namespace Vorek::Views {

using Systems::ApplicationPauseSystems::StartMessages::StartMessageAnswers;

void StartMessageGDPRView::Inject(::Contexts& shared)
{
    StartMessageView::Inject(shared);
    contexts = &shared;
}

void StartMessageGDPRView::OnViewLoadedAndInitialized()
{
    StartMessageView::OnViewLoadedAndInitialized();
    if (button != nullptr) {
        // This drops every click handler on the button, so one added elsewhere before this step is
        // lost.
        button->RemoveAllOnClick();
        button->AddOnClick([this] { OnAcceptButton(); });
    }
    if (linkButton != nullptr) {
        linkButton->RemoveAllOnClick();
        linkButton->AddOnClick([this] { OnLinkButton(); });
    }
    if (adsCollectCheckbox != nullptr) {
        adsCollectCheckbox->RemoveAllOnValueChanged();
        // The toggle's new value is ignored; the handler flips the stored answer instead, which
        // relies on the two having agreed before the click.
        adsCollectCheckbox->AddOnValueChanged([this](bool) { OnAdsCollectCheckbox(); });
    }
    // Runs at each initialisation, so an untick from an earlier use of the pooled view does not
    // carry over.
    AdsPersonalazedActive(true);

    if (adsPersonalizedText != nullptr) adsPersonalizedText->text = Localized(Constants::Localization::GDPRAdsPersonalized);
    if (titleText != nullptr) titleText->text = Localized(Constants::Localization::GDPRTitle);
    if (linkText != nullptr) linkText->text = Localized(Constants::Localization::GDPRLink);
    if (buttonText != nullptr) buttonText->text = Localized(Constants::Localization::GDPRCloseButton);
}

void StartMessageGDPRView::AdsPersonalazedActive(bool val)
{
    if (checkMark != nullptr && checkMark->hasSceneObject()) checkMark->sceneObject().SetActive(val);
    // The checkbox shows the same state; it must not answer its own update.
    if (adsCollectCheckbox != nullptr) adsCollectCheckbox->SetIsOnWithoutNotify(val);
    adsPersonalized = val;
}

// From the ticked start, the first click gives false and hides the mark, and the second gives true
// and shows it again.
void StartMessageGDPRView::OnAdsCollectCheckbox() { AdsPersonalazedActive(!adsPersonalized); }

void StartMessageGDPRView::OnAcceptButton()
{
    ::GameEntity* const entity = BoundEntity();
    // A further press on a message that is already being removed ends here, so the answer is not
    // sent twice.
    if (entity == nullptr || entity->isDestructed()) return;
    if (contexts == nullptr) {
        Platform::Engine::Debug::LogError("StartMessageGDPRView: no contexts were injected; the answer is not stored.");
        return;
    }
    StartMessageAnswers::AcceptGDPR(*contexts, *entity, adsPersonalized);
}

void StartMessageGDPRView::OnLinkButton()
{
    const std::string& link = Constants::Links::PrivacyPolicy();
    if (link.empty()) {
        Platform::Engine::Debug::LogError("StartMessageGDPRView: no privacy-policy address is set.");
        return;
    }
    Platform::Engine::Application::OpenURL(link);
}

} // namespace Vorek::Views
