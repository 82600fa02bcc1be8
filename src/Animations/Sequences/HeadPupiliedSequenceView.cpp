/*
 * Ties the life of a pupils entity in the calculations context to the pooled use of a head view,
 * and passes the view's sorting order on to its pupils. InitPoolObj registers the entity and
 * UninitPoolObj destroys it, both after the base has done its part.
 */
#include "Animations/Sequences/HeadPupiliedSequenceView.h"

#include "Animations/Sequences/PupilObservers/PupilsViewControl.h"
#include "Calculations/CalculationsContext.h"
#include "Calculations/CalculationsEntity.h"
#include "Contexts/Contexts.h"

#include <memory>

namespace Vorek::Animations::Sequences {

::CalculationsEntity* HeadPupiliedSequenceView::PupilsEntity() const { return pupilsEntity.Get(); }


void HeadPupiliedSequenceView::InitPoolObj()
{
    HeadSequenceView::InitPoolObj();
    // Never two: one left over from an earlier use goes first.
    DestroyPupilsEntity();
    // Comes after the cleanup, so a leftover entity goes even when no new one can be made.
    if (contexts == nullptr || pupilsView == nullptr) return;
    ::CalculationsEntity& entity = contexts->calculations->CreateEntity();
    entity.AddPupilObserver(Platform::Engine::SharedPart<::IPupilsView>(*pupilsView));
    pupilsEntity = Platform::Ecs::EntityRef<::CalculationsEntity>(entity);
}

void HeadPupiliedSequenceView::UninitPoolObj()
{
    HeadSequenceView::UninitPoolObj();
    DestroyPupilsEntity();
}

void HeadPupiliedSequenceView::OnOrderInLayer(::GameEntity& entity, int value, int defaultValue)
{
    HeadSequenceView::OnOrderInLayer(entity, value, defaultValue);
    if (pupilsView != nullptr) pupilsView->SortingOrder(value);
}

void HeadPupiliedSequenceView::DestroyPupilsEntity()
{
    ::CalculationsEntity* const entity = pupilsEntity.Get();
    // The reference is emptied before the destruction, so the view no longer holds the entity
    // while it is being destroyed; a second call then finds nothing to do.
    pupilsEntity = {};
    if (entity != nullptr) entity->Destroy();
}

} // namespace Vorek::Animations::Sequences
