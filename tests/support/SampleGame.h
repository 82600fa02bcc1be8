#pragma once

// A headless run of the bundled sample story, as the application tests start it.

#include "GameApplication.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Engine/Engine.h"
#include "support/SourcePaths.h"

#include <filesystem>
#include <memory>

namespace Vorek::Testing {

// The sample story on the data folder `data`: seeded, on a fake clock that starts on
// 1 May 2024 at 9:00, and silent on the terminal.
inline GameOptions SampleGameOptions(const std::filesystem::path& data)
{
    GameOptions options;
    options.dataFolder = data;
    options.contentFolder = VorekTest::SampleContentDir();
    options.seed = 7;
    options.clock = std::make_unique<Platform::Engine::FakeClock>(Platform::Core::DateTime::FromParts(2024, 5, 1, 9, 0, 0));
    options.logToTerminal = false;
    return options;
}

} // namespace Vorek::Testing
