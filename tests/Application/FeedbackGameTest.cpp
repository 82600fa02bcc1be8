// A tap on the sample story's screen leaves a touch-feedback mark that plays its clip
// and goes, with nothing logged as an error meanwhile.

#include "GameApplication.h"
#include "support/SourcePaths.h"

#include "Contexts/Contexts.h"
#include "EcsController.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Input/TouchStream.h"
#include "Services/UITutorialPointers/TapFeedbackWidget.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace Vorek::Testing {
namespace {

namespace fs = std::filesystem;
constexpr float kFrame = 1.0f / 60.0f;

TEST(FeedbackGameTest, ATapOnTheSampleStoryLeavesAMarkThatPlaysAndGoes)
{
    const fs::path folder = FreshTempFolder("vorek-feedback-game");
    {
        // The application lives in this inner block, so it is destroyed before its data folder is
        // removed below.
        GameOptions options;
        options.dataFolder = folder;
        options.contentFolder = VorekTest::SampleContentDir();
        options.seed = 7;
        options.clock =
            std::make_unique<Platform::Engine::FakeClock>(Platform::Core::DateTime::FromParts(2024, 5, 1, 9, 0, 0));
        options.logToTerminal = false;
        // Well after the boot scene has opened the game scene.
        options.touches = Platform::Input::TouchStream::Parse("screen 1080 1920 400\n"
                                                              "2.0 0 began 300 400\n"
                                                              "2.1 0 ended 300 400\n",
                                                              "tap.touches");
        GameApplication app(std::move(options));
        // 110 frames of 1/60 s come to about 1.83 s, short of the touch at 2.0, so the log count
        // taken next marks a point before the tap.
        for (int frame = 0; frame < 110; ++frame) app.Frame(kFrame);
        ASSERT_NE(app.controller(), nullptr);
        const std::size_t logged = app.engine().log().records().size();

        // Held by reference, so the count read in each later frame reflects marks that have come
        // or gone since.
        auto& marks = app.contexts().game->GetGroup(GameMatcher::VorekFeedbackSpeed());
        bool shown = false;
        bool gone = false;
        // 120 more frames run to about 3.83 s, which has to cover the tap and the mark's whole
        // life; the loop stops early once the mark has gone.
        for (int frame = 0; frame < 120 && !gone; ++frame) {
            app.Frame(kFrame);
            for (GameEntity* mark : marks.GetEntities()) {
                // A mark with no pool object yet, or with a view of another type, gives null and
                // is passed over for this frame.
                auto* widget = mark->hasPoolObject() ? dynamic_cast<Services::UITutorialPointers::TapFeedbackWidget*>(
                                                           mark->poolObject().Value.get())
                                                     : nullptr;
                if (widget != nullptr && widget->common != nullptr && widget->common->isPlaying()) shown = true;
            }
            // The group is also empty before the tap, so an empty group counts as gone only after
            // a playing clip has been seen.
            gone = shown && marks.count() == 0;
        }
        EXPECT_TRUE(shown);
        EXPECT_TRUE(gone);
        const auto& records = app.engine().log().records();
        // Starting at the earlier count leaves out whatever was logged during the start.
        for (std::size_t i = logged; i < records.size(); ++i)
            EXPECT_NE(records[i].level, Platform::Engine::LogLevel::Error) << records[i].text;
    }
    std::error_code ignored;
    // The error_code overload reports a failed removal without throwing, so cleanup cannot fail
    // the test.
    fs::remove_all(folder, ignored);
}

} // namespace
} // namespace Vorek::Testing
