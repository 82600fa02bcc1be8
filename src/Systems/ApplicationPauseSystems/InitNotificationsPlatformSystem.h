#pragma once

#include "Platform/Ecs/Systems.h"

#include <memory>
#include <optional>

class Contexts;
class IGameNotificationsPlatform;

namespace Vorek::Systems::ApplicationPauseSystems {

// Prepares the notifications platform once, when the services hold one, and
// registers its own (empty) handler for received notifications.
class InitNotificationsPlatformSystem final : public Platform::Ecs::IInitializeSystem {
public:
    explicit InitNotificationsPlatformSystem(Contexts& contexts) : contexts_(contexts) {}
    ~InitNotificationsPlatformSystem() override;

    void Initialize() override;

private:
    Contexts& contexts_;
    std::weak_ptr<IGameNotificationsPlatform> platform_;
    std::optional<int> handler_;
};

} // namespace Vorek::Systems::ApplicationPauseSystems
