/*
 * Gives the start messages their shared behaviour: canvas order, touch forwarding, localized text
 * and access to the bound entity. OnValidate gathers the input handlers, and InitPoolObj later
 * binds them to the view, so the gathering has to come first. While registered, the view copies
 * the entity's OrderInLayer to its canvas, both on request and on change.
 */
#include "Views/StartMessageView.h"

#include "ComponentListeners/IViewController.h"
#include "Contexts/Contexts.h"
#include "Game/GameEntity.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Graphic.h"
#include "Services/Localization/ILocalization.h"
#include "Services/ServicesContext.h"
#include "Services/Settings.h"
#include "Views/UIInputHandler.h"

#include <algorithm>

namespace Vorek::Views {

// Made once per view object, so ObjectData hands out the same shared instance across the view's
// bindings.
StartMessageView::StartMessageView() : objectData_(std::make_shared<::InputSystem::InputEventObjectData>()) {}

void StartMessageView::Inject(::Contexts& contexts)
{
    ServicesContext& services = *contexts.services;
    if (services.hasLocalization()) localization = services.localization().Value;
}

ComponentListeners::IViewController* StartMessageView::GetViewController() const
{
    // The controller is looked up once and kept by the pooled view.
    return const_cast<StartMessageView*>(this)->View();
}

int StartMessageView::Depth() const { return canvas != nullptr ? canvas->sortingOrder : 0; }

void StartMessageView::InitPoolObj()
{
    EntityViewPoolObj::InitPoolObj();
    for (UIInputHandler* handler : inputHandlers)
        if (handler != nullptr) handler->Init(this, this);
}

void StartMessageView::RegisterListeners(Platform::Ecs::Entity& entity)
{
    auto* game = dynamic_cast<::GameEntity*>(&entity);
    // An entity of another type is passed over without an error, and nothing is listened to.
    if (game == nullptr) return;
    listened_ = Platform::Ecs::EntityRef<::GameEntity>(*game);
    game->AddOrderInLayerListener(this);
}

void StartMessageView::UnregisterListeners(Platform::Ecs::Entity&)
{
    ::GameEntity* const entity = listened_.Get();
    // Cleared even if the entity is gone or has lost its listener list, so the view keeps no
    // reference from an old binding.
    listened_ = {};
    if (entity != nullptr && entity->hasOrderInLayerListener()) entity->RemoveOrderInLayerListener(this);
}

void StartMessageView::UpdateListeners()
{
    ::GameEntity* const entity = listened_.Get();
    if (entity == nullptr || !entity->hasOrderInLayer()) return;
    const auto& order = entity->orderInLayer();
    OnOrderInLayer(*entity, order.Value, order.DefaultValue);
}

void StartMessageView::OnOrderInLayer(::GameEntity&, int value, int)
{
    if (canvas != nullptr) canvas->sortingOrder = value;
}

void StartMessageView::OnValidate()
{
    std::vector<Platform::UI::Graphic*> graphics;
    sceneObject().GetPartsInChildren(graphics, true);
    // Starting from an empty list lets the step be run again: handlers added earlier are found by
    // GetPart and listed once, not doubled.
    inputHandlers.clear();
    for (Platform::UI::Graphic* graphic : graphics) {
        Platform::Engine::SceneObject& object = graphic->sceneObject();
        // The search also covers the view's own object, which is to get no handler.
        if (&object == &sceneObject()) continue;
        auto* handler = object.GetPart<UIInputHandler>();
        if (handler == nullptr) handler = &object.AddPart<UIInputHandler>();
        // An object with several graphics still has one handler.
        if (std::find(inputHandlers.begin(), inputHandlers.end(), handler) == inputHandlers.end())
            inputHandlers.push_back(handler);
    }
}

std::string StartMessageView::Localized(std::string_view key) const
{
    // The key is copied into a string because it serves both as the lookup argument and as the
    // fallback result.
    const std::string text(key);
    return localization ? localization->Get(text, Settings::Language()) : text;
}

::GameEntity* StartMessageView::BoundEntity()
{
    // The view controller can be missing as well as the entity; callers see null in both cases.
    ComponentListeners::IViewController* const view = View();
    return view != nullptr ? view->Entity() : nullptr;
}

} // namespace Vorek::Views
