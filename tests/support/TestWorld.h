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

    float Range(float min, float max) override
    {
        if (floats_.empty()) throw std::logic_error("ScriptedRandom: no float draw left");
        const float value = floats_.front();
        floats_.pop_front();
        if (value < min || value > max) throw std::logic_error("ScriptedRandom: float draw outside [min, max]");
        ++draws_;
        return value;
    }
    int Range(int min, int max) override
    {
        if (ints_.empty()) throw std::logic_error("ScriptedRandom: no int draw left");
        const int value = ints_.front();
        ints_.pop_front();
        if (value < min || (min < max && value >= max))
            throw std::logic_error("ScriptedRandom: int draw outside [min, max)");
        ++draws_;
        return value;
    }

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

    int hash() const { return Logic::LogicCommandIterator::IdentityHashCode(this); }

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
        explicit PassRecorder(TestWorld& world)
            : world_(world), taken_(world.contexts.logicConfig->GetGroup(LogicConfigMatcher::ExecuteReactionActions()))
        {
        }
        void Execute() override
        {
            ++world_.passInFrame_;
            if (world_.frames_.empty()) world_.frames_.emplace_back();
            std::vector<std::string> labels;
            for (LogicConfigEntity* command : taken_.GetEntities()) labels.push_back(world_.LabelOf(*command));
            std::sort(labels.begin(), labels.end());
            world_.frames_.back().push_back(std::move(labels));
        }

    private:
        TestWorld& world_;
        Platform::Ecs::Group<LogicConfigEntity>& taken_;
    };

    // The game logic event mirror is part of the world from the start, as the main
    // list's first feature makes it in the game.
    TestWorld() : mirror(std::make_unique<Systems::InitializeGameLogicEventsSetter>(contexts))
    {
        engine().random().SetSource(&random);
    }
    // Reads the story of a fixture folder (a ReactionsLogicConfig.json with its
    // graph files); a story that does not load fails the test's set-up.
    explicit TestWorld(const std::filesystem::path& storyFolder) : TestWorld()
    {
        configs.ReactionsLogicConfig = Configs::LoadReactionsLogicConfig(storyFolder);
        // As the game's configs installer does before any system list starts.
        configs.ReactionsLogicConfig->Initialize();
    }
    ~TestWorld() { engine().random().SetSource(nullptr); }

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
    void Start()
    {
        executor = std::make_shared<Logic::LogicCommandIterator::GameLogicCommandsExecutor>(
            contexts, configs, [this](Contexts& c, const Configs::Configs& cs) {
                return std::make_unique<Systems::LogicSystems::GameLogicSystems>(
                    c, cs, [this, &c](std::string_view member) -> std::unique_ptr<Platform::Ecs::ISystem> {
                        std::unique_ptr<Platform::Ecs::ISystem> replacement;
                        if (const auto found = replacements_.find(std::string(member)); found != replacements_.end())
                            replacement = std::move(found->second);
                        if (member != "ExecuteCommandsFromExecutorStackSystem") return replacement;
                        auto first = std::make_unique<Feature>();
                        if (replacement) first->Add(std::move(replacement));
                        else first->Add<Systems::LogicSystems::ExecuteCommandsFromExecutorStackSystem>(c);
                        first->Add<PassRecorder>(*this);
                        return first;
                    });
            });
        contexts.services->ReplaceGameLogicCommandsExecutor(executor);
        // The configuration service, as the game registers it (the world owns the
        // configs).
        contexts.services->ReplaceConfigsService(std::shared_ptr<Configs::Configs>(std::shared_ptr<void>(), &configs));
        executor->Initialize();
    }

    // One frame: the frame time advances and the executor runs the frame's chain.
    void Frame(float seconds = 1.0f / 60.0f)
    {
        Advance(seconds);
        ++frame_;
        passInFrame_ = 0;
        frames_.emplace_back();
        executor->Update();
        mirror->Cleanup();
    }

    int frame() const { return frame_; }
    int passInFrame() const { return passInFrame_; }
    // Per pass of the frame (from 1), the sorted labels of the commands it ran; an
    // empty command reads "filler".
    const std::vector<std::vector<std::string>>& passesOf(int frame) const
    {
        return frames_.at(static_cast<std::size_t>(frame - 1));
    }

    // A logicConfig command for the object, labelled, registered and pushed on
    // `lane` (outside any pass when called between frames).
    LogicConfigEntity& PushCommand(std::uint64_t objectId, const std::string& label, int lane, bool registers = true)
    {
        LogicConfigEntity& command = contexts.logicConfig->CreateEntity();
        const std::uint64_t id = nextLabelId_++;
        command.AddUnsavableId(id);
        command.AddTriggeredObjectId(objectId);
        labels_[id] = label;
        if (registers) executor->RegisterTriggeredObject(objectId);
        executor->PushCommand(command, objectId, lane);
        return command;
    }
    std::string LabelOf(const LogicConfigEntity& command) const
    {
        if (command.componentCount() == 1) return "filler";
        if (!command.hasUnsavableId()) return "?";
        const auto found = labels_.find(command.unsavableId().Value);
        return found == labels_.end() ? "?" : found->second;
    }

    // The errors the engine log holds, in order.
    std::vector<std::string> Errors()
    {
        std::vector<std::string> errors;
        for (const auto& record : log().records())
            if (record.level == Platform::Engine::LogLevel::Error) errors.push_back(record.text);
        return errors;
    }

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

inline void ScriptedLogicSystem::PushNow(const ScriptedPush& push)
{
    world_.PushCommand(push.objectId, push.label, hash(), push.registers);
}

inline void ScriptedLogicSystem::Execute()
{
    for (const ScriptedPush& push : pushes_)
        if (!push.inCleanup && push.frame == world_.frame() && push.pass == world_.passInFrame()) PushNow(push);
    if (followUps_.empty()) return;
    auto& taken = world_.contexts.logicConfig->GetGroup(LogicConfigMatcher::ExecuteReactionActions());
    for (LogicConfigEntity* command : taken.GetEntities()) {
        if (!command->hasTriggeredObjectId()) continue;
        const auto [first, last] = followUps_.equal_range(world_.LabelOf(*command));
        for (auto followUp = first; followUp != last; ++followUp)
            world_.PushCommand(command->triggeredObjectId().Value, followUp->second, hash());
    }
}

inline void ScriptedLogicSystem::Cleanup()
{
    for (const ScriptedPush& push : pushes_)
        if (push.inCleanup && push.frame == world_.frame() && push.pass == world_.passInFrame()) PushNow(push);
}

} // namespace Vorek::Testing
