#pragma once

// A touch forwarder on a child graphic of a UI view: the touch layer picks the
// graphic's object, finds this handler there and hears the view that owns it. The
// view binds its handlers when it is set up (Init); from then on the handler answers
// with the view's identity, view controller and touch data, and with the drawing
// depth of the view's UI element.
//
// Before Init, or once a bound view is gone, the handler stands for nothing: its own
// identity, no view controller (the touch layer skips it), depth 0 and no data.

#include "InputSystem/IInputEventObject.h"
#include "Platform/Engine/SceneObject.h"
#include "Services/UITextHud/IInputUIElement.h"

#include <memory>

namespace Vorek::Views {

class UIInputHandler final : public Platform::Engine::ScenePart,
                             public ::InputSystem::IInputEventObject,
                             public Services::UITextHud::IInputUIElement {
public:
    // Binds the handler to the view's input object and UI element; either may be null
    // (that half then answers with the defaults). Binding again replaces both.
    void Init(::InputSystem::IInputEventObject* inputEventObject, Services::UITextHud::IInputUIElement* inputUIElement);

    int GetInstanceId() const override;
    ComponentListeners::IViewController* GetViewController() const override;
    std::shared_ptr<::InputSystem::InputEventObjectData> ObjectData() const override;
    int Depth() const override;

    // The bound objects; null before Init and once they are gone.
    ::InputSystem::IInputEventObject* mainInputEventObject() const;
    Services::UITextHud::IInputUIElement* mainInputUIElement() const;

private:
    // A bound object, with a watch on its part when it is a scene part: a part
    // outlives its object only while something shares it, and a handler kept in a
    // touch entity may outlive the view.
    template <class T>
    struct Bound {
        T* object = nullptr;
        std::weak_ptr<Platform::Engine::ScenePart> alive;
        bool tracked = false;

        void Set(T* value);
        T* Get() const { return tracked && alive.expired() ? nullptr : object; }
    };

    Bound<::InputSystem::IInputEventObject> mainInputEventObject_;
    Bound<Services::UITextHud::IInputUIElement> mainInputUIElement_;
};

} // namespace Vorek::Views
