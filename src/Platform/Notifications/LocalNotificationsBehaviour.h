#pragma once

#include "Platform/Engine/Scenes.h"
#include "Platform/Notifications/LocalNotifications.h"

#include <memory>
#include <utility>

namespace Vorek::Platform::Notifications {

// Keeps the local notifications store in step with the game: tells the received
// handlers of what arrived while the game runs, every frame, and writes the store
// out at start, on every pause and at quit. Made after the controller, so a pause
// writes what that pause's pass has just scheduled, and the start writes what the
// start's resume pass cancelled (the file no longer lists them while the game runs).
class LocalNotificationsBehaviour final : public Engine::Behaviour {
public:
    explicit LocalNotificationsBehaviour(std::shared_ptr<LocalNotifications> notifications)
        : notifications_(std::move(notifications))
    {
    }

    void Start() override
    {
        if (notifications_) notifications_->Flush();
    }

    void Update() override
    {
        if (notifications_) notifications_->Update();
    }
    void OnApplicationPause(bool /*paused*/) override
    {
        if (notifications_) notifications_->Flush();
    }
    void OnApplicationQuit() override
    {
        if (notifications_) notifications_->Flush();
    }

private:
    std::shared_ptr<LocalNotifications> notifications_;
};

} // namespace Vorek::Platform::Notifications
