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

class Stepper final : public Behaviour {
public:
    Stepper(std::string name, Journal& journal) : name_(std::move(name)), journal_(journal) {}
    void Start() override { journal_.push_back(name_ + ".Start"); }
    void Update() override
    {
        journal_.push_back(name_ + ".Update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { journal_.push_back(name_ + ".LateUpdate"); }

    std::function<void()> onUpdate;

private:
    std::string name_;
    Journal& journal_;
};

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
    SceneObject& stored = Objects().Create("Stored");
    Stepper& store = stored.AddPart<Stepper>("store", journal);
    SceneObject& off = Objects().Create("Off");
    off.AddPart<Stepper>("off", journal);
    off.SetActive(false);
    bool added = false;
    store.onUpdate = [&stored, &journal, &added] {
        if (added) return;
        added = true;
        stored.AddPart<Stepper>("late", journal);
    };
    scenes.routines().Start(Note(journal));

    scenes.Frame(0.1f);
    EXPECT_EQ(journal, (Journal{"scene.Start", "store.Start", "scene.Update", "store.Update", "routine",
                                "scene.LateUpdate", "store.LateUpdate"}));

    journal.clear();
    scenes.Frame(0.1f);
    EXPECT_EQ(journal, (Journal{"late.Start", "scene.Update", "store.Update", "late.Update", "routine",
                                "scene.LateUpdate", "store.LateUpdate", "late.LateUpdate"}));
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
            scene.CreateObject("Good").AddPart<Recorder>("good", journal);
        });
        scenes.LoadScene(0);

        scenes.Frame(0.1f);
        scenes.Frame(0.1f);
        scenes.Pause(true);
        scenes.Quit();

        EXPECT_EQ(journal, everything);
        EXPECT_EQ(Errors(engine), std::vector<std::string>(test.calls, std::string("Recorder on \"Bad\" failed in ") +
                                                                            test.callback + ": boom"));
    }
}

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
    EXPECT_EQ(Errors(engine), std::vector<std::string>{"A routine failed: lost"});
}

} // namespace
