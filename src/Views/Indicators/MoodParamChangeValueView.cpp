/*
 * Flies a text from one place to another and flags its entity on arrival. Binding places the view
 * and starts a move and a rotation of equal length, both tagged with the view so that they can be
 * killed together. Listening runs apart from the flight: it copies the entity's colour and text
 * into the text component and tracks its entity in a handle of its own.
 */
#include "Views/Indicators/MoodParamChangeValueView.h"

#include "Game/GameEntity.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Text/TextComponent.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/TweenManager.h"

#include <stdexcept>

using Vorek::Platform::Tween::TweenManager;
namespace TransformTweens = Vorek::Platform::Tween::TransformTweens;

MoodParamChangeValueView::~MoodParamChangeValueView()
{
    // The move's completion callback holds this object, so no tween may outlive it.
    if (TweenManager::HasCurrent()) TweenManager::Current().Kill(this);
}

void MoodParamChangeValueView::BindPullObjComponentsToEntity(::GameEntity* entity)
{
    EntityViewPoolObj::BindPullObjComponentsToEntity(entity);
    // Ends a flight left from an earlier binding, which would otherwise pull the transform towards
    // its old target.
    if (TweenManager::HasCurrent()) TweenManager::Current().Kill(this);
    if (entity == nullptr || !entity->hasMoodParamChangeValueViewData()) return;
    const ::MoodParamChangeValueViewDataComponent& data = entity->moodParamChangeValueViewData();
    transform().position(data.Position);
    transform().localEulerAngles({0.0f, 0.0f, data.ZRotation});
    flying_.Set(*entity);
    // Without a tween manager the view stays at its start position, and nothing here flags the
    // entity.
    if (!TweenManager::HasCurrent()) return;
    TweenManager& tweens = TweenManager::Current();
    TransformTweens::Move(tweens, transform(), data.Target, data.Time).SetId(this).OnComplete([this] {
        if (::GameEntity* const flown = flying_.Get()) flown->isDestructed(true);
    });
    // A ZRotation of 15 starts the tilt at 15 degrees and ends it at -15, together with the move.
    TransformTweens::LocalRotate(tweens, transform(), {0.0f, 0.0f, -data.ZRotation}, data.Time).SetId(this);
}

void MoodParamChangeValueView::UninitPoolObj()
{
    EntityViewPoolObj::UninitPoolObj();
    if (TweenManager::HasCurrent()) TweenManager::Current().Kill(this);
    flying_.Reset();
}

void MoodParamChangeValueView::RegisterListeners(Vorek::Platform::Ecs::Entity& entity)
{
    auto* game = dynamic_cast<::GameEntity*>(&entity);
    // The check comes before the first Add call, so a wrong entity leaves no half-made
    // registration.
    if (game == nullptr) throw std::invalid_argument("MoodParamChangeValueView: the view listens to a game entity only.");
    game->AddColorListener(this);
    game->AddTextListener(this);
    listened_.Set(*game);
}

void MoodParamChangeValueView::UnregisterListeners(Vorek::Platform::Ecs::Entity&)
{
    ::GameEntity* const entity = listened_.Get();
    // Removal goes by the tracked entity, not by the argument, and a second call finds nothing
    // left to do.
    listened_.Reset();
    if (entity == nullptr) return;
    if (entity->hasColorListener()) entity->RemoveColorListener(this);
    if (entity->hasTextListener()) entity->RemoveTextListener(this);
}

void MoodParamChangeValueView::UpdateListeners()
{
    ::GameEntity* const entity = listened_.Get();
    if (entity == nullptr) return;
    if (entity->hasColor()) OnColor(*entity, entity->color().Value);
    if (entity->hasText()) OnText(*entity, entity->text().Value);
}

void MoodParamChangeValueView::OnColor(::GameEntity&, const Vorek::Platform::Engine::Color& value)
{
    if (text != nullptr) text->color = value;
}

void MoodParamChangeValueView::OnText(::GameEntity&, const std::string& value)
{
    if (text != nullptr) text->text(value);
}
