#pragma once

// How the HUD actions reach the services they use.

#include <string>

class Contexts;
class UITextHudAnimator;

namespace Vorek::Services::UITextHud {

// The text of `key` in the language of the settings, from the services context's
// localization; throws std::logic_error when none is registered.
std::string Localize(Contexts& contexts, const std::string& key);
// The same text without a copy: the localization's own, or `key` itself without a
// localization; valid while both live.
const std::string& LocalizedText(Contexts& contexts, const std::string& key);

// The services context's text HUD animator, or null when none is registered.
::UITextHudAnimator* FindAnimator(Contexts& contexts);

class UITextHudAnimator;
// The scene's animator with its samples and containers, or null when the registered
// animator is another (a test's) or none is registered.
UITextHudAnimator* FindSceneAnimator(Contexts& contexts);

} // namespace Vorek::Services::UITextHud
