/*
 * Plays a pooled portal clip for one game entity and reports its end to the story. InitPoolObj
 * takes the game block and starts watching for the entity's destruction,
 * OnViewLoadedAndInitialized starts the clip, and OnClipEnd releases the block, sends the
 * completion and starts the fade that finally flags the entity Destructed. UninitPoolObj may cut
 * in at any of these stages, so it undoes each of them and copes with those already over. The
 * callbacks hold a plain pointer to the view, which is why subscriptions and tweens are dropped
 * both there and in the destructor.
 */
#include "Services/UITextHud/PortalTransition.h"

#include "Contexts/Contexts.h"
#include "Game/GameEntity.h"
#include "Logic/LogicCommandsExecutor/GameLogicCommandsExecutor.h"
#include "Logic/ReactionsLogicExtentions.h"
#include "Platform/Clips/VectorClip.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tween/TweenManager.h"
#include "Services/Pool/IPoolManager.h"
#include "Services/UITextHud/GameBlocks.h"
#include "UI/UIEntity.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

namespace Vorek::Services::UITextHud {

using Platform::Engine::Color;

PortalTransition::PortalTransition() : objectData_(std::make_shared<::InputSystem::InputEventObjectData>()) {}

PortalTransition::~PortalTransition()
{
    // The handlers and the fade capture this view, so they have to be gone before its memory is.
    StopWatchingDestroy();
    UnsubscribeEnd();
    if (Platform::Tween::TweenManager::HasCurrent()) Platform::Tween::TweenManager::Current().Kill(this);
}

ComponentListeners::IViewController* PortalTransition::GetViewController() const
{
    // The controller is looked up once and kept by the pooled view.
    return const_cast<PortalTransition*>(this)->View();
}

void PortalTransition::InitPoolObj()
{
    VideoBehaviour::InitPoolObj();
    inUse_ = true;
    SetGameBlocked(true);
    WatchDestroy();
}

void PortalTransition::OnViewLoadedAndInitialized()
{
    VideoBehaviour::OnViewLoadedAndInitialized();
    // Play reads its settings from the entity of the view's controller, so it runs only after the
    // base step for a loaded and bound view.
    Play();
}

void PortalTransition::UninitPoolObj()
{
    inUse_ = false;
    StopWatchingDestroy();
    bound_ = nullptr;
    VideoBehaviour::UninitPoolObj();
    frames_.Reset();
    if (blocker != nullptr) blocker->SetActive(false);
    // A clip cut short: its view neither ends the video nor keeps the game blocked.
    UnsubscribeEnd();
    // Stopped only after UnsubscribeEnd, so this stop cannot reach the handler that ends the
    // video.
    if (clipRunning_ && clipController != nullptr) clipController->Stop();
    clipRunning_ = false;
    SetGameBlocked(false);
    if (Platform::Tween::TweenManager::HasCurrent()) Platform::Tween::TweenManager::Current().Kill(this);
    playing_.Reset();
    // Mirror and rate belong to one play; giving back the template's values here keeps them from
    // leaking to the next entity that gets this view.
    if (portalTransform != nullptr && portalScale_) portalTransform->localScale(*portalScale_);
    if (clipController != nullptr && rateScale_) clipController->rateScale = *rateScale_;
}

void PortalTransition::RegisterListeners(Platform::Ecs::Entity& entity)
{
    auto* game = dynamic_cast<::GameEntity*>(&entity);
    if (game == nullptr) throw std::invalid_argument("PortalTransition: the view listens to a game entity only.");
    game->AddOrderInLayerListener(this);
    listened_.Set(*game);
    bound_ = game;
    boundCreationIndex_ = game->creationIndex();
}

// Works on the entity remembered by RegisterListeners, not on the one passed in; when that is gone
// or has no listeners left, there is nothing to remove.
void PortalTransition::UnregisterListeners(Platform::Ecs::Entity&)
{
    ::GameEntity* const entity = listened_.Get();
    listened_.Reset();
    if (entity != nullptr && entity->hasOrderInLayerListener()) entity->RemoveOrderInLayerListener(this);
}

void PortalTransition::UpdateListeners()
{
    ::GameEntity* const entity = listened_.Get();
    if (entity == nullptr || !entity->hasOrderInLayer()) return;
    const ::OrderInLayerComponent& order = entity->orderInLayer();
    OnOrderInLayer(*entity, order.Value, order.DefaultValue);
}

void PortalTransition::OnOrderInLayer(::GameEntity&, int value, int)
{
    // The backdrop sits one step behind the clip: with a value of 10 the clip sorts at 10 and the
    // backdrop at 9.
    if (background != nullptr) background->sortingOrder = value - 1;
    if (Platform::Clips::VectorClip* const clip = Clip()) clip->sortingOrder = value;
}

// Finds the clip beside its controller on first need and stores it in the controller; gives null
// when there is no controller or no clip, so callers check.
Platform::Clips::VectorClip* PortalTransition::Clip() const
{
    if (clipController == nullptr) return nullptr;
    if (clipController->clip == nullptr && clipController->hasSceneObject())
        clipController->clip = clipController->sceneObject().GetPart<Platform::Clips::VectorClip>();
    return clipController->clip;
}

bool PortalTransition::IsQuestionPortal() const
{
    ::GameEntity* const entity = playing_.Get();
    return entity != nullptr && entity->isQuestionPortalVideo();
}

void PortalTransition::Play()
{
    ComponentListeners::IViewController* const view = View();
    ::GameEntity* const entity = view != nullptr ? view->Entity() : nullptr;
    if (entity == nullptr) return;
    // Tracked separately from the listened entity, because the end of the clip and the end of the
    // fade come much later and must find out then whether it still exists.
    playing_.Set(*entity);

    if (blocker != nullptr) blocker->SetActive(true);
    TransitionTargetColor = entity->hasRoomTransitionColor() ? entity->roomTransitionColor().color : Color::white();
    frames_.Subscribe(clipController, [this](Platform::Clips::VectorClip& clip) { OnClipFrame(clip); });

    if (portalTransform != nullptr) {
        // The template's scale is recorded once, before any mirroring, and every play starts from
        // it. Otherwise two mirrored plays in a row would cancel out: x goes from 1 to -1 and back
        // to 1.
        if (!portalScale_) portalScale_ = portalTransform->localScale();
        portalTransform->localScale(*portalScale_);
    }
    if (clipController != nullptr) {
        if (!rateScale_) rateScale_ = clipController->rateScale;
        clipController->rateScale = *rateScale_;
    }
    if (entity->hasPortalViewRngParams()) {
        const ::PortalViewRngParams& params = entity->portalViewRngParams();
        if (params.Reverse && portalTransform != nullptr) {
            Platform::Engine::Vector3 scale = portalTransform->localScale();
            scale.x = -scale.x;
            portalTransform->localScale(scale);
        }
        if (clipController != nullptr) clipController->rateScale = params.RateScale;
    }

    if (clipController != nullptr) {
        clipController->Play();
        clipRunning_ = true;
    }
    // Drops a fade-out still running under this view's id, which would go on lowering the alpha of
    // the new play.
    if (Platform::Tween::TweenManager::HasCurrent()) Platform::Tween::TweenManager::Current().Kill(this);
    if (clipController != nullptr) {
        clipController->loopMode = Platform::Clips::LoopMode::Once;
        SubscribeEnd();
    }

    // The clip stays invisible until OnClipFrame writes its first full tint, alpha included.
    if (Platform::Clips::VectorClip* const clip = Clip()) clip->tint.a = 0.0f;
    if (background != nullptr) background->color = Color::black();

    if (contexts != nullptr) {
        ::GameEntity* const camera = contexts->game->mainCameraEntity();
        if (camera != nullptr && camera->hasCameraOrthographicSize() && camera->hasCameraZoomLimit())
            camera->ReplaceCameraOrthographicSize(camera->cameraZoomLimit().Maximum);
    }
}

void PortalTransition::OnClipFrame(Platform::Clips::VectorClip& clip)
{
    // A clip without frames would make the division below meaningless.
    if (clip.frameCount <= 0) return;
    // The share of the clip already played. At frame 30 of 60 it is 0.5, so with a target green of
    // 0.2 the tint's green is 1 + (0.2 - 1) * 0.5 = 0.6.
    const float t = std::clamp(static_cast<float>(clip.currentFrame()) / static_cast<float>(clip.frameCount), 0.0f, 1.0f);
    const Color white = Color::white();
    const Color& target = TransitionTargetColor;
    clip.tint = {white.r + (target.r - white.r) * t, white.g + (target.g - white.g) * t,
                 white.b + (target.b - white.b) * t, white.a + (target.a - white.a) * t};
}

void PortalTransition::OnClipEnd()
{
    clipRunning_ = false;
    UnsubscribeEnd();
    if (blocker != nullptr) blocker->SetActive(false);
    // Read once here and captured by the fade, so the whole fade treats the clip alike: a
    // question's portal is hidden at once, another one fades with the backdrop.
    const bool questionPortal = IsQuestionPortal();
    if (Platform::Clips::VectorClip* const clip = Clip()) clip->tint.a = questionPortal ? 0.0f : 1.0f;

    ::GameEntity* const entity = playing_.Get();
    if (entity == nullptr) return;
    SendCompleteEvent(*entity);

    auto finish = [this] {
        // Looked up again, since the entity may have gone while the fade ran.
        if (::GameEntity* const ended = playing_.Get()) ended->isDestructed(true);
    };
    // Without a tween manager there is no fade, and the entity is flagged at once.
    if (!Platform::Tween::TweenManager::HasCurrent()) {
        finish();
        return;
    }
    const float from = background != nullptr ? background->color.a : 1.0f;
    float value = from;
    Platform::Tween::TweenManager::Current()
        .To([value]() mutable { return value; },
            [this, questionPortal](float alpha) {
                if (!questionPortal)
                    if (Platform::Clips::VectorClip* const clip = Clip()) clip->tint.a = alpha;
                if (background != nullptr) background->color.a = alpha;
            },
            0.0f, fadeOutTime)
        .SetId(this)
        .OnComplete(finish);
}

void PortalTransition::SendCompleteEvent(::GameEntity& entity)
{
    // The block goes before the contexts are checked, so it is lifted even when no event can be
    // sent.
    SetGameBlocked(false);
    if (contexts == nullptr) return;
    entity.isSavableEntity(false);
    // The event names the entity by this id, so the id has to exist before the command is built.
    const std::uint64_t id = Logic::ReactionsLogicExtentions::EnsureUnsavableId(entity, *contexts->services);
    LogicConfigEntity& command = Logic::ReactionsLogicExtentions::CreateHorizontalLogicCommand(
        *contexts, entity, Logic::LogicCommandIterator::IdentityHashCode(this));
    command.AddTriggerGameEventAction(::GameLogicEvent::VideoComplete, id);
}

void PortalTransition::SetGameBlocked(bool value)
{
    // Makes taking and releasing pair up: the clip's end and the return to the pool both release,
    // but only the first of them counts.
    if (value == blocking_) return;
    blocking_ = value;
    if (value) {
        ::UIEntity* const root = contexts != nullptr ? contexts->uI->uIRootEntity() : nullptr;
        if (root == nullptr) return;
        // The hold is released on the very root it was taken on, and not at all if that root has
        // gone.
        blockedRoot_.Set(*root);
        GameBlocks::Acquire(*root);
        return;
    }
    ::UIEntity* const root = blockedRoot_.Get();
    blockedRoot_.Reset();
    if (root != nullptr) GameBlocks::Release(*root);
}

void PortalTransition::WatchDestroy()
{
    StopWatchingDestroy();
    if (contexts == nullptr) return;
    // The context is remembered with the token, so the handler is later removed from the place it
    // was added to.
    watchedGame_ = contexts->game.get();
    // The creation index guards against a reused address: another entity living at the same place
    // has a different index and is ignored.
    destroyToken_ = watchedGame_->OnEntityDestroyed.Add([this](Platform::Ecs::ContextBase&, Platform::Ecs::Entity& entity) {
        // Compared by place and creation index: the entity is disabled by now.
        if (&entity == bound_ && entity.creationIndex() == boundCreationIndex_) OnEntityDestroyed();
    });
}

void PortalTransition::StopWatchingDestroy()
{
    if (watchedGame_ != nullptr && destroyToken_ != 0) watchedGame_->OnEntityDestroyed.Remove(destroyToken_);
    watchedGame_ = nullptr;
    destroyToken_ = 0;
}

void PortalTransition::OnEntityDestroyed()
{
    bound_ = nullptr;
    if (!inUse_) return;
    // The entity went without being flagged Destructed, so nothing else sends the view
    // back: it goes now, which lifts its block and stops its clip and fade.
    ::IPoolManager* const pool =
        contexts != nullptr && contexts->services->hasPool() ? contexts->services->pool().Value.get() : nullptr;
    if (pool != nullptr) {
        try {
            pool->Push(*this);
            return;
        } catch (const std::exception& failure) {
            Platform::Engine::Debug::LogError(std::string("PortalTransition: the view of a destroyed entity could not "
                                                          "go back to the pool: ") +
                                              failure.what());
        }
    }
    // Reached without a pool or after a failed return; the view then cleans up by itself, so the
    // game does not stay blocked.
    UninitPoolObj();
}

void PortalTransition::SubscribeEnd()
{
    UnsubscribeEnd();
    if (clipController == nullptr) return;
    endSubscribed_ = clipController;
    endAlive_ = clipController->weak_from_this();
    // A controller that is no part of an object is taken to outlive the view.
    endTracked_ = !endAlive_.expired();
    // OnStop also fires for a clip stopped early, hence the check for the last frame.
    endToken_ = clipController->OnStop.Add([this](Platform::Clips::ClipController& controller) {
        // Only a clip played to its last frame ends the video.
        if (controller.reachedEnd()) OnClipEnd();
    });
}

void PortalTransition::UnsubscribeEnd()
{
    if (endSubscribed_ == nullptr) return;
    // A tracked controller that has already been destroyed must not be touched, so its handler is
    // just forgotten; an untracked one is always unsubscribed.
    if (!endTracked_ || !endAlive_.expired()) endSubscribed_->OnStop.Remove(endToken_);
    endSubscribed_ = nullptr;
    endAlive_.reset();
    endTracked_ = false;
    endToken_ = 0;
}

} // namespace Vorek::Services::UITextHud
