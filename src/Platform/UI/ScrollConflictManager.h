#pragma once

// Nested-scroll hand-over: a scroll rectangle inside a page of a paging scroll (a
// vertical body inside horizontal pages). A drag that starts mostly sideways belongs
// to the parent scroll: for that drag the child scroll is switched off and every
// phase goes to the parent's object; a drag that starts mostly along the child's axis
// stays with the child. The manager sits on the child scroll's object before its
// ScrollRect, so it decides before the child sees the drag.

#include "Platform/Engine/SceneObject.h"
#include "Platform/UI/DragEvents.h"

namespace Vorek::Platform::UI {

class ScrollRect;

class ScrollConflictManager : public Engine::ScenePart,
                              public IBeginDragHandler,
                              public IDragHandler,
                              public IEndDragHandler {
public:
    // The child scroll (on this object) and the parent it hands sideways drags to.
    ScrollRect* childScroll = nullptr;
    ScrollRect* parentScrollRect = nullptr;

    // Whether the drag under way went to the parent.
    bool handedToParent() const { return handed_; }

    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;

private:
    bool handed_ = false;
};

} // namespace Vorek::Platform::UI
