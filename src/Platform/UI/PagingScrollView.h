#pragma once

// A paging scroll view: it snaps a horizontal ScrollRect to whole pages of the
// viewport's width. Page p shows when the content's local x is
// (C - W) / 2 - W * p (W the page width, C the content width), so the content holds
// pageCount() pages side by side from its left edge.
//
// ChangePage moves to a page and raises onPageChange with it at once, whether the
// page was asked for in code or reached by a drag; asking for the current page, or a
// page outside [0, pageCount()), changes nothing and raises nothing. A drag moves the
// content with the finger; its end turns one page towards the drag when the content
// moved by at least swipeThreshold of a page (clamped to the pages there are), and
// otherwise snaps back.
//
// It sits on the scroll rectangle's object, after the ScrollRect, which moves the
// content during the drag; the paging view only decides where the drag ends.
//
// Init forgets the page (CurrentPage() is -1 until one is chosen) and the pages;
// SetActivePages keeps the page when it still exists and places the content there
// (at page 0 while none is chosen), raising nothing.

#include "Platform/Ecs/Event.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/UI/DragEvents.h"

namespace Vorek::Platform::UI {

class ScrollRect;

class PagingScrollView : public Engine::ScenePart,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler {
public:
    ScrollRect* scroll = nullptr;
    float swipeThreshold = 0.2f;
    Ecs::Event<int> onPageChange;

    void Init();
    void SetActivePages(int count);
    int pageCount() const { return pageCount_; }
    int CurrentPage() const { return currentPage_; }
    void ChangePage(int page);
    float pageWidth() const;

    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;

private:
    void PlaceAt(int page);

    int pageCount_ = 0;
    int currentPage_ = -1;
    float dragStartX_ = 0.0f;
    bool dragging_ = false;
};

} // namespace Vorek::Platform::UI
