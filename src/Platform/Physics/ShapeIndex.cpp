/*
 * Keeps shapes on a uniform grid over the XY plane and finds those that may hold a point.
 * Creating, editing or moving a shape only queues it; the next Candidates call runs Refresh, which
 * places the queued shapes and may resize the grid, and then looks up one cell. Cell lists and the
 * oversized list stay sorted by creation order, so merging two of them needs no sort. Each shape
 * remembers its slots in the pending and placed lists, and every change to those lists must keep
 * the slots true.
 */
#include "Platform/Physics/ShapeIndex.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Vorek::Platform::Physics::Detail {

namespace {

// A shape over more cells than this a side is kept aside and offered to every query.
constexpr std::int64_t kMostCellsASide = 8;
// The grid is sized again once it holds twice the shapes it was sized for.
constexpr std::size_t kFirstSizing = 32;

// Shared by all indexes and never reused, so no two shapes compare equal; the binary searches in
// Place and Unplace rely on that.
std::uint64_t nextOrder = 0;

// Wider than the queries' own rounding margin, so that no shape a query's box test
// lets through is left out of its cell.
float Margin(float low, float high) { return 4e-4f * (1.0f + std::abs(low) + std::abs(high)); }

bool Finite(const PlaneBox& box)
{
    return std::isfinite(box.minX) && std::isfinite(box.minY) && std::isfinite(box.maxX) && std::isfinite(box.maxY);
}

} // namespace

// The shapes listed under each transform, and the moves handed to their indexes.
class Placements {
public:
    // A shape is listed under one transform at a time, so a new transform first takes it off the
    // old one's list.
    static void Track(PlacedShape& shape, const Engine::Transform& transform)
    {
        if (shape.tracked_ == &transform) return;
        Untrack(shape);
        ByTransform()[&transform].push_back(&shape);
        shape.tracked_ = &transform;
    }

    // The stored transform serves only as a key here and is not read. Dropping empty lists lets
    // Drain stop early when no shape is listed.
    static void Untrack(PlacedShape& shape)
    {
        if (shape.tracked_ == nullptr) return;
        auto& byTransform = ByTransform();
        const auto found = byTransform.find(shape.tracked_);
        if (found != byTransform.end()) {
            std::erase(found->second, &shape);
            if (found->second.empty()) byTransform.erase(found);
        }
        shape.tracked_ = nullptr;
    }

    // Every shape on a moved transform or below one waits to be placed again.
    static void Drain()
    {
        static std::vector<Engine::Transform*> moved;
        static std::vector<const Engine::Transform*> walk;
        Engine::Transform::TakeMoved(moved);
        auto& byTransform = ByTransform();
        if (byTransform.empty()) return;
        for (const Engine::Transform* top : moved) {
            walk.clear();
            walk.push_back(top);
            // Children are walked too, because a parent's move shifts their world boxes. A shape
            // reached twice, through its own move and its parent's, is still queued once.
            while (!walk.empty()) {
                const Engine::Transform* at = walk.back();
                walk.pop_back();
                // Each shape goes to its own index, so a drain started by one index also serves
                // the others.
                if (const auto found = byTransform.find(at); found != byTransform.end())
                    for (PlacedShape* shape : found->second) shape->index_.Queue(*shape);
                for (int child = 0; child < at->childCount(); ++child) walk.push_back(&at->GetChild(child));
            }
        }
    }

private:
    static std::unordered_map<const Engine::Transform*, std::vector<PlacedShape*>>& ByTransform()
    {
        // Never destroyed, since a shape that goes at the end of the process still calls Untrack.
        static auto* byTransform = new std::unordered_map<const Engine::Transform*, std::vector<PlacedShape*>>();
        return *byTransform;
    }
};

// --- PlacedShape -------------------------------------------------------------------

PlacedShape::PlacedShape(ShapeIndex& index) : index_(index), order_(nextOrder++) { index_.Queue(*this); }

// The derived collider is already gone here, so Forget works from stored cells and slots and asks
// for no box.
PlacedShape::~PlacedShape() { index_.Forget(*this); }

void PlacedShape::ShapeEdited() { index_.Queue(*this); }

// --- ShapeIndex --------------------------------------------------------------------

void ShapeIndex::Queue(PlacedShape& shape)
{
    // The base constructor calls this before the derived collider exists, so the box is not
    // computed until Refresh.
    if (shape.queued_) return;
    pending_.push_back(&shape);
    shape.pendingSlot_ = pending_.size() - 1;
    shape.queued_ = true;
}

void ShapeIndex::Forget(PlacedShape& shape)
{
    Unplace(shape);
    if (shape.queued_) {
        // Cleared rather than erased, so the slots of the other waiting shapes stay right; Refresh
        // skips the null.
        pending_[shape.pendingSlot_] = nullptr;
        shape.queued_ = false;
    }
    Placements::Untrack(shape);
}

void ShapeIndex::Refresh()
{
    // Comes first, so that shapes on moved transforms join the list taken below.
    Placements::Drain();
    // Placing may size the grid again, which places every shape: take the list first.
    std::vector<PlacedShape*> pending;
    pending.swap(pending_);
    for (PlacedShape* shape : pending) {
        if (shape == nullptr) continue;
        shape->queued_ = false;
        Place(*shape);
    }
    pending.clear();
    if (pending_.empty()) pending_.swap(pending); // keep the storage
    // Shapes added one at a time size the grid at 32, then at 64, then at 128.
    if (placed_.size() >= kFirstSizing && placed_.size() >= 2 * sizedAt_) Resize();
}

void ShapeIndex::Place(PlacedShape& shape)
{
    PlaneBox box;
    // Without a box the shape leaves the grid and the move lists, and stays out until it is queued
    // again.
    if (!shape.WorldPlaneBox(box)) {
        Unplace(shape);
        Placements::Untrack(shape);
        return;
    }
    // Done before the early return below, so a shape that keeps its cells still follows a new
    // transform.
    Placements::Track(shape, shape.ShapePart().transform());

    bool oversized = !Finite(box);
    std::int64_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float extent = 0.0f;
    if (!oversized) {
        const float mx = Margin(box.minX, box.maxX);
        const float my = Margin(box.minY, box.maxY);
        // With cells 1 wide, a box from 0 to 1 has a margin of 0.0008 and covers cells -1 to 1, so
        // a query just past an edge still finds it.
        const double fx0 = std::floor((static_cast<double>(box.minX) - mx) / cell_);
        const double fy0 = std::floor((static_cast<double>(box.minY) - my) / cell_);
        const double fx1 = std::floor((static_cast<double>(box.maxX) + mx) / cell_);
        const double fy1 = std::floor((static_cast<double>(box.maxY) + my) / cell_);
        constexpr double limit = std::numeric_limits<std::int32_t>::max() / 2;
        // A difference of 7 is eight cells and still fits; 8 is too many. The limit keeps the
        // casts to 32 bits in range, and the negated comparisons also turn away NaN.
        oversized = fx1 - fx0 >= kMostCellsASide || fy1 - fy0 >= kMostCellsASide || !(std::abs(fx0) < limit) ||
                    !(std::abs(fy0) < limit) || !(std::abs(fx1) < limit) || !(std::abs(fy1) < limit);
        if (!oversized) {
            x0 = static_cast<std::int64_t>(fx0);
            y0 = static_cast<std::int64_t>(fy0);
            x1 = static_cast<std::int64_t>(fx1);
            y1 = static_cast<std::int64_t>(fy1);
            extent = std::max(box.maxX - box.minX, box.maxY - box.minY);
        }
    }
    // A small move usually ends here: the cells are the same, so only the extent in the running
    // sum is replaced.
    if (shape.placed_ && shape.oversized_ == oversized &&
        (oversized || (shape.x0_ == x0 && shape.y0_ == y0 && shape.x1_ == x1 && shape.y1_ == y1))) {
        extentSum_ += static_cast<double>(extent) - static_cast<double>(shape.extent_);
        shape.extent_ = extent;
        return;
    }
    Unplace(shape);

    const auto insert = [&shape](std::vector<PlacedShape*>& list) {
        // Inserting by order keeps the list sorted, which Unplace's search and the merge in
        // Candidates need.
        const auto at = std::upper_bound(list.begin(), list.end(), shape.order_,
                                         [](std::uint64_t order, const PlacedShape* other) { return order < other->order_; });
        list.insert(at, &shape);
    };
    if (oversized) {
        insert(oversized_);
    } else {
        for (std::int64_t x = x0; x <= x1; ++x)
            for (std::int64_t y = y0; y <= y1; ++y)
                insert(cells_[CellKey(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y))]);
    }
    shape.placed_ = true;
    shape.oversized_ = oversized;
    shape.x0_ = static_cast<std::int32_t>(x0);
    shape.y0_ = static_cast<std::int32_t>(y0);
    shape.x1_ = static_cast<std::int32_t>(x1);
    shape.y1_ = static_cast<std::int32_t>(y1);
    shape.extent_ = extent;
    extentSum_ += static_cast<double>(extent);
    placed_.push_back(&shape);
    shape.placedSlot_ = placed_.size() - 1;
}

void ShapeIndex::Unplace(PlacedShape& shape)
{
    if (!shape.placed_) return;
    const auto remove = [&shape](std::vector<PlacedShape*>& list) {
        // Orders are unique, so the first entry not below this one is the shape itself or the
        // shape is not in the list.
        const auto at = std::lower_bound(list.begin(), list.end(), shape.order_,
                                         [](const PlacedShape* other, std::uint64_t order) { return other->order_ < order; });
        if (at != list.end() && *at == &shape) list.erase(at);
    };
    if (shape.oversized_) {
        remove(oversized_);
    } else {
        for (std::int64_t x = shape.x0_; x <= shape.x1_; ++x)
            for (std::int64_t y = shape.y0_; y <= shape.y1_; ++y) {
                const auto found = cells_.find(CellKey(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)));
                if (found == cells_.end()) continue;
                remove(found->second);
                // Moving shapes would otherwise leave a trail of empty cells in the map.
                if (found->second.empty()) cells_.erase(found);
            }
    }
    extentSum_ -= static_cast<double>(shape.extent_);
    shape.extent_ = 0.0f;
    // The last shape fills the gap, so placed_ is not in creation order. When the shape is itself
    // the last, it is written over itself and then popped.
    PlacedShape* last = placed_.back();
    placed_[shape.placedSlot_] = last;
    last->placedSlot_ = shape.placedSlot_;
    placed_.pop_back();
    shape.placed_ = false;
}

// Cells about as wide as the shapes are, on average, so a point meets few shapes
// and a shape covers few cells.
void ShapeIndex::Resize()
{
    const double mean = placed_.empty() ? 1.0 : extentSum_ / static_cast<double>(placed_.size());
    // Place divides by the cell width, so shapes of no extent must not bring it to zero. Forty
    // shapes with extents summing to 80 give cells 2 wide.
    const float cell = static_cast<float>(std::clamp(mean, 1e-3, 1e6));
    sizedAt_ = placed_.size();
    // sizedAt_ is already updated, so an unchanged width is not worked out again until the count
    // doubles.
    if (cell == cell_) return;
    cell_ = cell;
    // A copy, because Unplace and Place both change placed_. Unplace uses the stored cell numbers,
    // so cell_ may change before it runs.
    const std::vector<PlacedShape*> all = placed_;
    for (PlacedShape* shape : all) Unplace(*shape);
    cells_.clear();
    oversized_.clear();
    extentSum_ = 0.0;
    for (PlacedShape* shape : all) Place(*shape);
}

bool ShapeIndex::Candidates(float x, float y, std::vector<PlacedShape*>& out)
{
    out.clear();
    Refresh();
    if (!std::isfinite(x) || !std::isfinite(y)) return false;
    // The point gets no margin, as the boxes were widened instead. Rounding down puts -0.5 in cell
    // -1 when cells are 1 wide, matching Place.
    const double cx = std::floor(static_cast<double>(x) / cell_);
    const double cy = std::floor(static_cast<double>(y) / cell_);
    const std::vector<PlacedShape*>* cell = nullptr;
    constexpr double limit = std::numeric_limits<std::int32_t>::max() / 2;
    // Place keeps shapes beyond this limit out of the cells, so only oversized ones can be there.
    if (std::abs(cx) < limit && std::abs(cy) < limit) {
        const auto found =
            cells_.find(CellKey(static_cast<std::int32_t>(static_cast<std::int64_t>(cx)),
                                static_cast<std::int32_t>(static_cast<std::int64_t>(cy))));
        if (found != cells_.end()) cell = &found->second;
    }
    if (cell == nullptr) {
        out.assign(oversized_.begin(), oversized_.end());
        return true;
    }
    out.resize(cell->size() + oversized_.size());
    // A shape is in a cell or among the oversized, not both, so the merge yields no duplicates.
    std::merge(cell->begin(), cell->end(), oversized_.begin(), oversized_.end(), out.begin(),
               [](const PlacedShape* a, const PlacedShape* b) { return a->order_ < b->order_; });
    return true;
}

} // namespace Vorek::Platform::Physics::Detail
