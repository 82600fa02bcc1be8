/*
 * Counts vibration requests in one process-wide number, which runs on until it is reset.
 */
#include "Platform/Engine/Handheld.h"

namespace Vorek::Platform::Engine {

namespace {

std::uint64_t vibrations = 0;

} // namespace

void Handheld::Vibrate() { ++vibrations; }

std::uint64_t Handheld::vibrateCount() { return vibrations; }

void Handheld::ResetVibrateCount() { vibrations = 0; }

} // namespace Vorek::Platform::Engine
