/*
 * The start of a drag decides its owner once, and the later phases follow that decision even when
 * the direction changes.
 */
#include "Platform/UI/ScrollConflictManager.h"

#include "Platform/UI/ScrollRect.h"

#include <cmath>

namespace Vorek::Platform::UI {

void ScrollConflictManager::OnBeginDrag(const PointerEventData& data)
{
    // Equal horizontal and vertical movement stays with the child.
    handed_ = parentScrollRect != nullptr && parentScrollRect->hasSceneObject() &&
              std::fabs(data.delta.x) > std::fabs(data.delta.y);
    if (!handed_) return;
    // Must happen before the child's own OnBeginDrag, which starts a drag only while enabled.
    if (childScroll != nullptr) childScroll->enabled = false;
    ExecuteDrag(parentScrollRect->sceneObject(), DragPhase::Begin, data);
}

void ScrollConflictManager::OnDrag(const PointerEventData& data)
{
    if (handed_) ExecuteDrag(parentScrollRect->sceneObject(), DragPhase::Drag, data);
}

void ScrollConflictManager::OnEndDrag(const PointerEventData& data)
{
    if (!handed_) return;
    handed_ = false;
    ExecuteDrag(parentScrollRect->sceneObject(), DragPhase::End, data);
    if (childScroll != nullptr) childScroll->enabled = true;
}

} // namespace Vorek::Platform::UI
