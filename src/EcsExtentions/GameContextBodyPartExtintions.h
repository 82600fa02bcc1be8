#pragma once

#include "Platform/Ecs/EntitySet.h"

#include <string>
#include <vector>

class GameContext;
class GameEntity;
class ServicesContext;

namespace Vorek::EcsExtentions {

// Creation, copying and lookup of the character's body-part entities.
class GameContextBodyPartExtintions {
public:
    // The entities whose UnsavableParentId is the entity's UnsavableId: the entity
    // index's own live set, so copy it before changing parents while walking it. An
    // empty set of its own for an entity without UnsavableId.
    static const Platform::Ecs::EntitySet<GameEntity>& GetUnsavableChilds(GameEntity& entity, GameContext& context);

    // A new body part of `type` at the origin, unscaled and unflipped, with a fresh
    // Unsavable identifier from the registered identifier service.
    static GameEntity& CreateBodyPart(GameContext& context, ServicesContext& servicesContext, const std::string& type);

    // Replaces a body part made by CreateBodyPart with a fresh copy and returns the
    // copy. The target is flagged Destructed and stays until the end-of-frame cleanup;
    // its children move to the copy.
    static GameEntity& CopyAndDestroyBodyPart(GameEntity& target, GameContext& context,
                                              ServicesContext& servicesContext);
};

} // namespace Vorek::EcsExtentions
