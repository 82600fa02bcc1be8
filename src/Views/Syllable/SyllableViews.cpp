/*
 * Drives the two syllable views from their game entity: component changes arrive through listener
 * callbacks and are written to the text, and update-view events start tweens. RegisterListeners
 * remembers the entity and subscribes, UpdateListeners pushes its present values through the same
 * callbacks, and UnregisterListeners works from the remembered entity. The tweens carry the view's
 * address as their id, which is how KillTweens finds them. Entering and leaving the pool both stop
 * the tweens and put the text's scale, position and rotation back.
 */
#include "Views/Syllable/SyllableViews.h"

#include "Game/GameEntity.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Text/TextComponent.h"
#include "Platform/Tween/TweenManager.h"
#include "Platform/UI/RectTransform.h"
#include "Services/UITextHud/CrossoutAnimation.h"
#include "Views/UIInputHandler.h"

#include <stdexcept>

namespace Vorek::Views::Syllable {

using Platform::Engine::Vector3;
using Platform::Tween::TweenManager;

void SyllableAnimations::GlowAnimation(Platform::Text::TextComponent& text, float t, const void* id)
{
    text.outlineWidth = 0.0f;
    text.glowPower = 0.0f;
    // The tween's lambdas keep this raw pointer, so the text has to live as long as the tween
    // runs; UninitPoolObj kills the view's tweens.
    Platform::Text::TextComponent* target = &text;
    TweenManager& tweens = TweenManager::Current();
    auto get = [target] { return target->glowPower; };
    auto set = [target](float value) {
        target->glowPower = value;
        // Glow drives the scale: at the peak of 1 it is 1.05, and at 0 it is exactly 1, so a
        // finished glow ends at normal size.
        const float scale = 1.0f + 0.05f * value;
        target->transform().localScale({scale, scale, scale});
    };
    // Appended tweens run one after the other: with t = 0.8 the glow rises for 0.4 s and falls for
    // 0.4 s. The shake below is not part of the sequence and runs beside it for the full t.
    tweens.CreateSequence()
        .Append(tweens.To(get, set, 1.0f, t / 2.0f))
        .Append(tweens.To(get, set, 0.0f, t / 2.0f))
        .SetId(id);
    tweens.ShakePosition(text.transform(), t, Vector3{4.0f, 4.0f, 4.0f}, 90, 90.0f, false, true).SetId(id);
}

void SyllableAnimations::CrossoutShakeAnimation(float t, Platform::Text::TextComponent& text,
                                                Services::UITextHud::CrossoutAnimation* crossout, const void* id)
{
    // The stroke is optional: without it, or once its object is gone, the text still shakes.
    if (crossout != nullptr && crossout->hasSceneObject()) {
        crossout->sceneObject().SetActive(true);
        // Only the width follows the text: a text 100 wide gets a stroke 120 wide, while the
        // height stays as it was.
        if (auto* rect = crossout->sceneObject().GetPart<Platform::UI::RectTransform>())
            rect->sizeDelta({text.rectSize().x * 1.2f, rect->sizeDelta().y});
        crossout->Resize();
        crossout->transform().localPosition(Vector3::zero());
        const float angle = Platform::Engine::Engine::Current().random().Range(-45.0f, 45.0f);
        crossout->transform().localEulerAngles({0.0f, 0.0f, angle});
    }
    TweenManager::Current()
        .ShakePosition(text.transform(), t, Vector3{20.0f, 20.0f, 20.0f}, 90, 90.0f, false, true)
        .SetId(id)
        .OnComplete([crossout] {
            if (crossout != nullptr && crossout->hasSceneObject()) crossout->sceneObject().SetActive(false);
        });
}

// One touch data object lives as long as the view; the forwarder on the text hands out this same
// object through ObjectData.
SyllableViewBase::SyllableViewBase() : objectData_(std::make_shared<::InputSystem::InputEventObjectData>()) {}

void SyllableViewBase::KillTweens()
{
    // The derived views pass their own this as the tween id. SyllableViewBase is their sole direct
    // base, so both pointers hold the same address and the ids match.
    if (TweenManager::HasCurrent()) TweenManager::Current().Kill(this);
}

void SyllableViewBase::InitPoolObj()
{
    EntityViewPoolObj::InitPoolObj();
    // The view is both the input object and the UI element of its forwarder, so a touch on the
    // text reports the view's identity and depth.
    if (text != nullptr && text->hasSceneObject())
        if (auto* handler = text->sceneObject().GetPart<UIInputHandler>()) handler->Init(this, this);
    // Tweens stop before the reset, since a running one would write over the restored values.
    // SyllableGameView::SetDefaultParams does not stop them itself.
    KillTweens();
    SetDefaultParams();
}

void SyllableViewBase::UninitPoolObj()
{
    EntityViewPoolObj::UninitPoolObj();
    KillTweens();
    SetDefaultParams();
}

void SyllableViewBase::RegisterListeners(Platform::Ecs::Entity& entity)
{
    auto* game = dynamic_cast<::GameEntity*>(&entity);
    // Checked before anything is stored or subscribed, so a wrong entity leaves the view's
    // listening state as it was.
    if (game == nullptr) throw std::invalid_argument("A syllable view listens to game entities only.");
    listened_.Set(*game);
    game->AddTextListener(this);
    game->AddGameMeshProSizeListener(this);
    game->AddInteractableListener(this);
    game->AddUpdateViewEventListener(this);
    game->AddColorListener(this);
    game->AddGamePositionListener(this);
}

void SyllableViewBase::UnregisterListeners(Platform::Ecs::Entity&)
{
    ::GameEntity* const entity = listened_.Get();
    // The remembered entity is used, not the argument. Forgetting it first makes a second call
    // return at the null check.
    listened_.Reset();
    if (entity == nullptr) return;
    // Each listener is removed only while the entity still has that listener component, as some
    // may already have been taken off.
    if (entity->hasTextListener()) entity->RemoveTextListener(this);
    if (entity->hasGameMeshProSizeListener()) entity->RemoveGameMeshProSizeListener(this);
    if (entity->hasInteractableListener()) entity->RemoveInteractableListener(this);
    if (entity->hasUpdateViewEventListener()) entity->RemoveUpdateViewEventListener(this);
    if (entity->hasColorListener()) entity->RemoveColorListener(this);
    if (entity->hasGamePositionListener()) entity->RemoveGamePositionListener(this);
}

void SyllableViewBase::UpdateListeners()
{
    ::GameEntity* const entity = listened_.Get();
    if (entity == nullptr) return;
    if (entity->hasText()) OnText(*entity, entity->text().Value);
    if (entity->hasMeshProSize()) OnMeshProSize(*entity, entity->meshProSize().Size, entity->meshProSize().Margins);
    // Interactable is a flag, so it is pushed without a has check: an entity without it turns
    // touches on the text off.
    OnInteractable(*entity);
    // An event already raised when the view starts listening plays its animation here.
    if (entity->isUpdateViewEvent()) OnUpdateViewEvent(*entity);
    if (entity->hasColor()) OnColor(*entity, entity->color().Value);
    if (entity->hasPosition()) OnPosition(*entity, entity->position().Value);
}

void SyllableViewBase::OnText(::GameEntity&, const std::string& value)
{
    if (text != nullptr) text->text(value);
}

void SyllableViewBase::OnMeshProSize(::GameEntity&, const Platform::Engine::Vector2& size,
                                     const Platform::Engine::Vector4& margins)
{
    if (text == nullptr) return;
    text->rectSize(size);
    text->margin(margins);
}

void SyllableViewBase::OnInteractable(::GameEntity& entity)
{
    if (text != nullptr) text->raycastTarget = entity.isInteractable();
}

void SyllableViewBase::OnColor(::GameEntity&, const Platform::Engine::Color& value)
{
    if (text == nullptr) return;
    text->color = value;
    text->glowColor = value;
}

void SyllableViewBase::OnPosition(::GameEntity&, const Platform::Engine::Vector3& value)
{
    // With a layout rectangle z is dropped: (10, 20, 5) becomes the anchored position (10, 20).
    // Without one the full vector is set as the transform's position.
    if (auto* rect = sceneObject().GetPart<Platform::UI::RectTransform>())
        rect->anchoredPosition({value.x, value.y});
    else
        transform().position(value);
}

ComponentListeners::IViewController* SyllableViewBase::GetViewController() const
{
    // This method is const while View() is called on a non-const object, hence the cast.
    return const_cast<SyllableViewBase*>(this)->View();
}

int SyllableViewBase::Depth() const { return text != nullptr ? text->depth : 0; }

void Syllable::SetDefaultParams()
{
    // Stopping the tweens here lets OnUpdateViewEvent call this alone before it starts a new
    // animation.
    KillTweens();
    if (crossoutAnimation != nullptr && crossoutAnimation->hasSceneObject())
        crossoutAnimation->sceneObject().SetActive(false);
    if (text == nullptr) return;
    text->transform().localScale(Vector3::one());
    text->transform().localPosition(Vector3::zero());
    text->transform().localEulerAngles(Vector3::zero());
    text->outlineWidth = 0.0f;
}

void Syllable::OnColor(::GameEntity& entity, const Platform::Engine::Color& value)
{
    SyllableViewBase::OnColor(entity, value);
    // The base colours the face and the glow; the outline takes the same colour here.
    if (text != nullptr) text->outlineColor = value;
}

void Syllable::OnUpdateViewEvent(::GameEntity& entity)
{
    if (text != nullptr && TweenManager::HasCurrent()) {
        if (entity.isPlayTapSyllableAnimation()) {
            SetDefaultParams();
            SyllableAnimations::GlowAnimation(*text, 0.8f, this);
        }
        // When both flags are set the shake wins: its SetDefaultParams kills the glow started just
        // above.
        if (entity.isPlayShakeSyllableAnimation()) {
            SetDefaultParams();
            SyllableAnimations::CrossoutShakeAnimation(1.0f, *text, crossoutAnimation, this);
        }
    }
    // Both flags are cleared even when no text or tween manager was there to play them, so an old
    // request is not replayed by a later event.
    entity.isPlayTapSyllableAnimation(false);
    entity.isPlayShakeSyllableAnimation(false);
}

void SyllableGameView::SetDefaultParams()
{
    if (text == nullptr) return;
    text->transform().localScale(Vector3::one());
    text->transform().localPosition(Vector3::zero());
    text->transform().localEulerAngles(Vector3::zero());
    text->outlineWidth = 0.0f;
    text->glowPower = 0.0f;
}

void SyllableGameView::OnUpdateViewEvent(::GameEntity&)
{
    if (text == nullptr || !TweenManager::HasCurrent()) return;
    // An event during a running glow restarts it from the reset look instead of stacking a second
    // one.
    KillTweens();
    SetDefaultParams();
    SyllableAnimations::GlowAnimation(*text, 2.0f, this);
}

int SyllableGameView::GetInstanceId() const
{
    // The id is that of the view controller when it is a scene part; otherwise the view answers
    // with its own.
    const ComponentListeners::IViewController* controller = GetViewController();
    const auto* part = dynamic_cast<const Platform::Engine::ScenePart*>(controller);
    return part != nullptr ? part->GetInstanceID() : GetInstanceID();
}

} // namespace Vorek::Views::Syllable
