#pragma once

// The face flashes and the chorea video, once a frame after the logic command executor:
// - FaceFlashesSystem counts a flash's delay down and starts it (FaceFlashSequenceActive);
// - FaceFlashesViewControlSystem gives a started flash its loop sound and view, counts
//   its show time and its swaps (new faces, a new sound distance: Close one time in
//   three, else Middle), and at its end queues VideoComplete and the destruction of
//   the flash and stops its sounds;
// - ChoreaControlSystem asks for a chorea's view, starts its scream once the clip is
//   prepared, counts its play time from then on and ends it the same way.
// The commands of a finished flash or chorea are queued again in every frame until
// the entity is gone; the story hears VideoComplete only once, as the event is raised
// only for an entity that still exists.

#include "Feature.h"
#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

class Contexts;
class GameEntity;

namespace Vorek::Systems::VideoSystems::FaceFlashes {

class FaceFlashesSystem final : public Platform::Ecs::IExecuteSystem {
public:
    explicit FaceFlashesSystem(Contexts& contexts);
    void Execute() override;

private:
    Platform::Ecs::Group<GameEntity>& flashes_;
};

class FaceFlashesViewControlSystem final : public Platform::Ecs::IExecuteSystem {
public:
    static constexpr const char* LoopSound = "event:/Screamers/Face_Flash_Loop";

    explicit FaceFlashesViewControlSystem(Contexts& contexts);
    void Execute() override;

private:
    Contexts& contexts_;
    Platform::Ecs::Group<GameEntity>& flashes_;
};

class ChoreaControlSystem final : public Platform::Ecs::IExecuteSystem {
public:
    static constexpr const char* ScreamSound = "event:/Screamers/Chorea_Screamer";

    explicit ChoreaControlSystem(Contexts& contexts);
    void Execute() override;

private:
    Contexts& contexts_;
    Platform::Ecs::Group<GameEntity>& choreas_;
};

} // namespace Vorek::Systems::VideoSystems::FaceFlashes

class FaceFlashesFeature final : public Feature {
public:
    explicit FaceFlashesFeature(Contexts& contexts);
};
