/*
 * Shows the battery request in the player's language and passes an acceptance on, with the
 * permission service, to StartMessageAnswers. Inject supplies the contexts, the localization and
 * the service; the texts are set afterwards in OnViewLoadedAndInitialized, and the button works
 * only while the view is bound to an entity.
 */
#include "Views/StartMessageRequestIgnoreBatteryOptimizations.h"

#include "Constants.h"
#include "Contexts/Contexts.h"
#include "Game/GameEntity.h"
#include "Platform/Core/RegexText.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Render/TextMesh.h"
#include "Platform/UI/Button.h"
#include "Services/Permissions/IPermissionsService.h"
#include "Services/ServicesContext.h"
#include "Systems/ApplicationPauseSystems/StartMessages/StartMessageAnswers.h"

namespace Vorek::Views {

using Systems::ApplicationPauseSystems::StartMessages::StartMessageAnswers;

void StartMessageRequestIgnoreBatteryOptimizations::Inject(::Contexts& shared)
{
    StartMessageView::Inject(shared);
    contexts = &shared;
    // The contexts must already hold their services, as the pointer is followed untested. Only the
    // permission service itself may be absent.
    ServicesContext& services = *shared.services;
    if (services.hasPermissionService()) permissionsService = services.permissionService().Value;
}

void StartMessageRequestIgnoreBatteryOptimizations::OnViewLoadedAndInitialized()
{
    StartMessageView::OnViewLoadedAndInitialized();
    if (button != nullptr) {
        button->RemoveAllOnClick();
        button->AddOnClick([this] { OnAcceptButton(); });
    }
    if (warningText != nullptr)
        warningText->text = UnescapedText(Localized(Constants::Localization::BatteryLifeOptimization));
    if (acceptButtonText != nullptr)
        acceptButtonText->text = UnescapedText(Localized(Constants::Localization::BatteryLifeAcceptButton));
}

void StartMessageRequestIgnoreBatteryOptimizations::OnAcceptButton()
{
    ::GameEntity* const entity = BoundEntity();
    // An unbound or closing message is an ordinary case and returns silently; the missing
    // dependencies below are a setup error and are logged.
    if (entity == nullptr || entity->isDestructed()) return;
    if (contexts == nullptr || !permissionsService) {
        Platform::Engine::Debug::LogError(
            "StartMessageRequestIgnoreBatteryOptimizations: no contexts or permission service were injected; nothing "
            "is requested.");
        return;
    }
    StartMessageAnswers::AcceptBatteryRequest(*contexts, *entity, *permissionsService);
}

// A backslash followed by the letter n, stored as two characters, comes out as one line break.
// Text without escapes is returned unchanged.
std::string StartMessageRequestIgnoreBatteryOptimizations::UnescapedText(const std::string& text)
{
    try {
        return Platform::Core::Regex::Unescape(text);
    } catch (const Platform::Core::Regex::RegexParseError& error) {
        // The function is static and may run with no engine present, so the error is logged only
        // when there is one; the text is returned either way.
        if (Platform::Engine::Engine::HasCurrent()) Platform::Engine::Debug::LogError(error.what());
        return text;
    }
}

} // namespace Vorek::Views
