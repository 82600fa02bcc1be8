/*
 * Creates body-part entities with a full set of default components and replaces an existing part
 * with a copy. Parts form a tree through identifiers: a child stores its parent's UnsavableId as
 * its UnsavableParentId, and children are found through the entity index. Replacing a part
 * therefore means giving the copy its own identifier and rewriting that number on each child.
 */
#include "EcsExtentions/GameContextBodyPartExtintions.h"
#include "EcsExtentions/ServicesExtentions.h"

#include "Contexts/ContextsExtensions.h"
#include "Game/GameContext.h"
#include "Game/GameEntity.h"
#include "Services/ServicesContext.h"


namespace Vorek::EcsExtentions {

const Platform::Ecs::EntitySet<GameEntity>& GameContextBodyPartExtintions::GetUnsavableChilds(GameEntity& entity,
                                                                                            GameContext& context)
{
    // Static, so that the reference returned for an entity without an identifier stays valid after
    // the call.
    static const Platform::Ecs::EntitySet<GameEntity> none;
    if (!entity.hasUnsavableId()) return none;
    return ContextsExtensions::GetEntitiesWithUnsavableParentId(context, entity.unsavableId().Value);
}

GameEntity& GameContextBodyPartExtintions::CreateBodyPart(GameContext& context, ServicesContext& servicesContext,
                                                          const std::string& type)
{
    GameEntity& entity = context.CreateEntity();
    entity.AddBodyPart(type);
    entity.AddPosition({0.0f, 0.0f, 0.0f});
    entity.AddRotation({0.0f, 0.0f, 0.0f});
    entity.AddScale({1.0f, 1.0f, 1.0f});
    entity.AddDefaultScale({1.0f, 1.0f, 1.0f});
    entity.AddBodyPartViewId(0);
    entity.AddFlipSprite(false, false);
    entity.AddOrderInLayer(0, 0);
    entity.AddHierarchyLevel(0);
    entity.isNewBodyPart(true);
    entity.AddUnsavableId(ServicesExtentions::NextUnsavableId(servicesContext));
    entity.AddBodyPartSlotIndex(0);
    entity.isInteractable(true);
    return entity;
}

// The target must hold BodyPart, HierarchyLevel, DefaultScale and BodyPartSlotIndex, which are
// read without a check. Position, rotation, scale, flip and layer order are not carried over: the
// copy keeps CreateBodyPart's defaults for them.
GameEntity& GameContextBodyPartExtintions::CopyAndDestroyBodyPart(GameEntity& target, GameContext& context,
                                                                  ServicesContext& servicesContext)
{
    const std::string type = target.bodyPart().Value;
    GameEntity& copy = CreateBodyPart(context, servicesContext, type);
    // This only sets a flag; the target's components and children are still read below.
    target.isDestructed(true);

    copy.ReplaceHierarchyLevel(target.hierarchyLevel().Value);
    copy.ReplaceDefaultScale(target.defaultScale().Value);
    copy.ReplaceUnsavableId(ServicesExtentions::NextUnsavableId(servicesContext));

    // Repointing a child takes it out of the live set being read.
    const std::vector<GameEntity*> children = GetUnsavableChilds(target, context).ToVector();
    // Read after the identifier was replaced above, so the children point at the copy's final one.
    const std::uint64_t copyId = copy.unsavableId().Value;
    for (GameEntity* child : children) {
        child->ReplaceUnsavableParentId(copyId);
        child->isIsCorrectParentId(true);
        if (child->isAdditionalBodyPart()) child->isRebindAdditionaBodyPart(true);
    }

    copy.ReplaceBodyPartSlotIndex(target.bodyPartSlotIndex().Value);
    // CreateBodyPart adds no parent, so the copy of a root part stays without one.
    if (target.hasUnsavableParentId()) copy.ReplaceUnsavableParentId(target.unsavableParentId().Value);

    copy.isAdditionalBodyPart(target.isAdditionalBodyPart());
    copy.isIsCorrectParentId(target.isIsCorrectParentId());
    copy.isBodyPartParent(target.isBodyPartParent());
    copy.isCheckBodyParts(target.isCheckBodyParts());
    copy.isInteractable(target.isInteractable());
    return copy;
}

} // namespace Vorek::EcsExtentions
