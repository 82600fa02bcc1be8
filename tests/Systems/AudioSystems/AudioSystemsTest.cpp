/*
 * Drives the two sound lists frame by frame over a headless middleware and compares what the
 * entities hold with what the middleware recorded. A test makes entities through SoundFactory or
 * raw contexts, and Frame runs the lists and their cleanup. The middleware has its own clock: bank
 * loading, fades and destruction advance through Step, which Frame does not call. A destroyed
 * instance is reported into the shared AudioEventsStatic, and the next Frame takes the report and
 * removes the entity. Tests therefore interleave Step and Frame, and that order decides what is
 * visible at each check.
 */
#include "Systems/AudioSystems/AudioSoundFeature.h"

#include "support/FrameTestWorld.h"

#include "Platform/Audio/Headless.h"
#include "Platform/Core/TypeNames.h"
#include "Systems/AudioSystems/AudioEventsStatic.h"
#include "Systems/AudioSystems/SoundFactory.h"
#include "Systems/AudioSystems/SoundFeature.h"
#include "Systems/AudioSystems/SoundUpdateLogics.h"
#include "Systems/CleanupSystems/CleanupSystems.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using Vorek::Platform::Audio::CallbackType;
using Vorek::Platform::Audio::HeadlessAudio;
using Vorek::Platform::Audio::InstanceHandle;
using Vorek::Platform::Audio::MaskOf;
using Vorek::Platform::Audio::StopMode;
using Vorek::Platform::Engine::LogLevel;
using Vorek::Systems::CleanupSystems;
using Vorek::Systems::AudioSystems::AudioEventsStatic;
using Vorek::Systems::AudioSystems::AudioSoundFeature;
using Vorek::Systems::AudioSystems::BackgroundSoundUpdateLogic;
using Vorek::Systems::AudioSystems::LayerStateUpdateLogic;
using Vorek::Systems::AudioSystems::MainBackgroundSoundUpdateLogic;
using Vorek::Systems::AudioSystems::SoundFactory;
using Vorek::Systems::AudioSystems::SoundFeature;
using Vorek::Systems::AudioSystems::ToxicGraffitiUpdateLogic;
using Vorek::Systems::AudioSystems::VorekFrictionSoundUpdateLogic;
using Vorek::Testing::FrameTestWorld;

namespace {

using Parameters = std::map<std::string, float>;

// The sound lists of the main list over a headless middleware that the test steps,
// with the end-of-frame cleanup after them, as the game runs them.
class AudioSystemsTest : public ::testing::Test {
protected:
    // One game frame. The sound list executes before the audio list, so a sound made or stopped by
    // the first reaches the middleware in the same frame. All cleanup comes after both, so an
    // entity flagged while executing can still be read until then. Middleware time does not move
    // here.
    void Frame(float seconds = 0.25f)
    {
        world.Advance(seconds);
        sound.Execute();
        audio.Execute();
        sound.Cleanup();
        audio.Cleanup();
        cleanup.Cleanup();
    }

    GameEntity& Sound(const std::string& path = "event:/Test")
    {
        return SoundFactory::AudioSoundComponent(*contexts.game, path);
    }

    // Needs an entity whose sound has started. Keep the handle in a local when the entity may be
    // gone by the time it is needed.
    static InstanceHandle HandleOf(GameEntity& entity)
    {
        return entity.audioSoundEventInstance().InstanceId->handle();
    }

    // Reads the values back from the middleware, not from the components, so they prove what was
    // really sent. An unknown handle gives an empty map, which makes a comparison with expected
    // values fail without a crash. It also checks in passing that each parameter was set with seek
    // speed respected.
    Parameters ParametersOf(GameEntity& entity)
    {
        Parameters values;
        const auto record = middleware->Instance(HandleOf(entity));
        if (!record) return values;
        for (const auto& [name, parameter] : record->parameters) {
            EXPECT_FALSE(parameter.ignoreSeekSpeed) << name;
            values[name] = parameter.value;
        }
        return values;
    }

    // Whether the entity object still holds the same live entity.
    static bool Alive(const Vorek::Platform::Ecs::EntityRef<GameEntity>& ref) { return ref.Get() != nullptr; }

    // The order of these members matters. The features are built from the contexts, the middleware
    // and the events, and members are destroyed in reverse, so the features go while those are
    // still there. The audio feature takes its entries out of the events when it goes.
    FrameTestWorld world;
    Contexts& contexts = world.contexts;
    std::shared_ptr<HeadlessAudio> middleware = std::make_shared<HeadlessAudio>();
    AudioEventsStatic events;
    SoundFeature sound{contexts};
    AudioSoundFeature audio{contexts, middleware, events};
    CleanupSystems cleanup{contexts};
};

TEST_F(AudioSystemsTest, TheListsHoldTheirSystemsInOrder)
{
    auto names = [](const Vorek::Platform::Ecs::Systems& list) {
        std::vector<std::string> result;
        for (const auto& entry : list.entries()) {
            // typeid gives the dynamic type only for an object of a polymorphic class; applied to
            // the list entry itself it would name the pointer type.
            const auto& system = *entry;
            result.push_back(Vorek::Platform::Core::ShortTypeName(typeid(system)));
        }
        return result;
    };
    EXPECT_EQ(names(sound),
              (std::vector<std::string>{"PlayMoodSound", "SoundEmptyScreenTapSoundSystem", "SoundTimerSystem"}));
    // The loading system stands before the parameter systems, which is what lets a new sound get
    // its parameters in the frame it starts.
    EXPECT_EQ(names(audio), (std::vector<std::string>{
                                "LoadAudioAudioSourceSystem", "StopAndCleanDestructedSoundEvents",
                                "HandleAudioDestructedEntities", "BackgroundSoundUpdateLogic",
                                "MainBackgroundSoundUpdateLogic", "LayerStateUpdateLogic", "FanSoundUpdateLogic",
                                "ToxicGraffitiUpdateLogic", "FaceFlashSoundUpdateLogic",
                                "VorekFrictionSoundUpdateLogic", "HiddenInscriptionTimerSoundUpdateLogic"}));
}

// The instance is released while it still plays, so the middleware frees it by itself once it has
// stopped. The Destroyed callback is then the way the game learns that the entity can go, and
// EntitiesByEvent leads from the event back to that entity.
TEST_F(AudioSystemsTest, AnAddedSoundPlaysReleasedWithTheDestroyedCallbackAndAReplacedPathChangesNothing)
{
    GameEntity& entity = Sound("event:/Screen/Empty_Space_Tap");
    Frame();

    ASSERT_TRUE(entity.hasAudioSoundEventInstance());
    EXPECT_EQ(entity.audioSoundEventInstance().EventPath, "event:/Screen/Empty_Space_Tap");
    const auto playing = middleware->Playing();
    ASSERT_EQ(playing.size(), 1u);
    EXPECT_EQ(playing[0].handle, HandleOf(entity));
    EXPECT_EQ(playing[0].path, "event:/Screen/Empty_Space_Tap");
    EXPECT_TRUE(playing[0].released);
    EXPECT_EQ(playing[0].callbackMask, MaskOf(CallbackType::Destroyed));
    EXPECT_EQ(events.EntitiesByEvent.size(), 1u);

    // The path is read when the instance is made. Replacing it on a playing sound makes no second
    // instance and leaves the recorded path as it was.
    entity.ReplaceAudioSound("event:/Other");
    Frame();
    EXPECT_EQ(middleware->createdCount(), 1);
    EXPECT_EQ(entity.audioSoundEventInstance().EventPath, "event:/Screen/Empty_Space_Tap");
}

// One row for a parameter system: give adds its component, change replaces it. The two maps are
// compared whole, so a parameter too many fails as well as a missing one.
struct ParameterCase {
    const char* name;
    std::function<void(GameEntity&)> give;
    std::function<void(GameEntity&)> change;
    Parameters first;
    Parameters changed;
};

TEST_F(AudioSystemsTest, EachParameterSystemSetsItsNamedParametersInTheFrameTheSoundStartsAndOnEveryReplace)
{
    using FaceFlash = ::FaceFlashType;
    // Enum values arrive as numbers and flags as 0 or 1. In the background row the first flag
    // feeds HorrorLayer and the second TensionLayer, so Main, true, false gives 2, 1, 0. FanWork
    // is inverted: a fan added with true sends 0, and with false sends 1.
    const std::vector<ParameterCase> cases = {
        {"background",
         [](GameEntity& e) { e.AddBackgroundSound(BackgroundSoundUpdateLogic::Theme::Main, true, false); },
         [](GameEntity& e) { e.ReplaceBackgroundSound(BackgroundSoundUpdateLogic::Theme::Uncanny, false, true); },
         {{"Theme", 2.0f}, {"HorrorLayer", 1.0f}, {"TensionLayer", 0.0f}},
         {{"Theme", 1.0f}, {"HorrorLayer", 0.0f}, {"TensionLayer", 1.0f}}},
        {"main background",
         [](GameEntity& e) { e.AddMainBackgroundSound(MainBackgroundSoundUpdateLogic::Theme::Red); },
         [](GameEntity& e) { e.ReplaceMainBackgroundSound(MainBackgroundSoundUpdateLogic::Theme::Black); },
         {{"Basic Theme", 1.0f}},
         {{"Basic Theme", 0.0f}}},
        {"layer state", [](GameEntity& e) { e.AddLayerStateSound(LayerStateUpdateLogic::Theme::Horror); },
         [](GameEntity& e) { e.ReplaceLayerStateSound(LayerStateUpdateLogic::Theme::Suspence); },
         {{"Layer Cycle", 4.0f}},
         {{"Layer Cycle", 2.0f}}},
        {"fan", [](GameEntity& e) { e.AddFanSound(3, true); }, [](GameEntity& e) { e.ReplaceFanSound(2, false); },
         {{"FanSpeed", 3.0f}, {"FanWork", 0.0f}},
         {{"FanSpeed", 2.0f}, {"FanWork", 1.0f}}},
        {"toxic graffiti", [](GameEntity& e) { e.AddToxicGraffitiSound(ToxicGraffitiUpdateLogic::State::Negative); },
         [](GameEntity& e) { e.ReplaceToxicGraffitiSound(ToxicGraffitiUpdateLogic::State::Positive); },
         {{"ToxicInscription", 1.0f}},
         {{"ToxicInscription", 0.0f}}},
        {"face flash", [](GameEntity& e) { e.AddFaceFlashSound(FaceFlash::Close); },
         [](GameEntity& e) { e.ReplaceFaceFlashSound(FaceFlash::Middle); },
         {{"Flash Distance", 2.0f}},
         {{"Flash Distance", 1.0f}}},
        {"friction", [](GameEntity& e) { e.AddVorekFriction(VorekFrictionSoundUpdateLogic::State::Negative); },
         [](GameEntity& e) { e.ReplaceVorekFriction(VorekFrictionSoundUpdateLogic::State::Positive); },
         {{"Friction State", 1.0f}},
         {{"Friction State", 0.0f}}},
        {"hidden inscription timer", [](GameEntity& e) { e.AddHiddenInscriptionTimerSound(0.75f); },
         [](GameEntity& e) { e.ReplaceHiddenInscriptionTimerSound(1.5f); },
         {{"PitchLevel", 0.75f}},
         {{"PitchLevel", 1.5f}}},
    };
    for (const ParameterCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh sound for each row, so its instance carries the parameters of that row alone.
        GameEntity& entity = Sound();
        c.give(entity);
        Frame();
        // Stops the test here because ParametersOf reads this component without checking for it.
        ASSERT_TRUE(entity.hasAudioSoundEventInstance());
        EXPECT_EQ(ParametersOf(entity), c.first);

        c.change(entity);
        Frame();
        EXPECT_EQ(ParametersOf(entity), c.changed);
        entity.Destroy();
    }
}

TEST_F(AudioSystemsTest, ParametersWaitForTheInstanceAndSkipDestructedSounds)
{
    // A parameter component on an entity without a sound sets nothing and does not fail.
    GameEntity& silent = contexts.game->CreateEntity();
    silent.AddFanSound(1, true);
    Frame();
    EXPECT_TRUE(middleware->Instances().empty());

    GameEntity& entity = Sound();
    entity.AddHiddenInscriptionTimerSound(0.5f);
    Frame();
    // The first frame has sent 0.5. The entity is now marked and its value raised to 2, and the
    // middleware must keep 0.5.
    entity.isDestructed(true);
    entity.ReplaceHiddenInscriptionTimerSound(2.0f);
    // Executes without cleanup: the marked entity must still exist when its handle is read on the
    // next line.
    audio.Execute();
    EXPECT_EQ(ParametersOf(entity), (Parameters{{"PitchLevel", 0.5f}}));
}

TEST_F(AudioSystemsTest, ASoundMadeBeforeTheBanksAreLoadedStartsInTheFirstFrameAfterThey)
{
    // A bank stays in loading until the middleware is stepped. Until then the sound waits without
    // an attempt to create an instance, however many frames pass.
    middleware->LoadBank("Master");
    GameEntity& entity = Sound();
    entity.AddFanSound(4, false);
    Frame();
    Frame();
    EXPECT_FALSE(entity.hasAudioSoundEventInstance());
    EXPECT_EQ(middleware->createdCount(), 0);

    middleware->Step(0.0f); // the bank has loaded
    Frame();
    ASSERT_TRUE(entity.hasAudioSoundEventInstance());
    EXPECT_EQ(middleware->createdCount(), 1);
    // The parameters follow the component's next change.
    entity.ReplaceFanSound(4, false);
    // The replacement carries the same values as before and still counts as a change, so 4 and
    // false arrive as FanSpeed 4 and FanWork 1.
    Frame();
    EXPECT_EQ(ParametersOf(entity), (Parameters{{"FanSpeed", 4.0f}, {"FanWork", 1.0f}}));
}

TEST_F(AudioSystemsTest, AnUnknownPathIsLoggedAndTheOtherSoundsStillPlay)
{
    middleware->DefineEvent("event:/Known");
    // Without this restriction the headless middleware accepts any path, which is why other tests
    // can play event:/Test undefined.
    middleware->RestrictToDefinedEvents(true);
    GameEntity& unknown = Sound("event:/Nowhere");
    GameEntity& known = Sound("event:/Known");
    Frame();

    EXPECT_FALSE(unknown.hasAudioSoundEventInstance());
    EXPECT_TRUE(known.hasAudioSoundEventInstance());
    EXPECT_TRUE(world.log().Contains("Could not play the sound 'event:/Nowhere': ERR_EVENT_NOTFOUND.", LogLevel::Error));
}

// Both the timer and the fade last 0.5 s but run on different clocks: two frames of 0.25 use up
// the timer, then two steps of 0.25 use up the fade.
TEST_F(AudioSystemsTest, ASoundTimerStopsTheSoundWithItsFadeAndTheEntityGoesAfterTheDestructionIsReported)
{
    middleware->SetFadeOutSeconds(0.5f);
    GameEntity& entity = Sound();
    // Set by hand, so that the later check shows that stopping clears it.
    entity.isSavableEntity(true);
    entity.AddSoundTimer(0.5f);
    // Entity objects are reused after destruction, so a plain reference cannot tell whether the
    // entity is still the same one. The ref can.
    const Vorek::Platform::Ecs::EntityRef<GameEntity> ref(entity);

    Frame(0.25f);
    EXPECT_FLOAT_EQ(entity.soundTimer().Time, 0.25f);
    EXPECT_FALSE(entity.isStopSound());
    const InstanceHandle handle = HandleOf(entity);

    Frame(0.25f); // the timer reaches 0: stopped in this frame
    EXPECT_TRUE(entity.isStopSound());
    EXPECT_FALSE(entity.isSavableEntity());
    auto record = middleware->Instance(handle);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->state, HeadlessAudio::InstanceState::Stopping);
    EXPECT_EQ(record->stopMode, StopMode::AllowFadeOut);

    // The stop is asked for every frame while the fade lasts; the fade goes on.
    middleware->Step(0.25f);
    Frame();
    // One request came from the frame in which the timer ran out and one from the frame just run.
    // The second does not restart the fade, since the next 0.25 s still completes it.
    EXPECT_EQ(middleware->Instance(handle)->stopRequests, 2);
    EXPECT_TRUE(Alive(ref));

    middleware->Step(0.25f); // the fade ends; the released instance is destroyed
    EXPECT_EQ(middleware->Destroyed(), std::vector<InstanceHandle>{handle});
    // The middleware has already dropped the instance, but the entity lives until a frame handles
    // the report.
    EXPECT_TRUE(Alive(ref));
    Frame();
    EXPECT_FALSE(Alive(ref));
    EXPECT_TRUE(events.EntitiesByEvent.empty());
}

TEST_F(AudioSystemsTest, TheDestroyedCallbackFromTheMiddlewareThreadOnlyQueuesAndTheMainThreadDestroysTheEntity)
{
    GameEntity& entity = Sound();
    Frame();
    const Vorek::Platform::Ecs::EntityRef<GameEntity> ref(entity);
    const InstanceHandle handle = HandleOf(entity);
    // Lets the sound finish by itself, without a stop from the game; the next Step destroys the
    // instance and fires the callback.
    ASSERT_TRUE(middleware->EndInstance(handle));

    std::thread middlewareThread([this] { middleware->Step(0.0f); });
    // The join orders the callback's writes before the checks below, so they read settled data.
    middlewareThread.join();

    // Nothing in the world changed on the other thread.
    EXPECT_FALSE(entity.isDestructed());
    EXPECT_FALSE(events.DestructedEntities->empty());

    Frame();
    EXPECT_FALSE(Alive(ref));
    EXPECT_TRUE(events.DestructedEntities->empty());
}

TEST_F(AudioSystemsTest, TwoHandlesWithTheSameLow32BitsAreBothCleaned)
{
    // Handles are 64 bits wide. These two share the low word 7 and differ in the high words 1 and
    // 2, so a key cut to 32 bits would make them collide and lose one of the entities.
    middleware->SetNextHandle(0x0000'0001'0000'0007ull);
    GameEntity& first = Sound();
    Frame();
    middleware->SetNextHandle(0x0000'0002'0000'0007ull);
    GameEntity& second = Sound();
    Frame();
    ASSERT_EQ(static_cast<std::uint32_t>(HandleOf(first)), static_cast<std::uint32_t>(HandleOf(second)));
    ASSERT_NE(HandleOf(first), HandleOf(second));
    const Vorek::Platform::Ecs::EntityRef<GameEntity> firstRef(first), secondRef(second);

    first.isStopSound(true);
    second.isStopSound(true);
    Frame();
    // No fade is set in this test, so a step of zero seconds is enough to finish both stops.
    middleware->Step(0.0f);
    Frame();

    EXPECT_FALSE(Alive(firstRef));
    EXPECT_FALSE(Alive(secondRef));
    EXPECT_TRUE(events.EntitiesByEvent.empty());
}

TEST_F(AudioSystemsTest, ADestructionReportedAfterTheEntityWentOtherwiseTouchesNoOtherEntity)
{
    GameEntity& gone = Sound();
    Frame();
    const InstanceHandle handle = HandleOf(gone);
    gone.Destroy();
    // Takes the destroyed entity's object again.
    GameEntity& next = contexts.game->CreateEntity();
    // The precondition of the test: the new entity sits at the old address. Cleaning up by bare
    // pointer would then hit the wrong entity.
    ASSERT_EQ(&next, &gone);
    const Vorek::Platform::Ecs::EntityRef<GameEntity> nextRef(next);

    // Stopped directly at the middleware, because no entity is left to carry the stop.
    middleware->Stop(handle, StopMode::Immediate);
    middleware->Step(0.0f);
    Frame();
    EXPECT_TRUE(Alive(nextRef));
    EXPECT_TRUE(events.EntitiesByEvent.empty());
}

TEST_F(AudioSystemsTest, RemoveSoundStopsOnlyTheOwnersSoundsAndTheyGo)
{
    GameEntity& fan = Sound("event:/Fan_Modulation");
    fan.AddSoundOwner(9);
    fan.AddFanSound(1, true);
    GameEntity& plain = Sound();
    plain.AddSoundOwner(9);
    Frame();

    // Both sounds have owner 9, but the component index narrows the removal to those holding
    // FanSound. The call only marks the entity; the middleware is asked to stop in the next frame.
    SoundFactory::RemoveSound(*contexts.game, 9, GameComponentsLookup::FanSound);
    Frame();
    EXPECT_EQ(middleware->Instance(HandleOf(fan))->state, HeadlessAudio::InstanceState::Stopping);
    EXPECT_EQ(middleware->Instance(HandleOf(plain))->state, HeadlessAudio::InstanceState::Playing);
}

TEST_F(AudioSystemsTest, EmptyScreenTapsOfAFrameGiveOneTapSound)
{
    auto touch = [this](InputEventType type, bool onObject) {
        InputEntity& entity = contexts.input->CreateEntity();
        entity.AddEventType(type);
        // The presence of the component marks a touch on an object, so even a null object counts.
        if (onObject) entity.AddEventObject(nullptr);
        entity.isTouch(true);
    };
    // Neither of these is an empty tap: the first is a move, the second lands on an object.
    touch(InputEventType::FingerMove, false);
    touch(InputEventType::FingerAdd, true);
    Frame();
    EXPECT_TRUE(middleware->Instances().empty());

    // Three taps in one frame collapse into a single sound.
    for (int i = 0; i < 3; ++i) touch(InputEventType::FingerAdd, false);
    Frame();
    const auto instances = middleware->Instances();
    ASSERT_EQ(instances.size(), 1u);
    EXPECT_EQ(instances[0].path, "event:/Screen/Empty_Space_Tap");
}

TEST_F(AudioSystemsTest, AMoodCommandPlaysThePositiveOrNegativeSoundAndIsDestroyed)
{
    // Love gives the positive sound and Shark the negative one, in the order the commands were
    // made.
    contexts.logicConfig->CreateEntity().AddPlayMoodSoundCommand(GameComponentsLookup::Love);
    contexts.logicConfig->CreateEntity().AddPlayMoodSoundCommand(GameComponentsLookup::Shark);
    Frame();
    std::vector<std::string> paths;
    for (const auto& record : middleware->Instances()) paths.push_back(record.path);
    EXPECT_EQ(paths, (std::vector<std::string>{"event:/Reactions/Change_Points_Positive",
                                               "event:/Reactions/Change_Points_Negative"}));
    EXPECT_TRUE(contexts.logicConfig->GetGroup(LogicConfigMatcher::PlayMoodSoundCommand()).GetEntities().empty());

    // With the flag already set, a command is refused: the count stays at 2 and an error is
    // logged. The command is consumed all the same, so it is not tried again in later frames.
    contexts.game->isMoodSound(true);
    contexts.logicConfig->CreateEntity().AddPlayMoodSoundCommand(GameComponentsLookup::Love);
    Frame();
    EXPECT_EQ(middleware->createdCount(), 2);
    EXPECT_TRUE(world.log().Contains("MoodSound already exist????", LogLevel::Error));
    EXPECT_TRUE(contexts.logicConfig->GetGroup(LogicConfigMatcher::PlayMoodSoundCommand()).GetEntities().empty());
}

TEST_F(AudioSystemsTest, TheFeatureForgetsItsWorldsSoundsWhenItGoes)
{
    // Declared outside the scope so that it outlives the world. An entry left behind would refer
    // to an entity of contexts that no longer exist.
    AudioEventsStatic shared;
    {
        FrameTestWorld other;
        AudioSoundFeature otherAudio(other.contexts, middleware, shared);
        SoundFactory::AudioSoundComponent(*other.contexts.game, "event:/Test");
        otherAudio.Execute();
        EXPECT_EQ(shared.EntitiesByEvent.size(), 1u);
    }
    EXPECT_TRUE(shared.EntitiesByEvent.empty());
}

} // namespace
