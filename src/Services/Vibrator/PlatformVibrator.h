#pragma once

#include "Platform/Engine/Engine.h"

#include <memory>

class IVibrator;

namespace Vorek::Services::Vibrator {

// The vibrator of the platform: IOSVibrator on the iPhone, AndroidVibrator on
// Android, DefaultVibrator elsewhere.
std::shared_ptr<IVibrator> CreatePlatformVibrator(Platform::Engine::RuntimePlatform platform);

} // namespace Vorek::Services::Vibrator
