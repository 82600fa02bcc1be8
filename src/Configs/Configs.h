#pragma once

// The configuration assets the running game reads, held in one object. It is made
// once when the game scene starts, filled from the loaded content (ConfigsLoader),
// stored as the value of the services context's ConfigsService, and never changed
// afterwards. The localization asset is loaded with the others but reached through
// the localization service, not through Configs.
//
// The assets are only declared here, so that the generated component code can hold
// a Configs without seeing every asset; include an asset's own header to use it.

#include <memory>

class ReactionsConfig;

namespace Vorek::Configs {

class RoomsConfig;
class BodyPartsConfig;
class ReactionsLogicConfig;
class TutorialPointerViews;
class NotificationsConfig;
class VorekSequencesConfig;
class PortalsConfig;
class DiaryConfig;
class BlackholeThingsConfig;
class QuestionsConfig;
class FaceFlashesConfig;
class InterstitialNotificationsConfig;
class MoodPointsConfig;
class GalleryConfig;

namespace Rooms::ColorMaps {
class ColorMapsConfig;
} // namespace Rooms::ColorMaps
using Rooms::ColorMaps::ColorMapsConfig;

namespace Rooms::Graffiti {
class GraffitiImages;
class GraffitiTextConfig;
} // namespace Rooms::Graffiti

namespace CommonViewsConfig {
class CommonViewsConfig;
} // namespace CommonViewsConfig

// One member per asset, named as the asset's class. Configs checks nothing itself:
// the loader fills every member, or fails.
class Configs {
public:
    Configs() = default;

    std::shared_ptr<::Vorek::Configs::RoomsConfig> RoomsConfig;
    std::shared_ptr<::Vorek::Configs::BodyPartsConfig> BodyPartsConfig;
    std::shared_ptr<::Vorek::Configs::ReactionsLogicConfig> ReactionsLogicConfig;
    std::shared_ptr<::ReactionsConfig> ReactionsConfig;
    std::shared_ptr<::Vorek::Configs::Rooms::Graffiti::GraffitiImages> GraffitiImages;
    std::shared_ptr<::Vorek::Configs::Rooms::Graffiti::GraffitiTextConfig> GraffitiTextConfig;
    std::shared_ptr<::Vorek::Configs::TutorialPointerViews> TutorialPointerViews;
    std::shared_ptr<::Vorek::Configs::NotificationsConfig> NotificationsConfig;
    std::shared_ptr<::Vorek::Configs::VorekSequencesConfig> VorekSequencesConfig;
    std::shared_ptr<::Vorek::Configs::PortalsConfig> PortalsConfig;
    std::shared_ptr<::Vorek::Configs::DiaryConfig> DiaryConfig;
    std::shared_ptr<::Vorek::Configs::BlackholeThingsConfig> BlackholeThingsConfig;
    std::shared_ptr<::Vorek::Configs::QuestionsConfig> QuestionsConfig;
    std::shared_ptr<::Vorek::Configs::CommonViewsConfig::CommonViewsConfig> CommonViewsConfig;
    std::shared_ptr<::Vorek::Configs::ColorMapsConfig> ColorMapsConfig;
    std::shared_ptr<::Vorek::Configs::FaceFlashesConfig> FaceFlashesConfig;
    std::shared_ptr<::Vorek::Configs::InterstitialNotificationsConfig> InterstitialNotificationsConfig;
    std::shared_ptr<::Vorek::Configs::MoodPointsConfig> MoodPointsConfig;
    std::shared_ptr<::Vorek::Configs::GalleryConfig> GalleryConfig;
};

} // namespace Vorek::Configs
