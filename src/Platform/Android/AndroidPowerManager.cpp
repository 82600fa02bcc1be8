/*
 * Answers the battery question from a stored flag on one process-wide object; both accessors
 * return it, so an answer set through one is seen through the other.
 */
#include "Platform/Android/AndroidPowerManager.h"

#include "Platform/Android/AndroidRuntime.h"

namespace Vorek::Platform::Android {

AndroidPowerManager& AndroidPowerManager::getSystemService(AndroidActivity& /*activity*/) { return headless(); }

AndroidPowerManager& AndroidPowerManager::headless()
{
    static AndroidPowerManager powerManager;
    return powerManager;
}

bool AndroidPowerManager::isIgnoringBatteryOptimizations(const std::string& packageName)
{
    // Throwing first keeps a failed query out of the recorded names.
    if (failure_) throw AndroidException(*failure_);
    calls_.push_back(packageName);
    return ignoring_;
}

void AndroidPowerManager::Reset()
{
    ignoring_ = false;
    calls_.clear();
    failure_.reset();
}

} // namespace Vorek::Platform::Android
