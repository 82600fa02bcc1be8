#include "Platform/Engine/Objects.h"
#include "Platform/Engine/Routines.h"
#include "Platform/Engine/Scenes.h"
#include "Services/TestEngine.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using Vorek::Platform::Engine::Behaviour;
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

} // namespace
