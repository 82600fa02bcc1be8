/*
 * Taps an empty part of the screen for some seconds and checks that the sounds this starts come to
 * an end and take their entities with them. The game plays into a headless audio installed by the
 * fixture, and the test steps both by hand with the same frame length. While they run it counts
 * the game entities that hold the tap's sound; afterwards the audio's own lists show that the
 * sounds were played and are gone.
 */
#include "GameApplication.h"

#include "Constants.h"
#include "Contexts/Contexts.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "Platform/Audio/Headless.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Input/TouchStream.h"
#include "support/SampleGame.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

namespace Vorek::Testing {
namespace {

namespace fs = std::filesystem;
using Platform::Audio::HeadlessAudio;
using Platform::Audio::IAudioMiddleware;

constexpr float kFrame = 1.0f / 60.0f;

class LongSessionTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the audio exists here, and it is installed
    // before a test makes its game.
    LongSessionTest() { IAudioMiddleware::Install(audio); }
    ~LongSessionTest() override
    {
        IAudioMiddleware::Install(nullptr);
        fs::remove_all(folder);
    }

    fs::path folder = FreshTempFolder("vorek-long-session");
    const Platform::Engine::Screen::Scope screen{Platform::Engine::ScreenSettings{1080, 1920, 400.0f}};
    // Stepped with the game's frames, so its sounds end on the game's time.
    std::shared_ptr<HeadlessAudio> audio = std::make_shared<HeadlessAudio>();
};

TEST_F(LongSessionTest, TheSoundsOfTapsOnEmptyScreenEndAndTheirEntitiesGo)
{
    // The consent accepted, then ten taps away from Vorek and from the HUD.
    std::ostringstream stream;
    stream << "screen 1080 1920 400\n2.0 0 began 540 600\n2.1 0 ended 540 600\n";
    for (int tap = 0; tap < 10; ++tap)
        stream << 4.0 + 0.5 * tap << " 0 began 200 1500\n" << 4.1 + 0.5 * tap << " 0 ended 200 1500\n";
    GameOptions options = SampleGameOptions(folder / "data");
    options.touches = Platform::Input::TouchStream::Parse(stream.str(), "taps");
    GameApplication app(std::move(options));

    const std::string path(Constants::SoundEventsMap::EmptyScreenTap);
    const auto tapSounds = [&] {
        int count = 0;
        for (GameEntity* entity : app.contexts().game->GetGroup(GameMatcher::AudioSound()).GetEntities())
            count += entity->audioSound().Path == path;
        return count;
    };
    int mostAtOnce = 0;
    // Twelve seconds: the last tap ends at 4.1 + 0.5 * 9 = 8.6, which leaves over three seconds
    // for its sound to end.
    for (int frame = 0; frame < 12 * 60; ++frame) {
        app.Frame(frame == 0 ? 0.0f : kFrame);
        audio->Step(kFrame);
        mostAtOnce = std::max(mostAtOnce, tapSounds());
    }

    EXPECT_GE(audio->Destroyed().size(), 10u) << "each tap played its sound";
    EXPECT_LE(mostAtOnce, 3) << "a sound lasts about as long as two taps";
    EXPECT_EQ(tapSounds(), 0);
    for (const auto& instance : audio->Instances()) EXPECT_NE(instance.path, path);
}

} // namespace
} // namespace Vorek::Testing
