/*
 * Creates one entity from the transform's placement on the first call to Entity, which Start makes
 * if nobody has done so earlier.
 */
#include "Services/Camera/ScreenToWorldPlaneBehaviour.h"

#include "Contexts/Contexts.h"
#include "Services/Camera/SceneAngles.h"
#include "Services/Idenifier/IIdentifierService.h"

#include <stdexcept>

void ScreenToWorldPlaneBehaviour::Start() { Entity(); }

GameEntity& ScreenToWorldPlaneBehaviour::Entity()
{
    // Later calls end here, so the recorded position and rotation are those of the first call,
    // even if the transform has moved since.
    if (entity_ != nullptr) return *entity_;
    // Fails, before anything is made, while the identifier service is not registered.
    const auto& identifiers = servicesContext.identifier().Value;
    if (!identifiers) throw std::logic_error("ScreenToWorldPlaneBehaviour: the identifier service is empty.");
    GameEntity& entity = gameContext.CreateEntity();
    entity.AddPosition(transform().position());
    entity.AddRotation(Vorek::Services::Detail::WorldEulerAngles(transform()));
    entity.isIsScreenToWorldPlane(true);
    entity.AddUnsavableId(identifiers->Next(Vorek::Services::Idenifier::Identity::Unsavable));
    entity_ = &entity;
    return entity;
}
