#pragma once

// The command-style nodes by which the story graphs make, check and clear
// inscriptions. Each builds its command once from its fields.

#include "Components/FieldTypes.h"
#include "Logic/ReactionConditionsEditor/ActionNodes/ActionLogicNode.h"

#include <memory>
#include <string>

namespace Vorek::Configs {
class GraffitiesBatch;
class InscriptionsBatch;
} // namespace Vorek::Configs

namespace Vorek::Platform::Graph {
class NodeTypeRegistry;
}

namespace Vorek::ReactionConditionsEditor {

// No fields.
class ClearSceneGraffitiesActionNode final : public VerticalCommandLogicNode {
public:
    std::string DisplayName() const override { return "Clear scene graffities"; }

protected:
    std::shared_ptr<ILogicCommand> GetLogic() const override;
};

// "AtPoint" (a place id), "Key", "IsRngMoodKey", "KeyBad", "Type" (an
// InscriptionScriptType name), "TagId", "GroupId". A random-mood text is tagged and
// keyed by TagId, or by the node's uid when that is empty; its text is drawn right
// after the spawn. A text with KeyBad is followed by the mood comparison.
class SpawnGraffitiTextWithLogicActionNode final : public VerticalCommandLogicNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;

    std::string AtPoint;
    std::string Key;
    bool IsRngMoodKey = false;
    std::string KeyBad;
    ::InscriptionScriptType Type = ::InscriptionScriptType::None;
    std::string TagId;
    std::string GroupId;

protected:
    std::shared_ptr<ILogicCommand> GetLogic() const override;
    void ChangeReaction(LogicConfigEntity& reactionEntity) const override;

private:
    // TagId, else the node's uid.
    std::string RngTag() const;
};

// "Batch": "@name" of a GraffitiesBatch constant.
class SpawnGraffitiBatchActionNode final : public VerticalCommandLogicNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;

    std::shared_ptr<const Configs::GraffitiesBatch> Batch;

protected:
    std::shared_ptr<ILogicCommand> GetLogic() const override;
};

// "IteratorTagId", "MarkAs" (a logic group; empty for none), "complete" (default
// "complete"), "incomplete" (default "incomplete"), "Graffities": "@name" of an
// InscriptionsBatch configuration.
class IterateGraffitiActionNode final : public VerticalCommandLogicNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;

    std::string IteratorTagId;
    std::string MarkAs;
    std::string complete = "complete";
    std::string incomplete = "incomplete";
    std::shared_ptr<const Configs::InscriptionsBatch> Graffities;

protected:
    std::shared_ptr<ILogicCommand> GetLogic() const override;
};

// No fields.
class MarkCurrentRoomGraffitiAsWatchedAndClearActionNode final : public VerticalCommandLogicNode {
public:
    std::string DisplayName() const override { return "Mark graffiti watched and clear another"; }

protected:
    std::shared_ptr<ILogicCommand> GetLogic() const override;
};

// No fields.
class CheckAnyGraffitiActionNode final : public VerticalCommandLogicNode {
public:
    std::string DisplayName() const override { return "CheckWatchableGraffiti"; }

protected:
    std::shared_ptr<ILogicCommand> GetLogic() const override;
};

void RegisterGraffitiActionNodeTypes(Platform::Graph::NodeTypeRegistry& registry);

} // namespace Vorek::ReactionConditionsEditor
