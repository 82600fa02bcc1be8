/*
 * Starts its clip when the object leaves the pool, after the base initialisation, and passes the
 * sorting order through to PointerClips without storing a copy. Without a controller nothing is
 * played.
 */
#include "Services/UITutorialPointers/TutorialPointerClip.h"

#include "Platform/Clips/VectorClip.h"
#include "Services/UITutorialPointers/PointerClips.h"

namespace Vorek::Services::UITutorialPointers {

void TutorialPointerClip::InitPoolObj()
{
    PoolObjBase::InitPoolObj();
    if (clipController != nullptr) clipController->Play();
}

int TutorialPointerClip::OrderInLayer() const
{
    return PointerClips::SortingOrder(clipController);
}

void TutorialPointerClip::OrderInLayer(int value)
{
    PointerClips::SetSortingOrder(clipController, value);
}

} // namespace Vorek::Services::UITutorialPointers
