// The debug console as a developer meets it: the vorek executable itself, started with
// --console, its standard input a script, its output read back.

#include "support/LoopbackServer.h"
#include "support/SourcePaths.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

const std::string kToken = "1234567890:ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefg_-";
const std::string kFeedbackChat = "-1000000000001";
const std::string kBugChat = "-1000000000002";

struct Outcome {
    int exitCode = -1;
    std::string out;
    std::string err;
};

std::string ReadAll(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class ConsoleProcessTest : public ::testing::Test {
protected:
    ConsoleProcessTest() : folder(Vorek::Testing::FreshTempFolder("vorek-console-process")) {}
    ~ConsoleProcessTest() override { fs::remove_all(folder); }

    // Runs the executable on the data folder with `input` as its standard input; the
    // bot settings point at the loopback server. No shell: the arguments go as they are.
    Outcome Vorek(const std::vector<std::string>& arguments, const std::string& input)
    {
        const fs::path in = folder / "stdin.txt";
        const fs::path out = folder / "stdout.txt";
        const fs::path err = folder / "stderr.txt";
        std::ofstream(in, std::ios::binary) << input;

        std::vector<std::string> argv{VorekTest::VorekExecutable(), "--data", (folder / "data").string(), "--seed", "7"};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        std::vector<char*> args;
        for (auto& argument : argv) args.push_back(argument.data());
        args.push_back(nullptr);

        std::vector<std::string> environment;
        for (char** variable = environ; *variable != nullptr; ++variable)
            if (std::string_view(*variable).rfind("VOREK_", 0) != 0) environment.emplace_back(*variable);
        environment.push_back("VOREK_BOT_API_HOST=" + server.host());
        environment.push_back("VOREK_BOT_TOKEN=" + kToken);
        environment.push_back("VOREK_BOT_FEEDBACK_CHAT=" + kFeedbackChat);
        environment.push_back("VOREK_BOT_BUG_REPORT_CHAT=" + kBugChat);
        std::vector<char*> env;
        for (auto& variable : environment) env.push_back(variable.data());
        env.push_back(nullptr);

        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 0, in.c_str(), O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        pid_t child = 0;
        const int spawned = posix_spawn(&child, args[0], &files, nullptr, args.data(), env.data());
        posix_spawn_file_actions_destroy(&files);
        Outcome run;
        if (spawned != 0) {
            ADD_FAILURE() << "cannot start " << args[0];
            return run;
        }
        int status = 0;
        waitpid(child, &status, 0);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.out = ReadAll(out);
        run.err = ReadAll(err);
        return run;
    }

    static void ExpectNoSecret(const Outcome& run)
    {
        for (const std::string* secret : {&kToken, &kFeedbackChat, &kBugChat}) {
            EXPECT_EQ(run.out.find(*secret), std::string::npos);
            EXPECT_EQ(run.err.find(*secret), std::string::npos);
        }
    }

    fs::path folder;
    VorekTest::LoopbackServer server;
};

TEST_F(ConsoleProcessTest, AScriptOnStandardInputDrivesTheRunningGame)
{
    const Outcome run = Vorek({"--console", "--frames", "240"},
                          "help\n"
                          "save test\n"
                          "load test\n"
                          "saves\n"
                          "debug Blackout\n"
                          "\x1b[2Jwipe\n"
                          "report ann@example.org it froze\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;

    // help listed the commands, among them the runtime tools'.
    EXPECT_NE(run.out.find("[info] save NAME: saves the state under a name\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("[info] debug OPERATION [ARGS]: runs an operation of the runtime tools"), std::string::npos);
    // The save was written and listed, and armed for the next start.
    EXPECT_TRUE(fs::exists(folder / "data" / "saves" / "test.dat"));
    EXPECT_NE(run.out.find("[info] All saves: \n[info] test\\x0A\n"), std::string::npos) << run.out;
    // End of input ended the reading, not the game: it ran its frames.
    EXPECT_NE(run.out.find("vorek: quit after 240 frames\n"), std::string::npos) << run.out;
    // The unknown command is refused, its control characters escaped on the terminal.
    EXPECT_NE(run.err.find("[error] Unknown console command: "), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find('\x1b'), std::string::npos);
    EXPECT_EQ(run.out.find('\x1b'), std::string::npos);

    // The report reached the bot as two uploads to the bug-report chat.
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    std::string page;
    for (const auto& request : requests) {
        EXPECT_EQ(request.path, "/bot" + kToken + "/sendDocument");
        ASSERT_EQ(request.parts.size(), 3u);
        EXPECT_EQ(request.parts[0].content, kBugChat);
        if (request.parts[2].fileName == "errors.html") page = request.parts[2].content;
    }
    EXPECT_NE(page.find("Unknown console command: "), std::string::npos) << page;
    EXPECT_NE(page.find("ann@example.org\nit froze</title>"), std::string::npos) << page;
    ExpectNoSecret(run);

    // The next start loads the armed save (its name is logged) and forgets it.
    const Outcome next = Vorek({"--console", "--frames", "120"}, "");
    ASSERT_EQ(next.exitCode, 0) << next.err;
    EXPECT_NE(next.out.find("[info] test\n"), std::string::npos) << next.out;
    const Outcome third = Vorek({"--console", "--frames", "120"}, "");
    EXPECT_EQ(third.out.find("[info] test\n"), std::string::npos) << third.out;
}

TEST_F(ConsoleProcessTest, WithoutTheConsoleOptionStandardInputIsNotRead)
{
    const Outcome run = Vorek({"--frames", "30"}, "save test\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_FALSE(fs::exists(folder / "data" / "saves" / "test.dat"));
    EXPECT_EQ(server.requestCount(), 0u);
}

} // namespace
