// The headless local notifications: what is kept in the file, what is delivered by
// the clock, and the notification that opened the app.

#include "Platform/Notifications/LocalNotifications.h"

#include "Platform/Engine/Engine.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>

namespace Vorek::Testing {
namespace {

using Platform::Core::DateTime;
using Platform::Engine::Log;
using Platform::Engine::LogLevel;
using Platform::Notifications::ChannelImportance;
using Platform::Notifications::LocalNotifications;
using Platform::Notifications::Notification;
using Platform::Notifications::NotificationChannel;
using Platform::Notifications::NotificationIntentData;

// The fixture holds what outlives a single LocalNotifications: the folder, the file, the clock and
// the log. A test can therefore close one instance and open another on the same state, which
// stands for a restart of the app.
class LocalNotificationsTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // The overload taking an error code does not report a filesystem failure by throwing, so a
        // folder that can't be removed does not fail a test that has passed.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // The clock is a lambda that reads now_ whenever it is called, so assigning now_ moves time
    // for an instance that is already open. The instance also gets a pointer to log_, so it must
    // not be used after the fixture is gone.
    std::unique_ptr<LocalNotifications> Open()
    {
        return std::make_unique<LocalNotifications>(file_, [this] { return now_; }, &log_);
    }

    // Builds the channel from the id and constants alone, so a test can call it again with the
    // same id to get the expected value for a comparison.
    static NotificationChannel Channel(const std::string& id)
    {
        NotificationChannel channel;
        channel.Id = id;
        channel.Name = id + " name";
        channel.Description = id + " description";
        channel.Importance = ChannelImportance::High;
        channel.EnableLights = true;
        channel.VibrationPattern = {1000, 500, 1000};
        return channel;
    }

    // The fire time counts from start_, not from now_, so moving the clock does not shift it:
    // At(60, ...) is due at 12:01:00 whatever now_ says.
    Notification At(double seconds, const std::string& title)
    {
        Notification notification;
        notification.Title = title;
        notification.Text = title + " text";
        notification.FireTime = start_.AddSeconds(seconds);
        notification.IntentData = title + " data";
        return notification;
    }

    void WriteFile(const std::string& text)
    {
        // Binary mode keeps the bytes as given, which matters where a test compares the file with
        // its text afterwards. The stream closes on return, so the content is on disk before the
        // next Open.
        std::ofstream out(file_, std::ios::binary | std::ios::trunc);
        out << text;
    }

    bool LoggedError(const std::string& part) const
    {
        for (const auto& record : log_.records())
            if (record.level == LogLevel::Error && record.text.find(part) != std::string::npos) return true;
        return false;
    }

    // Keeps the order of the list, so comparing the result with a vector of ids checks the order
    // of the notifications as well as which ones are there.
    static std::vector<int> Ids(const std::vector<NotificationIntentData>& list)
    {
        std::vector<int> ids;
        for (const auto& item : list) ids.push_back(item.Id);
        return ids;
    }

    // Members are initialised in the order they are declared: file_ is built from folder_ and now_
    // is copied from start_, so neither pair may be swapped.
    std::filesystem::path folder_ = FreshTempFolder("vorek-local-notifications");
    std::filesystem::path file_ = folder_ / "notifications.json";
    DateTime start_ = DateTime::FromParts(2024, 3, 10, 12, 0, 0);
    DateTime now_ = start_;
    Log log_;
};

TEST_F(LocalNotificationsTest, ScheduledNotificationsAndChannelsSurviveARestart)
{
    // Declared outside the inner block because they are compared after the first instance has been
    // destroyed at its end.
    std::vector<NotificationIntentData> before;
    int explicitId = 0;
    {
        auto notifications = Open();
        notifications->RegisterNotificationChannel(Channel("Vorek"));
        notifications->RegisterNotificationChannel(Channel("Diary"));
        // Fills in the optional fields on one notification so that they go through the file too;
        // the other two leave them at their defaults.
        Notification badged = At(3600, "later");
        badged.Number = 3;
        badged.ShouldAutoCancel = true;
        badged.SmallIcon = "small";
        badged.LargeIcon = "large";
        notifications->SendNotification(badged, "Vorek");
        notifications->SendNotification(At(60, "sooner"), "Diary");
        explicitId = 77;
        notifications->SendNotificationWithExplicitID(At(120, "explicit"), "Vorek", explicitId);
        before = notifications->ScheduledNotifications();
        ASSERT_TRUE(notifications->Flush());
    }
    ASSERT_TRUE(std::filesystem::exists(file_));

    auto reopened = Open();
    // Compares whole entries and their order, so a field lost in writing or reading shows up here,
    // as would a changed id.
    EXPECT_EQ(reopened->ScheduledNotifications(), before);
    ASSERT_EQ(reopened->Channels().size(), 2u);
    EXPECT_EQ(reopened->Channels()[0], Channel("Vorek"));
    EXPECT_EQ(reopened->Channels()[1], Channel("Diary"));
    // Ids handed out before the restart are not handed out again.
    const int next = reopened->SendNotification(At(10, "new"), "Vorek");
    // The list holds the explicit id 77 besides the two handed out, so the new id must avoid that
    // one as well.
    for (const auto& item : before) EXPECT_NE(next, item.Id);
    EXPECT_TRUE(log_.records().empty());
}

TEST_F(LocalNotificationsTest, NothingIsWrittenUntilFlushedOrClosed)
{
    auto notifications = Open();
    notifications->RegisterNotificationChannel(Channel("Vorek"));
    notifications->SendNotification(At(60, "one"), "Vorek");
    // Registering and sending have changed only the state in memory so far; the reset below
    // destroys the instance, and that is what writes the file.
    EXPECT_FALSE(std::filesystem::exists(file_));
    notifications.reset();
    EXPECT_EQ(Open()->ScheduledNotifications().size(), 1u);
}

TEST_F(LocalNotificationsTest, ABrokenFileIsLoggedKeptAsideAndTreatedAsEmpty)
{
    // The cases break at different depths: text that is not JSON, JSON whose root or member has
    // the wrong type, a number beyond the range of a double, a repeated key, and 70000 nested
    // arrays, which could exhaust the stack of a recursive parser.
    const std::vector<std::string> broken = {
        "not json at all",
        "[1, 2, 3]",
        "{\"notifications\": 5}",
        "{\"channels\": {}}",
        "{\"nextId\": \"seven\"}",
        "",
        "{\"nextId\": 1e999999}",
        "{\"notifications\": [], \"notifications\": [{\"id\": 1}]}",
        "{\"notifications\": " + std::string(70000, '[') + std::string(70000, ']') + "}",
    };
    for (const std::string& text : broken) {
        SCOPED_TRACE(text);
        // Without clearing the log, the error from an earlier round would satisfy the check in
        // this one. The old .corrupt file is removed for the same reason: the copy read below must
        // come from this round.
        log_.Clear();
        std::filesystem::remove(file_.string() + ".corrupt");
        WriteFile(text);
        auto notifications = Open();
        EXPECT_TRUE(notifications->ScheduledNotifications().empty());
        EXPECT_TRUE(notifications->Channels().empty());
        EXPECT_TRUE(LoggedError("is not a notifications document"));
        EXPECT_FALSE(std::filesystem::exists(file_));
        std::ifstream aside(file_.string() + ".corrupt", std::ios::binary);
        // The extra parentheses around the first argument keep this from being parsed as a
        // function declaration. Stream buffer iterators don't skip whitespace, so the copy is
        // compared byte for byte.
        const std::string kept((std::istreambuf_iterator<char>(aside)), std::istreambuf_iterator<char>());
        EXPECT_EQ(kept, text);
        // It goes on working, and what it writes next is read back.
        notifications->RegisterNotificationChannel(Channel("Vorek"));
        notifications->SendNotification(At(60, "fresh"), "Vorek");
        EXPECT_TRUE(notifications->Flush());
        // A second instance reads the file while the first is still open, so the entry can only be
        // found because Flush has already written it.
        EXPECT_EQ(Open()->ScheduledNotifications().size(), 1u);
        std::filesystem::remove(file_);
    }
}

TEST_F(LocalNotificationsTest, ABadStoredEntryIsLoggedAndLeftOutTheOthersKept)
{
    // The good entry is due 60 seconds after start_, so it still counts as scheduled when the file
    // is opened. The others fail one by one: month 13 and day 40, a string for a number, an id
    // used by the first entry, and a bare string in place of an object.
    WriteFile(R"({"nextId": 3, "channels": [{"id": "Vorek"}], "notifications": [
        {"id": 1, "channel": "Vorek", "title": "good", "fireTime": "03/10/2024 12:01:00"},
        {"id": 2, "channel": "Vorek", "title": "bad date", "fireTime": "13/40/2024 12:01:00"},
        {"id": 4, "channel": "Vorek", "title": "bad number", "fireTime": "03/10/2024 12:01:00", "number": "x"},
        {"id": 1, "channel": "Vorek", "title": "taken id", "fireTime": "03/10/2024 12:01:00"},
        "not an object"]})");
    auto notifications = Open();
    const auto scheduled = notifications->ScheduledNotifications();
    ASSERT_EQ(scheduled.size(), 1u);
    EXPECT_EQ(scheduled[0].Record.Title, "good");
    EXPECT_TRUE(LoggedError("\"13/40/2024 12:01:00\" is not a date"));
    EXPECT_TRUE(LoggedError("'number' is not a whole number"));
    EXPECT_TRUE(LoggedError("its id 1 is taken"));
    EXPECT_TRUE(LoggedError("it is not an object"));
}

// The log is the owner's and may be gone by then: closing writes what is left and
// logs nothing, even when the write fails; the owner's own Flush reports it.
TEST_F(LocalNotificationsTest, ClosingLogsNothingWhenTheLastWriteFails)
{
    // An ordinary file now sits where the path below needs a folder, so notifications.json can't
    // be created under it and the write must fail.
    WriteFile("a file where the folder should be");
    auto notifications = std::make_unique<LocalNotifications>(file_ / "notifications.json", [this] { return now_; }, &log_);
    notifications->RegisterNotificationChannel(Channel("Vorek"));
    notifications->SendNotification(At(60, "one"), "Vorek");
    EXPECT_FALSE(notifications->Flush());
    ASSERT_TRUE(LoggedError("the scheduled notifications were not written"));
    // Counted after Flush has logged its error, so that a difference after the reset could only
    // come from the closing.
    const std::size_t logged = log_.records().size();
    notifications.reset();
    EXPECT_EQ(log_.records().size(), logged);
}

TEST_F(LocalNotificationsTest, AFileThatCannotBeReadIsNotWrittenOver)
{
    // A folder, and a FIFO that would hold the start until something wrote to it.
    const std::vector<std::pair<std::filesystem::file_type, std::function<void()>>> makers = {
        {std::filesystem::file_type::directory, [this] { std::filesystem::create_directories(file_); }},
        {std::filesystem::file_type::fifo, [this] { ASSERT_EQ(::mkfifo(file_.c_str(), 0600), 0); }},
    };
    for (const auto& [type, make] : makers) {
        SCOPED_TRACE(static_cast<int>(type));
        log_.Clear();
        // A failed assertion inside the lambda returns from the lambda alone; the failure is
        // recorded, but the loop body carries on.
        make();
        auto notifications = Open();
        EXPECT_TRUE(LoggedError("Notifications: '" + file_.string() +
                                "' is not a file; starting with none scheduled, the file is left as it is."));
        notifications->RegisterNotificationChannel(Channel("Vorek"));
        notifications->SendNotification(At(60, "one"), "Vorek");
        EXPECT_FALSE(notifications->Flush());
        // The type is unchanged after the failed Flush, so the folder or FIFO was neither replaced
        // nor removed.
        EXPECT_EQ(std::filesystem::status(file_).type(), type);
        // Closed while the obstacle is still in place, so the write on closing meets it too. The
        // path is then cleared, because mkfifo fails on a path that already exists.
        notifications.reset();
        std::filesystem::remove_all(file_);
    }
}

TEST_F(LocalNotificationsTest, NotificationsAreDeliveredOnceTheirTimeHasPassed)
{
    auto notifications = Open();
    notifications->RegisterNotificationChannel(Channel("Vorek"));
    // The later one is sent first, so the expected order of early before late shows sorting by
    // fire time rather than by sending.
    const int late = notifications->SendNotification(At(120, "late"), "Vorek");
    const int early = notifications->SendNotification(At(60, "early"), "Vorek");
    std::vector<int> received;
    notifications->AddNotificationReceived([&](const NotificationIntentData& data) { received.push_back(data.Id); });

    notifications->Update();
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(Ids(notifications->ScheduledNotifications()), (std::vector<int>{early, late}));

    // One second short of the first fire time nothing is shown; at exactly 60 seconds, below, the
    // notification is due, so the boundary itself counts.
    now_ = start_.AddSeconds(59);
    notifications->Update();
    EXPECT_TRUE(notifications->DisplayedNotifications().empty());

    now_ = start_.AddSeconds(60);
    notifications->Update();
    EXPECT_EQ(received, (std::vector<int>{early}));
    EXPECT_EQ(Ids(notifications->DisplayedNotifications()), (std::vector<int>{early}));
    EXPECT_EQ(Ids(notifications->ScheduledNotifications()), (std::vector<int>{late}));

    // Delivered once: a later update does not tell again.
    now_ = start_.AddSeconds(500);
    // The first call delivers the late one, due at 120 seconds; the second finds nothing new and
    // must not call the listener again.
    notifications->Update();
    notifications->Update();
    EXPECT_EQ(received, (std::vector<int>{early, late}));
    EXPECT_TRUE(notifications->ScheduledNotifications().empty());

    // Delivered ones stay delivered across a restart.
    notifications.reset();
    // The clock goes back before both fire times, so the reopened instance can't work out from the
    // time that they were shown; it has to read that from the file.
    now_ = start_;
    EXPECT_EQ(Ids(Open()->DisplayedNotifications()), (std::vector<int>{early, late}));
}

TEST_F(LocalNotificationsTest, CancellingTellsScheduledFromShown)
{
    auto notifications = Open();
    notifications->RegisterNotificationChannel(Channel("Vorek"));
    const int shown = notifications->SendNotification(At(10, "shown"), "Vorek");
    const int pending = notifications->SendNotification(At(100, "pending"), "Vorek");
    // At 50 seconds the first is due and the second, at 100, is not. Update is not called, so the
    // cancelling calls and lists must take the clock into account themselves.
    now_ = start_.AddSeconds(50);

    // A cancel of the other kind leaves it.
    notifications->CancelScheduledNotification(shown);
    notifications->CancelDisplayedNotification(pending);
    EXPECT_EQ(Ids(notifications->DisplayedNotifications()), (std::vector<int>{shown}));
    EXPECT_EQ(Ids(notifications->ScheduledNotifications()), (std::vector<int>{pending}));

    notifications->CancelAllScheduledNotifications();
    EXPECT_TRUE(notifications->ScheduledNotifications().empty());
    EXPECT_EQ(Ids(notifications->DisplayedNotifications()), (std::vector<int>{shown}));
    notifications->CancelAllDisplayedNotifications();
    EXPECT_TRUE(notifications->DisplayedNotifications().empty());
}

TEST_F(LocalNotificationsTest, SendingUnderATakenIdReplacesAndUnknownChannelsAreRefused)
{
    auto notifications = Open();
    notifications->RegisterNotificationChannel(Channel("Vorek"));
    const int id = notifications->SendNotification(At(10, "first"), "Vorek");
    // Reuses the id returned by the first send, so the list still has one entry, now with the
    // second title.
    notifications->SendNotificationWithExplicitID(At(20, "second"), "Vorek", id);
    const auto scheduled = notifications->ScheduledNotifications();
    ASSERT_EQ(scheduled.size(), 1u);
    EXPECT_EQ(scheduled[0].Record.Title, "second");
    EXPECT_THROW(notifications->SendNotification(At(10, "lost"), "Nowhere"), std::invalid_argument);
    EXPECT_THROW(notifications->SendNotificationWithExplicitID(At(10, "lost"), "Nowhere", 5), std::invalid_argument);
    // The refused sends threw without leaving an entry behind, so the count is the same as before
    // them.
    EXPECT_EQ(notifications->ScheduledNotifications().size(), 1u);
}

TEST_F(LocalNotificationsTest, TheNotificationThatOpenedTheApp)
{
    auto notifications = Open();
    notifications->RegisterNotificationChannel(Channel("Diary"));
    Notification keeps = At(10, "keeps");
    Notification cancels = At(20, "cancels");
    cancels.ShouldAutoCancel = true;
    const int kept = notifications->SendNotification(keeps, "Diary");
    const int cancelled = notifications->SendNotification(cancels, "Diary");
    EXPECT_FALSE(notifications->GetLastNotificationIntent());

    // Not shown yet: it cannot have opened the app.
    EXPECT_FALSE(notifications->OpenFromNotification(kept));
    EXPECT_FALSE(notifications->OpenFromNotification(999));
    EXPECT_FALSE(notifications->GetLastNotificationIntent());

    // Both are now due, at 10 and 20 seconds, and OpenFromNotification accepts them without an
    // Update in between.
    now_ = start_.AddSeconds(30);
    ASSERT_TRUE(notifications->OpenFromNotification(kept));
    EXPECT_EQ(notifications->GetLastNotificationIntent(), (NotificationIntentData{kept, "Diary", keeps}));
    EXPECT_EQ(Ids(notifications->DisplayedNotifications()), (std::vector<int>{kept, cancelled}));

    // This one has ShouldAutoCancel set, so opening from it takes it off the displayed list, yet
    // it remains available as the last intent until that is cleared.
    ASSERT_TRUE(notifications->OpenFromNotification(cancelled));
    EXPECT_EQ(notifications->GetLastNotificationIntent()->Id, cancelled);
    EXPECT_EQ(Ids(notifications->DisplayedNotifications()), (std::vector<int>{kept}));

    notifications->ClearLaunchNotification();
    EXPECT_FALSE(notifications->GetLastNotificationIntent());
}

} // namespace
} // namespace Vorek::Testing
