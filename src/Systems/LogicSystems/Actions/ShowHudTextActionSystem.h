#pragma once

#include "LogicConfig/LogicConfigEntity.h"
#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

#include <string>

class Contexts;
class GameEntity;

namespace Vorek::Systems::LogicSystems {

// For every command of the pass with ShowHudTextAction: a new HUD text, carrying the
// command's inscription batch when it has one.
class ShowHudTextActionSystem final : public Platform::Ecs::IExecuteSystem, public Platform::Ecs::IIdleWhileEmpty {
public:
    explicit ShowHudTextActionSystem(Contexts& contexts);

    void Execute() override;
    const Platform::Ecs::EntityList& WorkList() const override { return commands_.members(); }

    // Builds a HUD text entity: Text (textKey localized), InNeedView, UIText,
    // SavableEntity, Interactable, Scale (1, 1, 1), LocalizationKey, Color white,
    // ColorMapUnit(Text), GraffitiBatchInfo when batchId is not empty and a new
    // UnsavableId. A non-empty tagId or processingTag is taken over from whichever
    // entity holds it.
    static GameEntity& CreateHudText(Contexts& contexts, const std::string& textKey, bool isInteractable,
                                     const std::string& tagId, const std::string& graffitiBatchId,
                                     const std::string& processingTag);

private:
    Contexts& contexts_;
    Platform::Ecs::Group<LogicConfigEntity>& commands_;
};

} // namespace Vorek::Systems::LogicSystems
