#pragma once

#include "Services/Idenifier/IHierarchyRegister.h"
#include "Services/Idenifier/IIdentifierService.h"

#include <memory>

// The hierarchy register of the game. The identifier service is handed over through
// SetData once both exist; binding a parent that has no UnsavableId needs it.
class HierarchyRegister final : public Vorek::Services::Idenifier::IHierarchyRegister {
public:
    void SetData(std::shared_ptr<Vorek::Services::Idenifier::IIdentifierService> identifierService);

    // Fails with std::logic_error when the parent needs a new identifier and no
    // identifier service was set.
    void BindUnsavable(GameEntity& parent, GameEntity& child) override;

private:
    std::shared_ptr<Vorek::Services::Idenifier::IIdentifierService> identifierService_;
};
