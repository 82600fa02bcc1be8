#pragma once

// The JSON records of the remote configuration's banner keys. Each text is one
// object whose member names are the field names, e.g.
//   "activeBannerData": {"AdsAvailable": true, "ProviderType": 1}
//   "bannerTimings":    {"NewBannerTime": 30.0, "Attempts": [5.0, 10.0, 20.0]}
// Every field must be there, of its kind; other members are ignored. A text that
// does not yield the record throws std::invalid_argument, saying why.

#include "Components/FieldTypes.h"

#include <memory>
#include <string_view>

struct ActiveBannerData {
    bool AdsAvailable = false;
    AdsProvider ProviderType = AdsProvider::None;

    static ActiveBannerData FromJson(std::string_view text);
};

namespace Vorek::Ads {

std::shared_ptr<::BannerTimings> BannerTimingsFromJson(std::string_view text);

} // namespace Vorek::Ads
