#pragma once

// Script nodes that wait while Vorek answers the player's gestures. Each accepted
// gesture plays the next reaction pack of a list (Vorek's line, an animation-set
// change, a room change); after enough reactions, or when a pack names a branch,
// the script moves on.
//  - VorekFastSlowReactionsConfig answers triple taps, single swipes and rubs, and
//    picks its list by the gesture's speed.
//  - VorekConditionalReactionsConfig tests two sets of gesture conditions and plays
//    the list of the first set that holds.
// Both mark the accepted request with VorekComboEvent for the mood model.
//
// In the story's manifest (animation sets and rooms are written by name):
//
//     "Reactions": {"type": "VorekFastSlowReactionsConfig", "fields": {
//         "hasCounter": true, "actionsCount": 3, "fastAnimations": ["angry"],
//         "slowAnimations": [], "changeRoom": false, "rooms": [],
//         "FastActions": [{"type": "VorekSlowFastReaction", "fields": {"key": "vorek_ouch"}},
//                         {"type": "VorekFastSlowBranch",
//                          "fields": {"branchType": "MoveBranch", "branchName": "angry"}}],
//         "SlowActions": [...]}}
//
// A VorekSlowFastReaction takes "key", "changeRoom", "rooms", "changeAnimationSet",
// "animations", "branchType" (None, ActionsBranch, MoveBranch) and "branchName".
// The conditional kind takes "branch1animations", "branch2animations", "changeRoom",
// "rooms", "Branch1Condition" and "Branch2Condition" (lists of
// {"type": "TapComboEvent" | "SwipeComboEvent" | "RubEvent", "fields": {"Speed": ...}}),
// "Branch1Actions" and "Branch2Actions".

#include "Components/FieldTypes.h"
#include "Configs/Logic/ScriptableObjectLogicConfig.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vorek::ReactionConditionsEditor {
class ShowHudTextWithLogicAction;
}

namespace Vorek::Platform::Graph {
class NodeFields;
}

namespace Vorek::Configs {

struct VorekFastSlowGestureInfo {
    ::GestureType Gesture = ::GestureType::Tap;
    ::ReactionSpeedType Speed = ::ReactionSpeedType::None;
};

// Filled by the packs: the branch a pack names (none by default), and whether
// leaving by it drops the node's progress.
struct VorekFastSlowBranchInfo {
    std::optional<std::string> BranchName;
    bool ClearState = false;
};

enum class VorekFastSlowBranchType : int { None = 0, ActionsBranch = 1, MoveBranch = 2 };

// One reaction of a list.
class VorekReactionsPack {
public:
    virtual ~VorekReactionsPack() = default;
    virtual std::optional<std::string> Branch() const = 0;
    // Appends the pack's commands to the executing command. `animation` and `room`
    // are the config's draws (empty for none).
    virtual void ExecuteReactions(VorekFastSlowBranchInfo& info, Contexts& contexts, LogicConfigEntity& commandContainer,
                                  int systemHashcode, std::string animation, bool changeRoomDefault,
                                  std::string room) const = 0;
    virtual std::string Caption() const = 0;
};

// Plays nothing: only names its branch.
class VorekFastSlowBranch final : public VorekReactionsPack {
public:
    VorekFastSlowBranchType branchType = VorekFastSlowBranchType::None;
    std::string branchName;

    std::optional<std::string> Branch() const override { return branchName; }
    void ExecuteReactions(VorekFastSlowBranchInfo& info, Contexts& contexts, LogicConfigEntity& commandContainer,
                          int systemHashcode, std::string animation, bool changeRoomDefault,
                          std::string room) const override;
    std::string Caption() const override;
};

// Vorek's line, maybe an animation set and a room change, maybe a branch.
class VorekSlowFastReaction final : public VorekReactionsPack {
public:
    std::string key;
    bool changeRoom = false;
    std::vector<std::string> rooms;
    bool changeAnimationSet = false;
    std::vector<std::string> animations;
    VorekFastSlowBranchType branchType = VorekFastSlowBranchType::None;
    std::string branchName;

    std::optional<std::string> Branch() const override;
    void ExecuteReactions(VorekFastSlowBranchInfo& info, Contexts& contexts, LogicConfigEntity& commandContainer,
                          int systemHashcode, std::string animation, bool changeRoomDefault,
                          std::string room) const override;
    std::string Caption() const override { return "(" + key + ")"; }

private:
    // Vorek's line of the key, made at the reaction's first run (anew when the key
    // changed since): the command keeps no state of a run, so the runs share it.
    mutable std::shared_ptr<ReactionConditionsEditor::ShowHudTextWithLogicAction> line_;
};

// One gesture condition on the triggered entity.
class VorekBranchReactionCondition {
public:
    virtual ~VorekBranchReactionCondition() = default;
    ::ReactionSpeedType Speed = ::ReactionSpeedType::None;
    // Resets info to (Tap, None); false when a required component is missing; else
    // info = (the gesture, the entity's speed) and the answer is whether the speed is
    // this condition's; a condition of speed Any takes every known speed (not None)
    // and marks the info's speed Any.
    bool CheckCondition(const GameEntity& eventEntity, VorekFastSlowGestureInfo& info) const;

protected:
    virtual bool Matches(const GameEntity& eventEntity) const = 0;
    virtual ::GestureType Gesture() const = 0;
};

class TapComboEvent final : public VorekBranchReactionCondition {
protected:
    bool Matches(const GameEntity& eventEntity) const override;
    ::GestureType Gesture() const override { return ::GestureType::Tap; }
};

class SwipeComboEvent final : public VorekBranchReactionCondition {
protected:
    bool Matches(const GameEntity& eventEntity) const override;
    ::GestureType Gesture() const override { return ::GestureType::Swipe; }
};

class RubEvent final : public VorekBranchReactionCondition {
protected:
    bool Matches(const GameEntity& eventEntity) const override;
    ::GestureType Gesture() const override { return ::GestureType::Rub; }
};

struct VorekBranchConditionsSet {
    std::vector<std::shared_ptr<const VorekBranchReactionCondition>> Conditions;
    // The first condition that passes, with its info; false for an empty list.
    bool CheckConditions(const GameEntity& eventEntity, VorekFastSlowGestureInfo& info) const;
};

using VorekReactionsPacks = std::vector<std::shared_ptr<const VorekReactionsPack>>;

// What both kinds share: the data entity's indices and the playing of packs.
class VorekReactionsConfigBase : public ScriptableObjectLogicConfig {
public:
    VorekReactionsConfigBase();

    bool changeRoom = false;
    std::vector<std::string> rooms;

protected:
    // Plays the pack at `index` (0 for an index past the list) with drawn animation
    // set and room, and returns the following index, 0 after the last; -1 and nothing
    // played for an empty list.
    int PlayNext(VorekFastSlowBranchInfo& info, Contexts& contexts, LogicConfigEntity& command, int hash,
                 const VorekReactionsPacks& packs, const std::vector<std::string>& animations, int index) const;
    // Adds VorekFastSlowStateData on a created data entity; returns it and whether it was made.
    GameEntity& StartData(bool& isCreated, Contexts& contexts, GameEntity& container) const;
    // Leaves the node for `next` unless it is empty or the node itself.
    void MoveOn(Contexts& contexts, LogicConfigEntity& command, int hash, GameEntity& trigger, GameEntity& data,
                const std::string& nodeId, const std::string& next, const std::string& script,
                std::uint64_t processDataId, bool clearState) const;
    void SendEnd(Contexts& contexts, const std::string& branch) const;
};

class VorekFastSlowReactionsConfig final : public VorekReactionsConfigBase {
public:
    static constexpr const char* LastFastBranch = "lastActionFast";
    static constexpr const char* LastSlowBranch = "lastActionSlow";
    // The packs' branch kinds, as the packs name them.
    using BranchType = VorekFastSlowBranchType;

    VorekFastSlowReactionsConfig() { LogicConfigName = "VorekSlowFast"; }

    bool hasCounter = false;
    int actionsCount = 0;
    std::vector<std::string> fastAnimations;
    std::vector<std::string> slowAnimations;
    VorekReactionsPacks FastActions;
    VorekReactionsPacks SlowActions;

    std::optional<std::vector<std::string>> GetBranches() const override;
    void ExecuteAction(GameEntity& scriptContainer, Contexts& contexts, LogicConfigEntity& nodeEntity,
                       std::uint64_t triggeredObjectId, std::uint64_t processDataId, int hash) const override;
    bool CanExecuteCondition(Contexts& contexts, LogicConfigEntity& conditionNode,
                             LogicConfigEntity* eventDataContainer,
                             LogicConfigEntity& checkReactionRequest) const override;
    void DefineNextNode(Contexts& contexts, LogicConfigEntity& commandEntity, int hash) const override;

    static std::shared_ptr<VorekFastSlowReactionsConfig> Read(Platform::Graph::NodeFields& fields);
};

class VorekConditionalReactionsConfig final : public VorekReactionsConfigBase {
public:
    static constexpr const char* Branch1 = "Branch1";
    static constexpr const char* Branch2 = "Branch2";

    VorekConditionalReactionsConfig() { LogicConfigName = "VorekConditionalBranches"; }

    std::vector<std::string> branch1animations;
    std::vector<std::string> branch2animations;
    VorekBranchConditionsSet Branch1Condition;
    VorekBranchConditionsSet Branch2Condition;
    VorekReactionsPacks Branch1Actions;
    VorekReactionsPacks Branch2Actions;

    std::optional<std::vector<std::string>> GetBranches() const override;
    void ExecuteAction(GameEntity& scriptContainer, Contexts& contexts, LogicConfigEntity& nodeEntity,
                       std::uint64_t triggeredObjectId, std::uint64_t processDataId, int hash) const override;
    bool CanExecuteCondition(Contexts& contexts, LogicConfigEntity& conditionNode,
                             LogicConfigEntity* eventDataContainer,
                             LogicConfigEntity& checkReactionRequest) const override;
    void DefineNextNode(Contexts& contexts, LogicConfigEntity& commandEntity, int hash) const override;

    static std::shared_ptr<VorekConditionalReactionsConfig> Read(Platform::Graph::NodeFields& fields);
};

} // namespace Vorek::Configs
