/*
 * Shows a pooled text, driven either by direct calls (SetText, then Show) or by a bound game
 * entity. When bound, RegisterListeners subscribes the view, UpdateListeners pushes the entity's
 * present state through the same handlers that later events call, and UnregisterListeners undoes
 * the subscription. Both entering and leaving the pool switch the hints off and kill the view's
 * tweens, so neither carries over to the next use.
 */
#include "Services/UITextHud/UIText.h"

#include "Game/GameEntity.h"
#include "Platform/Clips/VectorClip.h"
#include "Platform/Text/TextComponent.h"
#include "Platform/Tween/TweenManager.h"
#include "Platform/UI/Image.h"
#include "Services/Pool/IPoolObjectInitializableComponent.h"
#include "Services/UITextHud/IPartialRectCollidersControl.h"

#include <stdexcept>
#include <utility>
#include <vector>

namespace Vorek::Services::UITextHud {

using Platform::Engine::Color;

// The touch data is made once per view and shared with every caller of ObjectData; pool resets
// here do not replace it.
UIText::UIText() : objectData_(std::make_shared<::InputSystem::InputEventObjectData>()) {}

void UIText::SetText(const std::string& text)
{
    if (TextMesh == nullptr) return;
    TextMesh->enableAutoSizing(true);
    TextMesh->text(text);
}

void UIText::Show(float seconds, std::function<void()> onComplete)
{
    // Fails loudly where SetText just returns: without a text no fade would start, and a caller
    // waiting for onComplete would never hear from it.
    if (TextMesh == nullptr) throw std::logic_error("UIText::Show: the view has no text.");
    // SetText switches automatic sizing on, so Show has to come after it for sizing to be off
    // during the fade.
    TextMesh->enableAutoSizing(false);
    TextMesh->color = Color{1.0f, 1.0f, 1.0f, 0.0f};
    Platform::Text::TextComponent* const text = TextMesh;
    // The view serves as the tween's identifier, which is how KillTweens finds the fade without
    // keeping a handle to it.
    auto& tween = Platform::Tween::TweenManager::Current()
                      .To([text] { return text->color; }, [text](Color value) { text->color = value; },
                          Color{1.0f, 1.0f, 1.0f, 1.0f}, seconds)
                      .SetId(this)
                      .SetLink(*this);
    if (onComplete) tween.OnComplete(std::move(onComplete));
}

void UIText::SetTutorialPointer(::TutorialGraffitiPointerType type)
{
    if (_collidersControl != nullptr) _collidersControl->HasPointers(type == ::TutorialGraffitiPointerType::Rub);
    if (tap == nullptr || !tap->hasSceneObject()) return;
    const bool active = type == ::TutorialGraffitiPointerType::Tap;
    tap->sceneObject().SetActive(active);
    // The playing checks keep a repeated call from restarting a hint that already runs. The object
    // is made active before Play is called.
    if (active && !tap->isPlaying()) tap->Play();
    if (!active && tap->isPlaying()) tap->Stop();
}

void UIText::KillTweens()
{
    // Current is asked for only if a tween manager exists, since a view can be returned to the
    // pool when there is none.
    if (Platform::Tween::TweenManager::HasCurrent()) Platform::Tween::TweenManager::Current().Kill(this);
}

void UIText::InitPoolObj()
{
    EntityViewPoolObj::InitPoolObj();
    if (TextMesh != nullptr) {
        TextMesh->text("");
        TextMesh->enableVertexGradient(false);
    }
    SetTutorialPointer(::TutorialGraffitiPointerType::None);
    KillTweens();
    // Taken out while the parts reset, so a pull reached from one gathers its own.
    std::vector<::IPoolObjectInitializableComponent*> initializable = std::move(initializable_);
    sceneObject().GetPartsInChildren(initializable, true);
    for (::IPoolObjectInitializableComponent* part : initializable) part->InitializeObj();
    // Emptied before it is put back, so the member keeps its storage but no pointers to parts
    // between pulls.
    initializable.clear();
    initializable_ = std::move(initializable);
}

void UIText::UninitPoolObj()
{
    // The base unbinds the entity first, so no entity event can switch a hint on again after the
    // lines below.
    EntityViewPoolObj::UninitPoolObj();
    SetTutorialPointer(::TutorialGraffitiPointerType::None);
    KillTweens();
}

void UIText::RegisterListeners(Platform::Ecs::Entity& entity)
{
    auto* game = dynamic_cast<::GameEntity*>(&entity);
    // Thrown before anything is tracked or subscribed, so a refused entity leaves the view as it
    // was.
    if (game == nullptr) throw std::invalid_argument("A HUD text listens to game entities only.");
    listened_.Set(*game);
    game->AddInteractableListener(this);
    game->AddColorListener(this);
    game->AddTextListener(this);
    game->AddTutorialGraffitiPointerListener(this);
    game->AddUpdateViewEventListener(this);
}

void UIText::UnregisterListeners(Platform::Ecs::Entity&)
{
    ::GameEntity* const entity = listened_.Get();
    // Cleared before the listeners are removed, so ListenedEntity is already null while the
    // removals run.
    listened_.Reset();
    if (entity == nullptr) return;
    // Each listener component is checked on its own, as the entity may have lost some of them
    // already.
    if (entity->hasInteractableListener()) entity->RemoveInteractableListener(this);
    if (entity->hasColorListener()) entity->RemoveColorListener(this);
    if (entity->hasTextListener()) entity->RemoveTextListener(this);
    if (entity->hasTutorialGraffitiPointerListener()) entity->RemoveTutorialGraffitiPointerListener(this);
    if (entity->hasUpdateViewEventListener()) entity->RemoveUpdateViewEventListener(this);
}

void UIText::UpdateListeners()
{
    ::GameEntity* const entity = listened_.Get();
    if (entity == nullptr) return;
    // This and OnUpdateViewEvent run unconditionally because they read flags, and an unset flag
    // must switch things off. Colour, text and pointer are pushed only if present, otherwise the
    // view keeps what it has.
    OnInteractable(*entity);
    if (entity->hasColor()) OnColor(*entity, entity->color().Value);
    if (entity->hasText()) OnText(*entity, entity->text().Value);
    if (entity->hasTutorialGraffitiPointer()) OnTutorialGraffitiPointer(*entity, entity->tutorialGraffitiPointer().Type);
    OnUpdateViewEvent(*entity);
}

void UIText::OnInteractable(::GameEntity& entity)
{
    // Both ways of answering touches go off first, so each branch below only has to switch on its
    // own and the two are never on together.
    if (TextMesh != nullptr) TextMesh->raycastTarget = false;
    if (_collidersControl != nullptr) _collidersControl->SetActive(false);
    if (entity.hasPartialGraffitiLogicColliderIndex()) {
        // A partial inscription answers touches through its rectangles only.
        if (_collidersControl != nullptr) _collidersControl->SetActive(true);
        return;
    }
    if (TextMesh != nullptr) TextMesh->raycastTarget = entity.isInteractable();
}

void UIText::OnColor(::GameEntity&, const Color& value)
{
    if (TextMesh != nullptr) TextMesh->color = value;
}

void UIText::OnText(::GameEntity&, const std::string& value)
{
    if (TextMesh != nullptr) TextMesh->text(value);
}

void UIText::OnTutorialGraffitiPointer(::GameEntity&, ::TutorialGraffitiPointerType type) { SetTutorialPointer(type); }

void UIText::OnUpdateViewEvent(::GameEntity& entity)
{
    if (cloudBackground != nullptr && cloudBackground->hasSceneObject())
        cloudBackground->sceneObject().SetActive(entity.isCloudBlocker());
}

ComponentListeners::IViewController* UIText::GetViewController() const
{
    // View is not const while the interface's method is, hence the cast.
    return const_cast<UIText*>(this)->View();
}

::GameEntity* UIText::ListenedEntity() const { return listened_.Get(); }

int UIText::Depth() const { return TextMesh != nullptr ? TextMesh->depth : 0; }

} // namespace Vorek::Services::UITextHud
