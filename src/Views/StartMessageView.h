#pragma once

// The base of the start messages' views: a pooled view with its own canvas, drawn in
// front of the game and taking every touch on its graphics for itself. Each graphic
// of the view carries a UIInputHandler that the view binds when it leaves the pool,
// so a touch anywhere on the message is a touch on the message's entity. The canvas
// is drawn at the entity's OrderInLayer.

#include "ComponentListeners/EntityViewPoolObj.h"
#include "ComponentListeners/IEventListener.h"
#include "Game/GameComponents.h"
#include "InputSystem/IInputEventObject.h"
#include "Platform/Ecs/Entity.h"
#include "Services/UITextHud/IInputUIElement.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Contexts;
class GameEntity;
class ILocalization;

namespace Vorek::Platform::UI {
class Canvas;
}

namespace Vorek::Views {

class UIInputHandler;

class StartMessageView : public ComponentListeners::EntityViewPoolObj,
                         public ComponentListeners::IEventListener,
                         public ::IOrderInLayerListener,
                         public ::InputSystem::IInputEventObject,
                         public Services::UITextHud::IInputUIElement {
public:
    // The view's canvas; set in the template.
    Platform::UI::Canvas* canvas = nullptr;
    // The touch forwarders of the view's graphics; gathered by OnValidate.
    std::vector<UIInputHandler*> inputHandlers;
    // The texts of the view, injected.
    std::shared_ptr<::ILocalization> localization;

    // What the composition root hands a new view: the localization of the services
    // context, when it has one. Derived views take what else they need.
    virtual void Inject(::Contexts& contexts);

    int GetInstanceId() const override { return GetInstanceID(); }
    ComponentListeners::IViewController* GetViewController() const override;
    std::shared_ptr<::InputSystem::InputEventObjectData> ObjectData() const override { return objectData_; }
    // The canvas's sorting order; 0 without a canvas.
    int Depth() const override;

    // The base step, then every input handler is bound to this view, as input object
    // and as UI element.
    void InitPoolObj() override;

    // Listens to the entity's OrderInLayer.
    void RegisterListeners(Platform::Ecs::Entity& entity) override;
    // Stops listening, where the entity still has the listener list.
    void UnregisterListeners(Platform::Ecs::Entity& entity) override;
    // The canvas takes the entity's present OrderInLayer, when it has one.
    void UpdateListeners() override;
    // The canvas's sorting order := `value`.
    void OnOrderInLayer(::GameEntity& entity, int value, int defaultValue) override;

    // The authoring step the template recipe ends with: `inputHandlers` := one handler
    // per object below the view (the view's own object excluded) that carries a
    // graphic, inactive ones included, in hierarchy order; a handler is added where
    // such an object has none.
    void OnValidate();

protected:
    StartMessageView();

    // The text of `key` in the language of the settings; the key itself without a
    // localization.
    std::string Localized(std::string_view key) const;
    // The entity the view is bound to; null while unbound.
    ::GameEntity* BoundEntity();

private:
    std::shared_ptr<::InputSystem::InputEventObjectData> objectData_;
    Platform::Ecs::EntityRef<::GameEntity> listened_;
};

} // namespace Vorek::Views
