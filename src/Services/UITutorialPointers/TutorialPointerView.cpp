#include "Services/UITutorialPointers/TutorialPointerView.h"

#include "Game/GameEntity.h"

#include <stdexcept>

namespace Vorek::Services::UITutorialPointers {

TutorialPointerView::TutorialPointerView()
    : objectData_(std::make_shared<::InputSystem::InputEventObjectData>())
{
}

ComponentListeners::IViewController* TutorialPointerView::GetViewController() const
{
    // The controller is looked up once and kept by the pooled view.
    return const_cast<TutorialPointerView*>(this)->View();
}

void TutorialPointerView::RegisterListeners(Platform::Ecs::Entity& entity)
{
    auto* game = dynamic_cast<::GameEntity*>(&entity);
    if (game == nullptr)
        throw std::invalid_argument("TutorialPointerView: the view listens to a game entity only.");
    game->AddTutorialPointerListener(this);
    game->AddOrderInLayerListener(this);
    game->AddColorListener(this);
    registered_.Set(*game);
}

void TutorialPointerView::UnregisterListeners(Platform::Ecs::Entity&)
{
    ::GameEntity* const entity = registered_.Get();
    // Forgotten first: whatever the removal sets off finds the view unbound.
    registered_.Reset();
    if (entity == nullptr) return;
    if (entity->hasTutorialPointerListener()) entity->RemoveTutorialPointerListener(this);
    if (entity->hasOrderInLayerListener()) entity->RemoveOrderInLayerListener(this);
    if (entity->hasColorListener()) entity->RemoveColorListener(this);
}

void TutorialPointerView::UpdateListeners()
{
    ::GameEntity* const entity = registered_.Get();
    if (entity == nullptr) return;
    if (entity->hasTutorialPointer()) {
        const ::TutorialPointerComponent& pointer = entity->tutorialPointer();
        OnTutorialPointer(*entity, pointer.IsActive, pointer.Type, pointer.SpeedType);
    }
    // The pointer's handlers may have ended the entity; each push looks again.
    if (::GameEntity* const live = registered_.Get(); live != nullptr && live->hasOrderInLayer())
        OrderInLayer(live->orderInLayer().Value);
    if (::GameEntity* const live = registered_.Get(); live != nullptr && live->hasColor())
        OnColor(*live, live->color().Value);
}

void TutorialPointerView::OnTutorialPointer(::GameEntity& entity, bool, ::PointerType, ::ReactionSpeedType speedType)
{
    SetSpeed(speedType);
    // The entity's present state decides, not the value carried by the event.
    if (entity.hasTutorialPointer() && entity.tutorialPointer().IsActive)
        Active();
    else
        Deactive();
}

void TutorialPointerView::OnColor(::GameEntity&, const Platform::Engine::Color&) {}

void TutorialPointerView::OnOrderInLayer(::GameEntity&, int value, int)
{
    OrderInLayer(value);
}

} // namespace Vorek::Services::UITutorialPointers
