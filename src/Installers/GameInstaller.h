#pragma once

#include "Platform/Engine/Scenes.h"

#include <functional>
#include <string_view>

class Contexts;

namespace Vorek::Services {
struct ServicesRegisterServices;
}

namespace Vorek::Installers {

struct GameBindings;

// Makes the service objects of the game scene, in binding order, and binds each
// behind the contract its consumers use: the identifier service, the object pool
// and its instantiater, the scratch transform, the emulation camera, the hierarchy
// register, the room transition effect, the vibrator, the save file service, the
// main camera with its shaker, the routine runner, the remote configuration, the
// logic command executor, the factory of the service registry, the shared Contexts
// and the views root.
// The casters of the main camera (2D and 3D physics) go on the camera's object.
// Services whose platforms this machine lacks (notifications, permissions, the
// syllable game, banner ads) stay empty.
class GameInstaller {
public:
    // The local notifications' store in the data folder.
    static constexpr std::string_view NotificationsFileName = "notifications.json";

    // Runs on every object the pool makes, as injection into its parts would.
    using Injection = std::function<void(Platform::Engine::SceneObject&)>;

    GameInstaller(Platform::Engine::Scene& scene, Contexts& contexts, Injection inject = {})
        : scene_(scene), contexts_(contexts), inject_(std::move(inject))
    {
    }

    // The "EventSystem" object with the event system and the input module, bound as
    // the input service. Made before every other object of the scene, so that the
    // frame's touches have their pointer records before the main list runs.
    void InstallEventSystem(GameBindings& bindings) const;
    void InstallBindings(GameBindings& bindings) const;

private:
    static void BindVibrator(Services::ServicesRegisterServices& services);
    // The notifications platform over the local notifications kept in the data folder,
    // with the scene object that keeps that store written.
    void BindNotifications(Services::ServicesRegisterServices& services) const;
    static void BindPermissionService(Services::ServicesRegisterServices& services);

    Platform::Engine::Scene& scene_;
    Contexts& contexts_;
    Injection inject_;
};

} // namespace Vorek::Installers
