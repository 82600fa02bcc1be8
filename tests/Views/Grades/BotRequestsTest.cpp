/*
 * Tests the requests that carry feedback messages and documents to a chat bot, over HTTP against a
 * loopback server. Settings are read by name through a lookup callback, so the tests feed them
 * from a map. The request object hands its work over as routines, so a test sends first, runs
 * frames until the routines end, and then looks at the server's record, the kept-feedback file and
 * the log. The token and the chat ids must not appear in that log.
 */
#include "Views/Grades/BotRequests.h"

#include "Platform/Engine/Engine.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <map>
#include <thread>

namespace {

using namespace Vorek::Views::Grades;
using namespace std::chrono_literals;
namespace Engine = Vorek::Platform::Engine;

// Ten digits, a colon and 35 characters, a form the settings accept. The settings test below
// breaks it in three ways.
const std::string kToken = "1234567890:ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefg_-";
// The two chats differ so that a test can tell where a request went: feedback goes to one,
// documents to the other.
const std::string kFeedbackChat = "-1000000000001";
const std::string kBugChat = "-1000000000002";

// Builds complete settings and lays the changes over them, so a test names just what it wants
// different. A name missing from the map reads as not set, which is the case for the time-out
// unless a test adds it.
BotSettings SettingsFor(const std::string& host, std::map<std::string, std::string> changes = {})
{
    std::map<std::string, std::string> values{{"VOREK_BOT_API_HOST", host},
                                              {"VOREK_BOT_TOKEN", kToken},
                                              {"VOREK_BOT_FEEDBACK_CHAT", kFeedbackChat},
                                              {"VOREK_BOT_BUG_REPORT_CHAT", kBugChat},
                                              {"VOREK_STORE_URL_ANDROID", "https://store.example/android"},
                                              {"VOREK_STORE_URL_OTHER", "https://store.example/other"}};
    for (auto& [name, value] : changes) values[name] = value;
    return BotSettings::Read([&](const char* name) -> std::optional<std::string> {
        auto found = values.find(name);
        if (found == values.end()) return std::nullopt;
        return found->second;
    });
}

// An engine, a routine runner stepped as frames, and a loopback bot server.
class BotRequestsTest : public ::testing::Test {
protected:
    BotRequestsTest()
        : folder(Vorek::Testing::FreshTempFolder("vorek-bot")),
          engine(Engine::EngineSettings{folder})
    {
    }
    ~BotRequestsTest() override { std::filesystem::remove_all(folder); }

    // The bot keeps its files in the fixture's folder and hands its routines to the runner, which
    // RunFrames steps. The callback captures the fixture; that holds because each bot is a local
    // of a test body and is gone before the fixture is.
    std::unique_ptr<BotRequests> Make(BotSettings settings)
    {
        return std::make_unique<BotRequests>(std::move(settings), folder,
                                             [this](Engine::Routine routine) { runner.Start(std::move(routine)); });
    }

    // Frames until every routine ended (bounded, so a broken layer fails, not hangs).
    void RunFrames()
    {
        // The limit is in real time because the engine clock is driven by hand: each pass adds
        // 1/60 second to it and asks for a sleep of one millisecond.
        const auto giveUp = std::chrono::steady_clock::now() + 10s;
        while (runner.running() > 0 && std::chrono::steady_clock::now() < giveUp) {
            engine.time().Advance(1.0f / 60.0f);
            runner.Step(1.0f / 60.0f);
            std::this_thread::sleep_for(1ms);
        }
        // An ASSERT returns from this helper alone; the test that called it goes on with its own
        // checks.
        ASSERT_EQ(runner.running(), 0u);
    }

    std::vector<std::string> LogLines()
    {
        std::vector<std::string> lines;
        for (const auto& record : engine.log().records()) lines.push_back(record.text);
        return lines;
    }

    // Searches whole records, so a url or a server's error text copied into the log is caught as
    // well.
    void ExpectNoSecretLogged()
    {
        for (const auto& line : LogLines()) {
            for (const std::string* secret : {&kToken, &kFeedbackChat, &kBugChat})
                EXPECT_EQ(line.find(*secret), std::string::npos) << line;
        }
    }

    // Declared before the engine because the engine's settings are built from it, and members are
    // initialised in order of declaration.
    std::filesystem::path folder;
    Engine::Engine engine;
    Engine::RoutineRunner runner;
    VorekTest::LoopbackServer server;
};

TEST(BotSettingsTest, EachSettingIsCheckedAgainstItsForm)
{
    // A case replaces one setting and tells whether the bot should still be on. A bad host, token
    // or chat turns it off; a bad store url or time-out is reported but leaves it on.
    struct Case {
        const char* name;
        const char* value;
        bool botEnabled;
    };
    // The bad values each break a form in their own way. The first bad token, for example, has 9
    // digits and 36 characters, so its total length is still 46 and a check of the length alone
    // would let it through.
    for (const Case& c : {
             Case{"VOREK_BOT_API_HOST", "api.example.org", true},
             Case{"VOREK_BOT_API_HOST", "127.0.0.1:8080", true},
             Case{"VOREK_BOT_API_HOST", "api.example.org/evil", false},
             Case{"VOREK_BOT_API_HOST", "user@host", false},
             Case{"VOREK_BOT_API_HOST", "host:99999", false},
             Case{"VOREK_BOT_TOKEN", "123456789:ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefgh_-", false},
             Case{"VOREK_BOT_TOKEN", "1234567890:ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefg_", false},
             Case{"VOREK_BOT_TOKEN", "1234567890:ABCDEFGHIJKLMNOPQRSTUVWXYZabcdef/_-", false},
             Case{"VOREK_BOT_FEEDBACK_CHAT", "1000000000001", false},
             Case{"VOREK_BOT_FEEDBACK_CHAT", "-100000000001", false},
             Case{"VOREK_BOT_BUG_REPORT_CHAT", "-10000000000a1", false},
             Case{"VOREK_BOT_BUG_REPORT_CHAT", "", false},
             Case{"VOREK_STORE_URL_ANDROID", "http://store.example", true},
             Case{"VOREK_BOT_TIMEOUT_SECONDS", "soon", true},
         }) {
        const auto settings = SettingsFor("api.example.org", {{c.name, c.value}});
        EXPECT_EQ(settings.botEnabled(), c.botEnabled) << c.name << "=" << c.value;
        // The two good values are the host cases at the top of the table; the others must each
        // give exactly one problem.
        const bool good = std::string(c.value) == "api.example.org" || std::string(c.value) == "127.0.0.1:8080";
        ASSERT_EQ(settings.problems.size(), good ? 0u : 1u) << c.name << "=" << c.value;
        if (!good) {
            // A problem names the setting but must not quote its value, which may be a secret.
            EXPECT_NE(settings.problems[0].find(c.name), std::string::npos);
            // The empty value is left out because searching for an empty string succeeds at
            // position 0.
            if (*c.value != '\0') {
                EXPECT_EQ(settings.problems[0].find(c.value), std::string::npos);
            }
        }
    }
    const auto none = BotSettings::Read([](const char*) { return std::optional<std::string>(); });
    EXPECT_FALSE(none.botEnabled());
    // The six problems match the six settings that SettingsFor fills in. An absent time-out is no
    // problem; it takes the default of 30 seconds.
    EXPECT_EQ(none.problems.size(), 6u);
    EXPECT_FLOAT_EQ(none.timeoutSeconds, 30.0f);
}

TEST_F(BotRequestsTest, BadSettingsAreLoggedByNameAndTurnRequestsOff)
{
    auto bot = Make(SettingsFor(server.host(), {{"VOREK_BOT_TOKEN", "secret-but-malformed"}}));
    bot->ReportSettings();
    EXPECT_FALSE(bot->enabled());
    EXPECT_TRUE(engine.log().Contains("Setting VOREK_BOT_TOKEN is malformed: bot requests are off",
                                      Engine::LogLevel::Info));
    // Starts as true, so that false below proves the callback ran and reported a failure.
    bool delivered = true;
    // Both sends happen while the bot is off. The caller of SendDocument still gets its answer,
    // and nothing may reach the server.
    bot->SendDocument("bytes", "errors.html", "caption", [&](bool ok) { delivered = ok; });
    bot->SendFeedbackMessage("hello");
    RunFrames();
    EXPECT_FALSE(delivered);
    EXPECT_EQ(server.requestCount(), 0u);
    // A malformed token can be a real one with a typing error, so it is kept out of the log too.
    for (const auto& line : LogLines()) EXPECT_EQ(line.find("secret-but-malformed"), std::string::npos) << line;
}

TEST_F(BotRequestsTest, FeedbackTextArrivesExactlyAsTyped)
{
    auto bot = Make(SettingsFor(server.host()));
    ASSERT_TRUE(bot->enabled());
    // These characters have meanings of their own in a url. Unescaped, the & would end the text,
    // the # would cut off the rest, and the + could be read as a space.
    bot->SendFeedbackMessage("a&b=c#d/e+f g");
    // The byte 0xFF cannot occur in UTF-8. It arrives as U+FFFD, the bytes EF BF BD, and the rest
    // of the text is kept.
    bot->SendFeedbackMessage(std::string("bad \xff byte"));
    RunFrames();

    // The two requests travel at once, so the server may see them in either order.
    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    // Puts the two requests into the order they were sent, so the checks below can use fixed
    // indexes.
    if (requests[0].target.find("text=bad") != std::string::npos) std::swap(requests[0], requests[1]);
    EXPECT_EQ(requests[0].method, "GET");
    // The raw target shows the escaping itself, with %20 for the space and %2B for the plus; the
    // decoded parameter after it shows that the typed text comes back.
    EXPECT_EQ(requests[0].target, "/bot" + kToken + "/sendMessage?chat_id=" + kFeedbackChat +
                                      "&text=a%26b%3Dc%23d%2Fe%2Bf%20g");
    EXPECT_EQ(requests[0].params.find("text")->second, "a&b=c#d/e+f g");
    EXPECT_EQ(requests[1].params.find("text")->second, "bad \xEF\xBF\xBD byte");
    EXPECT_NE(requests[1].target.find("text=bad%20%EF%BF%BD%20byte"), std::string::npos);
    // The file is for messages that failed, so a delivered one leaves none behind.
    EXPECT_FALSE(std::filesystem::exists(folder / BotRequests::kKeptFeedbackFile));
    ExpectNoSecretLogged();
}

TEST_F(BotRequestsTest, DocumentUploadSendsTheThreeFieldsAndLogsTheStatus)
{
    auto bot = Make(SettingsFor(server.host()));
    std::vector<bool> outcomes;
    // The explicit length of 6 keeps the leading zero byte, at which a plain C string would
    // already end.
    bot->SendDocument(std::string("\0state", 6), "MainState.dat", "1.0: id\nmail\nstate",
                      [&](bool ok) { outcomes.push_back(ok); });
    RunFrames();
    ASSERT_EQ(outcomes, std::vector<bool>{true});

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    // The fields travel as parts of the body, so nothing follows the question mark.
    EXPECT_EQ(requests[0].target, "/bot" + kToken + "/sendDocument?");
    ASSERT_EQ(requests[0].parts.size(), 3u);
    EXPECT_EQ(requests[0].parts[0].name, "chat_id");
    EXPECT_EQ(requests[0].parts[0].content, kBugChat);
    EXPECT_EQ(requests[0].parts[1].name, "caption");
    EXPECT_EQ(requests[0].parts[1].content, "1.0: id\nmail\nstate");
    EXPECT_EQ(requests[0].parts[2].name, "document");
    EXPECT_EQ(requests[0].parts[2].fileName, "MainState.dat");
    EXPECT_EQ(requests[0].parts[2].contentType, "application/octet-stream");
    EXPECT_EQ(requests[0].parts[2].content, std::string("\0state", 6));
    EXPECT_TRUE(engine.log().Contains("Success!\n200", Engine::LogLevel::Info));

    // The error body repeats the chat id, so the final log check fails if that body is ever copied
    // into the log.
    server.Answer(500, "{\"ok\":false,\"description\":\"chat " + kBugChat + " not found\"}");
    bot->SendDocument("x", "errors.html", "t", [&](bool ok) { outcomes.push_back(ok); });
    RunFrames();
    // Each upload calls back once, the failed one with false.
    EXPECT_EQ(outcomes, (std::vector<bool>{true, false}));
    EXPECT_TRUE(engine.log().Contains("sendDocument: HTTP/1.1 500", Engine::LogLevel::Info));
    ExpectNoSecretLogged();
}

TEST_F(BotRequestsTest, FailedFeedbackIsKeptRetriedOnceAtTheNextStartThenDropped)
{
    server.Answer(500, "{\"ok\":false}");
    {
        // Each block acts as one run of the game: a new bot over the same folder, so the kept file
        // is what passes a message from one to the next.
        auto bot = Make(SettingsFor(server.host()));
        bot->SendFeedbackMessage("first words");
        RunFrames();
    }
    EXPECT_TRUE(engine.log().Contains("sendMessage: HTTP Error: HTTP/1.1 500", Engine::LogLevel::Error));
    ASSERT_TRUE(std::filesystem::exists(folder / BotRequests::kKeptFeedbackFile));

    // The next start: the retry fails too (time-out this time), and the text is dropped.
    server.Answer(200, "{\"ok\":true}", 1500ms);
    {
        // The server holds its answer back for 1.5 seconds while the bot waits 0.2, so the request
        // fails although the answer would be 200.
        auto bot = Make(SettingsFor(server.host(), {{"VOREK_BOT_TIMEOUT_SECONDS", "0.2"}}));
        bot->RetryKeptFeedback();
        RunFrames();
    }
    EXPECT_FALSE(std::filesystem::exists(folder / BotRequests::kKeptFeedbackFile));
    EXPECT_TRUE(engine.log().Contains("sendMessage: a kept feedback message was dropped after its retry",
                                      Engine::LogLevel::Info));
    auto requests = server.requests();
    // The request that timed out had still reached the server, so the count is one first send and
    // one retry.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].params.find("text")->second, "first words");

    // A kept message that the retry delivers is gone as well.
    server.Answer(500, "{}");
    {
        auto bot = Make(SettingsFor(server.host()));
        bot->SendFeedbackMessage("second");
        RunFrames();
    }
    server.Answer(200, "{}");
    {
        auto bot = Make(SettingsFor(server.host()));
        bot->RetryKeptFeedback();
        RunFrames();
    }
    EXPECT_FALSE(std::filesystem::exists(folder / BotRequests::kKeptFeedbackFile));
    EXPECT_EQ(server.requests().back().params.find("text")->second, "second");
    ExpectNoSecretLogged();
}

TEST_F(BotRequestsTest, AConnectionFailureIsLoggedWithoutTheAddress)
{
    // Nothing is expected to listen on port 1, so the connection itself fails and there is no HTTP
    // status to report.
    auto bot = Make(SettingsFor("127.0.0.1:1"));
    bot->SendFeedbackMessage("private words");
    RunFrames();
    bool logged = false;
    for (const auto& line : LogLines()) {
        EXPECT_EQ(line.find("private"), std::string::npos) << line;
        // Searching backwards from position 0 can match just at the start of the line, which makes
        // this a prefix test.
        logged = logged || line.rfind("sendMessage: Error: ", 0) == 0;
    }
    EXPECT_TRUE(logged);
    ExpectNoSecretLogged();
}

} // namespace
