/*
 * Answers picking questions from the pointer records that the base module keeps. Most queries read
 * the last record as it stands; only the one for an ending touch has it rebuilt.
 */
#include "Services/InputService/ExtendedStandaloneInputModule.h"

namespace Vorek::Services::InputService {

using Platform::Engine::SceneObject;
using Platform::Engine::Vector3;

Platform::Engine::SceneObject* ExtendedStandaloneInputModule::ObjectUnderPointer(int pointerId)
{
    const Platform::Input::PointerEventData* record = GetLastPointerEventData(pointerId);
    return record != nullptr ? record->pointerCurrentRaycast.gameObject : nullptr;
}

Platform::Engine::SceneObject* ExtendedStandaloneInputModule::ObjectUnderPointer()
{
    return ObjectUnderPointer(kMousePointerId);
}

Platform::Engine::SceneObject* ExtendedStandaloneInputModule::ObjectUnderUpTouch(const Platform::Input::Touch& touch)
{
    return GetTouchPointerEventData(touch).pointerCurrentRaycast.gameObject;
}

void ExtendedStandaloneInputModule::RaycastAll(int pointerId, std::vector<Platform::Input::RaycastResult>& results)
{
    // Cleared before the checks, so a missing record or event system leaves an empty list rather
    // than old hits.
    results.clear();
    const Platform::Input::PointerEventData* record = GetLastPointerEventData(pointerId);
    const Platform::Input::EventSystem* system = eventSystem();
    if (record != nullptr && system != nullptr) system->RaycastAll(*record, results);
}

bool ExtendedStandaloneInputModule::GetRaycastHit(int pointerId, Platform::Physics::RaycastHit& hit)
{
    // Reset first, so every false return leaves an empty hit.
    hit = {};
    const Platform::Input::PointerEventData* record = GetLastPointerEventData(pointerId);
    if (record == nullptr) return false;
    const Platform::Input::RaycastResult& current = record->pointerCurrentRaycast;
    if (current.gameObject == nullptr) return false;
    const auto* collider = current.gameObject->GetPart<Platform::Physics::Collider>();
    if (collider == nullptr) return false;

    // For a hit at height 0 with normal (0, 1, 0), the ray starts at 0.5 and runs down to -0.5, so
    // the surface lies halfway along it.
    const Vector3 normal = current.worldNormal;
    // A normal too short to point anywhere gives a zero ray, which hits nothing.
    const Platform::Physics::Ray ray{current.worldPosition + normal * 0.5f, -normal.normalized()};
    Platform::Physics::RaycastHit found;
    if (!collider->Raycast(ray, found, 1.0f)) return false;
    // Copied only on success, so a miss cannot leave partial values in the caller's hit.
    hit = found;
    return true;
}

} // namespace Vorek::Services::InputService
