#pragma once

// The game scene's HUD object: a full-screen UI rectangle with the text HUD animator,
// to be placed under the game's UI canvas (whose caster then takes its touches), and
// under it, back to front, the black background (switched off), the layout group that
// stacks HUD texts, the place of zoom frames, the full-screen video image (switched
// off) and the screen blocker's image (switched off). The animator takes the HUD
// texts' template "UIText" and the zoom frames' "UIZoomFrame" from the view templates
// as its samples; a template that is not registered leaves its sample empty.

class Contexts;
class IPoolManager;

namespace Vorek::Configs {
class ViewTemplates;
}
namespace Vorek::Platform::Engine {
class Scene;
}

namespace Vorek::Services::UITextHud {

class UITextHudAnimator;

// Makes the HUD object in `scene` and returns its animator, injected.
UITextHudAnimator& BuildTextHud(Platform::Engine::Scene& scene, Contexts& contexts, ::IPoolManager& pool,
                                const Configs::ViewTemplates& templates);

} // namespace Vorek::Services::UITextHud
