#pragma once

// The story world for tests: a FrameTestWorld whose logic command executor runs the
// game's GameLogicSystems, optionally on a story read from a JSON fixture folder,
// with chosen members replaced by scripted fake systems. It counts the logic passes
// of each frame, records which commands every pass ran, and carries a scripted
// random source for the engine's Random.
//
//     TestWorld world;
//     auto& x = world.ReplaceMember<ScriptedLogicSystem>("MoodsFeature");
//     x.Push(1, 1, objectA, "a1");      // frame 1, pass 1
//     world.Start();
//     world.Frame();
//     world.passesOf(1) == {{}, {"a1"}}

#include "Configs/Logic/ReactionsLogicConfig.h"
#include "Configs/Logic/StoryLoader.h"
#include "Contexts/Contexts.h"
#include "Logic/LogicCommandsExecutor/GameLogicCommandsExecutor.h"
#include "Platform/Ecs/Systems.h"
#include "Platform/Engine/Engine.h"
#include "Systems/LogicSystems/GameLogicPassSystems.h"
#include "Systems/InitializeGameLogicEventsSetter.h"
#include "Systems/LogicSystems/GameLogicSystems.h"
#include "support/FrameTestWorld.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Vorek::Testing {

// Scripted chance: answers the engine's draws from a queue. A draw outside its
// bounds or past the end of the script fails loudly, as a wrong script would.
class ScriptedRandom final : public Platform::Engine::Random::Source {
public:
    void Ints(std::initializer_list<int> values) { ints_.insert(ints_.end(), values); }
    void Floats(std::initializer_list<float> values) { floats_.insert(floats_.end(), values); }
    int draws() const { return draws_; }
    bool exhausted() const { return ints_.empty() && floats_.empty(); }

    float Range(float min, float max) override;
    int Range(int min, int max) override;

private:
    std::deque<int> ints_;
    std::deque<float> floats_;
    int draws_ = 0;
};

class TestWorld;

// A fake member of GameLogicSystems: pushes labelled commands in chosen passes, and
// follow-ups when a chosen command runs. Its commands carry an UnsavableId by which
// the world tells them apart; its lane is its own identity hash.
class ScriptedLogicSystem final : public Platform::Ecs::IExecuteSystem, public Platform::Ecs::ICleanupSystem {
public:
    explicit ScriptedLogicSystem(TestWorld& world) : world_(world) {}

    // In pass `pass` of frame `frame` (both from 1), registers the object and pushes
    // a command labelled `label` for it.
    ScriptedLogicSystem& Push(int frame, int pass, std::uint64_t objectId, std::string label)
    {
        pushes_.push_back({frame, pass, objectId, std::move(label), true, false});
        return *this;
    }
    // The same without registering the object first.
    ScriptedLogicSystem& PushUnregistered(int frame, int pass, std::uint64_t objectId, std::string label)
    {
        pushes_.push_back({frame, pass, objectId, std::move(label), false, false});
        return *this;
    }
    // The same from the Cleanup phase of the pass.
    ScriptedLogicSystem& PushInCleanup(int frame, int pass, std::uint64_t objectId, std::string label)
    {
        pushes_.push_back({frame, pass, objectId, std::move(label), true, true});
        return *this;
    }
    // Whenever the command labelled `trigger` runs, pushes `label` for its object.
    ScriptedLogicSystem& FollowUp(std::string trigger, std::string label)
    {
        followUps_.emplace(std::move(trigger), std::move(label));
        return *this;
    }
    // Whenever the command labelled `label` runs, pushes it again for its object.
    ScriptedLogicSystem& Repeat(std::string label) { return FollowUp(label, label); }

    int hash() const;

    void Execute() override;
    void Cleanup() override;

private:
    struct ScriptedPush {
        int frame;
        int pass;
        std::uint64_t objectId;
        std::string label;
        bool registers;
        bool inCleanup;
    };
    void PushNow(const ScriptedPush& push);

    TestWorld& world_;
    std::vector<ScriptedPush> pushes_;
    std::multimap<std::string, std::string> followUps_;
};

class TestWorld : public FrameTestWorld {
public:
    // Runs per pass after ExecuteCommandsFromExecutorStackSystem: counts the pass
    // and records the labels of the commands it took.
    class PassRecorder final : public Platform::Ecs::IExecuteSystem {
    public:
        explicit PassRecorder(TestWorld& world);
        void Execute() override;

    private:
        TestWorld& world_;
        Platform::Ecs::Group<LogicConfigEntity>& taken_;
    };

    // The game logic event mirror is part of the world from the start, as the main
    // list's first feature makes it in the game.
    TestWorld();
    // Reads the story of a fixture folder (a ReactionsLogicConfig.json with its
    // graph files); a story that does not load fails the test's set-up.
    explicit TestWorld(const std::filesystem::path& storyFolder);
    ~TestWorld();

    // Puts a fake in the place of the named GameLogicSystems member. Before Start.
    template <class T, class... Args>
    T& ReplaceMember(const std::string& member, Args&&... args)
    {
        auto system = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *system;
        replacements_[member] = std::move(system);
        return added;
    }
    ScriptedLogicSystem& Scripted(const std::string& member)
    {
        return ReplaceMember<ScriptedLogicSystem>(member, *this);
    }

    // Builds the executor over GameLogicSystems with the replacements, registers it
    // and runs its Initialize (the start-up build of the story).
    void Start();

    // One frame: the frame time advances and the executor runs the frame's chain.
    void Frame(float seconds = 1.0f / 60.0f);

    int frame() const { return frame_; }
    int passInFrame() const { return passInFrame_; }
    // Per pass of the frame (from 1), the sorted labels of the commands it ran; an
    // empty command reads "filler".
    const std::vector<std::vector<std::string>>& passesOf(int frame) const;

    // A logicConfig command for the object, labelled, registered and pushed on
    // `lane` (outside any pass when called between frames).
    LogicConfigEntity& PushCommand(std::uint64_t objectId, const std::string& label, int lane, bool registers = true);
    std::string LabelOf(const LogicConfigEntity& command) const;

    // The errors the engine log holds, in order.
    std::vector<std::string> Errors();

    ScriptedRandom random;
    std::unique_ptr<Systems::InitializeGameLogicEventsSetter> mirror;

private:
    std::map<std::string, std::unique_ptr<Platform::Ecs::ISystem>> replacements_;
    std::map<std::uint64_t, std::string> labels_;
    std::uint64_t nextLabelId_ = 1'000'000;
    std::vector<std::vector<std::vector<std::string>>> frames_;
    int frame_ = 0;
    int passInFrame_ = 0;
};

} // namespace Vorek::Testing
