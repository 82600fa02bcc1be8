#pragma once

#include "Platform/Engine/Scenes.h"

#include <functional>

class Contexts;

namespace Vorek::Services {
struct ServicesRegisterServices;
}

namespace Vorek::Installers {

struct GameBindings;

// Makes the service objects of the game scene, in binding order, and binds each
// behind the contract its consumers use: the identifier service, the object pool
// and its instantiater, the scratch transform, the emulation camera, the hierarchy
// register, the vibrator, the save file service, the main camera with its shaker,
// the routine runner, the remote configuration, the logic command executor, the
// factory of the service registry, the shared Contexts and the views root.
// Services whose platforms this machine lacks (rooms' transition effect, the input
// module, notifications, permissions, the syllable game, banner ads) stay empty.
class GameInstaller {
public:
    // Runs on every object the pool makes, as injection into its parts would.
    using Injection = std::function<void(Platform::Engine::SceneObject&)>;

    GameInstaller(Platform::Engine::Scene& scene, Contexts& contexts, Injection inject = {})
        : scene_(scene), contexts_(contexts), inject_(std::move(inject))
    {
    }

    void InstallBindings(GameBindings& bindings) const;

private:
    static void BindVibrator(Services::ServicesRegisterServices& services);
    static void BindNotifications(Services::ServicesRegisterServices& services);
    static void BindPermissionService(Services::ServicesRegisterServices& services);

    Platform::Engine::Scene& scene_;
    Contexts& contexts_;
    Injection inject_;
};

} // namespace Vorek::Installers
