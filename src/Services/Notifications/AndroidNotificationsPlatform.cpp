/*
 * Turns the game's notification calls into calls on the shared local notifications object and
 * passes arriving notifications on to the game's handlers. On the way out, a notification is
 * created with the main channel set, filled in by the caller and then scheduled, which leaves it
 * holding an id. On the way in, one subscription made by the constructor feeds
 * OnLocalNotificationReceived, which wraps the intent data and runs the handlers. InitPlatform has
 * to run before notifications are sent, since it registers the channels they name. The untyped
 * methods do their work through the typed ones.
 */
#include "Services/Notifications/AndroidNotificationsPlatform.h"

#include <stdexcept>

namespace {

using ::Vorek::Platform::Notifications::ChannelImportance;
using ::Vorek::Platform::Notifications::NotificationChannel;

// Both channels get their settings here, so they differ only in id, name and description.
NotificationChannel GameChannel(const char* id, const char* name, const char* description)
{
    NotificationChannel channel;
    channel.Id = id;
    channel.Name = name;
    channel.Description = description;
    channel.Importance = ChannelImportance::High;
    channel.EnableLights = true;
    channel.EnableVibration = true;
    channel.VibrationPattern = {1000, 1000};
    return channel;
}

// Builds the game's record from an arrived or launching intent, keeping its id and channel, so the
// result can be cancelled or dismissed by the same id.
std::shared_ptr<AndroidGameNotification> Wrap(const ::Vorek::Platform::Notifications::NotificationIntentData& data)
{
    return std::make_shared<AndroidGameNotification>(data.Record, data.Id, data.Channel);
}

} // namespace

AndroidNotificationsPlatform::AndroidNotificationsPlatform(std::shared_ptr<LocalNotifications> notifications)
    : notifications_(std::move(notifications))
{
    if (!notifications_) throw std::invalid_argument("Value cannot be null. (Parameter 'notifications')");
    // The callback holds a bare this, so the subscription must end before the object does; the
    // destructor sees to that through Dispose.
    subscription_ = notifications_->AddNotificationReceived(
        [this](const ::Vorek::Platform::Notifications::NotificationIntentData& data) {
            OnLocalNotificationReceived(data);
        });
}

AndroidNotificationsPlatform::~AndroidNotificationsPlatform()
{
    Dispose();
}

void AndroidNotificationsPlatform::Dispose()
{
    // An empty subscription_ marks the object as disposed, so the destructor may follow an
    // explicit Dispose without removing the handler twice.
    if (!subscription_) return;
    notifications_->RemoveNotificationReceived(*subscription_);
    subscription_.reset();
}

IGameNotificationsPlatform::HandlerId AndroidNotificationsPlatform::AddNotificationReceived(ReceivedHandler handler)
{
    // Ids count up from 1 and are not handed out again after a removal: add two handlers (1 and
    // 2), remove 1, and the next one gets 3.
    const HandlerId id = nextHandler_++;
    NotificationReceived.emplace_back(id, std::move(handler));
    return id;
}

void AndroidNotificationsPlatform::RemoveNotificationReceived(HandlerId handler)
{
    // An id that is not in the list removes nothing and raises no error.
    std::erase_if(NotificationReceived, [handler](const auto& item) { return item.first == handler; });
}

void AndroidNotificationsPlatform::InitPlatform()
{
    notificationChannel_ = GameChannel(MainChannelId, "Vorek", "Talk with me");
    notificationChannelDiary_ = GameChannel(DiaryChannelId, "Diary", "Diary");
    notifications_->RegisterNotificationChannel(notificationChannel_);
    notifications_->RegisterNotificationChannel(notificationChannelDiary_);
}

std::shared_ptr<IGameNotification> AndroidNotificationsPlatform::CreateNotification()
{
    return CreatePlatformNotification();
}

std::shared_ptr<AndroidGameNotification> AndroidNotificationsPlatform::CreatePlatformNotification()
{
    auto notification = std::make_shared<AndroidGameNotification>();
    // Presets the main channel; a caller who wants the diary channel sets DiaryChannelId before
    // scheduling.
    notification->DeliveredChannel(MainChannelId);
    return notification;
}

void AndroidNotificationsPlatform::ScheduleNotification(const std::shared_ptr<IGameNotification>& gameNotification)
{
    if (!gameNotification) throw std::invalid_argument("Value cannot be null. (Parameter 'gameNotification')");
    auto notification = std::dynamic_pointer_cast<AndroidGameNotification>(gameNotification);
    if (!notification)
        throw std::logic_error("Notification provided to ScheduleNotification isn't an AndroidGameNotification.");
    // The pointer now has the concrete type, so this picks the typed overload and does not call
    // itself.
    ScheduleNotification(notification);
}

void AndroidNotificationsPlatform::ScheduleNotification(const std::shared_ptr<AndroidGameNotification>& gameNotification)
{
    if (!gameNotification) throw std::invalid_argument("Value cannot be null. (Parameter 'gameNotification')");
    // A caller's own id is used as it is. Without one, the id the send returns is stored in the
    // notification, so scheduling the same object again takes the explicit branch with that id.
    if (const std::optional<int> id = gameNotification->Id()) {
        notifications_->SendNotificationWithExplicitID(gameNotification->InternalNotification(),
                                                       gameNotification->DeliveredChannel(), *id);
    } else {
        gameNotification->Id(notifications_->SendNotification(gameNotification->InternalNotification(),
                                                              gameNotification->DeliveredChannel()));
    }
    // Comes last, so a send that throws does not reach OnScheduled.
    gameNotification->OnScheduled();
}

void AndroidNotificationsPlatform::CancelNotification(int notificationId)
{
    // Concerns a notification still waiting for its time; DismissNotification is the counterpart
    // for one already on display.
    notifications_->CancelScheduledNotification(notificationId);
}

void AndroidNotificationsPlatform::DismissNotification(int notificationId)
{
    notifications_->CancelDisplayedNotification(notificationId);
}

void AndroidNotificationsPlatform::CancelAllScheduledNotifications()
{
    notifications_->CancelAllScheduledNotifications();
}

void AndroidNotificationsPlatform::DismissAllDisplayedNotifications()
{
    notifications_->CancelAllDisplayedNotifications();
}

std::shared_ptr<IGameNotification> AndroidNotificationsPlatform::GetLastNotification()
{
    return GetLastPlatformNotification();
}

std::shared_ptr<AndroidGameNotification> AndroidNotificationsPlatform::GetLastPlatformNotification()
{
    const auto data = notifications_->GetLastNotificationIntent();
    // No intent data means no notification to report, and the untyped query passes this null on.
    if (!data) return nullptr;
    return Wrap(*data);
}

void AndroidNotificationsPlatform::OnLocalNotificationReceived(
    const ::Vorek::Platform::Notifications::NotificationIntentData& data)
{
    // With no handlers there is no need to build the record.
    if (NotificationReceived.empty()) return;
    const auto notification = Wrap(data);
    // A handler may add or remove handlers: walk a copy.
    const auto handlers = NotificationReceived;
    // The handlers share one record, so a change made by one is seen by the next. A handler
    // removed during this round is still called from the copy, and one added waits for the next
    // arrival.
    for (const auto& [id, handler] : handlers) handler(*notification);
}
