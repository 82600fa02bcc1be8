/*
 * Releases additional body parts when a part they could hang under is destroyed. It goes from each
 * Destructed parent to the child types listed for its type, and from those to the parts of each
 * type, flagging the additional ones for rebinding.
 */
#include "Animations/BodyParts/SetRebindToAdditionalChildsSystem.h"

#include "Animations/BodyParts/BodyPartQueries.h"
#include "Configs/Animation/BodyPartsConfig.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "EcsExtentions/GameContextBodyPartExtintions.h"
#include "Game/GameMatcher.h"
#include "Platform/Engine/Engine.h"

#include <stdexcept>

namespace Vorek::Animations::BodyParts {

SetRebindToAdditionalChildsSystem::SetRebindToAdditionalChildsSystem(Contexts& contexts) : contexts_(contexts) {}

void SetRebindToAdditionalChildsSystem::Execute()
{
    GameContext& game = *contexts_.game;
    auto& destroyed = game.GetGroup(
        GameMatcher::AllOf({&GameMatcher::BodyPart(), &GameMatcher::Destructed(), &GameMatcher::BodyPartParent()}));
    const auto& childTypes = Configs::BodyPartsConfig::BodyPartChildComponents();
    for (GameEntity* parent : destroyed.GetEntities()) {
        if (parent == nullptr) continue;
        const std::string& type = parent->bodyPart().Value;
        const auto types = childTypes.find(type);
        // The exception ends the whole pass, so parents later in the group are not handled. Every
        // type that can carry BodyPartParent therefore needs an entry in the child table.
        if (types == childTypes.end()) throw std::out_of_range("Type " + type + " dont exist");
        for (const std::string& childType : types->second) {
            // Re-parenting moves a part between the parent-id index's sets, not this one's.
            const std::vector<GameEntity*> children = ContextsExtensions::GetEntitiesWithBodyPart(game, childType).ToVector();
            // Children are chosen by type and not by their parent id, so an additional part of a
            // listed type is released whichever parent it hangs under.
            for (GameEntity* child : children) {
                if (!child->isAdditionalBodyPart()) continue;
                child->isRebindAdditionaBodyPart(true);
                // 0 is the id that stands for no parent; SetBodyPartParentsSystem reads it the
                // same way.
                child->ReplaceUnsavableParentId(0);
            }
        }
    }
}

} // namespace Vorek::Animations::BodyParts
