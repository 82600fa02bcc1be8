// The transcript file of --transcript: a file that cannot take its lines is an error
// the run can report, not a silent loss.

#include "GameApplication.h"

#include "Platform/Core/DateTime.h"
#include "Platform/Engine/Engine.h"
#include "Tools/StoryTranscript.h"
#include "support/SampleGame.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace Vorek::Testing {
namespace {

namespace fs = std::filesystem;

TEST(TranscriptFile, AFileThatTakesNoLinesIsNotOk)
{
    const fs::path folder = FreshTempFolder("vorek-transcript");
    for (const auto& [file, ok] : {std::pair{folder / "story.transcript", true}, std::pair{fs::path("/dev/full"), false}}) {
        SCOPED_TRACE(file.string());
        GameOptions options = SampleGameOptions(folder / "data");
        options.transcriptFile = file;
        GameApplication app(std::move(options));
        for (int frame = 0; frame < 200; ++frame) app.Frame(1.0f / 60.0f);
        app.Quit();
        ASSERT_NE(app.transcript(), nullptr);
        ASSERT_FALSE(app.transcript()->lines().empty());
        EXPECT_EQ(app.transcript()->ok(), ok);
    }
    fs::remove_all(folder);
}

} // namespace
} // namespace Vorek::Testing
