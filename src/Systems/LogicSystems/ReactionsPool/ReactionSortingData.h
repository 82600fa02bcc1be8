#pragma once

#include <climits>
#include <string>

class LogicConfigEntity;

namespace Vorek::Systems::LogicSystems {

// The ranking values of one condition request whose conditions held. A value the
// request's graph user or reaction does not give stays INT_MAX, so it ranks last.
struct ReactionSortingData {
    ReactionSortingData() = default;
    explicit ReactionSortingData(LogicConfigEntity& request) : ReactionRequest(&request) {}

    LogicConfigEntity* ReactionRequest = nullptr;
    int GraphUserPriority = INT_MAX;
    int GraphPriority = INT_MAX;
    int ReactionPriority = INT_MAX;

    std::string ToString() const
    {
        return "GraphUserPriority: " + std::to_string(GraphUserPriority) + "; GraphPriority: " +
               std::to_string(GraphPriority) + "; Reaction priority: " + std::to_string(ReactionPriority);
    }

    // Lower values rank first: graph user, then graph, then reaction priority.
    static bool RanksBefore(const ReactionSortingData& a, const ReactionSortingData& b)
    {
        if (a.GraphUserPriority != b.GraphUserPriority) return a.GraphUserPriority < b.GraphUserPriority;
        if (a.GraphPriority != b.GraphPriority) return a.GraphPriority < b.GraphPriority;
        return a.ReactionPriority < b.ReactionPriority;
    }
};

} // namespace Vorek::Systems::LogicSystems
