#pragma once

class GameEntity;

namespace Vorek::Services::Idenifier {

// Ties a child entity to its parent through their identifiers, never through object
// references.
class IHierarchyRegister {
public:
    virtual ~IHierarchyRegister() = default;

    // Gives the child the parent's UnsavableId as its UnsavableParentId; a parent
    // without an UnsavableId gets a new Unsavable identifier first.
    virtual void BindUnsavable(GameEntity& parent, GameEntity& child) = 0;
};

} // namespace Vorek::Services::Idenifier
