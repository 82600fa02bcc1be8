/*
 * Answers touch-layer queries for the bound view. Each query fetches its pointer through
 * Bound::Get, which gives null once a watched part has expired, and then forwards the call or
 * returns a default. Identity, view controller and touch data come from the input object, depth
 * from the UI element.
 */
#include "Views/UIInputHandler.h"

namespace Vorek::Views {

template <class T>
void UIInputHandler::Bound<T>::Set(T* value)
{
    object = value;
    alive.reset();
    tracked = false;
    if (value == nullptr) return;
    if (Platform::Engine::ScenePart* part = Platform::Engine::Detail::AsScenePart(*value)) {
        alive = part->weak_from_this();
        // A part whose weak reference is already empty cannot be watched. The flag then stays
        // false and Get returns the plain pointer, instead of taking the empty reference for a
        // part that has died.
        tracked = !alive.expired();
    }
}

void UIInputHandler::Init(::InputSystem::IInputEventObject* inputEventObject,
                          Services::UITextHud::IInputUIElement* inputUIElement)
{
    mainInputEventObject_.Set(inputEventObject);
    mainInputUIElement_.Set(inputUIElement);
}

::InputSystem::IInputEventObject* UIInputHandler::mainInputEventObject() const { return mainInputEventObject_.Get(); }

Services::UITextHud::IInputUIElement* UIInputHandler::mainInputUIElement() const { return mainInputUIElement_.Get(); }

int UIInputHandler::GetInstanceId() const
{
    const auto* main = mainInputEventObject();
    return main != nullptr ? main->GetInstanceId() : GetInstanceID();
}

ComponentListeners::IViewController* UIInputHandler::GetViewController() const
{
    const auto* main = mainInputEventObject();
    return main != nullptr ? main->GetViewController() : nullptr;
}

std::shared_ptr<::InputSystem::InputEventObjectData> UIInputHandler::ObjectData() const
{
    const auto* main = mainInputEventObject();
    return main != nullptr ? main->ObjectData() : nullptr;
}

int UIInputHandler::Depth() const
{
    const auto* main = mainInputUIElement();
    return main != nullptr ? main->Depth() : 0;
}

} // namespace Vorek::Views
