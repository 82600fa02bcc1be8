#pragma once

class Contexts;

namespace Vorek::Configs::Notifications {

// A notification ready to be handed to the platform.
class ISheduledNotificationLogic {
public:
    virtual ~ISheduledNotificationLogic() = default;
    virtual void SheduleNotification(Contexts& contexts) = 0;
};

} // namespace Vorek::Configs::Notifications
