/*
 * Finds parents for additional parts that were created without one, such as those from
 * CheckBodyPartSlotsFilled. Execute orders the waiting parts and the possible parents, and
 * TrySetIdAndBindPartToParent settles the view id and makes the bond. A refused attempt changes
 * nothing, so the next candidate can be tried with the same part.
 */
#include "Animations/BodyParts/RebindAdditionalBodyParts.h"

#include "Animations/BodyParts/BodyPartQueries.h"
#include "Configs/Animation/BodyPartsConfig.h"
#include "Contexts/Contexts.h"
#include "EcsExtentions/GameContextBodyPartExtintions.h"
#include "Game/GameMatcher.h"
#include "Services/Idenifier/IHierarchyRegister.h"
#include "Services/ServicesContext.h"

#include <algorithm>

namespace Vorek::Animations::BodyParts {

RebindAdditionalBodyParts::RebindAdditionalBodyParts(Contexts& contexts, const Configs::BodyPartsConfig& config)
    : contexts_(contexts), config_(config)
{
}

void RebindAdditionalBodyParts::Execute()
{
    GameContext& game = *contexts_.game;
    auto& group = game.GetGroup(GameMatcher::AllOf({&GameMatcher::BodyPart(), &GameMatcher::AdditionalBodyPart(),
                                                    &GameMatcher::RebindAdditionaBodyPart()})
                                    .NoneOf({&GameMatcher::Destructed()}));
    // Copied out of the group because the loop below changes the very flags the group selects on,
    // and because the parts must be sorted.
    std::vector<GameEntity*> parts;
    for (GameEntity* part : group.GetEntities())
        if (part != nullptr) parts.push_back(part);
    BodyPartQueries::SortByLevel(parts);

    const Configs::AnimationConfig* animation = BodyPartQueries::CurrentAnimation(game, config_);
    for (GameEntity* part : parts) {
        if (part->isDestructed()) continue;
        // Looked up afresh for each part, after the earlier parts of this pass were bound or
        // destructed.
        std::vector<GameEntity*> candidates = BodyPartQueries::CandidateParents(game, config_, part->bodyPart().Value);
        if (candidates.empty()) {
            part->isDestructed(true);
        } else {
            std::vector<std::pair<std::size_t, GameEntity*>> byChildren;
            for (GameEntity* candidate : candidates)
                byChildren.emplace_back(BodyPartQueries::LiveChildren(*candidate, game).size(), candidate);
            // Child counts are taken anew for each part, which spreads parts over the parents.
            // Counts of 2, 0 and 0 make the second candidate go first, then the third, then the
            // first; the stable sort keeps the order of equals.
            std::stable_sort(byChildren.begin(), byChildren.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            bool bound = false;
            for (const auto& [children, candidate] : byChildren) {
                if (animation != nullptr && TrySetIdAndBindPartToParent(*candidate, *part, *animation)) {
                    bound = true;
                    break;
                }
            }
            if (!bound) part->isDestructed(true);
        }
        part->isRebindAdditionaBodyPart(false);
    }
}

bool RebindAdditionalBodyParts::TrySetIdAndBindPartToParent(GameEntity& parent, GameEntity& part,
                                                            const Configs::AnimationConfig& animation)
{
    GameContext& game = *contexts_.game;
    const int parentId = parent.hasBodyPartViewId() ? parent.bodyPartViewId().Value : 0;
    const std::vector<int> allowed = config_.GetCompatibleParts(parentId, animation.GetParts(part.bodyPart().Value));
    // This must stay ahead of any change to the part, since the caller goes on to other parents
    // after false.
    if (allowed.empty()) return false;

    GameEntity* bound = &part;
    const int viewId = part.hasBodyPartViewId() ? part.bodyPartViewId().Value : 0;
    // A part whose id is already allowed keeps it and is bound itself, without a copy.
    if (std::find(allowed.begin(), allowed.end(), viewId) == allowed.end()) {
        const Configs::BodyPartConfig* parentConfig = config_.GetBodyPartConfig(parentId);
        const std::vector<GameEntity*> children = BodyPartQueries::LiveChildren(parent, game);
        int chosen = 0;
        bool found = false;
        for (const int id : allowed) {
            const auto slots = parentConfig->childConfigs.find(id);
            const auto slotCount = static_cast<std::ptrdiff_t>(slots->second.size());
            // Ids with a single slot are not preferred here, but the random pick below can still
            // choose them.
            if (slotCount <= 1) continue;
            const auto taken = std::count_if(children.begin(), children.end(), [id](const GameEntity* child) {
                return child->hasBodyPartViewId() && child->bodyPartViewId().Value == id;
            });
            // An id with 3 slots and 2 live children of that id is chosen; with 3 such children
            // the search moves on to the next id.
            if (taken < slotCount) {
                chosen = id;
                found = true;
                break;
            }
        }
        if (!found) chosen = BodyPartQueries::RandomId(allowed);
        // The copy takes the place of the part, so from here on the code must work with bound and
        // no longer with part.
        bound = &EcsExtentions::GameContextBodyPartExtintions::CopyAndDestroyBodyPart(part, game, *contexts_.services);
        bound->ReplaceBodyPartViewId(chosen);
    }
    contexts_.services->hierarchyRegister().Value->BindUnsavable(parent, *bound);
    // Looked up by the final id, which may differ from the one the part came in with.
    const Configs::BodyPartConfig* boundConfig = config_.GetBodyPartConfig(bound->bodyPartViewId().Value);
    if (boundConfig != nullptr && boundConfig->IsChildsContainer) bound->isBodyPartParent(true);
    return true;
}

} // namespace Vorek::Animations::BodyParts
