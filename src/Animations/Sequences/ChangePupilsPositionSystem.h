#pragma once

#include "Platform/Ecs/Systems.h"

class Contexts;

namespace Vorek::Animations::Sequences {

// Hands the frame's touch point to every pupils view in use: for each
// UpdatePupilsPositionEvent, every PupilObserver's view looks at the event's world
// point and re-places its pupils. Each event entity is destroyed, observers or not.
class ChangePupilsPositionSystem final : public Platform::Ecs::IExecuteSystem {
public:
    explicit ChangePupilsPositionSystem(::Contexts& contexts) : contexts_(contexts) {}

    void Execute() override;

private:
    ::Contexts& contexts_;
};

} // namespace Vorek::Animations::Sequences
