#pragma once

#include "Configs/SerializedAsset.h"

namespace Vorek::Configs {

// Its fields are the interstitial notifications, read by the notification scheduling;
// they come with that code.
class InterstitialNotificationsConfig : public SerializedAsset {};

} // namespace Vorek::Configs
