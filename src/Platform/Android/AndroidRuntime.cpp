#include "Platform/Android/AndroidRuntime.h"

#include "Platform/Engine/Engine.h"

namespace Vorek::Platform::Android {

void AndroidActivity::moveTaskToBack(bool nonRoot)
{
    if (failure_) throw AndroidException(*failure_);
    moveTaskToBackCalls_.push_back(nonRoot);
}

void AndroidActivity::Reset()
{
    moveTaskToBackCalls_.clear();
    failure_.reset();
}

AndroidActivity& AndroidRuntime::currentActivity()
{
    if (Engine::Engine::Current().platform() != Engine::RuntimePlatform::Android)
        throw AndroidException("The Android runtime is not available on this platform.");
    return headlessActivity();
}

AndroidActivity& AndroidRuntime::headlessActivity()
{
    static AndroidActivity activity;
    return activity;
}

} // namespace Vorek::Platform::Android
