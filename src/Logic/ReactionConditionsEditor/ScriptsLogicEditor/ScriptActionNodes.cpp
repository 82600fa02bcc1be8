#include "Logic/ReactionConditionsEditor/ScriptsLogicEditor/ScriptActionNodes.h"

#include "LogicConfig/LogicConfigEntity.h"
#include "Platform/Graph/NodeFields.h"

namespace Vorek::ReactionConditionsEditor {

void StartLogicScriptAction::ReadFields(Platform::Graph::NodeFields& fields)
{
    script = fields.Asset<Configs::ScriptLogicGraph>("script", "script graph");
    scriptId = fields.String("scriptId");
}

std::string StartLogicScriptAction::ScriptId() const
{
    if (const auto graph = script.lock()) return graph->name();
    return scriptId;
}

void StartLogicScriptAction::InitializeAction(LogicConfigEntity& entity) const { entity.AddStartScriptAction(ScriptId()); }

void RegisterScriptActionNodeTypes(Platform::Graph::NodeTypeRegistry& registry)
{
    registry.Register<StartLogicScriptAction>("StartLogicScriptAction");
}

} // namespace Vorek::ReactionConditionsEditor
