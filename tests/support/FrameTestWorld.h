#pragma once

// A world for testing frame systems: an installed headless engine (fake wall clock,
// chosen platform, its own data folder), fresh Contexts, and the services the
// command builders reach: a counting identifier service and the logic command
// executor. Frames are stepped by hand.

#include "Configs/Configs.h"
#include "Contexts/Contexts.h"
#include "EcsExtentions/EcsExtentionsFakes.h"
#include "Logic/LogicCommandsExecutor/GameLogicCommandsExecutor.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Engine/Engine.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

namespace Vorek::Testing {

class FrameTestWorld {
public:
    static Platform::Core::DateTime StartTime() { return Platform::Core::DateTime::FromParts(2024, 3, 10, 12, 0, 0); }

    explicit FrameTestWorld(Platform::Engine::RuntimePlatform platform = Platform::Engine::RuntimePlatform::Desktop);
    ~FrameTestWorld();
    FrameTestWorld(const FrameTestWorld&) = delete;
    FrameTestWorld& operator=(const FrameTestWorld&) = delete;

    Platform::Engine::Engine& engine() { return *engine_; }
    Platform::Engine::Log& log() { return engine_->log(); }
    Platform::Engine::FakeClock& clock() { return *clock_; }
    // Starts a frame that lasted `seconds`.
    void Advance(float seconds) { engine_->time().Advance(seconds); }

    // Declared before the services that hold references to it.
    Contexts contexts;
    Configs::Configs configs;
    std::shared_ptr<EcsExtentionsTesting::FakeIdentifierService> identifiers =
        std::make_shared<EcsExtentionsTesting::FakeIdentifierService>(100);
    std::shared_ptr<Logic::LogicCommandIterator::GameLogicCommandsExecutor> executor =
        std::make_shared<Logic::LogicCommandIterator::GameLogicCommandsExecutor>(contexts, configs);

private:
    std::filesystem::path folder_;
    Platform::Engine::FakeClock* clock_ = nullptr;
    std::unique_ptr<Platform::Engine::Engine> engine_;
};

} // namespace Vorek::Testing
