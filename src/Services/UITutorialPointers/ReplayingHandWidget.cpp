#include "Services/UITutorialPointers/ReplayingHandWidget.h"

#include "Platform/Clips/VectorClip.h"
#include "Platform/Engine/Engine.h"
#include "Services/UITutorialPointers/PointerClips.h"

namespace Vorek::Services::UITutorialPointers {

using Platform::Clips::ClipController;

int ReplayingHandWidget::OrderInLayer() const
{
    return PointerClips::SortingOrder(swfClipController);
}

void ReplayingHandWidget::OrderInLayer(int value)
{
    PointerClips::SetSortingOrder(allControllers, value);
}

void ReplayingHandWidget::StartCurrentClip()
{
    sceneObject().SetActive(true);
    StopDelay();
    Unsubscribe();
    // Every clip is reset before the handler listens: the reset of a playing clip is
    // not an end that asks for a replay.
    PointerClips::HideStopAndRewind(allControllers);
    if (swfClipController == nullptr) return;
    swfClipController->loopMode = Platform::Clips::LoopMode::Once;
    subscribed_ = swfClipController;
    subscription_ = swfClipController->OnStop.Add([this](ClipController& controller) { OnClipStopped(controller); });
    PointerClips::ShowAndPlay(swfClipController);
}

void ReplayingHandWidget::Deactive()
{
    StopDelay();
    Unsubscribe();
    sceneObject().SetActive(false);
    PointerClips::HideStopAndRewind(allControllers);
}

void ReplayingHandWidget::InitPoolObj()
{
    TutorialPointerView::InitPoolObj();
    StopDelay();
}

void ReplayingHandWidget::UninitPoolObj()
{
    TutorialPointerView::UninitPoolObj();
    StopDelay();
    Unsubscribe();
}

void ReplayingHandWidget::Update()
{
    if (delayRoutine && Platform::Engine::Engine::HasCurrent())
        Step(Platform::Engine::Engine::Current().time().deltaTime());
}

void ReplayingHandWidget::OnClipStopped(ClipController& controller)
{
    // A stop raised from inside the running replay leaves that replay to finish.
    if (stepping_) return;
    StopDelay();
    if (!sceneObject().activeInHierarchy()) return;
    const std::optional<float> delay = ReplayDelay();
    if (!delay) return;
    delayRoutine.emplace(Replay(&controller, *delay));
    // A started routine runs up to its first wait at once: the clip vanishes now.
    Step(0.0f);
}

Platform::Engine::Routine ReplayingHandWidget::Replay(ClipController* controller, float seconds)
{
    PointerClips::Hide(controller);
    co_await Platform::Engine::WaitForSeconds{seconds};
    PointerClips::ShowAndPlay(controller);
}

void ReplayingHandWidget::StopDelay()
{
    // A routine is never destroyed while it runs: one stopped from inside goes after.
    if (stepping_)
        stopped_ = true;
    else
        delayRoutine.reset();
}

void ReplayingHandWidget::Step(float deltaTime)
{
    stepping_ = true;
    stopped_ = false;
    try {
        delayRoutine->Step(deltaTime);
    } catch (...) {
        stepping_ = false;
        delayRoutine.reset();
        throw;
    }
    stepping_ = false;
    if (stopped_ || delayRoutine->done()) delayRoutine.reset();
    stopped_ = false;
}

void ReplayingHandWidget::Unsubscribe()
{
    if (subscribed_ != nullptr) subscribed_->OnStop.Remove(subscription_);
    subscribed_ = nullptr;
}

} // namespace Vorek::Services::UITutorialPointers
