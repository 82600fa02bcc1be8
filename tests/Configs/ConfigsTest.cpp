/*
 * Checks two separate things about the configs: which asset types derive from which base class,
 * and how the Configs container is filled and handed on. The type checks need no loaded content,
 * because the base class is settled at compile time and the tests merely report it. The container
 * checks start with an empty Configs, then load the sample content and pass the result through the
 * services context. No state is shared between the tests, so they can run in any order.
 */
#include "support/ContentLoading.h"
#include "Configs/Configs.h"

#include "Configs/Animation/BodyPartsConfig.h"
#include "Configs/Animation/FaceFlashesConfig.h"
#include "Configs/Animation/VorekSequencesConfig.h"
#include "Configs/ConfigsLoader.h"
#include "Configs/Localization/Localization.h"
#include "Configs/Logic/ReactionsLogicConfig.h"
#include "Configs/Notifications/InterstitialNotificationsConfig.h"
#include "Configs/Notifications/NotificationsConfig.h"
#include "Configs/Reactions/MoodPointsConfig.h"
#include "Configs/Reactions/ReactionsConfig.h"
#include "Configs/Rooms/BlackholeThingsConfig.h"
#include "Configs/Rooms/ColorMapsConfig.h"
#include "Configs/Rooms/Graffiti/GraffitiImages.h"
#include "Configs/Rooms/Graffiti/GraffitiTextConfig.h"
#include "Configs/Rooms/PortalsConfig.h"
#include "Configs/Rooms/RoomsConfig.h"
#include "Configs/UI/DiaryConfig.h"
#include "Configs/UI/GalleryConfig.h"
#include "Configs/UI/QuestionsConfig.h"
#include "Configs/UI/TutorialPointerViews.h"
#include "Configs/Views/CommonViewsConfig.h"
#include "Contexts/Contexts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <type_traits>

namespace Configs = Vorek::Configs;

namespace {

// is_base_of needs the complete type of the asset, so a forward declaration is not enough and each
// asset's own header has to be included above.
template <class Asset>
constexpr bool configurable = std::is_base_of_v<Configs::ConfigurableScriptableObject, Asset>;

template <class Asset>
constexpr bool asset = std::is_base_of_v<Configs::SerializedAsset, Asset>;

} // namespace

// The lists are written by hand. A listed type that gains or loses its base turns a check red, but
// a new asset goes unnoticed until it is added here.
TEST(Configs, ThirteenAssetsHaveAPreparationStepAndEveryAssetIsAnAsset)
{
    const bool prepared[] = {
        configurable<Configs::VorekSequencesConfig>,
        configurable<Configs::Localization>,
        configurable<Configs::RoomsConfig>,
        configurable<Configs::BlackholeThingsConfig>,
        configurable<Configs::FaceFlashesConfig>,
        configurable<Configs::GalleryConfig>,
        configurable<Configs::QuestionsConfig>,
        configurable<Configs::NotificationsConfig>,
        configurable<Configs::PortalsConfig>,
        configurable<Configs::Rooms::Graffiti::GraffitiImages>,
        configurable<Configs::Rooms::Graffiti::GraffitiTextConfig>,
        configurable<Configs::ReactionsLogicConfig>,
        configurable<Configs::CommonViewsConfig::CommonViewsConfig>,
    };
    for (const bool each : prepared) EXPECT_TRUE(each);

    // These must stay false: a type from this list that starts to derive from
    // ConfigurableScriptableObject belongs in the list above instead.
    const bool plain[] = {
        configurable<Configs::BodyPartsConfig>,      configurable<::ReactionsConfig>,
        configurable<Configs::TutorialPointerViews>, configurable<Configs::DiaryConfig>,
        configurable<Configs::ColorMapsConfig>,      configurable<Configs::InterstitialNotificationsConfig>,
        configurable<Configs::MoodPointsConfig>,
    };
    for (const bool each : plain) EXPECT_FALSE(each);

    // A sample of both groups: Localization has the preparation step and the other four do not,
    // yet all five must be serialized assets.
    const bool assets[] = {asset<Configs::BodyPartsConfig>, asset<::ReactionsConfig>, asset<Configs::DiaryConfig>,
                           asset<Configs::MoodPointsConfig>, asset<Configs::Localization>};
    for (const bool each : assets) EXPECT_TRUE(each);
}

TEST(Configs, ANewConfigsHoldsNothing)
{
    const Configs::Configs configs;
    EXPECT_EQ(configs.RoomsConfig, nullptr);
    EXPECT_EQ(configs.ReactionsConfig, nullptr);
    EXPECT_EQ(configs.CommonViewsConfig, nullptr);
    EXPECT_EQ(configs.GalleryConfig, nullptr);
}

TEST(Configs, TheServicesContextHoldsTheVeryConfigsItIsGiven)
{
    // Three steps up from tests/Configs/ConfigsTest.cpp: tests/Configs, then tests, then the root
    // that holds content/sample. Moving this source file to another depth breaks the path.
    const auto sample =
        std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "content" / "sample";
    const std::shared_ptr<Configs::Configs> configs = Vorek::Testing::LoadContent(sample).configs;
    Contexts contexts;
    contexts.services->SetConfigsService(configs);

    // Comparing shared pointers compares addresses, so a copy with equal contents would fail here.
    EXPECT_EQ(contexts.services->configsService().Value, configs);
    EXPECT_EQ(contexts.services->configsService().Value->RoomsConfig, configs->RoomsConfig);
}
