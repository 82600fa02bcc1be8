#pragma once

#include "Logic/ConditionNodesLogicContainer.h"
#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class Contexts;
class LogicConfigEntity;

namespace Vorek::Systems::LogicSystems {

// Evaluates the condition graph of every condition request of the pass, in the order
// the requests were made: the reaction's nodes deepest first, the root last, and
// then clears every node result, so that no request sees another's. A request whose
// evaluation fails is logged with its reaction and node and dropped without a
// verdict. Its cleanup destroys every condition request. The system lists pass its
// Execute over while the pass has no request.
class CheckReactionConditionSystem final : public Platform::Ecs::IExecuteSystem,
                                           public Platform::Ecs::ICleanupSystem,
                                           public Platform::Ecs::IIdleWhileEmpty {
public:
    explicit CheckReactionConditionSystem(Contexts& contexts);

    void Execute() override;
    void Cleanup() override;
    const Platform::Ecs::EntityList& WorkList() const override { return requests_.members(); }

private:
    void Evaluate(LogicConfigEntity& request);
    void ResetResults();

    Contexts& contexts_;
    Logic::ConditionNodesLogicContainer nodeLogics_;
    Platform::Ecs::Group<LogicConfigEntity>& requests_;
    // The entities holding a node result (LogicIntResult, LogicFloatResult,
    // LogicStringResult or LogicBoolResult).
    Platform::Ecs::Group<LogicConfigEntity>& resultHolders_;
    // The pass's requests with their creation indices, in the order they were made.
    std::vector<std::pair<std::int64_t, LogicConfigEntity*>> orderedRequests_;
    std::vector<LogicConfigEntity*> nodes_;
    std::vector<LogicConfigEntity*> buffer_;
};

} // namespace Vorek::Systems::LogicSystems
