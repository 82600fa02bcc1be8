// The systems around the save file: the half-second timer, the wipe and the debug
// save at start, the LoadedEntity mark, and the pause list's save.

#include "Services/SaveLoadService/SaveTestSupport.h"

#include "Systems/ApplicationPauseSystems/ApplicationPauseSystems.h"
#include "Systems/CleanLoadedEntitiesSystem.h"
#include "Systems/ClearDataOnInitSystem.h"
#include "Systems/LoadMainStateSystem.h"
#include "Systems/SaveOnTimerSystem.h"

#include <gtest/gtest.h>

#include <optional>

namespace Vorek::Testing {
namespace {

namespace fs = std::filesystem;
using Platform::Engine::LogLevel;
using Services::SaveLoadService::ISaveLoadService;

// Remembers the states it was asked to save.
class RecordingSaveLoadService final : public ISaveLoadService {
public:
    // Keeps the names in call order and writes no file, so a test can count the saves as well as
    // compare them.
    void SaveState(Contexts&, const std::string& stateName) override { saved.push_back(stateName); }
    Contexts& LoadState(Contexts& contexts, const std::string&) override { return contexts; }
    std::vector<std::string> saved;
};

// The rows of the table share one system and one timer, so each starts from the time the row
// before it left; reordering or removing a row changes what the later ones must expect.
TEST(SaveOnTimerSystem, SavesWhenTheTimerIsFoundAtOrBelowZeroAndResetsItToExactlyHalfASecond)
{
    SaveWorld world;
    auto recorder = std::make_shared<RecordingSaveLoadService>();
    world.contexts->services->SetSaveLoadService(recorder);
    SaveOnTimerSystem system(*world.contexts);
    system.Initialize();
    // The timer's entity is made by Initialize, so the group is looked up after it. The entity is
    // not flagged savable, which keeps the timer itself out of the save file.
    auto& timers = world.contexts->calculations->GetGroup(CalculationsMatcher::SaveTimer());
    ASSERT_EQ(timers.count(), 1);
    CalculationsEntity& holder = *timers.GetEntities()[0];
    EXPECT_EQ(holder.saveTimer().Time, 0.5f);
    EXPECT_FALSE(holder.isSavableEntity());

    // The delta is given unscaled and the system counts delta times scale: in the seventh row 0.5
    // - 0.25 * 2 = 0. The saves column is the running total, not the number for that row. After
    // the overshoot to 0.5 - 2 = -1.5 the timer returns to 0.5, not to -1.5 + 0.5 = -1.
    struct Frame {
        float deltaTime;
        float timeScale;
        float timeAfter;
        std::size_t saves;
    };
    // Binary fractions, so the expected times are exact.
    const Frame frames[] = {
        {0.25f, 1.0f, 0.25f, 0}, // counts down
        {0.25f, 1.0f, 0.0f, 0},  // reaches zero: fires only when found there
        {0.25f, 1.0f, 0.5f, 1},  // fires; this frame does not count down
        {2.0f, 1.0f, -1.5f, 1},  // one long frame overshoots
        {0.125f, 1.0f, 0.5f, 2}, // fires; the overshoot is dropped
        {0.25f, 0.0f, 0.5f, 2},  // scaled time: a stopped clock does not count
        {0.25f, 2.0f, 0.0f, 2},  // and a fast one counts double
        {0.25f, 1.0f, 0.5f, 3},
    };
    auto& time = world.engine.engine().time();
    for (const Frame& frame : frames) {
        // Scale first, then the clock, then the system, so that Execute sees this row's values and
        // not those of the row before.
        time.timeScale(frame.timeScale);
        time.Advance(frame.deltaTime);
        system.Execute();
        EXPECT_EQ(holder.saveTimer().Time, frame.timeAfter);
        EXPECT_EQ(recorder->saved.size(), frame.saves);
    }
    EXPECT_EQ(recorder->saved, std::vector<std::string>(3, "MainState"));
}

TEST(SaveLoadService, TheTimedSaveMarksViewedEntitiesButTheDebugBytesLeaveThemAlone)
{
    SaveWorld world;
    // The world keeps ownership of the service. The empty deleter lets the contexts hold a shared
    // pointer to it without deleting it a second time, so the service has to outlive its use
    // through the contexts.
    world.contexts->services->SetSaveLoadService(std::shared_ptr<ISaveLoadService>(world.service.get(), [](auto*) {}));
    GameEntity& viewed = world.AddTagged("viewed");
    viewed.AddView(nullptr);
    GameEntity& hidden = world.AddTagged("hidden");

    (void)world.service->GetDebugSaves(*world.contexts);
    // Building the debug bytes must not touch the entities: the flags are still unset although the
    // viewed entity has a view.
    EXPECT_FALSE(viewed.isInNeedView());
    EXPECT_FALSE(viewed.isUpdateViewEvent());

    // The static Save goes through the service registered in the contexts and flags the entities
    // that have a view. The file is finished later, so the wait has to come before its bytes are
    // read. The byte comparison below also needs the flags set already, since they are part of
    // what is saved.
    Services::SaveLoadService::SaveLoadService::Save("MainState", *world.contexts);
    world.service->WaitUntilWritten();
    EXPECT_TRUE(viewed.isInNeedView());
    EXPECT_TRUE(viewed.isUpdateViewEvent());
    EXPECT_FALSE(hidden.isInNeedView());
    // The bytes of the debug report are what the save wrote.
    EXPECT_EQ(world.service->GetDebugSaves(*world.contexts), ReadBytes(world.mainFile()));

    // The restored copy rebuilds its view: flags kept, no view.
    Contexts& loaded = world.LoadFresh();
    // The flags come back from the file while the view does not, so a restored entity still
    // carries the request to have its view built.
    for (GameEntity* entity : loaded.game->GetGroup(GameMatcher::Tag()).GetEntities()) {
        EXPECT_FALSE(entity->hasView());
        EXPECT_EQ(entity->isInNeedView(), entity->tag().Value == "viewed");
        EXPECT_EQ(entity->isUpdateViewEvent(), entity->tag().Value == "viewed");
    }
}

// The world has a service of its own, but Save looks only at the one registered in the contexts.
// With none there it logs an error naming the state and returns instead of throwing.
TEST(SaveLoadService, ASaveWithoutARegisteredServiceSaysSo)
{
    SaveWorld world;
    Services::SaveLoadService::SaveLoadService::Save("MainState", *world.contexts);
    EXPECT_TRUE(world.engine.log().Contains("No save service is registered: 'MainState' is not saved.", LogLevel::Error));
}

TEST(SaveLoadService, OnlyEntitiesFlaggedSavableAreWrittenAndRestoredOnesCarryLoadedEntity)
{
    SaveWorld world;
    world.AddTagged("kept");
    // Made directly rather than through AddTagged, so it lacks the savable flag and must be
    // missing after the load. The UI entity has the flag but no tag: it shows that the flag alone
    // decides, and in other contexts than the game's too.
    world.contexts->game->CreateEntity().AddTag("not savable");
    world.contexts->uI->CreateEntity().isSavableEntity(true);
    world.Save();

    Contexts& loaded = world.LoadFresh();
    // Loading adds to what is there.
    GameEntity& present = loaded.game->CreateEntity();
    EXPECT_EQ(world.Tags(), std::vector<std::string>{"kept"});
    const auto restored =
        Services::SaveLoadService::SaveLoadService::GetEntitiesForComponent<LoadedEntityComponent>(loaded);
    // One entity from each context, the game's before the UI's; the checks by index below rely on
    // that order.
    ASSERT_EQ(restored.size(), 2u);
    EXPECT_EQ(restored[0]->contextInfo().name, "Game");
    EXPECT_EQ(restored[1]->contextInfo().name, "UI");
    for (auto* entity : restored) EXPECT_TRUE(dynamic_cast<ISavableEntityEntity*>(entity)->isSavableEntity());
    EXPECT_FALSE(present.isLoadedEntity());

    // Only the mark is removed, not its entities: the game context still holds the restored one
    // and the one created after the load.
    CleanLoadedEntitiesSystem(loaded).Initialize();
    EXPECT_TRUE(Services::SaveLoadService::SaveLoadService::GetEntitiesForComponent<LoadedEntityComponent>(loaded).empty());
    EXPECT_EQ(loaded.game->count(), 2);
}

// A wipe removes the saves folder and both preference keys; any other value leaves all three
// alone, the key itself included, so a stored 2 or 0 is still there afterwards. A wipe with no
// folder to delete still consumes the keys and logs no error.
TEST(ClearDataOnInitSystem, WipesTheSavesOnlyWhenAskedWithOne)
{
    struct Case {
        const char* name;
        std::optional<int> clear;
        bool savesExist;
        bool wiped;
    };
    const Case cases[] = {
        {"asked with 1", 1, true, true},
        {"asked with 1, no saves folder", 1, false, true},
        {"another value", 2, true, false},
        {"zero", 0, true, false},
        {"no key", std::nullopt, true, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        SaveWorld world;
        if (test.savesExist) {
            world.AddTagged("state");
            world.Save();
            world.Save("Other");
        }
        auto& preferences = world.engine.preferences();
        if (test.clear) preferences.SetInt("ClearDataOnNextInit", *test.clear);
        // Set in each case, so that the fate of this second key shows whether a wipe took place
        // even when there was no folder.
        preferences.SetString("LoadDebugSave", "Other");

        Systems::ClearDataOnInitSystem().Initialize();

        EXPECT_EQ(fs::exists(world.savesFolder()), test.savesExist && !test.wiped);
        EXPECT_EQ(preferences.HasKey("ClearDataOnNextInit"), test.clear.has_value() && !test.wiped);
        EXPECT_EQ(preferences.HasKey("LoadDebugSave"), !test.wiped);
        EXPECT_TRUE(world.Errors().empty());
    }
}

// A stored value is read as it stands: one that would read as 1 only once narrowed
// to an int, or that is 1 of another kind, wipes nothing.
TEST(ClearDataOnInitSystem, AValueThatIsNotExactlyTheIntOneWipesNothing)
{
    // The first two are 2^32 + 1 and -2^32 + 1, whose low 32 bits are both exactly 1. The third is
    // 2^64 - 1, beyond the range of a signed 64-bit integer. The fourth is a fractional literal
    // under the int kind, and the last two hold a 1 under another kind.
    const char* stored[] = {
        R"({"kind": "int", "value": 4294967297})",
        R"({"kind": "int", "value": -4294967295})",
        R"({"kind": "int", "value": 18446744073709551615})",
        R"({"kind": "int", "value": 1.0})",
        R"({"kind": "float", "value": 1})",
        R"({"kind": "string", "value": "1"})",
    };
    for (const char* value : stored) {
        SCOPED_TRACE(value);
        SaveWorld world;
        // Saving twice leaves both a main file and a backup, so the test can show that neither is
        // touched.
        GameEntity& entity = world.AddTagged("first");
        world.Save();
        entity.ReplaceTag("second");
        world.Save();
        const auto main = ReadBytes(world.mainFile());
        const auto backup = ReadBytes(Services::SaveLoadService::SaveFiles::BackupOf(world.mainFile()));
        ASSERT_FALSE(backup.empty());
        // Written as raw text because SetInt could not store such values. The running engine would
        // not pick the text up, which is why a second engine is made over the same folder before
        // the system runs.
        const fs::path preferencesFile = world.engine.folder() / "preferences.json";
        const std::string text = std::string(R"({"ClearDataOnNextInit": )") + value + "}";
        WriteBytes(preferencesFile, std::vector<std::uint8_t>(text.begin(), text.end()));
        // The next start: an engine over the same data folder reads the preferences.
        Platform::Engine::Engine next(
            Platform::Engine::EngineSettings{.persistentDataPath = world.engine.folder(), .clock = nullptr});

        Systems::ClearDataOnInitSystem().Initialize();

        EXPECT_EQ(ReadBytes(world.mainFile()), main);
        EXPECT_EQ(ReadBytes(Services::SaveLoadService::SaveFiles::BackupOf(world.mainFile())), backup);
        // Nothing consumed: the preferences are not even written.
        EXPECT_EQ(ReadBytes(preferencesFile), std::vector<std::uint8_t>(text.begin(), text.end()));
    }
}

// The order of the two systems matters: the wipe runs first and takes the debug save's key along
// with the files, so the load that follows finds neither a name nor a state.
TEST(ClearDataOnInitSystem, TheWipeWinsOverTheDebugSave)
{
    SaveWorld world;
    world.AddTagged("state");
    world.Save();
    world.Save("Other");
    auto& preferences = world.engine.preferences();
    preferences.SetInt("ClearDataOnNextInit", 1);
    preferences.SetString("LoadDebugSave", "Other");

    // Fresh contexts, so that a count of zero means nothing was loaded rather than that old
    // entities were cleared.
    world.contexts = std::make_unique<Contexts>();
    Systems::ClearDataOnInitSystem().Initialize();
    Systems::LoadMainStateSystem(*world.contexts, *world.service).Initialize();

    EXPECT_EQ(world.contexts->game->count(), 0);
    EXPECT_FALSE(preferences.HasKey("ClearDataOnNextInit"));
    EXPECT_FALSE(preferences.HasKey("LoadDebugSave"));
    EXPECT_FALSE(fs::exists(world.savesFolder()));
    // Consumed for good: the preferences file says so too.
    EXPECT_FALSE(Platform::Engine::Preferences(preferences.file()).HasKey("ClearDataOnNextInit"));
}

// The main file holds the tag "main" and Debug_1 the tag "debug", so the tags after the load tell
// which file was read. A missing debug save loads nothing and does not fall back to the main
// state, whereas a refused name does fall back and logs an error.
TEST(LoadMainStateSystem, LoadsTheDebugSaveOnceInsteadOfTheMainState)
{
    struct Case {
        const char* name;
        std::string debugSave;
        std::vector<std::string> loaded;
        bool refused;
    };
    const Case cases[] = {
        {"no debug save", "", {"main"}, false},
        {"a debug save", "Debug_1", {"debug"}, false},
        {"a debug save with no file", "Missing", {}, false},
        {"a name reaching outside the saves", "../saves/Debug_1", {"main"}, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        SaveWorld world;
        GameEntity& entity = world.AddTagged("main");
        world.Save();
        entity.ReplaceTag("debug");
        world.Save("Debug_1");
        auto& preferences = world.engine.preferences();
        if (!test.debugSave.empty()) preferences.SetString("LoadDebugSave", test.debugSave);

        world.contexts = std::make_unique<Contexts>();
        Systems::LoadMainStateSystem(*world.contexts, *world.service).Initialize();

        EXPECT_EQ(world.Tags(), test.loaded);
        // The key is consumed whatever became of the name, even a missing or refused one, so the
        // next start goes back to the main state.
        EXPECT_FALSE(preferences.HasKey("LoadDebugSave"));
        if (!test.debugSave.empty()) {
            EXPECT_TRUE(world.engine.log().Contains(test.debugSave, LogLevel::Info));
        }
        EXPECT_EQ(world.engine.log().Contains(Services::SaveLoadService::SaveFiles::RefusedNameText(test.debugSave),
                                              LogLevel::Error),
                  test.refused);
    }
}

// Marking depends on the pause state alone, saving on a registered service as well: paused without
// a service, the entity is flagged but no file appears.
TEST(ApplicationPauseSystems, OnPauseMarksViewedEntitiesAndSavesTheMainState)
{
    struct Case {
        const char* name;
        std::optional<bool> paused;
        bool withService;
        bool saved;
    };
    const Case cases[] = {
        {"pause", true, true, true},
        {"resume", false, true, false},
        {"no pause state", std::nullopt, true, false},
        {"pause without a save service", true, false, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        SaveWorld world;
        if (test.withService)
            world.contexts->services->SetSaveLoadService(
                std::shared_ptr<ISaveLoadService>(world.service.get(), [](auto*) {}));
        // Set before the systems are constructed, so they have to act on a state that is already
        // there, not only on a later change.
        if (test.paused) world.contexts->game->SetApplicationPauseState(*test.paused);
        GameEntity& viewed = world.AddTagged("viewed");
        viewed.AddView(nullptr);

        Systems::ApplicationPauseSystems::ApplicationPauseSystems pauseSystems(*world.contexts);
        pauseSystems.Execute();
        pauseSystems.Cleanup();
        world.service->WaitUntilWritten();

        EXPECT_EQ(viewed.isInNeedView(), test.paused.value_or(false));
        EXPECT_EQ(viewed.isUpdateViewEvent(), test.paused.value_or(false));
        EXPECT_EQ(fs::exists(world.mainFile()), test.saved);
        // Holds for the case without a service too: unlike a direct call to Save, pausing then
        // logs no error.
        EXPECT_TRUE(world.Errors().empty());
        if (!test.saved) continue;
        // Into contexts of their own: the pause systems still watch the world's.
        Contexts fresh;
        Contexts& loaded = world.service->LoadState(fresh, "MainState");
        ASSERT_EQ(loaded.game->GetGroup(GameMatcher::Tag()).count(), 1);
        // The flag is in the file as well, so the marking has to happen before the state is saved.
        EXPECT_TRUE(loaded.game->GetGroup(GameMatcher::Tag()).GetEntities()[0]->isInNeedView());
    }
}

} // namespace
} // namespace Vorek::Testing
