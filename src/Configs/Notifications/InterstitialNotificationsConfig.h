#pragma once

#include "Configs/SerializedAsset.h"

namespace Vorek::Configs {

// Fields to come: the interstitial notifications, from notification scheduling.
class InterstitialNotificationsConfig : public SerializedAsset {};

} // namespace Vorek::Configs
