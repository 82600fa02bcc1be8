// The running game around what goes wrong: an entry of a list that throws, a quit
// whose pause pass throws, a data folder that cannot be written, and a gap between
// frames of minutes (the process was stopped from outside).

#include "EcsController.h"
#include "GameApplication.h"

#include "Contexts/Contexts.h"
#include "Game/GameEntity.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Ecs/Systems.h"
#include "support/SampleGame.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Vorek::Testing {
namespace {

namespace fs = std::filesystem;
constexpr float kFrame = 1.0f / 60.0f;

bool Logged(GameApplication& app, std::string_view text)
{
    const auto& records = app.engine().log().records();
    return std::any_of(records.begin(), records.end(), [&](const auto& record) { return record.text == text; });
}

// Looks for a part of the text, unlike Logged, and takes error records alone, so the same words
// logged at a lower level do not count.
bool LoggedError(GameApplication& app, std::string_view part)
{
    const auto& records = app.engine().log().records();
    return std::any_of(records.begin(), records.end(), [&](const auto& record) {
        return record.level == Platform::Engine::LogLevel::Error && record.text.find(part) != std::string::npos;
    });
}

void RunUntilGameStarted(GameApplication& app)
{
    for (int frame = 0; frame < 200 && (app.controller() == nullptr || app.controller()->systems() == nullptr); ++frame)
        app.Frame(kFrame);
    ASSERT_NE(app.controller(), nullptr);
    ASSERT_NE(app.controller()->systems(), nullptr);
}

// An entry that throws on its first `failures` runs.
struct FailingEntry final : Platform::Ecs::IExecuteSystem {
    // The counter belongs to the test and is held by reference, since the entry itself goes to the
    // list and the test reads the number of runs afterwards.
    FailingEntry(int& runs, int failures) : runs(runs), failures(failures) {}
    void Execute() override
    {
        // Counts the run before it may throw, so a failing run is counted too. With failures at 1
        // the first run compares 0 < 1 and throws, the second compares 1 < 1 and returns, and runs
        // ends at 2.
        if (runs++ < failures) throw std::runtime_error("the entry failed");
    }
    int& runs;
    int failures;
};

// Notes the pauses and resumes it is told of.
class PauseWitness final : public Platform::Engine::Behaviour {
public:
    // Keeps the order as well as the number of calls: a pause followed by a resume reads {true,
    // false}.
    void OnApplicationPause(bool paused) override { seen.push_back(paused); }
    std::vector<bool> seen;
};

class LifecycleTest : public ::testing::Test {
protected:
    ~LifecycleTest() override { fs::remove_all(folder); }
    fs::path folder = FreshTempFolder("vorek-lifecycle");
};

TEST_F(LifecycleTest, AnEntryThatThrowsEndsItsFrameAndTheNextFrameRunsTheWholeList)
{
    GameApplication app(SampleGameOptions(folder));
    RunUntilGameStarted(app);
    int runs = 0;
    app.controller()->systems()->Add<FailingEntry>(runs, 1);

    EXPECT_NO_THROW(app.Frame(kFrame));
    // The text names the part, its object and the phase it failed in, followed by the exception's
    // own message.
    EXPECT_TRUE(LoggedError(app, "EcsController on \"EcsController\" failed in Update: the entry failed"));

    // The next frame runs every entry and the cleanup after them.
    GameEntity& touched = app.contexts().game->CreateEntity();
    touched.isTouched(true);
    app.Frame(kFrame);
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(touched.isTouched());
}

TEST_F(LifecycleTest, AQuitWhosePausePassThrowsEndsCleanlyAndTheNextStartLoadsTheSave)
{
    {
        GameApplication first(SampleGameOptions(folder));
        RunUntilGameStarted(first);
        int runs = 0;
        // A limit far above the runs expected makes the entry fail however often it is called, so
        // the count of 1 after the quit shows that the failed pass is not tried again.
        first.controller()->applicationPauseSystems()->Add<FailingEntry>(runs, 1000);
        EXPECT_NO_THROW(first.Quit());
        EXPECT_EQ(runs, 1);
        EXPECT_TRUE(LoggedError(first, "EcsController on \"EcsController\" failed in OnApplicationQuit: the entry failed"));
    }
    ASSERT_TRUE(fs::exists(folder / "saves" / "MainState.dat"));

    GameApplication second(SampleGameOptions(folder));
    RunUntilGameStarted(second);
    EXPECT_FALSE(Logged(second, "New settings entity"));
    EXPECT_TRUE(second.contexts().game->hasSettingsMenu());
}

// A file where the data folder should be: nothing can be written, which is logged,
// and the game still quits and goes cleanly, its notifications before its engine.
TEST_F(LifecycleTest, AFileAsTheDataFolderIsLoggedAndTheGameGoesBeforeItsEngine)
{
    const fs::path data = folder / "data";
    // The stream is a temporary and closes at the end of this statement, so the text is in the
    // file before the game starts.
    std::ofstream(data) << "not a folder";
    // Watches the service without keeping it alive, so once the scope has destroyed the game,
    // expiry shows that no owner is left.
    std::weak_ptr<void> notifications;
    {
        GameApplication app(SampleGameOptions(data));
        RunUntilGameStarted(app);
        notifications = app.contexts().services->notificationsService().Value;
        ASSERT_FALSE(notifications.expired());
        app.Quit();
        EXPECT_TRUE(LoggedError(app, "the scheduled notifications were not written"));
    }
    EXPECT_TRUE(notifications.expired());
    std::ifstream in(data);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), "not a folder");
}

TEST_F(LifecycleTest, AFrameOfMinutesIsAPauseAndAResumeAndNoTimeOfPlay)
{
    struct Case {
        const char* name;
        float delta;
        std::vector<bool> pauses;
        float frameTime;
    };
    // The 2 seconds of the slow frame count in full and pause nothing; the 600 seconds become a
    // pause and a resume and add 0 to the time. The border lies somewhere between and is not fixed
    // here.
    const Case cases[] = {
        {"a slow frame", 2.0f, {}, 2.0f},
        {"ten minutes stopped", 600.0f, {true, false}, 0.0f},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // A folder for each case, so the second game does not load what the first left.
        GameApplication app(SampleGameOptions(folder / test.name));
        RunUntilGameStarted(app);
        auto& witness = app.scenes().activeScene()->CreateObject("Witness").AddPart<PauseWitness>();
        const double before = app.engine().time().timeSinceStart();

        app.Frame(test.delta);
        EXPECT_EQ(witness.seen, test.pauses);
        EXPECT_EQ(app.engine().time().unscaledDeltaTime(), test.frameTime);
        EXPECT_EQ(app.engine().time().timeSinceStart() - before, static_cast<double>(test.frameTime));
    }
}

} // namespace
} // namespace Vorek::Testing
