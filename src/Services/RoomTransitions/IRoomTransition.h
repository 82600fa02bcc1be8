#pragma once

// The room transition effect as the services offer it: a play from the current room
// toward a direction over a time, with a call at the point where the rooms swap and
// one at the end, and a stop. Room switching works without it.

#include <functional>

class GameEntity;
enum class SwitchDirection : int;

namespace Vorek::Services::RoomTransitions {

class IRoomTransition {
public:
    using Action = std::function<void()>;

    virtual ~IRoomTransition() = default;

    // `roomState` is the room-state entity; `onTransition` is called at the
    // transition point, `onComplete` when the transition is over.
    virtual void Play(GameEntity& roomState, SwitchDirection direction, float time, Action onTransition,
                      Action onComplete) = 0;
    virtual void Stop() = 0;
};

} // namespace Vorek::Services::RoomTransitions
