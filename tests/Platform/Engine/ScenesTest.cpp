/*
 * Drives SceneManager one frame at a time and checks the order in which behaviours and routines
 * are called, and that a failure in one does not stop the others. The behaviours here write their
 * callbacks into a journal owned by the test, and the whole journal is compared at once, so a
 * missing, extra or misplaced call shows. Errors are read back from the log of TestEngine. The
 * engine and the journal are declared before the manager in these tests, so both are still there
 * while the manager is being destroyed.
 */
#include "Platform/Engine/Objects.h"
#include "Platform/Engine/Routines.h"
#include "Platform/Engine/Scenes.h"
#include "Services/TestEngine.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using Vorek::Platform::Engine::Behaviour;
using Vorek::Platform::Engine::LogLevel;
using Vorek::Platform::Engine::NextFrame;
using Vorek::Platform::Engine::Objects;
using Vorek::Platform::Engine::Routine;
using Vorek::Platform::Engine::Scene;
using Vorek::Platform::Engine::SceneManager;
using Vorek::Platform::Engine::SceneObject;
using Vorek::Testing::TestEngine;

namespace {

using Journal = std::vector<std::string>;

// Journals its callbacks as "name.Callback". It holds a reference to the journal, which therefore
// has to outlive the behaviour.
class Stepper final : public Behaviour {
public:
    Stepper(std::string name, Journal& journal) : name_(std::move(name)), journal_(journal) {}
    void Start() override { journal_.push_back(name_ + ".Start"); }
    void Update() override
    {
        journal_.push_back(name_ + ".Update");
        // The entry is written before the hook runs, so whatever the hook causes comes later in
        // the journal. An empty hook is skipped, since calling an empty std::function throws.
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { journal_.push_back(name_ + ".LateUpdate"); }

    std::function<void()> onUpdate;

private:
    std::string name_;
    Journal& journal_;
};

// Waits before its first note, so starting it writes nothing and each frame then adds one entry.
// The loop has no end, and the journal is held by reference across the waits, so it must outlive
// the routine.
Routine Note(Journal& journal)
{
    for (;;) {
        co_await NextFrame{};
        journal.push_back("routine");
    }
}

// LateUpdate comes once a frame after every Update of the scene's and the store's
// behaviours and after the frame's routines; a behaviour made during the updates and
// an inactive one get none.
TEST(SceneLoop, LateUpdateFollowsEveryUpdateAndTheRoutinesOfTheFrame)
{
    TestEngine engine;
    Journal journal;
    SceneManager scenes;
    scenes.Register(0, "Game", [&journal](Scene& scene) {
        scene.CreateObject("InScene").AddPart<Stepper>("scene", journal);
    });
    scenes.LoadScene(0);
    // Made through Objects() and not by the scene. The expected lists put behaviours of the scene
    // ahead of these.
    SceneObject& stored = Objects().Create("Stored");
    Stepper& store = stored.AddPart<Stepper>("store", journal);
    SceneObject& off = Objects().Create("Off");
    off.AddPart<Stepper>("off", journal);
    off.SetActive(false);
    bool added = false;
    // Adds a behaviour in the middle of the update pass. The flag limits this to the first frame;
    // without it each update would add one more.
    store.onUpdate = [&stored, &journal, &added] {
        if (added) return;
        added = true;
        stored.AddPart<Stepper>("late", journal);
    };
    scenes.routines().Start(Note(journal));

    scenes.Frame(0.1f);
    // Both Starts come before the first Update. The behaviour added during the pass has no entry
    // yet, not even a Start.
    EXPECT_EQ(journal, (Journal{"scene.Start", "store.Start", "scene.Update", "store.Update", "routine",
                                "scene.LateUpdate", "store.LateUpdate"}));

    journal.clear();
    scenes.Frame(0.1f);
    // The late behaviour is now started ahead of all updates and takes its place at the end. The
    // others are not started again.
    EXPECT_EQ(journal, (Journal{"late.Start", "scene.Update", "store.Update", "late.Update", "routine",
                                "scene.LateUpdate", "store.LateUpdate", "late.LateUpdate"}));
}

// A part that is no behaviour, and a behaviour that implements an interface first.
class Plain final : public Vorek::Platform::Engine::ScenePart {};
// Carries data of its own and comes first among the bases of Labelled, so the Behaviour inside a
// Labelled need not sit at the start of the object. A loop that mixed up the two addresses would
// go wrong here.
struct Named {
    virtual ~Named() = default;
    std::string label;
};
class Labelled final : public Named, public Behaviour {
public:
    // The label belongs to Named, and an initializer list cannot name a base's member, so it is
    // assigned in the body.
    Labelled(std::string name, Journal& journal) : journal_(journal) { label = std::move(name); }
    void Update() override { journal_.push_back(label + ".Update"); }

private:
    Journal& journal_;
};

// Every behaviour among an object's parts is stepped in part order, whatever else
// the object holds and whatever its class derives from first; objects made later of
// the same classes join from their first frame on.
TEST(SceneLoop, EveryBehaviourPartIsSteppedAndNoOtherPart)
{
    TestEngine engine;
    Journal journal;
    SceneManager scenes;
    // Surrounds the behaviours with plain parts, so their positions among the parts have gaps that
    // the loop has to skip.
    const auto make = [&journal](const std::string& name) {
        SceneObject& object = Objects().Create(name);
        object.AddPart<Plain>();
        object.AddPart<Labelled>(name + "-labelled", journal);
        object.AddPart<Plain>();
        object.AddPart<Stepper>(name + "-stepper", journal);
    };
    make("a");
    scenes.Frame(0.1f);
    EXPECT_EQ(journal, (Journal{"a-stepper.Start", "a-labelled.Update", "a-stepper.Update", "a-stepper.LateUpdate"}));
    journal.clear();
    // By now the loop has already stepped both classes, so b checks that a later object of known
    // classes still joins: it gets its Start in this frame and its updates after those of a.
    make("b");
    scenes.Frame(0.1f);
    EXPECT_EQ(journal, (Journal{"b-stepper.Start", "a-labelled.Update", "a-stepper.Update", "b-labelled.Update",
                                "b-stepper.Update", "a-stepper.LateUpdate", "b-stepper.LateUpdate"}));
}

// Notes every callback; throws from the one it is told to, each time it is called.
class Recorder final : public Behaviour {
public:
    Recorder(std::string name, Journal& journal, std::string failIn = {})
        : name_(std::move(name)), journal_(journal), failIn_(std::move(failIn))
    {
    }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnApplicationPause(bool) override { Note("OnApplicationPause"); }
    void OnApplicationQuit() override { Note("OnApplicationQuit"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    // Writes before it throws, so a failing call appears in the journal just like one that
    // succeeds.
    void Note(const std::string& callback)
    {
        journal_.push_back(name_ + "." + callback);
        if (callback == failIn_) throw std::runtime_error("boom");
    }

    std::string name_;
    Journal& journal_;
    std::string failIn_;
};

std::vector<std::string> Errors(TestEngine& engine)
{
    std::vector<std::string> errors;
    for (const auto& record : engine.log().records())
        if (record.level == LogLevel::Error) errors.push_back(record.text);
    return errors;
}

// A callback that throws ends there and is logged by the behaviour's class and
// object; the other behaviours still get theirs, and the next frame calls it again.
TEST(SceneLoop, ACallbackThatThrowsEndsThereAndTheLoopGoesOn)
{
    // One list serves all cases, because a failure must not change which calls are made. In
    // particular, a Start that threw is not repeated in the second frame, and the updates of that
    // behaviour go on.
    const Journal everything{"bad.Start", "good.Start", "bad.Update", "good.Update", "bad.LateUpdate",
                             "good.LateUpdate", "bad.Update", "good.Update", "bad.LateUpdate", "good.LateUpdate",
                             "bad.OnApplicationPause", "good.OnApplicationPause", "bad.OnApplicationQuit",
                             "good.OnApplicationQuit", "bad.OnDestroy", "good.OnDestroy"};
    struct Case {
        const char* callback;
        int calls; // in two frames, a pause and a quit
    };
    const Case cases[] = {{"Start", 1},        {"Update", 2},
                          {"LateUpdate", 2},   {"OnApplicationPause", 1},
                          {"OnApplicationQuit", 1}, {"OnDestroy", 1}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.callback);
        TestEngine engine;
        Journal journal;
        SceneManager scenes;
        scenes.Register(0, "Game", [&](Scene& scene) {
            scene.CreateObject("Bad").AddPart<Recorder>("bad", journal, test.callback);
            // Comes after the failing object, so its entries show that the pass went on beyond the
            // exception.
            scene.CreateObject("Good").AddPart<Recorder>("good", journal);
        });
        scenes.LoadScene(0);

        scenes.Frame(0.1f);
        scenes.Frame(0.1f);
        scenes.Pause(true);
        // Quitting also brings the OnDestroy calls: the journal is compared while the manager
        // still exists, so they cannot come from its destructor.
        scenes.Quit();

        EXPECT_EQ(journal, everything);
        // Expects one message per failed call. For Update, called in two frames, that is twice the
        // text: Recorder on "Bad" failed in Update: boom.
        EXPECT_EQ(Errors(engine), std::vector<std::string>(test.calls, std::string("Recorder on \"Bad\" failed in ") +
                                                                            test.callback + ": boom"));
    }
}

// Waits once before throwing, so the exception arises while a frame is resuming routines and not
// in the call that starts this one.
Routine FailOnTheNextFrame()
{
    co_await NextFrame{};
    throw std::runtime_error("lost");
}

TEST(SceneLoop, ARoutineThatThrowsIsLoggedAndTheFrameGoesOn)
{
    TestEngine engine;
    Journal journal;
    SceneManager scenes;
    scenes.Register(0, "Game", [&journal](Scene& scene) { scene.CreateObject("One").AddPart<Stepper>("one", journal); });
    scenes.LoadScene(0);
    scenes.routines().Start(Note(journal));
    scenes.routines().Start(FailOnTheNextFrame());

    scenes.Frame(0.1f);
    scenes.Frame(0.1f);
    EXPECT_EQ(journal, (Journal{"one.Start", "one.Update", "routine", "one.LateUpdate", "one.Update", "routine",
                                "one.LateUpdate"}));
    // One error over two frames: the failed routine is finished and not resumed, while the other
    // routine still leaves its note in both.
    EXPECT_EQ(Errors(engine), std::vector<std::string>{"A routine failed: lost"});
}

} // namespace
