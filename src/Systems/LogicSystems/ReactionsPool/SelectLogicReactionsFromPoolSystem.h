#pragma once

#include "LogicConfig/LogicConfigEntity.h"
#include "Platform/Core/FlatKeyMap.h"
#include "Platform/Ecs/Systems.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

class Contexts;
namespace Vorek::Configs {
class ReactionsLogicConfig;
}

namespace Vorek::Systems::LogicSystems {

// For every event data container that has made its pool requests (the sub-scripts'
// included): per request, the reactions of the pool that test at least one of the
// parameters the container offers, each once, and a condition request for each.
// Without a story (no ReactionsLogicConfig) nothing is a candidate.
class SelectLogicReactionsFromPoolSystem final : public Platform::Ecs::ReactiveSystem<LogicConfigEntity> {
public:
    SelectLogicReactionsFromPoolSystem(Contexts& contexts,
                                       std::shared_ptr<Configs::ReactionsLogicConfig> reactionsLogicConfig);

protected:
    bool Filter(LogicConfigEntity& entity) override;
    void Execute(std::vector<LogicConfigEntity*>& entities) override;

private:
    void SelectReactions(LogicConfigEntity& container);
    void LogUnlistedPool(LogicConfigEntity& container, const std::string& poolId);

    Contexts& contexts_;
    std::shared_ptr<Configs::ReactionsLogicConfig> reactionsLogicConfig_;
    std::vector<LogicConfigEntity*> poolRequests_;
    // The pool request's candidates in the order they were found, each once (the
    // set holds their creation indices).
    std::vector<LogicConfigEntity*> candidates_;
    Platform::Core::FlatKeyMap<std::int64_t, bool> candidateSet_;
    // The unlisted pool ids already reported for the container at hand.
    std::unordered_set<std::string> reportedPools_;
};

} // namespace Vorek::Systems::LogicSystems
