/*
 * Gives a test a running engine for the length of a scope, with access to its log, preferences and
 * data folder.
 */
#pragma once

// An installed headless engine over a fresh, empty data folder of its own, removed
// again with the engine.

#include "Platform/Engine/Engine.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

namespace Vorek::Testing {

class TestEngine {
public:
    explicit TestEngine(Platform::Engine::SystemLanguage systemLanguage = Platform::Engine::SystemLanguage::English)
        : folder_(FreshTempFolder("vorek-test")),
          engine_(std::make_unique<Platform::Engine::Engine>(
              Platform::Engine::EngineSettings{
              .persistentDataPath = folder_, .systemLanguage = systemLanguage, .clock = nullptr}))
    {
    }
    ~TestEngine()
    {
        // The engine goes first, so it is no longer using the folder when that is deleted. The
        // error code overload keeps a failed deletion from throwing out of the destructor.
        engine_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    TestEngine(const TestEngine&) = delete;
    TestEngine& operator=(const TestEngine&) = delete;

    Platform::Engine::Engine& engine() { return *engine_; }
    Platform::Engine::Log& log() { return engine_->log(); }
    Platform::Engine::Preferences& preferences() { return engine_->preferences(); }
    const std::filesystem::path& folder() const { return folder_; }

private:
    // Must stay declared before the engine, whose settings are built from this path during
    // construction.
    std::filesystem::path folder_;
    std::unique_ptr<Platform::Engine::Engine> engine_;
};

} // namespace Vorek::Testing
