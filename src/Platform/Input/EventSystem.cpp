/*
 * Gathers what lies under a pointer from several casters and merges it into one front-to-back
 * list. A caster enters a shared registry when constructed and leaves it when destroyed;
 * EventSystem::RaycastAll walks that registry, lets the active casters append their hits, then
 * sorts the whole list. Casters append after whatever the list already holds and number their own
 * hits from 0. Because the sort is stable, hits that compare equal stay in the order in which
 * their casters were made.
 */
#include "Platform/Input/EventSystem.h"

#include "Platform/Physics/PolygonCollider2D.h"
#include "Platform/Render/Renderer.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Graphic.h"

#include <algorithm>

namespace Vorek::Platform::Input {

using Engine::Vector2;
using Engine::Vector3;

namespace {

std::vector<BaseRaycaster*>& Registry()
{
    // Built on first use, so a caster constructed during static initialization in another source
    // file still finds a working list.
    static std::vector<BaseRaycaster*> casters;
    return casters;
}

// A stable insertion sort of [first, results.end()): the lists are short, and it
// needs no scratch memory.
template <class Less>
void SortTail(std::vector<RaycastResult>& results, std::size_t first, Less less)
{
    // Elements move only past ones they are strictly less than, which is what keeps equal hits in
    // order. With a higher-depth-first rule, depths 1, 3a, 3b become 3a, 1, 3b and then 3a, 3b, 1.
    // An empty or one-element tail never enters the loop.
    for (std::size_t i = first + 1; i < results.size(); ++i) {
        // A copy, because the shifting below overwrites slot i.
        const RaycastResult moving = results[i];
        std::size_t j = i;
        for (; j > first && less(moving, results[j - 1]); --j) results[j] = results[j - 1];
        results[j] = moving;
    }
}

void Renumber(std::vector<RaycastResult>& results, std::size_t first)
{
    for (std::size_t i = first; i < results.size(); ++i) results[i].index = static_cast<int>(i - first);
}

bool Nearer(const RaycastResult& a, const RaycastResult& b) { return a.distance < b.distance; }

bool InMask(int layer, int mask)
{
    // A shift by a negative count or by 32 or more is undefined, so such layers are rejected
    // first. Layer 5 with mask 32 gives 32 >> 5 = 1, a match; layer 4 gives 2, whose lowest bit is
    // 0, so no match.
    if (layer < 0 || layer > 31) return false;
    return (static_cast<unsigned>(mask) >> static_cast<unsigned>(layer) & 1u) != 0;
}

// Towards the viewer: the side of the screen a pointer comes from.
constexpr Vector3 kTowardsViewer{0.0f, 0.0f, -1.0f};

} // namespace

// --- BaseRaycaster ---------------------------------------------------------------

BaseRaycaster::BaseRaycaster() { Registry().push_back(this); }

BaseRaycaster::~BaseRaycaster()
{
    auto& casters = Registry();
    // Erasing keeps the remaining casters in creation order, which RaycastAll relies on for ties.
    casters.erase(std::remove(casters.begin(), casters.end(), this), casters.end());
}

bool BaseRaycaster::Active() const { return enabled && hasSceneObject() && sceneObject().activeInHierarchy(); }

const std::vector<BaseRaycaster*>& BaseRaycaster::All() { return Registry(); }

// --- GraphicRaycaster ------------------------------------------------------------

void GraphicRaycaster::Raycast(const PointerEventData& pointer, std::vector<RaycastResult>& results) const
{
    if (!hasSceneObject()) return;
    const UI::Canvas* canvas = sceneObject().GetPart<UI::Canvas>();
    if (canvas == nullptr) return;
    // A camera set on the caster wins over the canvas's own; both may be null.
    const Engine::Camera* camera = eventCamera != nullptr ? eventCamera : canvas->worldCamera;

    // Marks where this caster's hits begin, so the sort and numbering below leave earlier casters'
    // hits alone.
    const std::size_t first = results.size();
    sceneObject().GetPartsInChildren(graphics_);
    for (const UI::Graphic* graphic : graphics_) {
        // The child search also reaches graphics that belong to a nested canvas; the canvas
        // comparison leaves those out.
        if (graphic->canvas() != canvas || !graphic->Raycast(pointer.position)) continue;
        RaycastResult hit;
        hit.gameObject = &graphic->sceneObject();
        hit.module = this;
        hit.depth = graphic->depth;
        hit.sortingOrder = canvas->sortingOrder;
        // With no camera at all, the pixel position itself serves as the world position, with z 0.
        hit.worldPosition = camera != nullptr ? camera->ScreenToWorldPoint({pointer.position.x, pointer.position.y, 0.0f})
                                              : Vector3{pointer.position.x, pointer.position.y, 0.0f};
        hit.worldNormal = kTowardsViewer;
        hit.screenPosition = pointer.position;
        results.push_back(hit);
    }
    // Clearing keeps the capacity for the next cast and leaves no pointers to graphics that may be
    // destroyed in between.
    graphics_.clear();
    SortTail(results, first, [](const RaycastResult& a, const RaycastResult& b) { return a.depth > b.depth; });
    Renumber(results, first);
}

// --- Physics2DRaycaster ----------------------------------------------------------

void Physics2DRaycaster::Raycast(const PointerEventData& pointer, std::vector<RaycastResult>& results) const
{
    if (eventCamera == nullptr || !eventCamera->hasSceneObject()) return;
    const Vector3 world = eventCamera->ScreenToWorldPoint({pointer.position.x, pointer.position.y, 0.0f});
    const float cameraZ = eventCamera->transform().position().z;

    const std::size_t first = results.size();
    for (const Physics::PolygonCollider2D* collider : Physics::PolygonCollider2D::Near({world.x, world.y})) {
        if (!collider->hasSceneObject() || !InMask(collider->sceneObject().layer(), eventMask)) continue;
        // Near supplies candidates; this test at the exact point decides the hit.
        if (!collider->OverlapPoint({world.x, world.y})) continue;
        const float z = collider->transform().position().z;
        // Depth is measured along z alone: with the camera at z -10, a collider at z 2 is hit at
        // distance 12, while one at z -12 is behind the camera and skipped.
        if (z < cameraZ) continue;
        RaycastResult hit;
        hit.gameObject = &collider->sceneObject();
        hit.module = this;
        hit.distance = z - cameraZ;
        // Without a renderer the sorting order stays 0. RaycastAll ranks these hits by distance
        // and does not read it.
        if (const auto* renderer = collider->sceneObject().GetPart<Render::Renderer>())
            hit.sortingOrder = renderer->sortingOrder;
        hit.worldPosition = {world.x, world.y, z};
        hit.worldNormal = kTowardsViewer;
        hit.screenPosition = pointer.position;
        results.push_back(hit);
    }
    SortTail(results, first, Nearer);
    Renumber(results, first);
}

// --- PhysicsRaycaster ------------------------------------------------------------

void PhysicsRaycaster::Raycast(const PointerEventData& pointer, std::vector<RaycastResult>& results) const
{
    if (eventCamera == nullptr || !eventCamera->hasSceneObject()) return;
    const Physics::Ray ray{eventCamera->ScreenToWorldPoint({pointer.position.x, pointer.position.y, 0.0f}),
                           {0.0f, 0.0f, 1.0f}};
    Physics::Physics::RaycastAll(ray, hits_, maxDistance, eventMask, Physics::QueryTriggerInteraction::Collide);
    // Hits keep the order in which the physics query returned them, with no sort here. The index
    // counts this caster's hits, whatever `results` held before.
    int index = 0;
    for (const Physics::RaycastHit& found : hits_) {
        RaycastResult hit;
        hit.gameObject = &found.collider->sceneObject();
        hit.module = this;
        hit.distance = found.distance;
        hit.index = index++;
        hit.worldPosition = found.point;
        hit.worldNormal = found.normal;
        hit.screenPosition = pointer.position;
        results.push_back(hit);
    }
    hits_.clear();
}

// --- BaseInputModule -------------------------------------------------------------

EventSystem* BaseInputModule::eventSystem() const
{
    return hasSceneObject() ? sceneObject().GetPart<EventSystem>() : nullptr;
}

// --- EventSystem -----------------------------------------------------------------

void EventSystem::Update()
{
    // The module is looked up anew each frame, so one added or replaced later is picked up; with
    // none, the frame does nothing.
    if (auto* module = sceneObject().GetPart<BaseInputModule>()) module->Process();
}

void EventSystem::RaycastAll(const PointerEventData& pointer, std::vector<RaycastResult>& results) const
{
    // Casters only append, so hits of an earlier cast must be cleared here.
    results.clear();
    for (const BaseRaycaster* caster : BaseRaycaster::All())
        if (caster->Active()) caster->Raycast(pointer, results);
    // A UI hit with sorting order 2 and depth 1 comes before one with order 1 and depth 9, and
    // both come before a collider at distance 3. The `index` values are not renumbered, so they
    // still give the place within each caster's own list.
    SortTail(results, 0, [](const RaycastResult& a, const RaycastResult& b) {
        const bool aUI = a.module != nullptr && a.module->screenSpace();
        const bool bUI = b.module != nullptr && b.module->screenSpace();
        if (aUI != bUI) return aUI;
        // Both hits are of the same kind by now, so testing one is enough.
        if (aUI) {
            if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
            return a.depth > b.depth;
        }
        return a.distance < b.distance;
    });
}

} // namespace Vorek::Platform::Input
