/*
 * Runs a whole game in the test process and plays console scripts into it, then reads the effects
 * from the log, the preferences, the save folder and the uploads a loopback server received.
 * Start() brings a game up to the point where its console is ready, and Play() feeds it lines and
 * then leaves time for the uploads. Games started in one test share its temporary folder, which is
 * how saves and armed requests pass from one start to the next. The first test covers the error
 * table by itself, without a game.
 */
#include "CommandLine/ConsoleInput.h"
#include "Contexts/Contexts.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Clipboard.h"
#include "Services/Settings.h"
#include "Systems/ClearDataOnInitSystem.h"
#include "Systems/LoadMainStateSystem.h"
#include "Test/DebugConsole/DebugError.h"
#include "support/LoopbackServer.h"
#include "support/SampleGame.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <thread>

namespace {

using namespace Vorek;
using Platform::Engine::Engine;
using Platform::Engine::LogLevel;
namespace fs = std::filesystem;
constexpr float kFrame = 1.0f / 60.0f;

// A record is dropped when both its message and its script state have been seen before, and it
// uses up no number. Of the four calls the second is dropped, so the page reads 0: boom, 1: other,
// 2: boom, and the next index is 3.
TEST(DebugErrorTableTest, OneRecordPerMessageAndScriptStateInOrder)
{
    ::Test::DebugConsole::DebugErrorTable table;
    table.Record("boom", "", "State:\nA; 1\n");
    table.Record("boom", "", "State:\nA; 1\n");
    table.Record("other", "", "State:\nA; 1\n");
    table.Record("boom", "", "State:\nA; 2\n");
    EXPECT_EQ(table.size(), 3u);
    EXPECT_EQ(table.errorIndex(), 3);
    const std::string page = table.Document("t");
    EXPECT_LT(page.find("0: boom"), page.find("1: other"));
    EXPECT_LT(page.find("1: other"), page.find("2: boom"));
    table.Clear();
    EXPECT_EQ(table.Document("t"), "<!DOCTYPE html><html><title>t</title><head></head><body></body></html>");
}

// The bot's settings in the environment for one game, pointing at a loopback server.
class BotEnvironment {
public:
    // The variables belong to the whole process, so the destructor removes them to keep them from
    // later tests. An instance declared before the game also outlives it.
    explicit BotEnvironment(const std::string& host)
    {
        Set("VOREK_BOT_API_HOST", host);
        Set("VOREK_BOT_TOKEN", "1234567890:ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefg_-");
        Set("VOREK_BOT_FEEDBACK_CHAT", "-1000000000001");
        Set("VOREK_BOT_BUG_REPORT_CHAT", "-1000000000002");
    }
    ~BotEnvironment()
    {
        for (const char* name :
             {"VOREK_BOT_API_HOST", "VOREK_BOT_TOKEN", "VOREK_BOT_FEEDBACK_CHAT", "VOREK_BOT_BUG_REPORT_CHAT"})
            ::unsetenv(name);
    }

private:
    static void Set(const char* name, const std::string& value) { ::setenv(name, value.c_str(), 1); }
};

class DebugConsoleTest : public ::testing::Test {
protected:
    DebugConsoleTest() : folder(Vorek::Testing::FreshTempFolder("vorek-console")) {}
    ~DebugConsoleTest() override { fs::remove_all(folder); }

    // Gives the game up to 600 frames, ten seconds of game time, to get its console ready; the
    // first frame passes no time. The check is an EXPECT because a fatal ASSERT cannot be used in
    // a function that returns a value.
    std::unique_ptr<GameApplication> Start()
    {
        GameOptions options = Vorek::Testing::SampleGameOptions(folder);
        options.console = true;
        auto game = std::make_unique<GameApplication>(std::move(options));
        for (int frame = 0; frame < 600 && !game->consoleReady(); ++frame) game->Frame(frame == 0 ? 0.0f : kFrame);
        EXPECT_TRUE(game->consoleReady());
        return game;
    }

    // Feeds the script as standard input, a line a frame as the executable does, then
    // runs frames until the bot's uploads are answered.
    void Play(GameApplication& game, const std::string& script)
    {
        std::istringstream in(script);
        CommandLine::ConsoleInput console(in);
        // A real-time limit, so input that never reports its end cannot hang the test. A pass in
        // which TakeLines() returns nothing runs no frame and simply asks again.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!console.ended() && std::chrono::steady_clock::now() < giveUp) {
            for (const std::string& line : console.TakeLines()) {
                game.RunConsoleCommand(line);
                game.Frame(kFrame);
            }
        }
        // The uploads take real time, not game time, so each frame also sleeps: 120 times 2 ms
        // gives the server at least 240 ms.
        for (int frame = 0; frame < 120; ++frame) {
            game.Frame(kFrame);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    static bool Logged(std::string_view text, LogLevel level = LogLevel::Info)
    {
        return Engine::Current().log().Contains(text, level);
    }
    // Finds a fragment inside a record of exactly this level, for lines whose full text the test
    // does not spell out.
    static bool LoggedPart(std::string_view part, LogLevel level)
    {
        for (const auto& record : Engine::Current().log().records())
            if (record.level == level && record.text.find(part) != std::string::npos) return true;
        return false;
    }

    fs::path folder;
    VorekTest::LoopbackServer server;
};

TEST_F(DebugConsoleTest, AScriptedSessionRunsEachCommand)
{
    // Declared before the game, so the settings are in place when it starts and are removed only
    // after it has been destroyed.
    BotEnvironment bot(server.host());
    auto game = Start();
    Play(*game, "help\n"
                "speed 10\n"
                "mood 3 5\n"
                "mood 7 oops\n"
                "language 2\n"
                "state\n"
                "bogus thing\n"
                "save test\n"
                "save ../escape\n"
                "report ann@example.org the door sticks\n");

    EXPECT_TRUE(Logged("speed 1|3|10: sets the time scale"));
    EXPECT_TRUE(Logged("save NAME: saves the state under a name"));
    EXPECT_FLOAT_EQ(Engine::Current().time().timeScale(), 10.0f);

    GameEntity* vorek = Contexts::sharedInstance().game->vorekStateEntity();
    ASSERT_NE(vorek, nullptr);
    // The bad pair changed neither number.
    EXPECT_FLOAT_EQ(vorek->love().Value, 3.0f);
    EXPECT_FLOAT_EQ(vorek->shark().Value, 5.0f);
    EXPECT_TRUE(Logged("Not a number in shark: \"oops\"", LogLevel::Error));

    EXPECT_EQ(Settings::Language(), Language::English);
    // rfind() with position 0 can match only at the very start, so this tests that the clipboard
    // text begins with "State:".
    EXPECT_EQ(Platform::Engine::Clipboard::Text().rfind("State:", 0), 0u);
    EXPECT_TRUE(Logged("Оно в буфере обмена!"));
    EXPECT_TRUE(Logged("Unknown console command: bogus (help lists them)", LogLevel::Error));
    EXPECT_TRUE(fs::exists(folder / "saves" / "test.dat"));
    // From the saves folder "../escape" would lead to this path, so its absence shows that the
    // name was not followed out of the folder.
    EXPECT_FALSE(fs::exists(folder / "escape.dat"));

    // The report went up as two documents; the page lists the errors met so far.
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    std::string page;
    bool state = false;
    for (const auto& request : requests) {
        // The test reads parts by index, so a request with fewer than three must stop it here. The
        // two documents are told apart by file name, which leaves their order open.
        ASSERT_EQ(request.parts.size(), 3u);
        if (request.parts[2].fileName == "errors.html") page = request.parts[2].content;
        if (request.parts[2].fileName == "MainState.dat") {
            state = !request.parts[2].content.empty();
            EXPECT_EQ(request.parts[1].content.find("ann@example.org"), 33u) << request.parts[1].content;
        }
    }
    EXPECT_TRUE(state);
    EXPECT_NE(page.find("Unknown console command: bogus"), std::string::npos) << page;
    EXPECT_NE(page.find("ann@example.org\nthe door sticks</title>"), std::string::npos) << page;
    EXPECT_TRUE(LoggedPart("Success!", LogLevel::Info));
}

TEST_F(DebugConsoleTest, ANamedSaveIsLoadedAtTheNextStartAndRestartWipesTheSaves)
{
    {
        auto game = Start();
        Play(*game, "save test\nload missing\nload test\nsaves\n");
        // The load command only stores the name in the preferences; the save itself is read at the
        // next start.
        EXPECT_EQ(Engine::Current().preferences().GetString(Systems::LoadMainStateSystem::LoadDebugSaveKey), "test");
        EXPECT_TRUE(Logged("All saves: "));
        EXPECT_TRUE(LoggedPart("test\n", LogLevel::Info));
        game->Quit();
    }
    {
        auto game = Start();
        // The start-up read the armed save once and forgot it.
        EXPECT_TRUE(Logged("test"));
        EXPECT_FALSE(Engine::Current().preferences().HasKey(Systems::LoadMainStateSystem::LoadDebugSaveKey));
        // The counter is static and may already hold requests from earlier tests, so only its
        // growth by one is checked.
        const int quits = Platform::Engine::Application::quitRequests();
        Play(*game, "restart\n");
        EXPECT_EQ(Platform::Engine::Application::quitRequests(), quits + 1);
        game->Quit();
    }
    // The restart command deletes nothing itself: the file is still there after the quit, and the
    // next start wipes it.
    ASSERT_TRUE(fs::exists(folder / "saves" / "test.dat"));
    {
        auto game = Start();
        EXPECT_FALSE(fs::exists(folder / "saves" / "test.dat"));
        // The request is forgotten once carried out; otherwise every later start would wipe the
        // saves again.
        EXPECT_FALSE(Engine::Current().preferences().HasKey(Systems::ClearDataOnInitSystem::ClearDataOnNextInitKey));
    }
}

} // namespace
