/*
 * Links entities by number, drawing a new one only for a parent that has none.
 */
#include "Services/Idenifier/HierarchyRegister.h"

#include "Game/GameEntity.h"

#include <stdexcept>
#include <utility>

using Vorek::Services::Idenifier::Identity;

void HierarchyRegister::SetData(std::shared_ptr<Vorek::Services::Idenifier::IIdentifierService> identifierService)
{
    identifierService_ = std::move(identifierService);
}

void HierarchyRegister::BindUnsavable(GameEntity& parent, GameEntity& child)
{
    // An existing identifier is kept, so children bound earlier still match their parent, and no
    // service is needed.
    if (!parent.hasUnsavableId()) {
        if (!identifierService_)
            throw std::logic_error("HierarchyRegister has no identifier service to give the parent an UnsavableId: "
                                   "call SetData first.");
        parent.AddUnsavableId(identifierService_->Next(Identity::Unsavable));
    }
    // Replacing lets a child that already has a parent move to another.
    child.ReplaceUnsavableParentId(parent.unsavableId().Value);
}
