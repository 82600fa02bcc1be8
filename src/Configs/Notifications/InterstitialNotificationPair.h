#pragma once

#include <string>

namespace Vorek::Configs {

// The localization keys of one interstitial notification.
struct InterstitialNotificationPair {
    std::string TitleKey;
    std::string BodyKey;

    bool operator==(const InterstitialNotificationPair&) const = default;
};

} // namespace Vorek::Configs
