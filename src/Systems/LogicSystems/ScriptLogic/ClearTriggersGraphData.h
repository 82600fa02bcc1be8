#pragma once

// Clears the all-of progress of a trigger graph once its script has moved on: for
// every taken command with ClearTriggersGroupData, each game entity whose
// HappenedScriptTriggers holds that key loses the record, and its sets and map go
// back to their pools.

#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

#include <vector>

class Contexts;
class GameContext;
class GameEntity;
class LogicConfigEntity;

namespace Vorek::ReactionConditionsEditor {
class HappenedScriptTriggersPools;
}

namespace Vorek::Systems::LogicSystems {

class ClearTriggersGraphData final : public Platform::Ecs::IExecuteSystem, public Platform::Ecs::IIdleWhileEmpty {
public:
    explicit ClearTriggersGraphData(Contexts& contexts);
    void Execute() override;
    const Platform::Ecs::EntityList& WorkList() const override { return commands_.members(); }

private:
    GameContext& game_;
    Platform::Ecs::Group<LogicConfigEntity>& commands_;
    ReactionConditionsEditor::HappenedScriptTriggersPools& pools_;
    // The holders of one key, copied before they change the key's set; kept for reuse.
    std::vector<GameEntity*> holders_;
};

} // namespace Vorek::Systems::LogicSystems
