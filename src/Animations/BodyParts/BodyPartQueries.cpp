/*
 * Stateless lookups and small edits on the game context, shared by the body-part systems. Parent
 * links are ids rather than pointers, with 0 meaning no parent, so relations are resolved through
 * the context at each call. Removing a part only flags it and cuts its children loose; what
 * becomes of them is left to the systems that run over them.
 */
#include "Animations/BodyParts/BodyPartQueries.h"

#include "Configs/Animation/BodyPartsConfig.h"
#include "Contexts/ContextsExtensions.h"
#include "EcsExtentions/GameContextBodyPartExtintions.h"
#include "Game/GameContext.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "Platform/Engine/Engine.h"

#include <algorithm>

namespace Vorek::Animations::BodyParts::BodyPartQueries {

const Configs::AnimationConfig* CurrentAnimation(GameContext& game, const Configs::BodyPartsConfig& config)
{
    if (!game.hasAnimationState()) return nullptr;
    return config.GetAnimationConfig(game.animationState().Value);
}

std::vector<GameEntity*> LiveParts(GameContext& game, const std::string& type)
{
    std::vector<GameEntity*> parts;
    for (GameEntity* part : ContextsExtensions::GetEntitiesWithBodyPart(game, type))
        if (!part->isDestructed()) parts.push_back(part);
    return parts;
}

GameEntity* ParentOf(GameEntity& part, GameContext& game)
{
    // 0 is the value OrphanChildren writes, so an orphaned part is answered here without a lookup.
    if (!part.hasUnsavableParentId() || part.unsavableParentId().Value == 0) return nullptr;
    return ContextsExtensions::GetEntityWithUnsavableId(game, part.unsavableParentId().Value);
}

std::vector<GameEntity*> LiveChildren(GameEntity& part, GameContext& game)
{
    std::vector<GameEntity*> children;
    for (GameEntity* child : EcsExtentions::GameContextBodyPartExtintions::GetUnsavableChilds(part, game))
        if (!child->isDestructed()) children.push_back(child);
    return children;
}

void OrphanChildren(GameEntity& part, GameContext& game)
{
    // Re-parenting takes a child out of the live set being read: walk a copy.
    const std::vector<GameEntity*> children =
        EcsExtentions::GameContextBodyPartExtintions::GetUnsavableChilds(part, game).ToVector();
    for (GameEntity* child : children) {
        // The component stays, with 0 in it, and ParentOf then returns null. Children already
        // flagged Destructed are cut loose as well.
        child->ReplaceUnsavableParentId(0);
        if (child->isAdditionalBodyPart()) child->isRebindAdditionaBodyPart(true);
    }
}

// The children are not destroyed with the part. BodyPartViewIdFilterSystem drops the
// non-additional ones it visits, because they no longer have a parent.
void DestroyPart(GameEntity& part, GameContext& game)
{
    part.isDestructed(true);
    OrphanChildren(part, game);
}

std::vector<GameEntity*> CandidateParents(GameContext& game, const Configs::BodyPartsConfig& config,
                                          const std::string& type)
{
    std::vector<GameEntity*> candidates;
    auto& parents = game.GetGroup(
        GameMatcher::AllOf({&GameMatcher::BodyPart(), &GameMatcher::BodyPartParent(), &GameMatcher::BodyPartViewId()})
            .NoneOf({&GameMatcher::Destructed()}));
    for (GameEntity* parent : parents.GetEntities()) {
        if (parent == nullptr) continue;
        // The child types depend on the parent's view id, so two parts of the same type can differ
        // in what they accept.
        const std::vector<std::string>& types = config.GetChildPartTypes(parent->bodyPartViewId().Value);
        if (std::find(types.begin(), types.end(), type) != types.end()) candidates.push_back(parent);
    }
    return candidates;
}

// A part without a level counts as 0. Levels 2, none, 1, 0 come out as none, 0, 1, 2: the first
// two tie and keep their order.
void SortByLevel(std::vector<GameEntity*>& parts)
{
    const auto level = [](const GameEntity* part) {
        return part->hasHierarchyLevel() ? part->hierarchyLevel().Value : 0;
    };
    // The sort has to be stable to keep ties in place.
    std::stable_sort(parts.begin(), parts.end(),
                     [&](const GameEntity* a, const GameEntity* b) { return level(a) < level(b); });
}

void ForEachNewPartLook(GameContext& game, const Configs::BodyPartsConfig& config,
                        const std::function<void(GameEntity&, const Configs::AnimationPartObjectConfig&)>& apply)
{
    const Configs::AnimationConfig* animation = CurrentAnimation(game, config);
    if (animation == nullptr) return;
    auto& parts = game.GetGroup(
        GameMatcher::AllOf({&GameMatcher::BodyPart(), &GameMatcher::NewBodyPart(), &GameMatcher::BodyPartViewId()})
            .NoneOf({&GameMatcher::Destructed()}));
    for (GameEntity* part : parts.GetEntities()) {
        if (part == nullptr || part->bodyPart().Value == "Root") continue;
        // The look is found by type and view id together; a part the animation has no entry for is
        // skipped without a call.
        const Configs::AnimationPartObjectConfig* look =
            animation->GetPartObjectConfig(part->bodyPart().Value, part->bodyPartViewId().Value);
        if (look != nullptr) apply(*part, *look);
    }
}

int RandomId(const std::vector<int>& ids)
{
    // Returning early also leaves the random generator untouched.
    if (ids.empty()) return 0;
    // The index is used unchecked, so the draw must stay below the size: three ids allow 0, 1 or
    // 2.
    const int index = Platform::Engine::Engine::Current().random().Range(0, static_cast<int>(ids.size()));
    return ids[static_cast<std::size_t>(index)];
}

} // namespace Vorek::Animations::BodyParts::BodyPartQueries
