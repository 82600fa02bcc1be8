#pragma once

#include "Platform/Ecs/Systems.h"

class Contexts;

// Saves the main state every half second of scaled frame time. The frame that finds
// the timer at or below zero resets it to exactly 0.5 and saves, without counting
// down; any overshoot is dropped.
class SaveOnTimerSystem final : public Vorek::Platform::Ecs::IInitializeSystem, public Vorek::Platform::Ecs::IExecuteSystem {
public:
    static constexpr float SaveInterval = 0.5f;

    explicit SaveOnTimerSystem(Contexts& contexts) : contexts_(contexts) {}

    void Initialize() override;
    void Execute() override;

private:
    Contexts& contexts_;
};
