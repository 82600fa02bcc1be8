#pragma once

// An engine installed for one test, with a seeded generator, so that the helpers
// drawing from the engine's generator are repeatable.

#include "Platform/Engine/Engine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>

namespace Vorek::Testing {

inline std::unique_ptr<Platform::Engine::Engine> InstallSeededEngine(std::uint64_t seed)
{
    Platform::Engine::EngineSettings settings;
    settings.persistentDataPath = std::filesystem::path(::testing::TempDir()) / "vorek-seeded-engine";
    settings.randomSeed = seed;
    return std::make_unique<Platform::Engine::Engine>(std::move(settings));
}

} // namespace Vorek::Testing
