#pragma once

#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

class Contexts;
class GameEntity;

namespace Vorek::Systems {

// The story's interval pause: a waiting period of wall-clock time (local), so it
// catches up after the game was closed. While it runs, a fogged pause shows its fog
// view, plays the clock sound and keeps IntervalIndicatorProgress at the elapsed
// share of the pause. Each batch of inscription times that falls due raises one
// IntervalPauseEvent (State SpawnInscription); at its end the pause raises a last
// IntervalPauseEvent (State Ended) and then has itself flagged Destructed, through
// two commands of the logic executor.
class IntervalPauseTimerSystem final : public Platform::Ecs::IExecuteSystem {
public:
    static constexpr const char* FogViewPath = "IntervalPauseView";

    explicit IntervalPauseTimerSystem(Contexts& contexts);

    void Execute() override;

private:
    void ShowFog(GameEntity& entity, double elapsedSeconds, double totalSeconds);
    void GiveFogViewAndSound(GameEntity& entity, double totalSeconds);

    Contexts& contexts_;
    Platform::Ecs::Group<GameEntity>& pauses_;
};

} // namespace Vorek::Systems
