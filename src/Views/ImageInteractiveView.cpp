/*
 * Shows a picture that loads in the background, reveals it through tweens and flags its entity
 * when a timer runs out. Taking the view from the pool blocks the reveal; the finished load lifts
 * the block, and the next update event with a touched entity starts it. Each update event also
 * winds the timer back. Reveal and timer both write through SetProgress and carry the view as
 * their tween id, so one Kill by that id covers both.
 */
#include "Views/ImageInteractiveView.h"

#include "Game/GameEntity.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/TweenManager.h"
#include "Views/ISpriteLoader.h"

#include <algorithm>
#include <utility>

namespace Vorek::Views {

using Platform::Tween::TweenManager;

void ImageContainer::SetProgress(float progress)
{
    if (image == nullptr) return;
    const float t = std::clamp(progress, 0.0f, 1.0f);
    image->color = {t, t, t, 1.0f};
    if (image->material != nullptr) image->material->SetFloat(DissolveProperty, progress);
}

void ImageContainer::SetImage(const std::string& path, std::function<void()> callback)
{
    // A repeated path ends here, so its callback is neither kept nor called.
    if (path == imagePath) return;
    imagePath = path;
    const unsigned ticket = ++loadTicket_;
    if (loader == nullptr) return;
    loader->LoadAsync(path, [this, watch = weak_from_this(), ticket, path,
                             callback = std::move(callback)](std::shared_ptr<Platform::Render::Sprite> sprite) {
        // The container is gone, or has moved on: the picture is not wanted any more.
        if (watch.expired() || ticket != loadTicket_ || imagePath != path) {
            // A stale load of a path that is wanted again keeps its resource, because the newer
            // request needs it. Asking for A takes ticket 1, UnloadImage raises the count to 2 and
            // asking for A again takes 3: the completion with ticket 1 is dropped without an
            // unload.
            if (!watch.expired() && loader != nullptr && imagePath != path) loader->Unload(path);
            return;
        }
        if (image != nullptr) image->sprite = std::move(sprite);
        if (callback) callback();
    });
}

void ImageContainer::UnloadImage()
{
    if (image != nullptr) image->sprite = nullptr;
    // The path is moved out before the field is cleared, so the loader can still be told what to
    // release.
    const std::string path = std::exchange(imagePath, std::string());
    ++loadTicket_;
    if (loader != nullptr && !path.empty()) loader->Unload(path);
}

void ImageInteractiveView::InitPoolObj()
{
    EntityViewPoolObj::InitPoolObj();
    if (image != nullptr) image->SetProgress(0.0f);
    isInitialized = true;
    // A timer left from an earlier use would run on beside the new one and could flag the entity
    // too soon.
    if (destructTween != nullptr) destructTween->Kill();
    destructTween = nullptr;
    StartDestructTimer();
}

void ImageInteractiveView::UninitPoolObj()
{
    EntityViewPoolObj::UninitPoolObj();
    if (TweenManager::HasCurrent()) TweenManager::Current().Kill(this);
    destructTween = nullptr;
    if (image != nullptr) image->UnloadImage();
}

void ImageInteractiveView::BindPullObjComponentsToEntity(::GameEntity* entity)
{
    EntityViewPoolObj::BindPullObjComponentsToEntity(entity);
    if (entity == nullptr) return;
    entity_.Set(*entity);
    entity->AddUpdateViewEventListener(this);
    entity->AddOrderInLayerListener(this);
    if (entity->hasOrderInLayer())
        OnOrderInLayer(*entity, entity->orderInLayer().Value, entity->orderInLayer().DefaultValue);
    // Runs the event once by hand, so the timer is wound back at binding without waiting for a
    // change.
    OnUpdateViewEvent(*entity);
}

void ImageInteractiveView::UnbindPullObjComponentsToEntity()
{
    EntityViewPoolObj::UnbindPullObjComponentsToEntity();
    ::GameEntity* const entity = entity_.Get();
    // The pointer was read before this reset, which would otherwise leave nothing to remove the
    // listeners from.
    entity_.Reset();
    if (entity == nullptr) return;
    if (entity->hasUpdateViewEventListener()) entity->RemoveUpdateViewEventListener(this);
    if (entity->hasOrderInLayerListener()) entity->RemoveOrderInLayerListener(this);
}

void ImageInteractiveView::OnViewLoadedAndInitialized()
{
    EntityViewPoolObj::OnViewLoadedAndInitialized();
    ::GameEntity* const entity = entity_.Get();
    const std::string path = entity != nullptr && entity->hasFullscreenImage() ? entity->fullscreenImage().ImagePath : "";
    Platform::Engine::Debug::Log(path);
    if (image != nullptr) image->SetImage(path, [this] { isInitialized = false; });
}

void ImageInteractiveView::OnUpdateViewEvent(::GameEntity& entity)
{
    // A touch 0.3 s into the timer moves its end from 0.6 s to 0.9 s.
    if (destructTween != nullptr && destructTween->IsActive())
        destructTween->Restart();
    else
        StartDestructTimer();
    if (entity.isTouched() && !isInitialized) StartDissolveIn();
}

void ImageInteractiveView::OnOrderInLayer(::GameEntity&, int value, int)
{
    if (image != nullptr && image->image != nullptr) image->image->sortingOrder = value;
}

void ImageInteractiveView::StartDissolveIn()
{
    ::GameEntity* const entity = entity_.Get();
    if (entity == nullptr || !entity->isTouched()) return;
    Platform::Tween::TransformTweens::Value(TweenManager::Current(), 0.0f, 1.0f, kRevealTime, [this](float level) {
        if (image != nullptr) image->SetProgress(level);
    }).SetId(this);
    // Blocks further starts, so touched frames during the reveal do not stack a second one on it.
    isInitialized = true;
}

void ImageInteractiveView::StartDestructTimer()
{
    if (!TweenManager::HasCurrent()) return;
    TweenManager& manager = TweenManager::Current();
    auto& sequence = manager.CreateSequence();
    // A tween from 0 to 0 with an empty setter serves as a pause; the fade appended after it
    // begins at 0.1 s and ends at 0.6 s.
    sequence.Append(Platform::Tween::TransformTweens::Value(manager, 0.0f, 0.0f, kHoldTime, [](float) {}));
    sequence.Append(Platform::Tween::TransformTweens::Value(manager, 1.0f, 0.0f, kFadeTime, [this](float level) {
        if (image != nullptr) image->SetProgress(level);
    }));
    sequence.OnComplete([this] {
        if (::GameEntity* const entity = entity_.Get()) entity->isDestructed(true);
    });
    // Whatever ends the timer, the view lets go of its handle.
    sequence.OnKill([this, &sequence] {
        // The comparison keeps the end of an older sequence from clearing the handle of a newer
        // one.
        if (destructTween == &sequence) destructTween = nullptr;
    });
    sequence.SetId(this);
    destructTween = &sequence;
}

} // namespace Vorek::Views
