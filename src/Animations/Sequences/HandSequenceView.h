#pragma once

#include "Animations/Sequences/VorekSequenceClipEntityPoolObj.h"
#include "Game/GameComponents.h"
#include "Platform/Engine/Routines.h"

#include <optional>

namespace Vorek::Animations::Sequences {

// The clip view of one hand sequence. At the clip's end it rests on the last frame for
// a random 5 to 10 seconds of scaled frame time (drawn from the engine's random
// generator when the clip ends), and only then reports the end and plays again. The
// rest is the view's own routine, stepped by its Update; it is dropped when the view
// leaves or re-enters the pool and when the clip ends again.
class HandSequenceView : public VorekSequenceClipEntityPoolObj {
public:
    static constexpr float MinDelay = 5.0f;
    static constexpr float MaxDelay = 10.0f;

    // The sequence the template shows.
    ::HandsSequence handsSequence = ::HandsSequence::None;

    void InitPoolObj() override;
    void UninitPoolObj() override;
    void OnComplete() override;
    // Steps the rest by the engine's scaled frame time.
    void Update() override;

    // Whether the view is resting between two plays.
    bool isDelaying() const { return delay_.has_value(); }

private:
    Platform::Engine::Routine Delay();
    void StopDelay();
    // Steps the running rest in place.
    void Step(float deltaTime);

    std::optional<Platform::Engine::Routine> delay_;
    bool stepping_ = false;
    bool stopped_ = false;
};

} // namespace Vorek::Animations::Sequences
