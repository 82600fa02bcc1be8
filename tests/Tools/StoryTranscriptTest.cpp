/*
 * Plays sounds in a test world and checks what a story transcript records. Each sound gives one
 * line that starts with the frame count; the file gets all of them as frames end, while memory
 * holds the latest three.
 */
#include "Tools/StoryTranscript.h"

#include "Contexts/Contexts.h"
#include "support/FrameTestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// A file that cannot be opened gives an empty list, so a missing transcript shows as a mismatch.
std::vector<std::string> ReadLines(const std::filesystem::path& file)
{
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(StoryTranscriptTest, TheFileGetsEveryLineAsEachFrameEndsAndMemoryKeepsTheLatest)
{
    Vorek::Testing::FrameTestWorld world;
    const std::filesystem::path file = world.engine().persistentDataPath() / "story.transcript";
    Vorek::Tools::StoryTranscript transcript(world.contexts, nullptr, file, 3);
    // Creates the sounds and returns the lines they should give. The frame count is read at
    // creation, so call it before the world advances.
    const auto playSounds = [&](int from, int to) {
        std::vector<std::string> lines;
        for (int index = from; index < to; ++index) {
            world.contexts.game->CreateEntity().AddAudioSound("sound" + std::to_string(index));
            lines.push_back(std::to_string(world.engine().time().frameCount()) + " sound sound" + std::to_string(index));
        }
        return lines;
    };

    std::vector<std::string> expected = playSounds(0, 2);
    transcript.EndFrame();
    EXPECT_EQ(transcript.lines(), expected) << "all of a short transcript is kept";
    world.Advance(1.0f / 60.0f);
    for (const std::string& line : playSounds(2, 10)) expected.push_back(line);
    transcript.EndFrame();

    EXPECT_EQ(ReadLines(file), expected) << "written while the transcript is still open";
    EXPECT_EQ(transcript.lines(), std::vector<std::string>(expected.end() - 3, expected.end()));
    // The count covers all ten lines, 2 from the first frame and 8 from the second, not just the
    // three kept.
    EXPECT_EQ(transcript.lineCount(), 10u);
}

} // namespace
