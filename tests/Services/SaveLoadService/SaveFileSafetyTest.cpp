// The save file survives what can go wrong around it: a broken or foreign file,
// a failing disk, a name that points elsewhere, content the game no longer knows,
// and saves asked for faster than the disk takes them.

#include "Services/SaveLoadService/SaveTestSupport.h"

#include "Services/SaveLoadService/Cbor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <set>
#include <thread>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace Vorek::Testing {
namespace {

namespace fs = std::filesystem;
namespace SaveFiles = Services::SaveLoadService::SaveFiles;
using Services::SaveLoadService::Cbor::Writer;
using Services::SaveLoadService::SaveFiles::RefusedNameText;

// Each case spoils the main file of a world saved twice. The main file then held "second" and the
// backup "first", so loading "first" shows that the backup was read.
TEST(SaveFileSafety, AnUnreadableSaveIsKeptAsideAndTheBackupIsLoaded)
{
    struct Case {
        const char* name;
        // Gets the bytes of the whole main file and returns those to put in its place. Cases that
        // don't build on the good bytes ignore the argument.
        std::function<std::vector<std::uint8_t>(const std::vector<std::uint8_t>&)> spoil;
    };
    // The cases range from files cut short to well-formed CBOR of the wrong shape. The ones with
    // huge counts or deep nesting must be refused from what the bytes really hold: a reader that
    // reserved space for 2^40 records, or recursed once per level, would fail before it could
    // report anything.
    const std::vector<Case> cases{
        {"cut in half", [](const auto& good) { return std::vector<std::uint8_t>(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2)); }},
        {"one byte short", [](const auto& good) { return std::vector<std::uint8_t>(good.begin(), good.end() - 1); }},
        {"empty", [](const auto&) { return std::vector<std::uint8_t>{}; }},
        {"a byte too many", [](auto good) { good.push_back(0x00); return good; }},
        {"not CBOR at all", [](const auto&) { const std::string text = "{\"not\": \"a save\"}"; return std::vector<std::uint8_t>(text.begin(), text.end()); }},
        {"a map, not a list", [](const auto&) { std::vector<std::uint8_t> bytes; Writer(bytes).MapHeader(0); return bytes; }},
        {"a list claiming 2^40 records", [](const auto&) { std::vector<std::uint8_t> bytes; Writer(bytes).ArrayHeader(std::uint64_t{1} << 40); return bytes; }},
        {"a string claiming 4 GB", [](const auto&) {
             std::vector<std::uint8_t> bytes;
             Writer writer(bytes);
             writer.ArrayHeader(1);
             writer.MapHeader(2);
             // Added behind the writer's back, because this is a string head with no string after
             // it: 0x7a announces a text length in the next four bytes, here 0xffffffff, and then
             // the file ends.
             bytes.insert(bytes.end(), {0x7a, 0xff, 0xff, 0xff, 0xff});
             return bytes;
         }},
        {"arrays nested 10000 deep", [](const auto&) { std::vector<std::uint8_t> bytes(10000, 0x81); bytes.push_back(0x00); return bytes; }},
        {"indefinite lengths", [](const auto&) { return std::vector<std::uint8_t>{0x9f, 0xff}; }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        SaveWorld world;
        SaveTwice(world);
        const auto backupBytes = ReadBytes(SaveFiles::BackupOf(world.mainFile()));
        // Held on to so that the file kept aside can be compared with it byte for byte.
        const auto spoiled = test.spoil(ReadBytes(world.mainFile()));
        WriteBytes(world.mainFile(), spoiled);

        world.LoadFresh();
        EXPECT_EQ(world.Tags(), std::vector<std::string>{"first"});
        EXPECT_TRUE(world.HasErrorContaining("The save file '" + world.mainFile().string() + "' cannot be read: "));
        EXPECT_TRUE(world.HasErrorContaining("It is kept as '" + world.mainFile().string() + ".corrupt-1'."));
        // Nothing is lost: the bad file is kept as it was, the backup is still there.
        EXPECT_EQ(ReadBytes(WithSuffix(world.mainFile(), ".corrupt-1")), spoiled);
        EXPECT_EQ(ReadBytes(SaveFiles::BackupOf(world.mainFile())), backupBytes);
        // The bad file was moved, not copied, and loading the backup does not write a new main
        // file.
        EXPECT_FALSE(fs::exists(world.mainFile()));
    }
}

// Both files fail here, so the fallback from main file to backup runs out. Each is kept under its
// own name: the backup's copy is ".bak.corrupt-1", and does not use up a number of the main
// file's.
TEST(SaveFileSafety, WithNeitherFileReadableTheGameStartsFreshAndKeepsBoth)
{
    SaveWorld world;
    SaveTwice(world);
    WriteBytes(world.mainFile(), {0xff});
    WriteBytes(SaveFiles::BackupOf(world.mainFile()), {0x1c});

    world.LoadFresh();
    EXPECT_EQ(world.contexts->game->count(), 0);
    EXPECT_TRUE(world.HasErrorContaining("No readable save of 'MainState': the game starts from its initial state."));
    EXPECT_EQ(ReadBytes(WithSuffix(world.mainFile(), ".corrupt-1")), std::vector<std::uint8_t>{0xff});
    EXPECT_EQ(ReadBytes(WithSuffix(world.mainFile(), ".bak.corrupt-1")), std::vector<std::uint8_t>{0x1c});

    // A second bad file is kept beside the first, never over it.
    WriteBytes(world.mainFile(), {0xfe});
    // Only the main file is back, and ".corrupt-1" is taken by the first load, so this one moves
    // to ".corrupt-2".
    world.LoadFresh();
    EXPECT_EQ(ReadBytes(WithSuffix(world.mainFile(), ".corrupt-2")), std::vector<std::uint8_t>{0xfe});
}

// Unlike a first start, where neither file exists, a backup without a main file means that a save
// was there. It is loaded, and the log says so.
TEST(SaveFileSafety, AMissingSaveWithABackupLoadsTheBackup)
{
    SaveWorld world;
    SaveTwice(world);
    fs::remove(world.mainFile());
    world.LoadFresh();
    EXPECT_EQ(world.Tags(), std::vector<std::string>{"first"});
    EXPECT_TRUE(world.HasErrorContaining("is missing; its backup is read instead."));
}

// Checks the whole log and not just its errors: a player without a save is the normal case and
// must not leave even an informational line.
TEST(SaveFileSafety, AFirstStartWithoutAnyFileLoadsNothingAndSaysNothing)
{
    SaveWorld world;
    world.LoadFresh();
    EXPECT_EQ(world.contexts->game->count(), 0);
    EXPECT_TRUE(world.engine.log().records().empty());
}

TEST(SaveFileSafety, AFailingWriteIsLoggedAndLeavesTheLastGoodSave)
{
    struct Case {
        const char* name;
        // Runs after one good save and makes the next one fail at a particular step: creating the
        // folder, creating the temporary file, or keeping the previous save.
        std::function<void(SaveWorld&)> obstruct;
        const char* error;
    };
    const std::vector<Case> cases{
        {"the saves folder is a file",
         [](SaveWorld& world) {
             // The folder has to be moved away first, as its name is needed for the file that
             // blocks it. The good save goes with it.
             fs::rename(world.savesFolder(), WithSuffix(world.savesFolder(), "-moved"));
             WriteBytes(world.savesFolder(), {'x'});
         },
         "Saving 'MainState' failed: cannot create the folder"},
        {"the temporary file's name is a folder",
         [](SaveWorld& world) { fs::create_directories(WithSuffix(world.mainFile(), ".tmp")); },
         "Saving 'MainState' failed: cannot create"},
        {"the backup's name is a folder",
         [](SaveWorld& world) { fs::create_directories(WithSuffix(world.mainFile(), ".bak") / "inside"); },
         "Saving 'MainState' failed: cannot keep the previous save as"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        SaveWorld world;
        GameEntity& entity = world.AddTagged("good");
        world.Save();
        // The save before the obstruction; a failed write must leave these exact bytes under the
        // main name.
        const auto good = ReadBytes(world.mainFile());
        test.obstruct(world);

        entity.ReplaceTag("lost");
        world.Save();
        EXPECT_TRUE(world.HasErrorContaining(test.error)) << ::testing::PrintToString(world.Errors());
        EXPECT_TRUE(world.HasErrorContaining("The last good save is kept."));
        // True for the first case alone. Its main file now lies in the moved folder, so there is
        // nothing to load; what is checked is that the blocking file was neither replaced nor
        // written to.
        if (fs::is_regular_file(world.savesFolder())) {
            EXPECT_EQ(ReadBytes(world.savesFolder()), std::vector<std::uint8_t>{'x'});
            continue;
        }
        EXPECT_EQ(ReadBytes(world.mainFile()), good);
        // The bytes are unchanged, and the save still loads with the obstruction in place: the
        // leftover folder under a temporary or backup name does not get in the way.
        world.LoadFresh();
        EXPECT_EQ(world.Tags(), std::vector<std::string>{"good"});
    }
}

// A forked child saves version after version into the same folder and is killed after varying
// delays. After each kill the parent loads the save and expects every entity, all at one version.
// The kills share one folder, so a later child works over what the earlier ones left.
TEST(SaveFileSafety, AProcessKilledWhileSavingLeavesAWholeSave)
{
    // Many entities make a save take longer, so that a kill is likelier to land inside one.
    constexpr int kEntities = 3000;
    SaveWorld world;
    std::vector<GameEntity*> entities;
    for (int i = 0; i < kEntities; ++i) {
        GameEntity& entity = world.AddTagged("entity " + std::to_string(i));
        // The key carries the version. All entities get the same key before a save, so a file that
        // mixed two saves would show two keys.
        entity.AddLocalizationKey("v0");
        entities.push_back(&entity);
    }
    world.Save();
    // Forked from one thread only: the writer thread goes first.
    world.service.reset();

    // Starts out able to gain "v0" from the parent's own save. If no child ever finished a save,
    // each load would give "v0" and the set would stay at one entry, which the check after the
    // loop refuses.
    std::set<std::string> loadedVersions;
    for (const int delayMs : {1, 3, 7, 12, 20, 35, 200}) {
        SCOPED_TRACE(delayMs);
        // The child gets a copy of the entities, and its changes don't reach the parent. So the
        // parent's stay at "v0", and each child counts from "v1" again.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Saves versions as fast as it can until it is killed; never returns to the test.
            try {
                // Made after the fork, because a fork copies just the calling thread: a service
                // taken over from the parent would have no writer thread in the child.
                Services::SaveLoadService::SaveLoadService saver;
                for (int version = 1;; ++version) {
                    for (GameEntity* entity : entities) entity->ReplaceLocalizationKey(std::string("v").append(std::to_string(version)));
                    saver.SaveState(*world.contexts, "MainState");
                    // Without the wait, a new version would replace the one still waiting, and
                    // fewer versions would reach the disk.
                    saver.WaitUntilWritten();
                }
            } catch (...) {
            }
            ::_exit(1);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        ::kill(child, SIGKILL);
        // Waiting for the child's end makes sure it no longer touches the files when the parent
        // reads them.
        int status = 0;
        ::waitpid(child, &status, 0);

        // Read back as the next start would: a new engine over the same data, a new service.
        auto contexts = std::make_unique<Contexts>();
        // Has a log of its own, so what it records comes from this load and not from the world's
        // setup or an earlier round.
        Platform::Engine::Engine engine(
            Platform::Engine::EngineSettings{.persistentDataPath = world.engine.folder(), .clock = nullptr});
        Services::SaveLoadService::SaveLoadService loader;
        loader.LoadState(*contexts, "MainState");
        // Falling back to the backup logs an error, so an empty log means that the main file
        // itself was there and whole. The message after << is evaluated only on failure, so
        // front() is not called on an empty list.
        EXPECT_TRUE(engine.log().records().empty()) << engine.log().records().front().text;
        ASSERT_EQ(contexts->game->count(), kEntities);
        // One version throughout: nothing torn.
        auto& keys = contexts->game->GetGroup(GameMatcher::LocalizationKey());
        std::set<std::string> versions;
        for (GameEntity* entity : keys.GetEntities()) versions.insert(entity->localizationKey().Key);
        // Compares the group with the full number: entities that had lost their key would be
        // missing from the group and would not show up in the set of versions.
        EXPECT_EQ(keys.count(), kEntities);
        EXPECT_EQ(versions.size(), 1u);
        loadedVersions.insert(versions.begin(), versions.end());
    }
    // The kills came while the child was saving, not before it began.
    EXPECT_GT(loadedVersions.size(), 1u);
    // Puts the versions into the test report, to show how far the children got on the machine that
    // ran it.
    RecordProperty("LoadedVersions", ::testing::PrintToString(loadedVersions));
}

// Holds the writer inside its first write until released.
class WriterGate {
public:
    // Called on the writer thread at the start of a write. The first call blocks until Open; later
    // ones pass straight through, since entered_ is then above 1. Wakes WaitEntered before it
    // blocks.
    void Enter()
    {
        std::unique_lock lock(mutex_);
        ++entered_;
        changed_.notify_all();
        // The wait tests open_ before sleeping, so an Open that came first is not missed.
        if (entered_ == 1) changed_.wait(lock, [this] { return open_; });
    }
    // Returns once a write has begun, which means its bytes have been taken and a later save can't
    // change them. The limit of 10 s turns a writer that never starts into a failure instead of a
    // hang. The assertion leaves this method only, not the test.
    void WaitEntered()
    {
        std::unique_lock lock(mutex_);
        ASSERT_TRUE(changed_.wait_for(lock, std::chrono::seconds(10), [this] { return entered_ > 0; }));
    }
    // May be called more than once: open_ is never set back. The test calls it and OpenOnExit
    // calls it again.
    void Open()
    {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }

private:
    // Guards entered_ and open_, which the test thread and the writer thread share.
    std::mutex mutex_;
    std::condition_variable changed_;
    int entered_ = 0;
    bool open_ = false;
};

TEST(SaveFileSafety, ASaveAskedForWhileOneIsWrittenReplacesTheWaitingBytes)
{
    // Declared before the world, so it is destroyed after it: the writer thread may still enter
    // the gate while the service shuts down.
    WriterGate gate;
    SaveWorld world([&gate](const fs::path&) { gate.Enter(); });
    // Declared after the world, so it is destroyed first. If the test leaves early, the gate opens
    // before the service goes away; otherwise the service would wait for a writer that nobody
    // releases.
    struct OpenOnExit {
        WriterGate& gate;
        ~OpenOnExit() { gate.Open(); }
    } openOnExit{gate};

    GameEntity& entity = world.AddTagged("v1");
    world.service->SaveState(*world.contexts, "MainState");
    gate.WaitEntered();
    // The writer is held: these return at once, each replacing the bytes waiting.
    for (const char* tag : {"v2", "v3", "v4"}) {
        // Changing the entity here can't reach the write being held: saving hands over bytes, not
        // the entity.
        entity.ReplaceTag(tag);
        world.service->SaveState(*world.contexts, "MainState");
    }
    // The first write has started but is held before its end, so it does not count yet.
    EXPECT_EQ(world.service->writesCompleted(), 0u);
    gate.Open();
    world.service->WaitUntilWritten();

    // Four saves were asked for and two written: "v1", already with the writer, and "v4". "v2" and
    // "v3" were replaced while they waited. Writing each in turn would give 4.
    EXPECT_EQ(world.service->writesCompleted(), 2u);
    world.LoadFresh();
    EXPECT_EQ(world.Tags(), std::vector<std::string>{"v4"});
}

// SaveState only hands the bytes over; the writing happens on another thread. The destructor
// therefore has to finish the waiting write before it lets go.
TEST(SaveFileSafety, TheLastSaveIsWrittenWhenTheServiceGoesAway)
{
    SaveWorld world;
    world.AddTagged("last words");
    world.service->SaveState(*world.contexts, "MainState");
    // The new service is built first, then the assignment destroys the old one, with no
    // WaitUntilWritten in between. If the old one dropped its pending bytes, the load below would
    // find no save.
    world.service = std::make_unique<Services::SaveLoadService::SaveLoadService>();
    world.LoadFresh();
    EXPECT_EQ(world.Tags(), std::vector<std::string>{"last words"});
}

TEST(SaveFileSafety, OnlyPlainNamesAreSavedOrLoaded)
{
    // Besides separators and "..", a single dot, a space, letters outside ASCII and the empty name
    // are refused. The length limit lies between this 65 and the 64 accepted below.
    const std::vector<std::string> refused{"",      "../outside", "a/b",       "..",  "x.dat",
                                           "with space", "ünï", "/absolute", "a\\b", std::string(65, 'a')};
    for (const std::string& name : refused) {
        SCOPED_TRACE(name);
        SaveWorld world;
        world.AddTagged("state");
        world.Save(name);
        world.LoadFresh(name);
        // One error from the save and one from the load: both check the name, and with the same
        // text.
        EXPECT_EQ(world.Errors(), (std::vector<std::string>{RefusedNameText(name), RefusedNameText(name)}));
        // Nothing was written anywhere: not in the data folder, not beside it.
        EXPECT_TRUE(fs::is_empty(world.engine.folder()));
        EXPECT_FALSE(fs::exists(world.engine.folder().parent_path() / "outside.dat"));
    }
    for (const std::string& name : {std::string("MainState"), std::string("debug_1-A"), std::string(64, 'z')}) {
        SCOPED_TRACE(name);
        SaveWorld world;
        world.AddTagged("state");
        world.Save(name);
        world.LoadFresh(name);
        EXPECT_TRUE(world.Errors().empty());
        EXPECT_EQ(world.Tags(), std::vector<std::string>{"state"});
    }
}

// Writes a save file by hand: records of components, each [class, fields].
class FileBuilder {
public:
    using Fields = std::function<void(Writer&)>;
    // fieldCount goes into the map header before the fields are written, so it must equal the
    // number of name and value pairs that fields writes. Tag, for example, says 1 and writes
    // "Value" and its text. A wrong count would shift everything after it.
    struct Component {
        std::string className;
        std::size_t fieldCount;
        Fields fields;
    };

    // Appends a record and returns the builder, so that calls can be chained; records are written
    // in the order they were added.
    FileBuilder& Record(std::string contextName, std::vector<Component> components)
    {
        records_.push_back({std::move(contextName), std::move(components)});
        return *this;
    }
    std::vector<std::uint8_t> Bytes() const
    {
        std::vector<std::uint8_t> bytes;
        Writer writer(bytes);
        writer.ArrayHeader(records_.size());
        for (const auto& [contextName, components] : records_) {
            // The components come before the context's name, so a reader meets the class names
            // before it knows which context they belong to.
            writer.MapHeader(2);
            writer.Text("components");
            writer.ArrayHeader(components.size());
            for (const Component& component : components) {
                writer.ArrayHeader(2);
                writer.Text(component.className);
                writer.MapHeader(component.fieldCount);
                // Calling an empty std::function throws, so a component without fields, such as
                // Savable, is skipped here and its map stays empty.
                if (component.fields) component.fields(writer);
            }
            writer.Text("contextName");
            writer.Text(contextName);
        }
        return bytes;
    }

private:
    std::vector<std::pair<std::string, std::vector<Component>>> records_;
};

FileBuilder::Component Savable() { return {"SavableEntityComponent", 0, {}}; }
FileBuilder::Component Tag(const std::string& value)
{
    // Captures a copy of the text, because the lambda runs in Bytes, long after the argument is
    // gone.
    return {"TagComponent", 1, [value](Writer& w) {
                w.Text("Value");
                w.Text(value);
            }};
}

// Each case puts one thing the game can't use into an otherwise good file. The load must name it
// in an error and still bring in the tag "kept". Bad entries often come before good ones, so the
// reader also has to find its place again after skipping.
TEST(SaveFileSafety, WhatTheGameDoesNotKnowIsSkippedWithAnErrorAndTheRestLoads)
{
    struct Case {
        const char* name;
        FileBuilder file;
        const char* error;
        // Looks at the loaded contexts after the error was found; most cases need no more than
        // kept.
        std::function<void(Contexts&)> check;
    };
    // Expects exactly one tagged entity, with the value "kept". The assertion returns from this
    // lambda alone, so a caller carries on after it.
    auto kept = [](Contexts& contexts) {
        ASSERT_EQ(contexts.game->GetGroup(GameMatcher::Tag()).count(), 1);
        EXPECT_EQ(contexts.game->GetGroup(GameMatcher::Tag()).GetEntities()[0]->tag().Value, "kept");
    };
    std::vector<Case> cases;
    cases.push_back({"a context that does not exist",
                     FileBuilder().Record("Nowhere", {Savable(), Tag("lost")}).Record("Game", {Savable(), Tag("kept")}),
                     "Loading 'MainState': a record of the unknown context 'Nowhere' is skipped.",
                     [&](Contexts& contexts) {
                         kept(contexts);
                         // The record of 'Nowhere' must not end up as an untagged entity in Game
                         // either.
                         EXPECT_EQ(contexts.game->count(), 1);
                     }});
    cases.push_back({"a class that does not exist",
                     FileBuilder().Record("Game", {{"NoSuchComponent", 0, {}}, Savable(), Tag("kept")}),
                     "Loading 'MainState': 'NoSuchComponent' is not a component of Game; it is skipped.", kept});
    // The class exists, but not in Game, so the error reads the same as for a class that exists
    // nowhere.
    cases.push_back({"a class of another context",
                     FileBuilder().Record("Game", {{"SaveTimerComponent", 0, {}}, Savable(), Tag("kept")}),
                     "Loading 'MainState': 'SaveTimerComponent' is not a component of Game; it is skipped.", kept});
    cases.push_back({"a class that is not savable",
                     FileBuilder().Record("Game", {Savable(), Tag("kept"), {"ViewComponent", 1, [](Writer& w) {
                                                                               w.Text("Value");
                                                                               w.Null();
                                                                           }}}),
                     "Loading 'MainState': 'ViewComponent' is not savable in Game; it is skipped.",
                     [&](Contexts& contexts) {
                         kept(contexts);
                         EXPECT_FALSE(contexts.game->GetGroup(GameMatcher::Tag()).GetEntities()[0]->hasView());
                     }});
    // Both tags are readable; the first wins, so "second" must not replace "kept".
    cases.push_back({"a class listed twice", FileBuilder().Record("Game", {Savable(), Tag("kept"), Tag("second")}),
                     "Loading 'MainState': 'TagComponent' is listed twice by a record of Game; the first is kept.",
                     kept});
    cases.push_back({"a field that does not exist",
                     FileBuilder().Record("Game", {Savable(), {"TagComponent", 2, [](Writer& w) {
                                                                   // The unknown field comes first and holds an array.
                                                                   // The reader has to step over the array and its
                                                                   // element: if it skipped just the header, the 1
                                                                   // would be taken for the next field's name.
                                                                   w.Text("Bogus");
                                                                   w.ArrayHeader(1);
                                                                   w.Unsigned(1);
                                                                   w.Text("Value");
                                                                   w.Text("kept");
                                                               }}}),
                     "Loading 'MainState': TagComponent: no field 'Bogus'; it is skipped.", kept});
    cases.push_back({"a value of the wrong kind",
                     FileBuilder().Record("Game", {Savable(), Tag("kept"), {"PositionComponent", 1, [](Writer& w) {
                                                                                w.Text("Value");
                                                                                w.Text("north");
                                                                            }}}),
                     "Loading 'MainState': PositionComponent.Value: expected a map, found a text string",
                     [&](Contexts& contexts) {
                         kept(contexts);
                         GameEntity* entity = contexts.game->GetGroup(GameMatcher::Tag()).GetEntities()[0];
                         // A bad value doesn't drop its component: the entity has a position, left
                         // at the default vector.
                         ASSERT_TRUE(entity->hasPosition());
                         EXPECT_EQ(entity->position().Value, (Platform::Engine::Vector3{}));
                     }});
    cases.push_back({"a number out of the field's range",
                     FileBuilder().Record("Game", {Savable(), Tag("kept"), {"HealthComponent", 1, [](Writer& w) {
                                                                                w.Text("Value");
                                                                                // 2^40 is 1099511627776, the number the error
                                                                                // quotes. The health component is still added, with
                                                                                // the value 0.
                                                                                w.Unsigned(std::uint64_t{1} << 40);
                                                                            }}}),
                     "Loading 'MainState': HealthComponent.Value: the number 1099511627776 is out of the field's range",
                     [&](Contexts& contexts) {
                         kept(contexts);
                         EXPECT_EQ(contexts.game->GetGroup(GameMatcher::Tag()).GetEntities()[0]->health().Value, 0);
                     }});
    cases.push_back({"a saved state of an unknown class",
                     FileBuilder()
                         .Record("Services", {Savable(), {"Identifier", 1, [](Writer& w) {
                                                              // The field's value is a pair of class name and
                                                              // fields. The class name is what the reader can't
                                                              // resolve, so the field becomes null while the
                                                              // Identifier component itself stays.
                                                              w.Text("serializationData");
                                                              w.ArrayHeader(2);
                                                              w.Text("NoSuchData");
                                                              w.MapHeader(0);
                                                          }}})
                         .Record("Game", {Savable(), Tag("kept")}),
                     "Loading 'MainState': Identifier.serializationData: the class 'NoSuchData' is not registered; "
                     "it is read as null.",
                     [&](Contexts& contexts) {
                         kept(contexts);
                         ASSERT_TRUE(contexts.services->hasIdentifier());
                         EXPECT_EQ(contexts.services->identifier().DataContainerValue, nullptr);
                     }});

    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        SaveWorld world;
        // No save was made in this world, so the folder has to be created before the file is
        // written by hand.
        fs::create_directories(world.savesFolder());
        WriteBytes(world.mainFile(), test.file.Bytes());
        Contexts& loaded = world.LoadFresh();
        EXPECT_TRUE(world.HasErrorContaining(test.error)) << ::testing::PrintToString(world.Errors());
        test.check(loaded);
        // Skipping is not corruption: the file stays where it is.
        EXPECT_TRUE(fs::exists(world.mainFile()));
    }
}

} // namespace
} // namespace Vorek::Testing
