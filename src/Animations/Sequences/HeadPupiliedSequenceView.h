#pragma once

#include "Animations/Sequences/HeadSequenceView.h"
#include "Platform/Ecs/Entity.h"

class CalculationsEntity;
class Contexts;

namespace Vorek::Animations::Sequences {

class PupilsViewControl;

// The clip view of a head sequence whose eyes have separate pupils. While it is out of
// the pool, one calculations entity with PupilObserver holds its pupils, so that the
// frame's touch point reaches them; the pupils are drawn in the clip's order.
class HeadPupiliedSequenceView : public HeadSequenceView {
public:
    PupilsViewControl* pupilsView = nullptr;
    // The shared contexts, injected when the object is made; without them no pupils
    // entity is registered.
    ::Contexts* contexts = nullptr;

    void Inject(::Contexts& shared) { contexts = &shared; }

    // As the base, then registers the pupils entity.
    void InitPoolObj() override;
    // As the base, then destroys the pupils entity.
    void UninitPoolObj() override;
    // As the base, then every pupil takes the same sorting order.
    void OnOrderInLayer(::GameEntity& entity, int value, int defaultValue) override;

    // The pupils entity while the view is in use; null otherwise.
    ::CalculationsEntity* PupilsEntity() const;

private:
    void DestroyPupilsEntity();

    Platform::Ecs::EntityRef<::CalculationsEntity> pupilsEntity;
};

} // namespace Vorek::Animations::Sequences
