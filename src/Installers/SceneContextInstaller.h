#pragma once

class IScreenBlocker;

namespace Vorek::Platform::Engine {
class SceneObject;
}

namespace Vorek::Installers {

struct GameBindings;

// The scene's own bindings: the scene camera service (bound by GameInstaller from
// the main camera; the registry needs exactly one) and the screen blocker, the
// scene's text HUD animator.
class SceneContextInstaller {
public:
    Platform::Engine::SceneObject* engineCamera = nullptr;
    IScreenBlocker* textHud = nullptr;

    void InstallBindings(GameBindings& bindings) const;
};

} // namespace Vorek::Installers
