/*
 * Keeps one process-wide activity and one API level, and hands them out through the checked
 * accessors only while the current engine reports Android. The headless accessors skip that check.
 * A failure set on the activity is thrown before a call records or answers anything.
 */
#include "Platform/Android/AndroidRuntime.h"

#include "Platform/Engine/Engine.h"

namespace Vorek::Platform::Android {

void AndroidActivity::moveTaskToBack(bool nonRoot)
{
    if (failure_) throw AndroidException(*failure_);
    moveTaskToBackCalls_.push_back(nonRoot);
}

std::string AndroidActivity::getPackageName() const
{
    if (failure_) throw AndroidException(*failure_);
    return packageName_;
}

void AndroidActivity::startActivity(const AndroidIntent& intent)
{
    if (failure_) throw AndroidException(*failure_);
    startActivityCalls_.push_back(intent);
}

void AndroidActivity::Reset()
{
    moveTaskToBackCalls_.clear();
    packageName_ = DefaultPackageName;
    startActivityCalls_.clear();
    failure_.reset();
}

AndroidActivity& AndroidRuntime::currentActivity()
{
    // The platform is checked on each call and not remembered, so the outcome follows whichever
    // engine is current.
    if (Engine::Engine::Current().platform() != Engine::RuntimePlatform::Android)
        throw AndroidException("The Android runtime is not available on this platform.");
    return headlessActivity();
}

AndroidActivity& AndroidRuntime::headlessActivity()
{
    static AndroidActivity activity;
    return activity;
}

namespace {
// Returns a reference so that the setter and sdkInt share one value. AndroidActivity::Reset does
// not touch it, so a changed level stays until it is set again.
int& HeadlessSdkInt()
{
    static int level = AndroidRuntime::DefaultSdkInt;
    return level;
}
} // namespace

int AndroidRuntime::sdkInt()
{
    if (Engine::Engine::Current().platform() != Engine::RuntimePlatform::Android)
        throw AndroidException("The Android runtime is not available on this platform.");
    return HeadlessSdkInt();
}

void AndroidRuntime::SetHeadlessSdkInt(int level)
{
    HeadlessSdkInt() = level;
}

} // namespace Vorek::Platform::Android
