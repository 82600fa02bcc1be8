#pragma once

#include "InputSystem/IEventObjectCollider.h"
#include "InputSystem/IInputEventObject.h"
#include "Platform/Engine/SceneObject.h"

#include <memory>

namespace Vorek::Views {

// Sits on a collider object built for a view and stands, for touch input, for the
// view's own touchable part: a touch on the collider reaches the view's entity.
class ViewCollider final : public ::Vorek::Platform::Engine::ScenePart,
                           public ::InputSystem::IInputEventObject,
                           public ::InputSystem::IEventObjectCollider {
public:
    // Stores the touchable part and its scene object. Fails with std::logic_error
    // when `eventObject` is not a part of a scene object.
    void Initialize(::InputSystem::IInputEventObject& eventObject) override;

    // The touchable part's identity; 0 when there is none.
    int GetInstanceId() const override;
    // The touchable part's view controller. When the stored part is gone it is looked
    // up again on the stored object; null when none is found.
    ::Vorek::ComponentListeners::IViewController* GetViewController() const override;
    // A collider attaches no data of its own.
    std::shared_ptr<::InputSystem::InputEventObjectData> ObjectData() const override { return nullptr; }

private:
    ::InputSystem::IInputEventObject* EventObject() const;

    // Held weakly: the collider must not keep the view's parts or object alive.
    mutable std::weak_ptr<::InputSystem::IInputEventObject> eventObject_;
    std::weak_ptr<::Vorek::Platform::Engine::Transform> eventObjectHolder_;
};

} // namespace Vorek::Views
