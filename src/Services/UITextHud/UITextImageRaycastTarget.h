#pragma once

// A touch forwarder on a child graphic of a HUD text or another pooled view: a touch
// on the graphic is a touch on the view that owns it. Its depth is that of its image,
// or of its graphic without one. Its identity and view controller are those of the
// main text when one is set, else those of the pooled view, taken on the first request
// and kept for the object's lifetime.

#include "InputSystem/IInputEventObject.h"
#include "Platform/Engine/SceneObject.h"
#include "Services/UITextHud/IInputUIElement.h"
#include "Views/InputElement.h"

#include <memory>
#include <optional>

namespace Vorek::ComponentListeners {
class EntityViewPoolObj;
}
namespace Vorek::Platform::UI {
class Graphic;
class Image;
} // namespace Vorek::Platform::UI

namespace Vorek::Services::UITextHud {

class UIText;

class UITextImageRaycastTarget final : public Platform::Engine::ScenePart,
                                       public ::InputSystem::IInputEventObject,
                                       public IInputUIElement {
public:
    // The text the graphic answers for; may be empty.
    UIText* mainView = nullptr;
    // The view answered for when there is no main text.
    ComponentListeners::EntityViewPoolObj* PoolObj = nullptr;
    // May be empty.
    Platform::UI::Image* Image = nullptr;
    Platform::UI::Graphic* Graphic = nullptr;

    int GetInstanceId() const override;
    ComponentListeners::IViewController* GetViewController() const override;
    // The main text's data; none without a main text.
    std::shared_ptr<::InputSystem::InputEventObjectData> ObjectData() const override;
    // The image's drawing depth, else the graphic's; 0 without either.
    int Depth() const override;

    // The element, made on the first request.
    const Views::InputElement& inputElement() const;

private:
    mutable std::optional<Views::InputElement> inputElement_;
};

} // namespace Vorek::Services::UITextHud
