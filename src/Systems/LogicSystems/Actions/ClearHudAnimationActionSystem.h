#pragma once

#include "Game/GameEntity.h"
#include "LogicConfig/LogicConfigEntity.h"
#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

class Contexts;

namespace Vorek::Systems::LogicSystems {

// For every command of the pass flagged ClearHudAnimationAction: ExecuteAction.
class ClearHudAnimationActionSystem final : public Platform::Ecs::IExecuteSystem,
                                            public Platform::Ecs::IIdleWhileEmpty {
public:
    explicit ClearHudAnimationActionSystem(Contexts& contexts);

    void Execute() override;
    const Platform::Ecs::EntityList& WorkList() const override { return commands_.members(); }

    // Flags every HUD text (UIText) Destructed and takes its Tag and
    // ActionProcessingTag away at once, so that both are free for the rest of the
    // pass; the texts themselves go at the end-of-frame cleanup.
    static void ExecuteAction(Contexts& contexts);

    // Whether a clear (of the HUD or of the scene) leaves the entity as it is: flagged
    // already and holding neither tag. The clears of a frame walk again what the ones
    // before them took; the held bits answer without reading the tag columns.
    static bool Cleared(const GameEntity& entity)
    {
        return entity.isDestructed() && !entity.HasComponent(GameComponentsLookup::Tag) &&
               !entity.HasComponent(GameComponentsLookup::ActionProcessingTag);
    }

private:
    Contexts& contexts_;
    Platform::Ecs::Group<LogicConfigEntity>& commands_;
};

} // namespace Vorek::Systems::LogicSystems
