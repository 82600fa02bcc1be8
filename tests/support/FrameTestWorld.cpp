/*
 * Builds a headless engine over a temporary folder, connects the fake services to the contexts,
 * and takes both down again.
 */
#include "support/FrameTestWorld.h"

namespace Vorek::Testing {

FrameTestWorld::FrameTestWorld(Platform::Engine::RuntimePlatform platform) : folder_(FreshTempFolder("vorek-frame-test"))
{
    auto clock = std::make_unique<Platform::Engine::FakeClock>(StartTime());
    // Taken before the move below empties `clock`.
    clock_ = clock.get();
    engine_ = std::make_unique<Platform::Engine::Engine>(Platform::Engine::EngineSettings{
        .persistentDataPath = folder_, .platform = platform, .clock = std::move(clock)});
    contexts.services->ReplaceIdentifier(identifiers, nullptr);
    contexts.services->ReplaceGameLogicCommandsExecutor(executor);
}

FrameTestWorld::~FrameTestWorld()
{
    // The engine goes before the folder it uses; the error code keeps a failed removal from
    // throwing here.
    engine_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

} // namespace Vorek::Testing
