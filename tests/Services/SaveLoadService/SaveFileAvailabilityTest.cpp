// A save that cannot be read now is not a corrupt save, a save that cannot be
// written is said once and tried again less often, and what a killed write or a
// run of broken files leaves behind does not pile up.

#include "Services/SaveLoadService/SaveTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Vorek::Testing {
namespace {

namespace fs = std::filesystem;
namespace SaveFiles = Services::SaveLoadService::SaveFiles;
using Services::SaveLoadService::SaveLoadService;
using Services::SaveLoadService::SaveLoadServiceOptions;

// Every entry of the saves folder: a file with its bytes, a folder as "<folder>".
std::map<std::string, std::vector<std::uint8_t>> Listing(const fs::path& folder)
{
    std::map<std::string, std::vector<std::uint8_t>> entries;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_directory()) {
            entries[name + "/"] = {};
        } else {
            entries[name] = ReadBytes(entry.path());
        }
    }
    return entries;
}

std::size_t ErrorsContaining(const SaveWorld& world, std::string_view part)
{
    std::size_t count = 0;
    for (const std::string& text : world.Errors()) count += text.find(part) != std::string::npos ? 1 : 0;
    return count;
}

// Reads through the real file layer, except for the one file it is told to fail,
// which it fails as the system would (the reason is what the system would say).
class FailingReader {
public:
    std::optional<fs::path> failing;
    std::string reason;
    int failed = 0; // reads failed so far

    SaveFiles::FileReader Function()
    {
        return [this](const fs::path& file, std::vector<std::uint8_t>& bytes, std::string& error) {
            if (failing && file == *failing) {
                ++failed;
                bytes.clear();
                error = reason;
                return SaveFiles::ReadResult::Unavailable;
            }
            return SaveFiles::ReadWhole(file, bytes, error);
        };
    }
};

TEST(SaveFileAvailability, ASaveThatCannotBeReadNowIsLeftInPlaceNotSavedOverAndLoadsOnceReadable)
{
    struct Case {
        const char* name;
        bool mainMissing;     // only the backup is there
        const char* errnoText; // what the system says
        std::vector<std::string> loadedOnceReadable;
    };
    const Case cases[] = {
        {"permission denied", false, "Permission denied", {"second"}},
        {"an I/O error", false, "Input/output error", {"second"}},
        {"too many open files", false, "Too many open files", {"second"}},
        {"the backup, with the main file missing", true, "Input/output error", {"first"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        SaveWorld world;
        FailingReader reader;
        world.service = std::make_unique<SaveLoadService>(SaveLoadServiceOptions{.readFile = reader.Function()});
        SaveTwice(world);
        if (test.mainMissing) fs::remove(world.mainFile());
        const fs::path unreadable = test.mainMissing ? SaveFiles::BackupOf(world.mainFile()) : world.mainFile();
        reader.failing = unreadable;
        reader.reason = "cannot open '" + unreadable.string() + "': " + test.errnoText;
        const auto before = Listing(world.savesFolder());

        world.LoadFresh();
        EXPECT_EQ(world.contexts->game->count(), 0);
        EXPECT_TRUE(world.HasErrorContaining("The save file '" + unreadable.string() + "' cannot be read now: " +
                                             reader.reason + ". It is left in place;"))
            << ::testing::PrintToString(world.Errors());
        EXPECT_TRUE(world.service->IsSavingHeld("MainState"));

        // The run goes on from the initial state, and saves nothing over the unread progress.
        world.AddTagged("fresh start");
        world.Save();
        world.service->SaveState(*world.contexts, "MainState");
        world.service->WaitUntilWritten();
        EXPECT_EQ(Listing(world.savesFolder()), before);
        // Another state is not held.
        world.Save("Other");
        EXPECT_TRUE(fs::exists(world.fileOf("Other")));

        // A later start reads it: it loads, and saving goes on.
        reader.failing.reset();
        world.LoadFresh();
        EXPECT_EQ(world.Tags(), test.loadedOnceReadable);
        EXPECT_FALSE(world.service->IsSavingHeld("MainState"));
        world.AddTagged("after");
        world.Save();
        world.LoadFresh();
        auto expected = test.loadedOnceReadable;
        expected.push_back("after");
        EXPECT_EQ(world.Tags(), expected);
    }
}

TEST(SaveFileAvailability, AnUnreadableSaveIsReadAgainLessOftenAndTheRunIsSavedOnceItReadsOrIsGone)
{
    using Clock = SaveLoadServiceOptions::Clock;
    struct Case {
        const char* name;
        bool gone; // the file goes instead of reading again
    };
    for (const Case test : {Case{"it reads again", false}, Case{"it is gone", true}}) {
        SCOPED_TRACE(test.name);
        SaveWorld world;
        Clock::time_point now{};
        FailingReader reader;
        world.service = std::make_unique<SaveLoadService>(
            SaveLoadServiceOptions{.readFile = reader.Function(), .now = [&now] { return now; }});
        SaveTwice(world);
        const auto before = Listing(world.savesFolder());
        reader.failing = world.mainFile();
        reader.reason = "cannot open '" + world.mainFile().string() + "': Input/output error";
        world.LoadFresh();
        EXPECT_TRUE(world.service->HasWriteFailure());
        world.AddTagged("progress");
        const auto step = [&] {
            now += std::chrono::milliseconds(500);
            world.Save();
        };

        // Saved twice a second for three seconds: read again after 1 s, then 2 s later.
        for (int i = 0; i < 6; ++i) step();
        EXPECT_EQ(reader.failed, 3);
        EXPECT_EQ(Listing(world.savesFolder()), before);
        EXPECT_TRUE(world.service->IsSavingHeld("MainState"));
        EXPECT_TRUE(world.service->HasWriteFailure());

        reader.failing.reset();
        if (test.gone) fs::remove(world.mainFile());
        // The next read, 4 s later, settles it; the save that made it writes the run's progress.
        for (int i = 0; i < 7; ++i) step();
        EXPECT_TRUE(world.service->IsSavingHeld("MainState"));
        if (test.gone)
            EXPECT_FALSE(fs::exists(world.mainFile()));
        else
            EXPECT_EQ(Listing(world.savesFolder()), before);
        step();
        EXPECT_FALSE(world.service->IsSavingHeld("MainState"));
        EXPECT_FALSE(world.service->HasWriteFailure());
        EXPECT_EQ(reader.failed, 3);

        // The unloaded progress is kept whole beside the run's, and the backup is untouched.
        const auto kept = SaveFiles::KeptAside(world.mainFile());
        if (test.gone) {
            EXPECT_TRUE(kept.empty());
        } else {
            ASSERT_EQ(kept.size(), 1u);
            EXPECT_EQ(ReadBytes(kept[0]), before.at("MainState.dat"));
            EXPECT_TRUE(world.engine.log().Contains("The save file '" + world.mainFile().string() +
                                                        "' can be read again; this run started without it, so it is "
                                                        "kept as '" + kept[0].string() +
                                                        "' and saving 'MainState' goes on.",
                                                    Platform::Engine::LogLevel::Info));
        }
        EXPECT_EQ(ReadBytes(SaveFiles::BackupOf(world.mainFile())), before.at("MainState.dat.bak"));
        world.LoadFresh();
        EXPECT_EQ(world.Tags(), std::vector<std::string>{"progress"});
    }
}

TEST(SaveFileAvailability, AFolderInPlaceOfTheSaveIsLeftAloneWithTheBackup)
{
    SaveWorld world;
    SaveTwice(world);
    const auto backup = ReadBytes(SaveFiles::BackupOf(world.mainFile()));
    fs::remove(world.mainFile());
    fs::create_directories(world.mainFile() / "inside");

    world.LoadFresh();
    EXPECT_EQ(world.contexts->game->count(), 0);
    EXPECT_TRUE(world.HasErrorContaining("cannot be read now: '" + world.mainFile().string() + "' is not a file"));
    world.AddTagged("fresh start");
    world.Save();
    // Not renamed aside, not moved over the backup.
    EXPECT_TRUE(fs::is_directory(world.mainFile() / "inside"));
    EXPECT_EQ(ReadBytes(SaveFiles::BackupOf(world.mainFile())), backup);
    EXPECT_TRUE(SaveFiles::KeptAside(world.mainFile()).empty());
}

TEST(SaveFileAvailability, WhatAKilledWriteLeftIsRemovedOnlyBesideAWholeSave)
{
    struct Case {
        const char* name;
        std::optional<std::vector<std::uint8_t>> main, backup; // replaced by these bytes; nullopt: removed
        bool keepMain, keepBackup;
        std::vector<std::string> loaded;
        bool removed; // else kept aside
    };
    const Case cases[] = {
        {"the main file is whole", {}, {}, true, true, {"second"}, true},
        {"only the backup is whole", std::vector<std::uint8_t>{0xff}, {}, false, true, {"first"}, false},
        {"the main file is missing", std::nullopt, {}, false, true, {"first"}, false},
        {"neither is whole", std::vector<std::uint8_t>{0xff}, std::vector<std::uint8_t>{0x1c}, false, false, {}, false},
        {"a first save cut off", std::nullopt, std::nullopt, false, false, {}, false},
    };
    const std::vector<std::uint8_t> leftover{0x81, 0x82};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        SaveWorld world;
        SaveTwice(world);
        const fs::path backup = SaveFiles::BackupOf(world.mainFile());
        if (!test.keepMain) {
            if (test.main)
                WriteBytes(world.mainFile(), *test.main);
            else
                fs::remove(world.mainFile());
        }
        if (!test.keepBackup) {
            if (test.backup)
                WriteBytes(backup, *test.backup);
            else
                fs::remove(backup);
        }
        WriteBytes(SaveFiles::TemporaryOf(world.mainFile()), leftover);
        WriteBytes(SaveFiles::BackupTemporaryOf(world.mainFile()), leftover);

        world.LoadFresh();
        EXPECT_EQ(world.Tags(), test.loaded);
        EXPECT_FALSE(fs::exists(SaveFiles::TemporaryOf(world.mainFile())));
        EXPECT_FALSE(fs::exists(SaveFiles::BackupTemporaryOf(world.mainFile())));
        if (test.removed) {
            EXPECT_TRUE(world.Errors().empty()) << world.Errors().front();
            EXPECT_TRUE(SaveFiles::KeptAside(SaveFiles::TemporaryOf(world.mainFile())).empty());
            continue;
        }
        // Nothing whole beside it: it may be the newest progress, so it is kept.
        for (const fs::path& file : {SaveFiles::TemporaryOf(world.mainFile()), SaveFiles::BackupTemporaryOf(world.mainFile())}) {
            const auto kept = SaveFiles::KeptAside(file);
            ASSERT_EQ(kept.size(), 1u) << file;
            EXPECT_EQ(ReadBytes(kept[0]), leftover);
            EXPECT_TRUE(world.HasErrorContaining("The unfinished save file '" + file.string() + "' is kept as '" +
                                                 kept[0].string() + "'."));
        }
    }
}

TEST(SaveFileAvailability, FilesKeptAsideAreCappedToTheNewest)
{
    SaveWorld world;
    fs::create_directories(world.savesFolder());
    const fs::path unrelated = world.fileOf("Other");
    WriteBytes(unrelated, {0x01});
    for (std::uint8_t i = 0; i < 7; ++i) {
        WriteBytes(world.mainFile(), {static_cast<std::uint8_t>(0xf0 + i)});
        world.LoadFresh();
    }
    const auto kept = SaveFiles::KeptAside(world.mainFile());
    ASSERT_EQ(kept.size(), SaveFiles::kKeptAsideLimit);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(kept[i], WithSuffix(world.mainFile(), ".corrupt-" + std::to_string(5 + i)));
        EXPECT_EQ(ReadBytes(kept[i]), std::vector<std::uint8_t>{static_cast<std::uint8_t>(0xf4 + i)});
    }
    EXPECT_EQ(ReadBytes(unrelated), std::vector<std::uint8_t>{0x01});
    EXPECT_EQ(Listing(world.savesFolder()).size(), kept.size() + 1);
}

TEST(SaveFileAvailability, AnUnwritableSavesFolderIsSaidOnceRetriedLessOftenAndFlagged)
{
    using Clock = SaveLoadServiceOptions::Clock;
    SaveWorld world;
    Clock::time_point now{};
    std::atomic<int> attempts{0};
    world.service = std::make_unique<SaveLoadService>(SaveLoadServiceOptions{
        .onWriteStart = [&attempts](const fs::path&) { ++attempts; }, .now = [&now] { return now; }});
    world.AddTagged("good");
    world.Save();
    EXPECT_FALSE(world.service->HasWriteFailure());
    const auto good = ReadBytes(world.mainFile());

    // Root writes through permissions: a file where the folder should be stops every write.
    const fs::path moved = WithSuffix(world.savesFolder(), "-moved");
    fs::rename(world.savesFolder(), moved);
    WriteBytes(world.savesFolder(), {'x'});
    const auto step = [&](std::chrono::milliseconds by) {
        now += by;
        world.Save();
    };

    step(std::chrono::milliseconds(0));
    EXPECT_EQ(attempts, 2);
    EXPECT_TRUE(world.service->HasWriteFailure());
    // Twice a second for three seconds: retried after 1 s, then after 2 s more.
    for (int i = 0; i < 6; ++i) step(std::chrono::milliseconds(500));
    EXPECT_EQ(attempts, 4);
    EXPECT_EQ(ErrorsContaining(world, "Saving 'MainState' failed: cannot create the folder"), 1u)
        << ::testing::PrintToString(world.Errors());
    EXPECT_EQ(world.Errors().size(), 1u) << ::testing::PrintToString(world.Errors());
    EXPECT_TRUE(world.HasErrorContaining("The last good save is kept"));
    EXPECT_TRUE(world.service->HasWriteFailure());

    // The waits grow to at most 30 s.
    for (int i = 0; i < 600; ++i) step(std::chrono::milliseconds(500));
    // At 7, 15 and 31 s, then every 30 s up to 301 s.
    EXPECT_EQ(attempts - 4, 12);
    EXPECT_EQ(world.Errors().size(), 1u);

    // The disk comes back: the next attempt works, says so, and saving goes on as before.
    fs::remove(world.savesFolder());
    fs::rename(moved, world.savesFolder());
    EXPECT_EQ(ReadBytes(world.mainFile()), good);
    const int before = attempts;
    for (int i = 0; i < 61 && world.service->HasWriteFailure(); ++i) step(std::chrono::milliseconds(500));
    EXPECT_FALSE(world.service->HasWriteFailure());
    EXPECT_TRUE(world.engine.log().Contains("Saving 'MainState' works again.", Platform::Engine::LogLevel::Info));
    const int afterRecovery = attempts;
    EXPECT_EQ(afterRecovery, before + 1);
    step(std::chrono::milliseconds(0));
    EXPECT_EQ(attempts, afterRecovery + 1);
    world.LoadFresh();
    EXPECT_EQ(world.Tags(), std::vector<std::string>{"good"});
    EXPECT_EQ(world.Errors().size(), 1u);
}

} // namespace
} // namespace Vorek::Testing
