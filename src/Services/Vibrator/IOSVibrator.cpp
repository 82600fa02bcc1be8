/*
 * Answers each vibration step with one engine vibration, ignoring the step's length.
 */
#include "Services/Vibrator/IOSVibrator.h"

#include "Platform/Engine/Handheld.h"

void IOSVibrator::VibrateImplementation(std::int64_t /*time*/) { ::Vorek::Platform::Engine::Handheld::Vibrate(); }
