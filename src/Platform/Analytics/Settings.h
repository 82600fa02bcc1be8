#pragma once

// The deployment values of the analytics and ad services: read once at start from
// the environment, empty while unset. They are handed to the services only, never
// written to the log or to a recorded event.

#include <string>

namespace Vorek::Platform::Analytics {

struct ServiceSettings {
    // The first analytics service's application key: VOREK_ANALYTICS_APP_KEY.
    std::string ApplicationKey;
    // The banner unit of ad network two: VOREK_AD_UNIT_NETWORK_TWO.
    std::string NetworkTwoBannerUnitId;
    // The banner units of ad network one by platform: VOREK_AD_UNIT_NETWORK_ONE_ANDROID
    // and VOREK_AD_UNIT_NETWORK_ONE_IOS.
    std::string NetworkOneBannerUnitIdAndroid;
    std::string NetworkOneBannerUnitIdIos;

    static ServiceSettings FromEnvironment();
    // The values read at the first call, or the last ones set.
    static const ServiceSettings& Current();
    static void Set(ServiceSettings settings);
};

} // namespace Vorek::Platform::Analytics
