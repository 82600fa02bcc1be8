/*
 * Runs the game's logic passes under a script and records what each pass ran. Start builds the
 * executor with the fakes in place, so it must precede Frame and PushCommand, which use that
 * executor. Frame sets the frame and pass counters and then updates the executor; in each pass the
 * recorder raises the pass number, and fakes running after it compare their scripted pushes with
 * that number. Labels kept by id tie a recorded command to the push that made it.
 */
#include "support/TestWorld.h"

namespace Vorek::Testing {

// Both bounds are allowed. The value leaves the queue before it is checked, so a rejected draw is
// used up but not counted in `draws_`.
float ScriptedRandom::Range(float min, float max)
{
    if (floats_.empty()) throw std::logic_error("ScriptedRandom: no float draw left");
    const float value = floats_.front();
    floats_.pop_front();
    if (value < min || value > max) throw std::logic_error("ScriptedRandom: float draw outside [min, max]");
    ++draws_;
    return value;
}

// The upper bound is excluded, so Range(0, 3) accepts 0 to 2. When min equals max that test is
// skipped, which lets Range(3, 3) return 3.
int ScriptedRandom::Range(int min, int max)
{
    if (ints_.empty()) throw std::logic_error("ScriptedRandom: no int draw left");
    const int value = ints_.front();
    ints_.pop_front();
    if (value < min || (min < max && value >= max))
        throw std::logic_error("ScriptedRandom: int draw outside [min, max)");
    ++draws_;
    return value;
}

int ScriptedLogicSystem::hash() const { return Logic::LogicCommandIterator::IdentityHashCode(this); }

void ScriptedLogicSystem::PushNow(const ScriptedPush& push)
{
    world_.PushCommand(push.objectId, push.label, hash(), push.registers);
}

void ScriptedLogicSystem::Execute()
{
    for (const ScriptedPush& push : pushes_)
        if (!push.inCleanup && push.frame == world_.frame() && push.pass == world_.passInFrame()) PushNow(push);
    if (followUps_.empty()) return;
    auto& taken = world_.contexts.logicConfig->GetGroup(LogicConfigMatcher::ExecuteReactionActions());
    for (LogicConfigEntity* command : taken.GetEntities()) {
        if (!command->hasTriggeredObjectId()) continue;
        // One trigger may have several follow-ups; a multimap keeps equal keys in insertion order,
        // so they are pushed in the order the test added them. Each goes to the object of the
        // command that triggered it.
        const auto [first, last] = followUps_.equal_range(world_.LabelOf(*command));
        for (auto followUp = first; followUp != last; ++followUp)
            world_.PushCommand(command->triggeredObjectId().Value, followUp->second, hash());
    }
}

void ScriptedLogicSystem::Cleanup()
{
    // The pass number is still the one the recorder set during Execute, so a push for pass 2
    // matches in the cleanup of pass 2.
    for (const ScriptedPush& push : pushes_)
        if (push.inCleanup && push.frame == world_.frame() && push.pass == world_.passInFrame()) PushNow(push);
}

TestWorld::PassRecorder::PassRecorder(TestWorld& world)
    : world_(world), taken_(world.contexts.logicConfig->GetGroup(LogicConfigMatcher::ExecuteReactionActions()))
{
}

void TestWorld::PassRecorder::Execute()
{
    ++world_.passInFrame_;
    if (world_.frames_.empty()) world_.frames_.emplace_back();
    std::vector<std::string> labels;
    for (LogicConfigEntity* command : taken_.GetEntities()) labels.push_back(world_.LabelOf(*command));
    // Sorted so that expectations do not depend on the order in which the group lists its
    // entities.
    std::sort(labels.begin(), labels.end());
    world_.frames_.back().push_back(std::move(labels));
}

TestWorld::TestWorld() : mirror(std::make_unique<Systems::InitializeGameLogicEventsSetter>(contexts))
{
    engine().random().SetSource(&random);
}

// The default constructor has finished by the time the story loads, so if loading throws, the
// destructor still runs and detaches the random source.
TestWorld::TestWorld(const std::filesystem::path& storyFolder) : TestWorld()
{
    configs.ReactionsLogicConfig = Configs::LoadReactionsLogicConfig(storyFolder);
    // As the game's configs installer does before any system list starts.
    configs.ReactionsLogicConfig->Initialize();
}

// The engine holds a plain pointer to the member `random`, which must be cleared before that
// member is destroyed.
TestWorld::~TestWorld() { engine().random().SetSource(nullptr); }

void TestWorld::Start()
{
    executor = std::make_shared<Logic::LogicCommandIterator::GameLogicCommandsExecutor>(
        contexts, configs, [this](Contexts& c, const Configs::Configs& cs) {
            return std::make_unique<Systems::LogicSystems::GameLogicSystems>(
                c, cs, [this, &c](std::string_view member) -> std::unique_ptr<Platform::Ecs::ISystem> {
                    std::unique_ptr<Platform::Ecs::ISystem> replacement;
                    // The fake is moved out of the map, so each replacement can be handed over
                    // once.
                    if (const auto found = replacements_.find(std::string(member)); found != replacements_.end())
                        replacement = std::move(found->second);
                    if (member != "ExecuteCommandsFromExecutorStackSystem") return replacement;
                    // The recorder must come straight after the system that takes the commands,
                    // whether that is the game's own or a fake. A feature holding both fills the
                    // single member slot in that order.
                    auto first = std::make_unique<Feature>();
                    if (replacement) first->Add(std::move(replacement));
                    else first->Add<Systems::LogicSystems::ExecuteCommandsFromExecutorStackSystem>(c);
                    first->Add<PassRecorder>(*this);
                    return first;
                });
        });
    // Both services are registered before Initialize runs. The configs pointer below has an empty
    // owner, so releasing it never deletes the configs.
    contexts.services->ReplaceGameLogicCommandsExecutor(executor);
    // The configuration service, as the game registers it (the world owns the
    // configs).
    contexts.services->ReplaceConfigsService(std::shared_ptr<Configs::Configs>(std::shared_ptr<void>(), &configs));
    executor->Initialize();
}

void TestWorld::Frame(float seconds)
{
    Advance(seconds);
    ++frame_;
    // Reset before the update, so the recorder's first run in this frame makes it pass 1.
    passInFrame_ = 0;
    frames_.emplace_back();
    executor->Update();
    mirror->Cleanup();
}

const std::vector<std::vector<std::string>>& TestWorld::passesOf(int frame) const
{
    // Frame 1 is index 0. Frame 0 wraps to a huge index, for which `at` throws just as it does for
    // a frame past the end.
    return frames_.at(static_cast<std::size_t>(frame - 1));
}

LogicConfigEntity& TestWorld::PushCommand(std::uint64_t objectId, const std::string& label, int lane, bool registers)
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

std::string TestWorld::LabelOf(const LogicConfigEntity& command) const
{
    // A command with a single component counts as empty, and this is tested before the id is
    // looked up. A command without an id, or with one that has no label here, reads "?".
    if (command.componentCount() == 1) return "filler";
    if (!command.hasUnsavableId()) return "?";
    const auto found = labels_.find(command.unsavableId().Value);
    return found == labels_.end() ? "?" : found->second;
}

std::vector<std::string> TestWorld::Errors()
{
    std::vector<std::string> errors;
    for (const auto& record : log().records())
        if (record.level == Platform::Engine::LogLevel::Error) errors.push_back(record.text);
    return errors;
}

} // namespace Vorek::Testing
