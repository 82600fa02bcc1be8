#pragma once

#include "LogicConfig/LogicConfigEntity.h"
#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

class Contexts;

namespace Vorek::Systems::LogicSystems {

// For every command of the pass with ShowHudQueueTextAction: localizes each part
// (into the part objects shared with the node) and hands the list to the text HUD
// animator, which blocks the game until the sequence ends. A command without parts,
// or without an animator to play them, is skipped with an error, since a sequence
// that never ends would block the game for good.
class ShowHudQueueTextActionSystem final : public Platform::Ecs::IExecuteSystem, public Platform::Ecs::IIdleWhileEmpty {
public:
    explicit ShowHudQueueTextActionSystem(Contexts& contexts);

    void Execute() override;
    const Platform::Ecs::EntityList& WorkList() const override { return commands_.members(); }

private:
    Contexts& contexts_;
    Platform::Ecs::Group<LogicConfigEntity>& commands_;
};

} // namespace Vorek::Systems::LogicSystems
