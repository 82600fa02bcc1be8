// The game on the sample content, fresh, on an Android device that does not exempt
// it from battery optimisation: the consent view shows up, and accepting it brings
// the battery request's view in the next frame; accepting that starts the system's
// request and leaves nothing on screen.

#include "EcsController.h"
#include "support/SourcePaths.h"
#include "GameApplication.h"

#include "Constants.h"
#include "Contexts/Contexts.h"
#include "Extentions/CalculationsExtensions.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "Platform/Android/AndroidPowerManager.h"
#include "Platform/Android/AndroidRuntime.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Render/TextMesh.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Services/Localization/ILocalization.h"
#include "Services/Permissions/AndroidPermissionsService.h"
#include "Services/Settings.h"
#include "Views/StartMessageGDPRView.h"
#include "Views/StartMessageRequestIgnoreBatteryOptimizations.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Vorek::Testing {
namespace {

namespace fs = std::filesystem;
constexpr float kFrame = 1.0f / 60.0f;

class StartMessageViewsGameTest : public ::testing::Test {
protected:
    StartMessageViewsGameTest()
    {
        Platform::Android::AndroidRuntime::SetHeadlessSdkInt(Platform::Android::AndroidRuntime::DefaultSdkInt);
        Platform::Android::AndroidRuntime::headlessActivity().Reset();
        Platform::Android::AndroidPowerManager::headless().Reset();
        // Set after the Reset, so that the reset cannot undo it. Without the exemption being off
        // there would be no reason for the battery request.
        Platform::Android::AndroidPowerManager::headless().SetIgnoringBatteryOptimizations(false);

        GameOptions options;
        // The folder member is already made here, because default member initialisers run before
        // the constructor's body.
        options.dataFolder = folder;
        options.contentFolder = VorekTest::SampleContentDir();
        options.seed = 7;
        // A fixed seed and a clock starting at 9:00 on 1 May 2024 keep the run from depending on
        // the day or hour it is made.
        options.clock =
            std::make_unique<Platform::Engine::FakeClock>(Platform::Core::DateTime::FromParts(2024, 5, 1, 9, 0, 0));
        options.platform = Platform::Engine::RuntimePlatform::Android;
        options.logToTerminal = false;
        app = std::make_unique<GameApplication>(std::move(options));
    }
    ~StartMessageViewsGameTest() override
    {
        app.reset();
        Platform::Android::AndroidRuntime::headlessActivity().Reset();
        Platform::Android::AndroidPowerManager::headless().Reset();
        fs::remove_all(folder);
    }

    GameContext& game() { return *app->contexts().game; }

    // The live start messages.
    std::vector<GameEntity*> LiveMessages()
    {
        // An entity marked destructed can still be in the group, so it is filtered out here;
        // otherwise an accepted message could be counted beside its successor.
        std::vector<GameEntity*> live;
        for (GameEntity* message : game().GetGroup(GameMatcher::StartMessage()).GetEntities())
            if (!message->isDestructed()) live.push_back(message);
        return live;
    }

    // The view of the only live message, when it is of that class; null otherwise.
    template <class View>
    View* ShownView()
    {
        // The size is tested first, so live[0] is never read from an empty list. No message, two
        // messages at once, or one still without its pool object or view all give null.
        const std::vector<GameEntity*> live = LiveMessages();
        if (live.size() != 1 || !live[0]->hasPoolObject() || !live[0]->hasView()) return nullptr;
        // The cast gives null for a view of another class: asking for the battery view while the
        // consent shows returns null. The pointer does not own the view, which stays with the
        // entity's pool object.
        return dynamic_cast<View*>(live[0]->poolObject().Value.get());
    }

    std::string Localized(const std::string& key)
    {
        return app->contexts().services->localization().Value->Get(key, Settings::Language());
    }

    fs::path folder = FreshTempFolder("vorek-start-views");
    std::unique_ptr<GameApplication> app;
};

TEST_F(StartMessageViewsGameTest, TheConsentViewComesFirstAndTheBatteryRequestInTheFrameAfterItsAccept)
{
    // Frame by frame until the consent view is shown.
    Views::StartMessageGDPRView* consent = nullptr;
    // Stops at the first frame that shows the view; the limit of 300 frames is 5 seconds.
    for (int frame = 0; frame < 300 && consent == nullptr; ++frame) {
        app->Frame(kFrame);
        consent = ShownView<Views::StartMessageGDPRView>();
    }
    ASSERT_NE(consent, nullptr);
    // Index 0 exists because ShownView gives a view only when exactly one message is live. The
    // list is a temporary, but it holds pointers, so the reference to the entity outlasts it.
    GameEntity& consentEntity = *LiveMessages()[0];
    EXPECT_EQ(consentEntity.poolObjectSamplePath().Path, Constants::Views::StartMessageGDPR);
    EXPECT_TRUE(consent->sceneObject().activeInHierarchy());
    EXPECT_EQ(consent->canvas->sortingOrder, consentEntity.orderInLayer().Value);
    EXPECT_EQ(consent->contexts, &app->contexts()) << "injected when the pool made it";

    // The sample's texts, in the language of the settings.
    struct Text {
        const char* key;
        const Platform::Render::TextMesh* mesh;
    };
    for (const Text& text : {Text{"gdpr_title", consent->titleText}, Text{"gdpr_ads_personalized", consent->adsPersonalizedText},
                             Text{"gdpr_link", consent->linkText}, Text{"gdpr_accept", consent->buttonText}}) {
        SCOPED_TRACE(text.key);
        // If a lookup handed back the key for a missing text, the comparison below would pass on
        // the bare key; this check rules that out.
        EXPECT_NE(Localized(text.key), text.key) << "the sample has the text";
        EXPECT_EQ(text.mesh->text, Localized(text.key));
    }

    // Some frames later it is still the only message.
    for (int frame = 0; frame < 5; ++frame) app->Frame(kFrame);
    // Compares the pointer, so the same view must still be there, not a second one of its class.
    ASSERT_EQ(ShownView<Views::StartMessageGDPRView>(), consent);

    consent->button->Click();
    // Exactly one frame lies between the click and the check, and that is what the test is about;
    // another frame here would let a later view pass.
    app->Frame(kFrame);
    auto* battery = ShownView<Views::StartMessageRequestIgnoreBatteryOptimizations>();
    ASSERT_NE(battery, nullptr) << "the battery request shows in the frame after the accept";
    EXPECT_EQ(LiveMessages()[0]->poolObjectSamplePath().Path, Constants::Views::StartMessageRequestIgnoreBatteryPermission);
    // The expected text goes through the view's own UnescapedText, so escapes in the sample's text
    // do not make the two differ.
    EXPECT_EQ(battery->warningText->text, battery->UnescapedText(Localized("start_message_battery")));
    EXPECT_EQ(battery->acceptButtonText->text, battery->UnescapedText(Localized("start_message_accept")));

    CalculationsEntity& info = Extentions::CalculationsExtensions::GetStartMessagesInfo(*app->contexts().calculations);
    ASSERT_TRUE(info.hasPersonalizedAds());
    EXPECT_TRUE(info.personalizedAds().Enabled) << "the checkbox was left ticked";

    battery->button->Click();
    // No frame runs between the click and this check, so the request must start inside the click
    // itself.
    const auto& intents = Platform::Android::AndroidRuntime::headlessActivity().startActivityCalls();
    ASSERT_EQ(intents.size(), 1u);
    EXPECT_EQ(intents[0].getAction(), Services::AndroidPermissionsService::RequestAction);
    // Five more frames give a repeated request or a returning message the chance to appear before
    // the last checks.
    for (int frame = 0; frame < 5; ++frame) app->Frame(kFrame);
    EXPECT_TRUE(LiveMessages().empty());
    EXPECT_EQ(intents.size(), 1u);
}

} // namespace
} // namespace Vorek::Testing
