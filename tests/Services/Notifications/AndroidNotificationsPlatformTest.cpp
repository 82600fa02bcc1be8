// The game's notifications platform over the headless local notifications, and the
// platform that only logs.

#include "Services/Notifications/AndroidNotificationsPlatform.h"
#include "Services/Notifications/DefaultNotificationsPlatform.h"

#include "Platform/Engine/Engine.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vorek::Testing {
namespace {

using Platform::Core::DateTime;
using Platform::Notifications::ChannelImportance;
using Platform::Notifications::LocalNotifications;
using Platform::Notifications::NotificationChannel;

// Runs the Android platform against local notifications kept in a temporary folder, with a clock
// the tests move by hand. The constructor calls InitPlatform, so each test starts with both
// channels registered and the time at start_.
class AndroidNotificationsPlatformTest : public ::testing::Test {
protected:
    AndroidNotificationsPlatformTest()
    {
        // The clock is a callback that reads now_ each time, so assigning now_ is enough to move
        // time. It captures this, so local_ must not be used after the fixture is gone.
        local_ = std::make_shared<LocalNotifications>(folder_ / "notifications.json", [this] { return now_; }, &log_);
        platform_ = std::make_unique<AndroidNotificationsPlatform>(local_);
        platform_->InitPlatform();
    }
    ~AndroidNotificationsPlatformTest() override
    {
        // The platform shares local_, so it is released first; with the second reset the
        // notifications can end before their folder is deleted.
        platform_.reset();
        local_.reset();
        std::error_code ignored;
        // The error_code overload reports a failed delete there instead of throwing a filesystem
        // error out of the destructor.
        std::filesystem::remove_all(folder_, ignored);
    }

    std::shared_ptr<IGameNotification> Notification(const std::string& body, double seconds)
    {
        auto notification = platform_->CreateNotification();
        notification->Title("Vorek");
        notification->Body(body);
        // Seconds count from start_, not from now_, so a test that has moved the clock can create
        // a notification that is already due.
        notification->DeliveryTime(start_.AddSeconds(seconds));
        return notification;
    }

    // Runs the call and hands back the text of what it threw. If nothing is thrown, the fixed text
    // returned instead fails the comparison with the expected message.
    template <class F>
    static std::string MessageOf(F&& call)
    {
        try {
            call();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "(nothing thrown)";
    }

    std::filesystem::path folder_ = FreshTempFolder("vorek-notifications-platform");
    DateTime start_ = DateTime::FromParts(2024, 3, 10, 12, 0, 0);
    // Initialised from start_, which must therefore be declared above it.
    DateTime now_ = start_;
    Platform::Engine::Log log_;
    std::shared_ptr<LocalNotifications> local_;
    std::unique_ptr<AndroidNotificationsPlatform> platform_;
};

TEST_F(AndroidNotificationsPlatformTest, InitPlatformRegistersTheTwoChannelsMainFirst)
{
    const auto& channels = local_->Channels();
    ASSERT_EQ(channels.size(), 2u);
    struct Expected {
        const char* id;
        const char* description;
    };
    const Expected expected[] = {{"Vorek", "Talk with me"}, {"Diary", "Diary"}};
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(expected[i].id);
        const NotificationChannel& channel = channels[i];
        EXPECT_EQ(channel.Id, expected[i].id);
        // The id serves as the name too, so Name is compared with the same string.
        EXPECT_EQ(channel.Name, expected[i].id);
        EXPECT_EQ(channel.Description, expected[i].description);
        EXPECT_EQ(channel.Importance, ChannelImportance::High);
        EXPECT_TRUE(channel.EnableLights);
        EXPECT_TRUE(channel.EnableVibration);
        EXPECT_EQ(channel.VibrationPattern, (std::vector<std::int64_t>{1000, 1000}));
    }
    EXPECT_EQ(platform_->NotificationChannelMain(), channels[0]);
    EXPECT_EQ(platform_->NotificationChannelDiary(), channels[1]);
}

TEST_F(AndroidNotificationsPlatformTest, ANewNotificationIsOnTheMainChannelAndGroupIsTheChannel)
{
    auto notification = platform_->CreateNotification();
    ASSERT_NE(dynamic_cast<AndroidGameNotification*>(notification.get()), nullptr);
    EXPECT_EQ(notification->DeliveredChannel(), "Vorek");
    EXPECT_EQ(notification->Group(), "Vorek");
    // The id stays empty until the notification is scheduled for the first time.
    EXPECT_FALSE(notification->Id());
    EXPECT_FALSE(notification->Scheduled());
    // Group and DeliveredChannel read and write one value, so setting either must show in the
    // other.
    notification->Group("Diary");
    EXPECT_EQ(notification->DeliveredChannel(), "Diary");
    notification->DeliveredChannel("Other");
    EXPECT_EQ(notification->Group(), "Other");
}

TEST_F(AndroidNotificationsPlatformTest, BadgeNumberNoneIsKeptAsMinusOne)
{
    // One notification takes the values in turn: the record holds -1, 3, 0 and -1. Zero stays a
    // real badge number, and the closing none shows that an earlier number is removed.
    const std::optional<int> values[] = {std::nullopt, 3, 0, std::nullopt};
    AndroidGameNotification notification;
    for (const auto& value : values) {
        SCOPED_TRACE(value ? std::to_string(*value) : "none");
        notification.BadgeNumber(value);
        EXPECT_EQ(notification.BadgeNumber(), value);
        EXPECT_EQ(notification.InternalNotification().Number, value.value_or(-1));
    }
}

TEST_F(AndroidNotificationsPlatformTest, SubtitleAlwaysReadsNone)
{
    auto notification = platform_->CreateNotification();
    EXPECT_FALSE(notification->Subtitle());
    // The setter accepts the text without making it readable, unlike the default notification,
    // which returns what was set.
    notification->Subtitle("a subtitle");
    EXPECT_FALSE(notification->Subtitle());
}

TEST_F(AndroidNotificationsPlatformTest, PropertiesAreTheRecordsFields)
{
    auto notification = std::dynamic_pointer_cast<AndroidGameNotification>(Notification("body", 60));
    notification->Data("diary:3");
    notification->ShouldAutoCancel(true);
    notification->SmallIcon("small");
    notification->LargeIcon("large");
    // auto makes a copy of the record, so it is taken after the setters have run.
    const auto record = notification->InternalNotification();
    EXPECT_EQ(record.Title, "Vorek");
    EXPECT_EQ(record.Text, "body");
    EXPECT_EQ(record.IntentData, "diary:3");
    EXPECT_TRUE(record.ShouldAutoCancel);
    EXPECT_EQ(record.SmallIcon, "small");
    EXPECT_EQ(record.LargeIcon, "large");
    EXPECT_EQ(record.FireTime, start_.AddSeconds(60));
    EXPECT_EQ(notification->DeliveryTime(), start_.AddSeconds(60));
    // A fresh record still reads a delivery time.
    EXPECT_TRUE(AndroidGameNotification().DeliveryTime());
}

TEST_F(AndroidNotificationsPlatformTest, SchedulingTwiceReusesTheIdGivenTheFirstTime)
{
    auto notification = Notification("first", 60);
    platform_->ScheduleNotification(notification);
    ASSERT_TRUE(notification->Id());
    EXPECT_TRUE(notification->Scheduled());
    const int id = *notification->Id();

    notification->Body("second");
    notification->DeliveryTime(start_.AddSeconds(90));
    platform_->ScheduleNotification(notification);
    EXPECT_EQ(notification->Id(), id);

    // The second call replaces the first entry under the same id: one entry is left, due at 90
    // seconds with the new text.
    const auto scheduled = local_->ScheduledNotifications();
    ASSERT_EQ(scheduled.size(), 1u);
    EXPECT_EQ(scheduled[0].Id, id);
    EXPECT_EQ(scheduled[0].Channel, "Vorek");
    EXPECT_EQ(scheduled[0].Record.Text, "second");
    EXPECT_EQ(scheduled[0].Record.FireTime, start_.AddSeconds(90));
}

TEST_F(AndroidNotificationsPlatformTest, TheArgumentChecksAndTheirTexts)
{
    std::shared_ptr<IGameNotification> none;
    // A null of each pointer type, so that the overload for the interface and the one for the
    // Android type are both checked.
    std::shared_ptr<AndroidGameNotification> noneTyped;
    auto other = std::make_shared<Vorek::Notifications::DefaultGameNotification>();
    AndroidGameNotification notification;

    EXPECT_THROW(platform_->ScheduleNotification(none), std::invalid_argument);
    EXPECT_EQ(MessageOf([&] { platform_->ScheduleNotification(none); }),
              "Value cannot be null. (Parameter 'gameNotification')");
    EXPECT_EQ(MessageOf([&] { platform_->ScheduleNotification(noneTyped); }),
              "Value cannot be null. (Parameter 'gameNotification')");
    // std::invalid_argument derives from std::logic_error, so this check alone would also accept
    // the null error; the message below tells them apart.
    EXPECT_THROW(platform_->ScheduleNotification(std::shared_ptr<IGameNotification>(other)), std::logic_error);
    EXPECT_EQ(MessageOf([&] { platform_->ScheduleNotification(std::shared_ptr<IGameNotification>(other)); }),
              "Notification provided to ScheduleNotification isn't an AndroidGameNotification.");
    EXPECT_THROW(notification.DeliveryTime(std::nullopt), std::invalid_argument);
    EXPECT_EQ(MessageOf([&] { notification.DeliveryTime(std::nullopt); }), "Value cannot be null. (Parameter 'value')");
    // A refused call changes nothing: no entry is scheduled, and the foreign notification is not
    // marked as scheduled.
    EXPECT_TRUE(local_->ScheduledNotifications().empty());
    EXPECT_FALSE(other->Scheduled());
}

TEST_F(AndroidNotificationsPlatformTest, CancelsAndDismissesReachScheduledAndShownOnes)
{
    auto shown = Notification("shown", 10);
    auto pending = Notification("pending", 100);
    auto other = Notification("other", 200);
    platform_->ScheduleNotification(shown);
    platform_->ScheduleNotification(pending);
    platform_->ScheduleNotification(other);
    // At 50 seconds the first notification (10) is due and counts as shown, while those at 100 and
    // 200 are still scheduled. The test calls no Update for that.
    now_ = start_.AddSeconds(50);

    platform_->CancelNotification(*pending->Id());
    ASSERT_EQ(local_->ScheduledNotifications().size(), 1u);
    EXPECT_EQ(local_->ScheduledNotifications()[0].Id, *other->Id());
    platform_->DismissNotification(*shown->Id());
    EXPECT_TRUE(local_->DisplayedNotifications().empty());

    // Due at 20 seconds with the clock at 50, so it is shown at once. Cancelling all scheduled
    // ones therefore leaves it in the displayed list, and only the dismissal removes it.
    auto again = Notification("again", 20);
    platform_->ScheduleNotification(again);
    platform_->CancelAllScheduledNotifications();
    EXPECT_TRUE(local_->ScheduledNotifications().empty());
    ASSERT_EQ(local_->DisplayedNotifications().size(), 1u);
    platform_->DismissAllDisplayedNotifications();
    EXPECT_TRUE(local_->DisplayedNotifications().empty());
}

TEST_F(AndroidNotificationsPlatformTest, TheLastNotificationIsTheOneThatOpenedTheGame)
{
    EXPECT_EQ(platform_->GetLastNotification(), nullptr);

    auto diary = Notification("diary entry", 30);
    diary->Data("diary");
    diary->DeliveredChannel("Diary");
    platform_->ScheduleNotification(diary);
    now_ = start_.AddSeconds(40);
    ASSERT_TRUE(local_->OpenFromNotification(*diary->Id()));

    const auto last = platform_->GetLastNotification();
    ASSERT_NE(last, nullptr);
    // The platform hands out a new object for the stored notification, so the two are compared
    // field by field and not by pointer.
    EXPECT_NE(last, diary);
    EXPECT_EQ(last->Id(), diary->Id());
    EXPECT_EQ(last->DeliveredChannel(), "Diary");
    EXPECT_EQ(last->Body(), "diary entry");
    EXPECT_EQ(last->Data(), "diary");
    EXPECT_EQ(last->DeliveryTime(), start_.AddSeconds(30));
}

TEST_F(AndroidNotificationsPlatformTest, ReceivedNotificationsReachTheHandlersUntilDisposed)
{
    auto notification = Notification("arrives", 10);
    platform_->ScheduleNotification(notification);
    std::vector<std::string> received;
    const auto handler =
        platform_->AddNotificationReceived([&](IGameNotification& arrived) { received.push_back(arrived.Body()); });
    // A notification due exactly at the current time counts as delivered; Update is what calls the
    // handlers.
    now_ = start_.AddSeconds(10);
    local_->Update();
    EXPECT_EQ(received, (std::vector<std::string>{"arrives"}));

    // The second notification still falls due after this, but the count stays at 1.
    platform_->RemoveNotificationReceived(handler);
    platform_->ScheduleNotification(Notification("unheard", 20));
    now_ = start_.AddSeconds(20);
    local_->Update();
    EXPECT_EQ(received.size(), 1u);

    platform_->AddNotificationReceived([&](IGameNotification& arrived) { received.push_back(arrived.Body()); });
    // Dispose drops the handler still attached, yet scheduling afterwards works without an error.
    platform_->Dispose();
    platform_->ScheduleNotification(Notification("after dispose", 30));
    now_ = start_.AddSeconds(30);
    local_->Update();
    EXPECT_EQ(received.size(), 1u);
}

TEST(DefaultNotificationsPlatformTest, OnlyTheTypedScheduleLogsAndNothingOpenedTheGame)
{
    // The platform's messages are read from this engine's log, so the engine is created before the
    // platform is used.
    Platform::Engine::Engine engine(Platform::Engine::EngineSettings{});
    Vorek::Notifications::DefaultNotificationsPlatform platform;
    platform.InitPlatform();
    auto created = platform.CreateNotification();
    ASSERT_NE(dynamic_cast<Vorek::Notifications::DefaultGameNotification*>(created.get()), nullptr);
    created->Subtitle("kept");
    EXPECT_EQ(created->Subtitle(), "kept");
    // None is accepted here, where the Android notification throws.
    created->DeliveryTime(std::nullopt);
    EXPECT_FALSE(created->DeliveryTime());

    // created is a pointer to the interface and picks the overload that does not log; the pointer
    // from CreatePlatformNotification has the concrete type and picks the one that does.
    platform.ScheduleNotification(created);
    EXPECT_TRUE(engine.log().records().empty());
    platform.ScheduleNotification(platform.CreatePlatformNotification());
    ASSERT_EQ(engine.log().records().size(), 1u);
    EXPECT_EQ(engine.log().records()[0].text, "Notification sheduled: Vorek.Notifications.DefaultGameNotification");
    EXPECT_EQ(platform.GetLastNotification(), nullptr);
}

} // namespace
} // namespace Vorek::Testing
