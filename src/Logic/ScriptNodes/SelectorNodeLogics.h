#pragma once

// The script selectors: nodes that choose, at every visit, which of their named
// output ports the walk follows, from the game state at that moment.

#include "Logic/ScriptLogicNode.h"
#include "Platform/Ecs/Group.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

class GameContext;
class GameEntity;

namespace Vorek::ReactionConditionsEditor {
class INodeConnectionContainer;
}
namespace Vorek::Configs {
class ReactionsLogicConfig;
}

namespace Vorek::Logic {

// The steps a selector kind adds to the shared visit (see SelectorNodeLogic::Hooks).
struct SelectorHooks {
    bool checksData = false;
    bool actsOnChoice = false;
    // Every port name the kind's ChoosePort answers is a literal: a name met at the
    // same address is the same text.
    bool namesPortsByLiteral = false;
};

// The visit of every selector kind:
//  1. the base step (nothing more when the container has no LogicScriptMode);
//  2. the kind's own record is checked: when it is missing or its key text is empty,
//     the kind's data error is logged and the step ends;
//  3. the selector's graph node is found by the container's current ScriptNodeId;
//  4. the kind decides a port name from the game state;
//  5. the port's connection is asked for: when the port leads nowhere,
//     "Cant find connection with param: " + the port is logged and the step ends;
//  6. the compiled node's NextScriptNode becomes the port's target, and the kind may
//     act on what it read.
// The compiled node is shared by every container that runs the script, so a link
// left by an earlier visit (perhaps another container's) must never be followed: a
// visit that cannot choose removes the node's NextScriptNode, and the walk ends at
// the selector with the container standing on it.
class SelectorNodeLogic : public ScriptLogicNode {
public:
    // The steps a kind adds to every visit: a kind that overrides CheckData or
    // OnBranchChosen names it here, and only then does the visit call it (most kinds
    // add neither, and the two calls were a good part of their visits).
    using Hooks = SelectorHooks;

    SelectorNodeLogic(int systemHash, std::shared_ptr<const Configs::ReactionsLogicConfig> reactionsLogicConfig,
                      Hooks hooks = {})
        : systemHash(systemHash), hooks_(hooks), reactionsLogicConfig_(std::move(reactionsLogicConfig))
    {
    }

    void Execute(GameEntity& scriptModeContainerEntity, Contexts& contexts, LogicConfigEntity& node,
                 std::uint64_t triggeredObjectId, std::uint64_t actionsExecutionProcessDataId) final;
    bool MoveToNextNodeAfterExecute(Contexts& contexts) const final;

    const int systemHash;

protected:
    // One visit: what the kind reads and where it leads.
    struct Visit {
        GameEntity& container;
        Contexts& contexts;
        LogicConfigEntity& node;
        // The container's current script and node after the base step, read where
        // they are kept: the compiled node's own texts once the base step recorded
        // them (the node's script and id do not change while it runs).
        const std::string& scriptId;
        const std::string& nodeId;
        // The game entity the kind read its choice from, when one (question and
        // counter selectors mark it Destructed after a choice).
        GameEntity* readEntity = nullptr;
    };

    // Step 2: false, with the kind's error logged, when its record is unusable.
    virtual bool CheckData(Visit& visit) const
    {
        (void)visit;
        return true;
    }
    // Step 4: the port name; none, with an error logged, when the state cannot tell.
    // The name is a literal or text the visit's game state keeps (the chosen
    // counter's key), so it outlives the visit.
    virtual std::optional<std::string_view> ChoosePort(Visit& visit) const = 0;
    // Step 5 failed: logs it.
    virtual void LogMissingConnection(const Visit& visit, std::string_view portName) const;
    // After step 6.
    virtual void OnBranchChosen(Visit& visit, const std::string& target) const
    {
        (void)visit;
        (void)target;
    }

    // Logs prefix + node id + "; " + script id, the form of every data error.
    static void LogDataError(const Visit& visit, const char* prefix);
    // The current main script's id, which the selectors' metric events carry.
    static std::string MainScriptId(const Visit& visit);
    // Vorek's state entity, or null; its group is found once per game context.
    GameEntity* VorekState(const Visit& visit) const;

private:
    // The story's graphs do not change while the game runs: what a selector node's
    // ports lead to is looked up once per node and port, not at every visit.
    struct KnownPort {
        std::string name;
        std::optional<std::string> target;
        // Where the kind's literal naming the port was met last (null when none was).
        const char* literal = nullptr;
    };
    struct KnownSelector {
        std::string nodeId;
        const ReactionConditionsEditor::INodeConnectionContainer* connections = nullptr;
        std::vector<KnownPort> ports;
    };
    struct KnownBySlot;
    // The selector of the node id, found by the compiled node's slot while that slot
    // holds the same entity and the id is the one found there last time (`ownId`: the
    // id is the node's own, which, while the walk's count of node changes stands,
    // needs no comparing).
    // Both answer a visit that finds what it found before in the visit itself; what
    // has to be looked up is done out of its way.
    KnownBySlot& Known(const LogicConfigEntity& node, const std::string& nodeId, bool ownId) const;
    // Steps 2 to 6 of a visit; `ownTexts`: the visit's node id is the node's own.
    void Choose(Visit& visit, bool ownTexts);
    // A visit whose node lacks its script or id (the base step recorded nothing): the
    // visit goes by copies of the container's former script and node.
    void VisitWithFormerTexts(GameEntity& scriptModeContainerEntity, Contexts& contexts, LogicConfigEntity& node);
    KnownBySlot& LookUpKnown(const LogicConfigEntity& node, const std::string& nodeId, bool ownId) const;
    // The place of the port in the selector's known ports.
    std::size_t ConnectionOf(KnownSelector& selector, std::string_view port) const;
    std::size_t LookUpConnection(KnownSelector& selector, std::string_view port) const;

    // `seen`: the walk's count of node changes when the record was last found for
    // the node's own id (0: not so found); `linkedPort`: while that count stands, the
    // port whose target the node's link was found to name (noPort: none).
    static constexpr std::size_t noPort = static_cast<std::size_t>(-1);
    struct KnownBySlot {
        std::int64_t creation = -1;
        KnownSelector* selector = nullptr;
        std::uint64_t seen = 0;
        std::size_t linkedPort = noPort;
    };

    const Hooks hooks_;
    std::shared_ptr<const Configs::ReactionsLogicConfig> reactionsLogicConfig_;
    mutable std::unordered_map<std::string, KnownSelector> known_;
    mutable std::vector<KnownBySlot> knownBySlot_;
    mutable GameContext* vorekStateContext_ = nullptr;
    mutable Platform::Ecs::Group<GameEntity>* vorekStates_ = nullptr;
};

// "GoodBranch" when the question counter's Bad < Good, else "BadBranch"; sends
// QuestionBranchEvent; marks the counter entity Destructed after a choice.
class QuestionBranchSelectorNodeLogic final : public SelectorNodeLogic {
public:
    QuestionBranchSelectorNodeLogic(int systemHash, std::shared_ptr<const Configs::ReactionsLogicConfig> reactionsLogicConfig)
        : SelectorNodeLogic(systemHash, std::move(reactionsLogicConfig), Hooks{.checksData = true, .actsOnChoice = true, .namesPortsByLiteral = true})
    {
    }
    ScriptLogicNodeType NodeType() const override;

protected:
    bool CheckData(Visit& visit) const override;
    std::optional<std::string_view> ChoosePort(Visit& visit) const override;
    void OnBranchChosen(Visit& visit, const std::string& target) const override;
};

// "SharkBranch" when Vorek's love < shark, else "LoveBranch"; sends
// VorekMoodSelectorEvent.
class VorekMoodSelectorNodeLogic final : public SelectorNodeLogic {
public:
    VorekMoodSelectorNodeLogic(int systemHash, std::shared_ptr<const Configs::ReactionsLogicConfig> reactionsLogicConfig)
        : SelectorNodeLogic(systemHash, std::move(reactionsLogicConfig), Hooks{.namesPortsByLiteral = true})
    {
    }
    ScriptLogicNodeType NodeType() const override;

protected:
    std::optional<std::string_view> ChoosePort(Visit& visit) const override;
};

// The name of the largest counter of the tagged CounterSelectorData (a later counter
// with an equal value wins; none below 0); sends CounterBranchSelectorEvent; marks
// the counter entity Destructed after a choice.
class CounterDataBranchSelectorNodeLogic final : public SelectorNodeLogic {
public:
    CounterDataBranchSelectorNodeLogic(int systemHash, std::shared_ptr<const Configs::ReactionsLogicConfig> reactionsLogicConfig)
        : SelectorNodeLogic(systemHash, std::move(reactionsLogicConfig), Hooks{.checksData = true, .actsOnChoice = true})
    {
    }
    ScriptLogicNodeType NodeType() const override;

protected:
    bool CheckData(Visit& visit) const override;
    std::optional<std::string_view> ChoosePort(Visit& visit) const override;
    void OnBranchChosen(Visit& visit, const std::string& target) const override;
};

// "HudTextExist" while a HUD text (UIText without OutscreenGraffiti) is shown, else
// "HudTextNotExist".
class HasHudTextOnScreenBranchSelectorLogic final : public SelectorNodeLogic {
public:
    HasHudTextOnScreenBranchSelectorLogic(int systemHash, std::shared_ptr<const Configs::ReactionsLogicConfig> reactionsLogicConfig)
        : SelectorNodeLogic(systemHash, std::move(reactionsLogicConfig), Hooks{.namesPortsByLiteral = true})
    {
    }
    ScriptLogicNodeType NodeType() const override;

protected:
    std::optional<std::string_view> ChoosePort(Visit& visit) const override;

private:
    mutable GameContext* hudTextsContext_ = nullptr;
    mutable Platform::Ecs::Group<GameEntity>* hudTexts_ = nullptr;
};

// Always "LoopBranch" ("UnreachableEnd" is never chosen).
class LoopSelectorNodeLogic final : public SelectorNodeLogic {
public:
    LoopSelectorNodeLogic(int systemHash, std::shared_ptr<const Configs::ReactionsLogicConfig> reactionsLogicConfig)
        : SelectorNodeLogic(systemHash, std::move(reactionsLogicConfig), Hooks{.actsOnChoice = true, .namesPortsByLiteral = true})
    {
    }
    ScriptLogicNodeType NodeType() const override;

protected:
    std::optional<std::string_view> ChoosePort(Visit& visit) const override;
    void LogMissingConnection(const Visit& visit, std::string_view portName) const override;
    void OnBranchChosen(Visit& visit, const std::string& target) const override;
};

// "ConditionTrue" when the plot condition named by the node is set, else
// "ConditionFalse".
class PlotLogicConditionSelectorBranchNodeLogic final : public SelectorNodeLogic {
public:
    PlotLogicConditionSelectorBranchNodeLogic(int systemHash, std::shared_ptr<const Configs::ReactionsLogicConfig> reactionsLogicConfig)
        : SelectorNodeLogic(systemHash, std::move(reactionsLogicConfig), Hooks{.checksData = true, .namesPortsByLiteral = true})
    {
    }
    ScriptLogicNodeType NodeType() const override;

protected:
    bool CheckData(Visit& visit) const override;
    std::optional<std::string_view> ChoosePort(Visit& visit) const override;
};

// "MaleBranch", "FemaleBranch" or, for anything else, "TheyBranch".
class GenderSelectorBranchNodeLogic final : public SelectorNodeLogic {
public:
    GenderSelectorBranchNodeLogic(int systemHash, std::shared_ptr<const Configs::ReactionsLogicConfig> reactionsLogicConfig)
        : SelectorNodeLogic(systemHash, std::move(reactionsLogicConfig), Hooks{.namesPortsByLiteral = true})
    {
    }
    ScriptLogicNodeType NodeType() const override;

protected:
    std::optional<std::string_view> ChoosePort(Visit& visit) const override;
};

// "ToSelector" while no story branch is complete, else "ToLoveBranch" when Shark is
// among the completed ones, else "ToSharkBranch".
class PlotBranchSelectorNodeLogic final : public SelectorNodeLogic {
public:
    PlotBranchSelectorNodeLogic(int systemHash, std::shared_ptr<const Configs::ReactionsLogicConfig> reactionsLogicConfig)
        : SelectorNodeLogic(systemHash, std::move(reactionsLogicConfig), Hooks{.namesPortsByLiteral = true})
    {
    }
    ScriptLogicNodeType NodeType() const override;

protected:
    std::optional<std::string_view> ChoosePort(Visit& visit) const override;
};

// "HasCount" when at least the node's CompleteGameCount of branches are complete,
// else "HasNotCount".
class CompleteGameCountSelectorNodeLogic final : public SelectorNodeLogic {
public:
    CompleteGameCountSelectorNodeLogic(int systemHash, std::shared_ptr<const Configs::ReactionsLogicConfig> reactionsLogicConfig)
        : SelectorNodeLogic(systemHash, std::move(reactionsLogicConfig), Hooks{.checksData = true, .namesPortsByLiteral = true})
    {
    }
    ScriptLogicNodeType NodeType() const override;

protected:
    bool CheckData(Visit& visit) const override;
    std::optional<std::string_view> ChoosePort(Visit& visit) const override;
};

// "Yes" while a restart is available, else "No".
class IsRestartAvailableBranchSelectorNodeLogic final : public SelectorNodeLogic {
public:
    IsRestartAvailableBranchSelectorNodeLogic(int systemHash, std::shared_ptr<const Configs::ReactionsLogicConfig> reactionsLogicConfig)
        : SelectorNodeLogic(systemHash, std::move(reactionsLogicConfig), Hooks{.namesPortsByLiteral = true})
    {
    }
    ScriptLogicNodeType NodeType() const override;

protected:
    std::optional<std::string_view> ChoosePort(Visit& visit) const override;
};

} // namespace Vorek::Logic
