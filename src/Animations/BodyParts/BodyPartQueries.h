#pragma once

// What the body-part systems ask of the game context: the animation in force, the
// live parts, parents and children.

#include <functional>
#include <string>
#include <vector>

class GameContext;
class GameEntity;

namespace Vorek::Configs {
class AnimationConfig;
class BodyPartsConfig;
struct AnimationPartObjectConfig;
} // namespace Vorek::Configs

namespace Vorek::Animations::BodyParts::BodyPartQueries {

// The animation named by the context's AnimationState; null without a state or for a
// name the configuration lacks.
const Configs::AnimationConfig* CurrentAnimation(GameContext& game, const Configs::BodyPartsConfig& config);

// The live (not Destructed) parts of a type, in index order.
std::vector<GameEntity*> LiveParts(GameContext& game, const std::string& type);

// The part's parent: the entity whose UnsavableId is its UnsavableParentId; null
// without a parent id (or 0) or when no entity holds it.
GameEntity* ParentOf(GameEntity& part, GameContext& game);

// The live children of the part (its UnsavableId as their UnsavableParentId).
std::vector<GameEntity*> LiveChildren(GameEntity& part, GameContext& game);

// The part's children lose their parent id; additional ones are to be rebound.
void OrphanChildren(GameEntity& part, GameContext& game);

// Flags the part Destructed and orphans its children.
void DestroyPart(GameEntity& part, GameContext& game);

// The live BodyPartParent parts whose child part types hold `type`, in group order.
std::vector<GameEntity*> CandidateParents(GameContext& game, const Configs::BodyPartsConfig& config,
                                          const std::string& type);

// Ascending HierarchyLevel, ties in their given order.
void SortByLevel(std::vector<GameEntity*>& parts);

// Each live new part but the root whose look (type and view id) the animation in force
// has, with that look; nothing without an animation.
void ForEachNewPartLook(GameContext& game, const Configs::BodyPartsConfig& config,
                        const std::function<void(GameEntity&, const Configs::AnimationPartObjectConfig&)>& apply);

// A uniform draw of one of the ids; 0 for none.
int RandomId(const std::vector<int>& ids);

} // namespace Vorek::Animations::BodyParts::BodyPartQueries
