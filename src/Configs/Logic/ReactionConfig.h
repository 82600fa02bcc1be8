#pragma once

#include "Platform/Core/OrderedMap.h"

#include <string>
#include <vector>

class LogicConfigEntity;
enum class LogicReactionType : int;

namespace Vorek::Configs {

// The prepared record of one reaction: its condition nodes in compile order with
// their levels, its action nodes and the game components it is offered under.
class ReactionConfig {
public:
    static constexpr const char* CommonPoolName = "CommonPool";

    ReactionConfig() : ReactionPools{CommonPoolName} {}
    virtual ~ReactionConfig() = default;
    ReactionConfig(const ReactionConfig&) = default;
    ReactionConfig& operator=(const ReactionConfig&) = default;

    // Adds the record's own components to the reaction entity; the base adds none.
    virtual void AddReactionComponents(LogicConfigEntity& reactionEntity) const { (void)reactionEntity; }

    // Names of the pools that offer the reaction.
    std::vector<std::string> ReactionPools;
    std::string Name;
    // game component indices under which the reaction is offered; may repeat.
    std::vector<int> ComponentIndices;
    // Condition node UID -> level: the root 0, every other node one more than the
    // greatest level among the nodes it feeds.
    Platform::Core::OrderedMap<std::string, int> nodeHierarchiLevels;
    // Condition node UIDs, deepest level first: every node after the nodes feeding it.
    std::vector<std::string> conditionNodes;
    // Action node UIDs in graph order.
    std::vector<std::string> actionNodes;
    // No node kind takes a one-time initialization, so a prepared record leaves it empty.
    std::vector<std::string> initializableNodes;
};

// A reaction that belongs to a script.
class ScriptReactionConfig : public ReactionConfig {
public:
    // A new script reaction lists no pool.
    ScriptReactionConfig();

    // Adds LogicReactionType and BindToLogicScript.
    void AddReactionComponents(LogicConfigEntity& reactionEntity) const override;

    std::string ScriptName;
    ::LogicReactionType LogicReactionType{};
};

} // namespace Vorek::Configs
