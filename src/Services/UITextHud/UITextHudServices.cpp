/*
 * Reaches the localization and the text HUD animator through the services context. Each call looks
 * its service up afresh, so nothing is held between calls.
 */
#include "Services/UITextHud/UITextHudServices.h"

#include "Services/UITextHud/SceneUITextHudAnimator.h"

#include "Contexts/Contexts.h"
#include "Platform/Engine/Engine.h"
#include "Services/Localization/ILocalization.h"
#include "Services/Settings.h"
#include "Services/UITextHud/UITextHudAnimator.h"

#include <stdexcept>

namespace Vorek::Services::UITextHud {

// Copies the referenced text, so the result stays valid after `key` or the localization is gone.
std::string Localize(Contexts& contexts, const std::string& key) { return LocalizedText(contexts, key); }

const std::string& LocalizedText(Contexts& contexts, const std::string& key)
{
    // One look at the holder: every text asks.
    const ServicesEntity* holder = contexts.services->localizationEntity();
    // Null both without a holder and with a holder whose value is empty.
    const ::ILocalization* localization = holder != nullptr ? holder->localization().Value.get() : nullptr;
    if (localization == nullptr) {
        // Without the service the story still runs: the text shows its key.
        Platform::Engine::Debug::LogError("No localization service: the text " + key + " shows its key");
        return key;
    }
    return localization->Get(key, ::Vorek::Settings::Language());
}

::UITextHudAnimator* FindAnimator(Contexts& contexts)
{
    ServicesContext& services = *contexts.services;
    return services.hasUITextHudAnimator() ? services.uITextHudAnimator().Value.get() : nullptr;
}

// The unqualified name is this namespace's class, not the global interface FindAnimator returns.
// The cast passes null through and turns any other animator into null.
UITextHudAnimator* FindSceneAnimator(Contexts& contexts)
{
    return dynamic_cast<UITextHudAnimator*>(FindAnimator(contexts));
}

} // namespace Vorek::Services::UITextHud
