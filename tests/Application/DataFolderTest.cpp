// Whatever lies in the data folder, the game starts and no save is lost: each file
// the game reads or writes there, broken in the ways found to stop or hang a start,
// is logged (where the game reads it), kept, and the defaults hold.

#include "GameApplication.h"

#include "EcsController.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Engine/Engine.h"
#include "Platform/RemoteConfig/Headless.h"
#include "support/SampleGame.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <sys/stat.h>

namespace Vorek::Testing {
namespace {

namespace fs = std::filesystem;
using Platform::RemoteConfig::HeadlessRemoteConfig;
using Platform::RemoteConfig::IRemoteConfig;
constexpr float kFrame = 1.0f / 60.0f;

bool Logged(GameApplication& app, std::string_view part)
{
    const auto& records = app.engine().log().records();
    return std::any_of(records.begin(), records.end(),
                       [&](const auto& record) { return record.text.find(part) != std::string::npos; });
}

// Runs the game until its scene has started and a few seconds more, which take the
// remote configuration's fetch to its end.
void RunStarted(GameApplication& app)
{
    for (int frame = 0; frame < 400; ++frame) app.Frame(kFrame);
    ASSERT_NE(app.controller(), nullptr);
    ASSERT_NE(app.controller()->systems(), nullptr);
}

std::string ReadText(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Deep(std::size_t levels) { return std::string(levels, '[') + std::string(levels, ']'); }

struct Breakage {
    std::string name;
    std::string text; // empty: a FIFO
};

std::vector<Breakage> BreakagesOf(const std::string& file)
{
    const bool preferences = file == "preferences.json";
    std::vector<Breakage> breakages = {
        {"truncated", preferences ? R"({"ClearDataOnNextInit": {"kind": "int", "val)" : R"({"notifications": [{"id": 1, "ti)"},
        {"binary", std::string("\x00\xff\xfe\x1b[2J\x9b", 8)},
        {"out of range", preferences ? R"({"K": {"kind": "float", "value": 1e999999}})" : R"({"AdsControl": 1e999999, "nextId": 1e999999})"},
        {"wrong types", preferences ? R"({"ClearDataOnNextInit": {"kind": "int", "value": "1"}})"
                                    : R"({"notifications": {"id": 1}, "activeBannerData": 5, "bannerTimings": [], "restartAvailableData": {"a": 1}})"},
        {"not an object", "[1, \"two\", null]"},
        {"deep", "{\"AdsControl\": " + Deep(65000) + "}"},
        {"duplicate key", R"({"ClearDataOnNextInit": {"kind": "int", "value": 0}, "ClearDataOnNextInit": {"kind": "int", "value": 1}})"},
        {"fifo", ""},
    };
    return breakages;
}

class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override { IRemoteConfig::Install(std::make_shared<HeadlessRemoteConfig>(HeadlessRemoteConfig::Stepping::AtNextDrain)); }
    void TearDown() override
    {
        IRemoteConfig::Install(std::make_shared<HeadlessRemoteConfig>(HeadlessRemoteConfig::Stepping::AtNextDrain));
        fs::remove_all(folder);
    }
    fs::path folder = FreshTempFolder("vorek-data-folder");
};

TEST_F(DataFolderTest, EveryBrokenFileOfTheDataFolderLetsTheGameStartAndLosesNoSave)
{
    {
        GameApplication first(SampleGameOptions(folder));
        RunStarted(first);
        first.Quit();
    }
    const fs::path save = folder / "saves" / "MainState.dat";
    ASSERT_TRUE(fs::exists(save));

    for (const std::string file : {"remote-config.json", "notifications.json", "preferences.json", "analytics.jsonl"}) {
        for (const Breakage& breakage : BreakagesOf(file)) {
            SCOPED_TRACE(file + ", " + breakage.name);
            const fs::path path = folder / file;
            const fs::path aside = path.string() + ".corrupt";
            fs::remove(path);
            fs::remove(aside);
            if (breakage.text.empty()) ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
            else std::ofstream(path, std::ios::binary) << breakage.text;
            {
                GameApplication app(SampleGameOptions(folder));
                RunStarted(app);
                if (HasFatalFailure()) return;
                EXPECT_FALSE(Logged(app, "New settings entity")) << "the save was not loaded";
                // The files the game reads name themselves when they are refused; the
                // analytics file is only written to.
                if (file != "analytics.jsonl" && breakage.name != "wrong types") {
                    EXPECT_TRUE(Logged(app, path.string())) << "no log line names the file";
                }
                app.Quit();
            }
            EXPECT_TRUE(fs::exists(save));
            if (breakage.text.empty()) {
                EXPECT_EQ(fs::status(path).type(), fs::file_type::fifo);
            } else if (file != "preferences.json" || breakage.name != "wrong types") {
                // Kept where it was or aside, and with what it held. (A preference of a
                // kind the preferences do not read is left out when they are next written.)
                const std::string kept = fs::exists(aside) ? ReadText(aside) : ReadText(path);
                EXPECT_EQ(kept.substr(0, breakage.text.size()), breakage.text);
            }
            fs::remove(path);
            fs::remove(aside);
        }
    }
}

TEST_F(DataFolderTest, ABrokenPreferencesFileIsReportedOnTheTerminal)
{
    std::ofstream(folder / "preferences.json", std::ios::binary) << "[1, 2]";
    GameOptions options = SampleGameOptions(folder);
    options.logToTerminal = true;
    ::testing::internal::CaptureStderr();
    {
        GameApplication app(std::move(options));
    }
    const std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(printed.find("[error] The preferences file '" + (folder / "preferences.json").string() + "' is broken"),
              std::string::npos)
        << printed;
}

} // namespace
} // namespace Vorek::Testing
