/*
 * Page changes go through ChangePage, which records the page, moves the content and then tells the
 * handlers. Dragging is left to the ScrollRect: this part remembers where the content began and
 * compares at the end. PlaceAt alone moves the content without an event.
 */
#include "Platform/UI/PagingScrollView.h"

#include "Platform/UI/RectTransform.h"
#include "Platform/UI/ScrollRect.h"

#include <algorithm>
#include <cmath>

namespace Vorek::Platform::UI {

float PagingScrollView::pageWidth() const { return scroll != nullptr ? scroll->viewSize().x : 0.0f; }

void PagingScrollView::Init()
{
    pageCount_ = 0;
    currentPage_ = -1;
    dragging_ = false;
}

void PagingScrollView::SetActivePages(int count)
{
    pageCount_ = std::max(0, count);
    // With no pages left this gives -1, the same as no page chosen.
    if (currentPage_ >= pageCount_) currentPage_ = pageCount_ - 1;
    PlaceAt(std::max(0, currentPage_));
}

void PagingScrollView::PlaceAt(int page)
{
    if (scroll == nullptr) return;
    const float width = pageWidth();
    const float content = scroll->contentSize().x;
    // With W 100 and C 300, pages 0, 1 and 2 lie at x 100, 0 and -100.
    scroll->SetContentPosition({(content - width) * 0.5f - width * static_cast<float>(page), scroll->contentPosition().y});
}

void PagingScrollView::ChangePage(int page)
{
    if (page < 0 || page >= pageCount_ || page == currentPage_) return;
    currentPage_ = page;
    PlaceAt(page);
    onPageChange(page);
}

void PagingScrollView::OnBeginDrag(const PointerEventData&)
{
    if (scroll == nullptr || pageCount_ == 0) return;
    dragging_ = true;
    dragStartX_ = scroll->contentPosition().x;
}

void PagingScrollView::OnDrag(const PointerEventData&) {}

void PagingScrollView::OnEndDrag(const PointerEventData&)
{
    if (!dragging_) return;
    dragging_ = false;
    const float moved = scroll->contentPosition().x - dragStartX_;
    const int from = std::max(0, currentPage_);
    int target = from;
    // Content moved left uncovers the page to the right, hence the next page for a negative
    // distance.
    if (std::fabs(moved) >= swipeThreshold * pageWidth()) target = moved < 0.0f ? from + 1 : from - 1;
    target = std::clamp(target, 0, pageCount_ - 1);
    // While no page is chosen, a drag that ends on page 0 still differs from -1, so it chooses
    // page 0 and raises the event.
    if (target != currentPage_)
        ChangePage(target);
    else
        PlaceAt(target);
}

} // namespace Vorek::Platform::UI
