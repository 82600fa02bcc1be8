/*
 * Picks the vibrator class that fits a platform and hands it out as a shared IVibrator.
 */
#include "Services/Vibrator/PlatformVibrator.h"

#include "Services/Vibrator/AndroidVibrator.h"
#include "Services/Vibrator/DefaultVibrator.h"
#include "Services/Vibrator/IOSVibrator.h"

namespace Vorek::Services::Vibrator {

std::shared_ptr<IVibrator> CreatePlatformVibrator(Platform::Engine::RuntimePlatform platform)
{
    using Platform::Engine::RuntimePlatform;
    switch (platform) {
    case RuntimePlatform::IPhone:
        return std::make_shared<IOSVibrator>();
    case RuntimePlatform::Android:
        return std::make_shared<AndroidVibrator>();
    case RuntimePlatform::Editor:
    case RuntimePlatform::Desktop:
        break;
    }
    // Editor and Desktop get here through their break, and so would a value that matches no case,
    // so the result is never null.
    return std::make_shared<DefaultVibrator>();
}

} // namespace Vorek::Services::Vibrator
