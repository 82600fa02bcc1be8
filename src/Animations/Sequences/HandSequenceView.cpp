#include "Animations/Sequences/HandSequenceView.h"

#include "Platform/Engine/Engine.h"

namespace Vorek::Animations::Sequences {

using Platform::Engine::Engine;

void HandSequenceView::InitPoolObj()
{
    VorekSequenceClipEntityPoolObj::InitPoolObj();
    StopDelay();
}

void HandSequenceView::UninitPoolObj()
{
    VorekSequenceClipEntityPoolObj::UninitPoolObj();
    StopDelay();
}

void HandSequenceView::OnComplete()
{
    StopDelay();
    delay_.emplace(Delay());
    // A started routine runs up to its first wait at once: the rest is drawn now.
    Step(0.0f);
}

void HandSequenceView::Update()
{
    if (delay_ && Engine::HasCurrent()) Step(Engine::Current().time().deltaTime());
}

void HandSequenceView::StopDelay()
{
    // A routine is never destroyed while it runs: one stopped from inside goes after.
    if (stepping_)
        stopped_ = true;
    else
        delay_.reset();
}

void HandSequenceView::Step(float deltaTime)
{
    stepping_ = true;
    stopped_ = false;
    try {
        delay_->Step(deltaTime);
    } catch (...) {
        stepping_ = false;
        delay_.reset();
        throw;
    }
    stepping_ = false;
    if (stopped_ || delay_->done()) delay_.reset();
    stopped_ = false;
}

Platform::Engine::Routine HandSequenceView::Delay()
{
    const float seconds = Engine::HasCurrent() ? Engine::Current().random().Range(MinDelay, MaxDelay) : MinDelay;
    co_await Platform::Engine::WaitForSeconds{seconds};
    MarkSequenceComplete();
    PlayFromStart();
}

} // namespace Vorek::Animations::Sequences
