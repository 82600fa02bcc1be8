/*
 * Leads from a collider to the object that receives its input events. Initialize stores weak links
 * to that object and to its transform; EventObject follows them and, when the stored part is gone,
 * looks for another on the same scene object. The other getters go through EventObject.
 */
#include "Views/ViewCollider.h"

namespace Vorek::Views {

using InputSystem::IInputEventObject;
using Platform::Engine::ScenePart;
using Platform::Engine::SharedPart;

namespace {

// A part can still be alive in memory after leaving its scene object, so a successful lock is not
// enough.
bool IsInPlace(const IInputEventObject& eventObject)
{
    const auto* part = dynamic_cast<const ScenePart*>(&eventObject);
    return part != nullptr && part->hasSceneObject();
}

} // namespace

void ViewCollider::Initialize(IInputEventObject& eventObject)
{
    std::shared_ptr<IInputEventObject> shared = SharedPart(eventObject);
    // The reference cast throws for anything that is not a scene part, before either member has
    // changed.
    eventObjectHolder_ = SharedPart(dynamic_cast<ScenePart&>(eventObject).transform());
    eventObject_ = std::move(shared);
}

IInputEventObject* ViewCollider::EventObject() const
{
    if (const auto stored = eventObject_.lock(); stored && IsInPlace(*stored)) return stored.get();
    const auto holder = eventObjectHolder_.lock();
    if (!holder || !holder->hasSceneObject()) return nullptr;
    IInputEventObject* found = holder->sceneObject().GetPart<IInputEventObject>();
    if (found == nullptr) return nullptr;
    // Remembered, so the next call finds it without a search.
    eventObject_ = SharedPart(*found);
    return found;
}

int ViewCollider::GetInstanceId() const
{
    const IInputEventObject* const eventObject = EventObject();
    return eventObject != nullptr ? eventObject->GetInstanceId() : 0;
}

ComponentListeners::IViewController* ViewCollider::GetViewController() const
{
    const IInputEventObject* const eventObject = EventObject();
    return eventObject != nullptr ? eventObject->GetViewController() : nullptr;
}

} // namespace Vorek::Views
