// The commands that act on Vorek and on the player's relation to him, run on a
// VorekState entity built here, and their nodes as a story file writes them.

#include "support/TestWorld.h"

#include "Configs/Animation/FaceFlashesConfig.h"
#include "Configs/Animation/VorekSequencesConfig.h"
#include "Configs/Rooms/RoomsConfig.h"
#include "Configs/Reactions/MoodPointsConfig.h"
#include "Contexts/ContextsExtensions.h"
#include "Logic/Actions/Moods/ChangeMoodParamAction.h"
#include "Logic/Actions/Moods/ChangeMoodPointsSetAction.h"
#include "Logic/Actions/Moods/ClearMoodParamsAction.h"
#include "Logic/Actions/Moods/SetVorekMoodAction.h"
#include "Logic/Actions/Reactions/SetRemoveShakeDetectorAction.h"
#include "Logic/Actions/Vorek/ChoreaControlAction.h"
#include "Logic/Actions/Vorek/FaceflashesControlAction.h"
#include "Logic/Actions/Vorek/RemoveVorekAction.h"
#include "Logic/Actions/Vorek/SetPlayerGenderAction.h"
#include "Logic/Actions/Vorek/SetTrustInRangeAction.h"
#include "Logic/Actions/Vorek/SetVorekAnimationsSetAction.h"
#include "Logic/Actions/Vorek/SetVorekChoreaAction.h"
#include "Logic/Actions/Vorek/TriggerVorekChoreaAction.h"
#include "Logic/ReactionConditionsEditor/ActionNodes/CharacterActionNodes.h"
#include "Logic/ReactionsLogicExtentions.h"
#include "Metrics/Events/GameplayMetricEvents.h"
#include "Platform/Core/Json.h"
#include "Platform/Graph/NodeFields.h"
#include "Services/Camera/ICameraShaker.h"
#include "Services/UITextHud/UITextHudFakes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

using namespace Vorek::ReactionConditionsEditor;
using Vorek::Logic::Actions::Reactions::SetOrRemoveShakeDetectorActionNode;
using Vorek::Logic::Actions::Reactions::SetRemoveShakeDetectorAction;
using Vorek::Platform::Engine::LogLevel;
using Vorek::Testing::TestWorld;
using FloatRange = Vorek::Tools::Math::Range<float>;

namespace {

// Built from this source's own path: from tests/Logic/Actions two levels up and then down into
// support/stories.
const std::filesystem::path Stories = std::filesystem::path(__FILE__).parent_path() / "../../support/stories";
constexpr std::uint64_t VorekId = 7;

// Counts the stops it is asked for.
class CountingShaker final : public ICameraShaker {
public:
    // Shakes are ignored, because the tests count stops and nothing else.
    void Shake(float, float) override {}
    void Clear() override { ++clears; }
    // There is no camera behind this fake, so a command that asked for its transform would end the
    // test with an exception.
    Vorek::Platform::Engine::Transform& GetCameraTransform() override { throw std::logic_error("no camera"); }
    int clears = 0;
};

// A world whose configuration service serves the world's configs; commands run
// directly on a scratch command entity.
class CharacterActionsTest : public ::testing::Test {
protected:
    CharacterActionsTest()
    {
        // The aliasing constructor pairs an empty owner with the address of the world's configs.
        // The resulting pointer is not null but owns nothing, so dropping it does not delete a
        // member of the world. The configs must therefore outlive the service's use of them, which
        // holds here because both belong to the same world.
        world.contexts.services->ReplaceConfigsService(
            std::shared_ptr<Vorek::Configs::Configs>(std::shared_ptr<void>(), &world.configs));
    }

    GameContext& game() { return *world.contexts.game; }

    // The VorekState flag is what the commands find him by, and the fixed id is what other
    // entities can address him by. Tests that need him without an id build the entity themselves.
    GameEntity& MakeVorek()
    {
        GameEntity& vorek = game().CreateEntity();
        vorek.isVorekState(true);
        vorek.AddUnsavableId(VorekId);
        return vorek;
    }

    // The command runs at once, outside the logic passes, so its effects can be checked right
    // after the call. The container is destroyed again; what is left in the logic context
    // afterwards was made by the command itself.
    void Run(ILogicCommand& command)
    {
        LogicConfigEntity& container = world.contexts.logicConfig->CreateEntity();
        command.ExecuteCommand(world.contexts, container);
        container.Destroy();
    }

    // Counts records whose level and whole text both match. The comparison yields 0 or 1 and is
    // added directly, so a message that differs by one letter is not counted.
    int Logged(const std::string& text, LogLevel level)
    {
        int count = 0;
        for (const auto& record : world.log().records()) count += record.level == level && record.text == text;
        return count;
    }

    // Copies the group's members into a list of its own, so a test can keep the pointers and look
    // at the same videos after a later command has run.
    std::vector<GameEntity*> Chorea()
    {
        std::vector<GameEntity*> found;
        for (GameEntity* entity : game().GetGroup(GameMatcher::ChoreaVideo()).GetEntities()) found.push_back(entity);
        return found;
    }

    // The animation sets of the sequences configuration.
    void GiveSets()
    {
        // A single set named Sleepy, with three head sequences and two hand sequences. Its key in
        // the map and its own name agree.
        auto config = std::make_shared<Vorek::Configs::VorekSequencesConfig>();
        auto sleepy = std::make_shared<Vorek::Configs::VorekAnimationsSet>();
        sleepy->name = "Sleepy";
        // The order matters: scripted draws are used as indexes into these lists. A head draw of 1
        // gives Sad and 2 gives Cry; a hand draw of 0 gives Pray and 1 gives Shrug. Reordering a
        // list changes what the animation-set test expects.
        sleepy->headSequences = {::HeadSequence::Sleep, ::HeadSequence::Sad, ::HeadSequence::Cry};
        sleepy->handSequences = {::HandsSequence::Pray, ::HandsSequence::Shrug};
        config->animationSets["Sleepy"] = sleepy;
        world.configs.VorekSequencesConfig = config;
    }

    TestWorld world;
};

TEST_F(CharacterActionsTest, WithoutAVorekStateEntityTheVorekCommandsDoNothingAndDrawNothing)
{
    GiveSets();
    // A bystander with a love value and a room but without the VorekState flag. A command that
    // searched by those components instead of by the flag would change it, and the checks below
    // would show that.
    GameEntity& other = game().CreateEntity();
    other.AddLove(40.0f);
    other.AddCurrentVorekRoom("Room1_1");
    std::vector<std::shared_ptr<ILogicCommand>> commands{
        std::make_shared<SetPlayerGenderAction>(::GenderType::She),
        std::make_shared<SetTrustInRangeAction>(3, 6),
        std::make_shared<::SetVorekChoreaAction>(2, 5),
        std::make_shared<::SetVorekAnimationsSetAction>("Sleepy"),
        std::make_shared<::RemoveVorekAction>(),
        std::make_shared<::TriggerVorekChoreaAction>(),
        std::make_shared<ChangeMoodParamAction>(5.0f, GameComponentsLookup::Love),
        std::make_shared<ClearMoodParamsAction>(),
        std::make_shared<SetVorekMoodAction>(::VorekMood::Lyric),
    };
    // The counts are taken after the bystander is made and before the first command, so any
    // difference comes from the commands.
    const int gameEntities = game().count();
    const int logicEntities = world.contexts.logicConfig->count();
    const int components = other.componentCount();
    for (auto& command : commands) Run(*command);

    EXPECT_EQ(game().count(), gameEntities);
    // Run removes its own container, so a higher count here would mean that a command had left an
    // entity behind, such as a mood change addressed to nobody.
    EXPECT_EQ(world.contexts.logicConfig->count(), logicEntities);
    EXPECT_EQ(other.componentCount(), components);
    EXPECT_EQ(other.love().Value, 40.0f);
    EXPECT_FALSE(world.contexts.calculations->hasMetricEvents());
    EXPECT_EQ(world.random.draws(), 0) << "a draw would have failed the scripted source";
    EXPECT_TRUE(world.Errors().empty());
}

TEST_F(CharacterActionsTest, ShakeAddsAreIdempotentAndARemoveStopsTheCameraOnlyWhenItTakesTheShaking)
{
    GameEntity& phone = game().CreateEntity();
    phone.AddTag("phone");
    // Two shakers stand in two entities, so the test can tell a stop that reaches each camera from
    // one that reaches just the first.
    auto shakerA = std::make_shared<CountingShaker>();
    auto shakerB = std::make_shared<CountingShaker>();
    game().CreateEntity().AddCameraShakerView(shakerA);
    game().CreateEntity().AddCameraShakerView(shakerB);
    ActionTargetInfo target;
    target.TargetType = ActionTargetType::TagId;
    target.Tag = "phone";

    // The arguments after the target are the remove flag and the shake-effect flag. This first add
    // asks for the detector alone.
    SetRemoveShakeDetectorAction plain(target, false, false);
    Run(plain);
    ASSERT_TRUE(phone.hasShakeDetector());
    EXPECT_EQ(phone.shakeDetector().LowPassValue, (Vorek::Platform::Engine::Vector3{}));
    EXPECT_EQ(phone.shakeDetector().LastShakeCd, 0.0f);
    EXPECT_FALSE(phone.hasCameraShakeController()) << "no shaking asked for";

    // A running detector keeps its state through a second add.
    phone.ReplaceShakeDetector({0.5f, 1.0f, 0.0f}, 0.3f);
    SetRemoveShakeDetectorAction shaking(target, false, true);
    // The first run finds the detector already there and adds the missing shaking; the second
    // finds both and has nothing to add. The group counts of one confirm it.
    Run(shaking);
    Run(shaking);
    EXPECT_EQ(phone.shakeDetector().LastShakeCd, 0.3f);
    EXPECT_EQ(game().GetGroup(GameMatcher::ShakeDetector()).count(), 1);
    ASSERT_EQ(game().GetGroup(GameMatcher::CameraShakeController()).count(), 1);
    const auto& controller = phone.cameraShakeController();
    // The command's arguments name no ranges, so these three are the defaults a newly added
    // controller gets.
    EXPECT_EQ(controller.ShakeDuration, (FloatRange{1.0f, 3.0f}));
    EXPECT_EQ(controller.ShakePower, (FloatRange{0.2f, 0.5f}));
    EXPECT_EQ(controller.PauseBetweenShakes, (FloatRange{0.0f, 2.0f}));
    EXPECT_EQ(controller.CurrentPauseTimer, 0.0f);

    // A remove on a holder without the shaking leaves the cameras alone.
    GameEntity& tablet = game().CreateEntity();
    tablet.AddTag("tablet");
    // The tablet has a detector but no shake controller, while the phone keeps both. Removing from
    // the tablet must not stop the shaking that the phone started.
    tablet.AddShakeDetector({}, 0.0f);
    ActionTargetInfo tabletTarget = target;
    tabletTarget.Tag = "tablet";
    SetRemoveShakeDetectorAction removeTablet(tabletTarget, true, false);
    Run(removeTablet);
    EXPECT_FALSE(tablet.hasShakeDetector());
    EXPECT_TRUE(phone.hasCameraShakeController());
    // Adding the two counters is enough, since neither can fall below zero: a sum of 0 means
    // neither was cleared.
    EXPECT_EQ(shakerA->clears + shakerB->clears, 0);

    SetRemoveShakeDetectorAction remove(target, true, false);
    Run(remove);
    EXPECT_FALSE(phone.hasShakeDetector());
    EXPECT_FALSE(phone.hasCameraShakeController());
    // Exactly one stop per camera, from the one remove that took a controller away.
    EXPECT_EQ(shakerA->clears, 1);
    EXPECT_EQ(shakerB->clears, 1);
}

TEST_F(CharacterActionsTest, AShakeTargetThatDoesNotResolveIsLoggedAndNothingChanges)
{
    ActionTargetInfo target;
    target.TargetType = ActionTargetType::TagId;
    target.Tag = "nobody";
    const int entities = game().count();
    // An add and a remove are both tried on the missing tag. They share the failure path, so the
    // same error is expected once for each, two in total.
    for (const bool remove : {false, true}) {
        SetRemoveShakeDetectorAction command(target, remove, true);
        Run(command);
    }
    // Logged compares the whole text, so this string has to follow the command's message letter
    // for letter. The part after "target: " describes the target in the same form as the node
    // captions do.
    EXPECT_EQ(Logged("Entity not fount with target: Tag: nobody", LogLevel::Error), 2);
    EXPECT_EQ(game().count(), entities);
}

TEST_F(CharacterActionsTest, ChoreaPlaysAsANewSavableEntityOverTheCameraAndAStopEndsEveryOneWithItsSounds)
{
    // The arguments are the play time, the tag and the stop flag. The two different times also
    // serve as labels by which the loop below tells the videos apart.
    ChoreaControlAction tagged(4.5f, "dance", false);
    ChoreaControlAction untagged(1.0f, "", false);
    Run(tagged);
    Run(untagged);
    EXPECT_EQ(Logged("Chorea played", LogLevel::Info), 2);
    const std::vector<GameEntity*> videos = Chorea();
    ASSERT_EQ(videos.size(), 2u);
    // Gathering the ids in a set folds duplicates together, so a size of 2 for two videos proves
    // that the ids differ.
    std::set<std::uint64_t> ids;
    for (GameEntity* video : videos) {
        SCOPED_TRACE(video->choreaVideo().PlayTime);
        EXPECT_TRUE(video->isBindToCameraPosition());
        EXPECT_TRUE(video->isSavableEntity());
        EXPECT_EQ(video->position().Value, (Vorek::Platform::Engine::Vector3{}));
        EXPECT_EQ(video->sortingGroupMember().Order, 22);
        EXPECT_EQ(video->orderInLayer().Value, 0);
        EXPECT_EQ(video->orderInLayer().DefaultValue, 0);
        ASSERT_TRUE(video->hasUnsavableId());
        ids.insert(video->unsavableId().Value);
        // The tag component is added for a non-empty tag alone. The video with time 4.5 was made
        // with "dance" and must have it; the one with time 1.0 was made with an empty tag and must
        // have none at all, not an empty one.
        EXPECT_EQ(video->hasTag(), video->choreaVideo().PlayTime == 4.5f);
    }
    EXPECT_EQ(ids.size(), 2u) << "each video has an id of its own";
    GameEntity* first = ContextsExtensions::GetEntityWithTag(game(), "dance");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->choreaVideo().PlayTime, 4.5f);

    GameEntity& sound = game().CreateEntity();
    // A sound belongs to a video through its parent id. The stop has to follow that link, so this
    // sound is flagged while the one with a foreign parent id keeps playing.
    sound.AddUnsavableParentId(first->unsavableId().Value);
    GameEntity& otherSound = game().CreateEntity();
    otherSound.AddUnsavableParentId(9999);

    ChoreaControlAction stop(0.0f, "", true);
    Run(stop);
    // A stop just sets the destructed flag. The entities are still in the group, which is why the
    // pointers collected earlier can be read here and why the count below remains 2.
    for (GameEntity* video : videos) EXPECT_TRUE(video->isDestructed());
    EXPECT_TRUE(sound.isStopSound());
    EXPECT_FALSE(otherSound.isStopSound());
    EXPECT_EQ(Chorea().size(), 2u) << "a stop creates none";
    EXPECT_EQ(Logged("Chorea played", LogLevel::Info), 2);
}

TEST_F(CharacterActionsTest, AChoreaTakesItsTagOverFromTheEntityThatHoldsIt)
{
    GameEntity& holder = game().CreateEntity();
    holder.AddTag("dance");
    // This flag is there to show that the holder loses its tag and nothing else.
    holder.isSavableEntity(true);
    ChoreaControlAction play(4.5f, "dance", false);
    Run(play);
    GameEntity* video = ContextsExtensions::GetEntityWithTag(game(), "dance");
    ASSERT_NE(video, nullptr);
    // The lookup by tag has to lead to the new video. If the holder kept the tag as well, two
    // entities would answer to "dance".
    EXPECT_NE(video, &holder);
    EXPECT_TRUE(video->hasChoreaVideo());
    EXPECT_FALSE(holder.hasTag());
    EXPECT_TRUE(holder.isSavableEntity());
}

TEST_F(CharacterActionsTest, TrustIsDrawnBelowItsUpperBound)
{
    GameEntity& vorek = MakeVorek();
    // Taking the scripted source away makes the commands draw from the real generator, and the
    // fixed seed makes those draws the same on every run.
    world.engine().random().SetSource(nullptr);
    world.engine().random().Seed(16);
    SetTrustInRangeAction command(3, 6);
    std::set<int> seen;
    // With three possible values, 300 draws are ample to meet each of them. Comparing the whole
    // set then shows both that 3, 4 and 5 occur and that 6 does not.
    for (int i = 0; i < 300; ++i) {
        Run(command);
        seen.insert(vorek.trust().Value);
    }
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5}));

    // Equal bounds leave no value below the upper one; the result is then the bound itself.
    SetTrustInRangeAction fixed(4, 4);
    Run(fixed);
    EXPECT_EQ(vorek.trust().Value, 4);
}

TEST_F(CharacterActionsTest, TheChoreaCountdownRestartsAtZeroWithADrawnCount)
{
    GameEntity& vorek = MakeVorek();
    // One draw is queued for each of the two commands. Equal bounds use up a draw too: without
    // that, the second command would receive the 4 and not the 8, and the source would not end up
    // exhausted.
    world.random.Ints({4, 8});
    SetVorekChoreaAction both4(4, 4);
    Run(both4);
    EXPECT_EQ(vorek.vorekChoreaCondition().CurrentActions, 0);
    EXPECT_EQ(vorek.vorekChoreaCondition().ChoreaCountActions, 4);

    // Puts the countdown part of the way, at 3 of 4 actions, so that the zero expected next shows
    // a restart and not a value that was zero already.
    vorek.ReplaceVorekChoreaCondition(3, 4);
    SetVorekChoreaAction wide(2, 9);
    Run(wide);
    EXPECT_EQ(vorek.vorekChoreaCondition().CurrentActions, 0);
    EXPECT_EQ(vorek.vorekChoreaCondition().ChoreaCountActions, 8);
    EXPECT_TRUE(world.random.exhausted());
}

TEST_F(CharacterActionsTest, GenderAndMoodReplaceWhatVorekHad)
{
    GameEntity& vorek = MakeVorek();
    SetPlayerGenderAction she(::GenderType::She);
    SetPlayerGenderAction they(::GenderType::They);
    // The second command runs while a gender is already set, so it has to replace the component
    // and not add another.
    Run(she);
    Run(they);
    EXPECT_EQ(vorek.playerGender().GenderType, ::GenderType::They);

    // A mood is kept as two flags, and None means that both are off.
    struct MoodCase {
        ::VorekMood mood;
        bool lyric;
        bool aggro;
    };
    // The cases run on one entity, so their order matters: Aggro has to clear the lyric flag set
    // before it, and None has to clear the aggro flag.
    for (const MoodCase& c : {MoodCase{::VorekMood::Lyric, true, false}, MoodCase{::VorekMood::Aggro, false, true},
                              MoodCase{::VorekMood::None, false, false}}) {
        SCOPED_TRACE(static_cast<int>(c.mood));
        SetVorekMoodAction command(c.mood);
        Run(command);
        EXPECT_EQ(vorek.isLyricMood(), c.lyric);
        EXPECT_EQ(vorek.isAggroMood(), c.aggro);
    }
}

TEST_F(CharacterActionsTest, AMoodChangeIsACommandForTheMoodSystemsAddressedToVorek)
{
    // Built without MakeVorek, because that would give him an id. The command needs one as the
    // address of the change and has to assign it itself.
    GameEntity& vorek = game().CreateEntity();
    vorek.isVorekState(true);
    ChangeMoodParamAction command(-2.5f, GameComponentsLookup::Shark);
    // Running the command twice checks two things: the changes are queued as separate entities and
    // not merged, and the id assigned by the first run is used again by the second.
    Run(command);
    Run(command);
    ASSERT_TRUE(vorek.hasUnsavableId()) << "Vorek is given an id to be addressed by";
    std::vector<LogicConfigEntity*> changes;
    for (LogicConfigEntity* entity : world.contexts.logicConfig->GetGroup(LogicConfigMatcher::ChangeMoodParamCommand())
                                         .GetEntities())
        changes.push_back(entity);
    ASSERT_EQ(changes.size(), 2u);
    for (LogicConfigEntity* change : changes) {
        EXPECT_EQ(change->changeMoodParamCommand().Value, -2.5f);
        EXPECT_EQ(change->changeMoodParamCommand().ParamComponentIndex, GameComponentsLookup::Shark);
        // The change names its receiver by id and the parameter by component index. Vorek's own
        // value is not touched by the command; that is left to the systems that read these
        // entities.
        EXPECT_EQ(change->changeMoodParamCommand().ComponentContainerId, vorek.unsavableId().Value);
    }
}

TEST_F(CharacterActionsTest, AMoodPointsChangeTakesACopyOfTheNamedSetOrZeros)
{
    auto config = std::make_shared<Vorek::Configs::MoodPointsConfig>();
    // The map sits behind a shared pointer, so it has to be allocated before a set can be stored
    // in it.
    config->sets = std::make_shared<Vorek::Platform::Core::OrderedMap<std::string, ::MoodPointsSet>>();
    ::MoodPointsSet calm;
    // Two fields are set and the rest stay at their defaults, so the zero read later from
    // AggroVorek shows that an unset field comes through as zero.
    calm.LyricVorek = 2.0f;
    calm.ToxicPoints = -1.5f;
    (*config->sets)["Calm"] = calm;
    world.configs.MoodPointsConfig = config;
    CalculationsContext& calculations = *world.contexts.calculations;

    ChangeMoodPointsSetAction toCalm("Calm");
    Run(toCalm);
    ASSERT_TRUE(calculations.hasMoodPoints());
    const ::MoodPointsSet& taken = *calculations.moodPoints().MoodPointsSet;
    EXPECT_EQ(taken.LyricVorek, 2.0f);
    EXPECT_EQ(taken.ToxicPoints, -1.5f);
    EXPECT_EQ(taken.AggroVorek, 0.0f);
    // Writes into the set held by the calculations context. Had the command stored the config's
    // own set, the next check would read 9 from the configuration instead of 2.
    calculations.moodPoints().MoodPointsSet->LyricVorek = 9.0f;
    EXPECT_EQ((*config->sets)["Calm"].LyricVorek, 2.0f) << "the config's set is not shared";

    ChangeMoodPointsSetAction unknown("Furious");
    Run(unknown);
    // Fetched again, because the set referred to above may have been replaced by the second
    // command. An unknown name has to give zeros: had the old set stayed, LyricVorek would still
    // read 9.
    const ::MoodPointsSet& zeros = *calculations.moodPoints().MoodPointsSet;
    // Going through the fields by visitor covers them without listing them here, and a failure
    // prints the name of the field that is not zero.
    zeros.VisitFields([](std::string_view name, float value) { EXPECT_EQ(value, 0.0f) << name; });
    // The second change has to reuse the one holder of mood points; another entity would raise the
    // count to 2.
    EXPECT_EQ(calculations.GetGroup(CalculationsMatcher::MoodPoints()).count(), 1);
}

TEST_F(CharacterActionsTest, AClearReportsTheValuesBeforeItAndDropsThePendingBarAnimations)
{
    GameEntity& vorek = MakeVorek();
    vorek.AddLove(200.0f);
    vorek.AddShark(50.0f);
    GameEntity& main = game().CreateEntity();
    // The metric takes its plot from the entity flagged as main script container: the first
    // argument of its script mode, "Plot", comes back as the event's plotId.
    main.isLogicMainScriptContainer(true);
    main.AddLogicScriptMode("Plot", "plot-wait", 0);
    CalculationsContext& calculations = *world.contexts.calculations;
    CalculationsEntity& loveDelta = calculations.CreateEntity();
    // One pending animation for each parameter. Left in place, such an entry would still hold
    // values from before the clear, such as 150 to 200 for love.
    loveDelta.AddParamsDelta(::OutscreenGraffitiValueType::Love, 150.0f, 200.0f);
    CalculationsEntity& sharkDelta = calculations.CreateEntity();
    sharkDelta.AddParamsDelta(::OutscreenGraffitiValueType::Shark, 0.0f, 50.0f);
    // An entity of the same context without a delta, which a clear that destroyed too much would
    // take along.
    CalculationsEntity& unrelated = calculations.CreateEntity();
    unrelated.isSavableEntity(true);

    ClearMoodParamsAction clear;
    Run(clear);
    EXPECT_EQ(vorek.love().Value, 0.0f);
    EXPECT_EQ(vorek.shark().Value, 0.0f);
    EXPECT_EQ(calculations.GetGroup(CalculationsMatcher::ParamsDelta()).count(), 0) << "destroyed at once";
    EXPECT_TRUE(unrelated.isEnabled());
    ASSERT_TRUE(calculations.hasMetricEvents());
    ASSERT_EQ(calculations.metricEvents().Events->size(), 1u);
    // The list holds events by their base type, so the cast both checks the kind of event and
    // gives access to its fields.
    const auto* event =
        dynamic_cast<const Vorek::Metrics::Events::PointsOnClearEvent*>(calculations.metricEvents().Events->at(0).get());
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->plotId, "Plot");
    // The event has to be filled before the values are zeroed, or it would report 0. Both 200 and
    // 50 are multiples of 50, so the metric's rounding leaves them as they are.
    EXPECT_EQ(event->good, 200.0);
    EXPECT_EQ(event->bad, 50.0);

    // Without parameters and without a main script: zeros and no plot, nothing added.
    main.RemoveLogicScriptMode();
    vorek.RemoveLove();
    vorek.RemoveShark();
    Run(clear);
    // The second event is appended to the same list, so it is read at index 1.
    ASSERT_EQ(calculations.metricEvents().Events->size(), 2u);
    const auto* second =
        dynamic_cast<const Vorek::Metrics::Events::PointsOnClearEvent*>(calculations.metricEvents().Events->at(1).get());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->plotId, "");
    EXPECT_EQ(second->good, 0.0);
    // With no love or shark to reset, the clear must not create the components just to write a
    // zero into them.
    EXPECT_FALSE(vorek.hasLove());
    EXPECT_FALSE(vorek.hasShark());
}

// The metric rounds to the nearest 50, halves to even; the mood bars then read 0.
TEST_F(CharacterActionsTest, AClearRoundsItsMetricAndWritesEveryMoodBarWithZero)
{
    // The bars' text starts with a localized label, so the table has to be in place before the
    // clear rewrites them.
    auto localization = std::make_shared<Vorek::Testing::TableLocalization>();
    localization->Text("love_param", "Love", "Love").Text("shark_param2", "Shark", "Shark");
    world.contexts.services->ReplaceLocalization(localization);
    GameEntity& vorek = MakeVorek();
    // These two values tell the rounding rules apart. 225 / 50 is 4.5 and goes down to 4, while
    // 275 / 50 is 5.5 and goes up to 6. Rounding halves up would give 250 for the first, and
    // rounding them down would give 250 for the second.
    vorek.AddLove(225.0f);
    vorek.AddShark(275.0f);
    GameEntity& loveBar = game().CreateEntity();
    loveBar.AddOutscreenGraffiti(::OutscreenGraffitiValueType::Love, 0);
    // Each bar starts with its old text, so the expected "Love: 0" and "Shark: 0" can come from
    // nothing but a rewrite during the clear.
    loveBar.AddText("Love: 225");
    GameEntity& sharkBar = game().CreateEntity();
    sharkBar.AddOutscreenGraffiti(::OutscreenGraffitiValueType::Shark, 1);
    sharkBar.AddText("Shark: 275");

    ClearMoodParamsAction clear;
    Run(clear);
    const auto* event = dynamic_cast<const Vorek::Metrics::Events::PointsOnClearEvent*>(
        world.contexts.calculations->metricEvents().Events->back().get());
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->good, 200.0) << "225 lies half way: to the even 4 x 50";
    EXPECT_EQ(event->bad, 300.0) << "275 lies half way: to the even 6 x 50";
    EXPECT_EQ(loveBar.text().Value, "Love: 0");
    EXPECT_EQ(sharkBar.text().Value, "Shark: 0");
}

// Stop wins over execute, execute over making a flash; an endless flash puts the
// blackout up only when none is up, and the shared command keeps its own range.
TEST_F(CharacterActionsTest, FaceFlashCommandsStopResetOrMakeAFlashInThatPrecedence)
{
    auto flashes = std::make_shared<Vorek::Configs::FaceFlashesConfig>();
    // Middle is the one change type that gets a time. Fast is left out, and the endless flash
    // below uses it to reach the fallback of 0.
    flashes->changeTime[::LayersChangeType::Middle] = 0.2f;
    world.configs.FaceFlashesConfig = flashes;
    auto rooms = std::make_shared<Vorek::Configs::RoomsConfig>();
    world.configs.RoomsConfig = rooms;
    // Asks the group anew on each call, because commands between the calls add flashes.
    const auto faceFlashes = [&] {
        std::vector<GameEntity*> found;
        for (GameEntity* entity : game().GetGroup(GameMatcher::FaceFlash()).GetEntities()) found.push_back(entity);
        return found;
    };

    // The single queued delay lies within the authored range of 0.25 to 0.5 and becomes the
    // flash's ExecuteTimer.
    world.random.Floats({0.4f});
    // The arguments are in order: least and greatest delay, execute, stop, number of layers,
    // endless, duration, layer change type and tag. The commands below differ mainly in the three
    // flags.
    FaceflashesControlAction make(0.25f, 0.5f, false, false, 3, false, 1.5f, ::LayersChangeType::Middle, "flash");
    Run(make);
    ASSERT_EQ(faceFlashes().size(), 1u);
    GameEntity& first = *faceFlashes()[0];
    EXPECT_EQ(first.faceFlash().ExecuteTimer, 0.4f);
    EXPECT_EQ(first.faceFlashSequence().Timer, 1.5f);
    EXPECT_EQ(first.faceFlashSequence().Layers, 3);
    EXPECT_EQ(first.faceFlashSequence().LayersChangeTime, 0.2f);
    EXPECT_EQ(first.sortingGroupMember().Order, 11);
    EXPECT_EQ(first.tag().Value, "flash");
    EXPECT_FALSE(game().hasBlackout()) << "only an endless flash blacks the screen out";
    // Marks the flash as already fired. The execute command then has to clear that mark, which is
    // what lets the flash go off once more.
    first.ReplaceFaceFlash(0.0f, true);

    FaceflashesControlAction execute(0.25f, 0.5f, true, false, 3, false, 1.5f, ::LayersChangeType::Middle, "");
    Run(execute);
    ASSERT_EQ(faceFlashes().size(), 1u) << "execute makes no flash";
    EXPECT_EQ(first.faceFlash().ExecuteTimer, 0.0f);
    EXPECT_FALSE(first.faceFlash().IsExecuted) << "a fired flash fires again";

    FaceflashesControlAction endless(0.25f, 0.5f, false, false, 2, true, 3.0e38f, ::LayersChangeType::Fast, "");
    // Two delays for the two endless runs. Both are 1.0, outside the authored 0.25 to 0.5, because
    // an endless flash uses a range of its own.
    world.random.Floats({1.0f, 1.0f});
    Run(endless);
    ASSERT_TRUE(game().hasBlackout());
    // The pointer is kept so that the next run can be checked for identity: the same blackout
    // entity must still be there, not a new one in its place.
    GameEntity* blackout = game().blackoutEntity();
    EXPECT_EQ(blackout->blackout().BlackOutTime, 2.0f);
    EXPECT_TRUE(blackout->blackout().TwoPhase);
    EXPECT_EQ(blackout->fogTextureIndex().Value, 1);
    EXPECT_EQ(blackout->color().Value, Vorek::Platform::Engine::Color::black());
    EXPECT_EQ(blackout->sortingGroupMember().Order, 178);
    EXPECT_TRUE(blackout->isBindToCameraPosition());
    EXPECT_FALSE(blackout->isSavableEntity());
    Run(endless);
    EXPECT_EQ(game().blackoutEntity(), blackout) << "a second endless flash keeps the one blackout";
    // The flash made first and the two endless ones; the execute command added none.
    EXPECT_EQ(faceFlashes().size(), 3u);
    EXPECT_TRUE(world.random.exhausted()) << "each endless flash drew its delay from [1, 1]";
    // The command object is shared by the commands its node fills, so the range used for an
    // endless flash must not be written back into its fields.
    EXPECT_EQ(endless.minTime, 0.25f) << "the shared command is left as authored";
    EXPECT_EQ(endless.maxTime, 0.5f);
    EXPECT_EQ(faceFlashes().back()->faceFlashSequence().LayersChangeTime, 0.0f) << "a change type the config lacks";

    // Counts flashes that carry the destructed flag. They stay in the group until something
    // removes them, so they can still be found and counted.
    const auto flagged = [&] {
        int count = 0;
        for (GameEntity* flash : faceFlashes()) count += flash->isDestructed();
        return count;
    };
    FaceflashesControlAction both(0.25f, 0.5f, true, true, 3, false, 1.5f, ::LayersChangeType::Middle, "");
    Run(both);
    EXPECT_EQ(flagged(), 3) << "stop wins: every flash is flagged";
    // The number is unchanged: the stop made no new flash, and the flagged ones have not been
    // removed yet.
    EXPECT_EQ(faceFlashes().size(), 3u);
}

// One case of an animation-set change: what Vorek has before, the draws, and what
// he has after.
struct SetCase {
    std::string name;
    std::function<void(GameEntity&)> before;
    // Indexes into the set's lists, in the order the command draws them: first the head, then the
    // hand. A head that is kept uses none.
    std::vector<int> draws;
    ::HeadSequence head;
    ::HandsSequence hand;
};

TEST_F(CharacterActionsTest, AnAnimationSetChangeDrawsHeadThenHandAndKeepsARunningChorea)
{
    GiveSets();
    // Traced through the first case: draw 1 picks the second of Sleep, Sad and Cry, which is Sad,
    // and draw 0 picks Pray. Swapping the order of the two draws would give Sleep and Shrug.
    const std::vector<SetCase> cases{
        {"no sequences yet", [](GameEntity&) {}, {1, 0}, ::HeadSequence::Sad, ::HandsSequence::Pray},
        {"a head of another set",
         [](GameEntity& v) {
             // Neither Fun nor Hi is in the Sleepy set, so both have to be replaced. Draws 2 and 1
             // then give Cry and Shrug.
             v.AddHeadSequence(::HeadSequence::Fun);
             v.AddHandSequence(::HandsSequence::Hi);
         },
         {2, 1}, ::HeadSequence::Cry, ::HandsSequence::Shrug},
        {"chorea running",
         [](GameEntity& v) {
             // A running chorea keeps its head sequence although the Sleepy set lacks it. The one
             // draw therefore goes to the hand, where 1 gives Shrug; a head draw would take it and
             // leave the hand without one.
             v.AddHeadSequence(::HeadSequence::Chorea);
             v.AddHandSequence(::HandsSequence::Hi);
         },
         {1}, ::HeadSequence::Chorea, ::HandsSequence::Shrug},
    };
    for (const SetCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a Vorek of its own, destroyed at the end of the loop, so the next command
        // does not meet an earlier one.
        GameEntity& vorek = MakeVorek();
        // He starts with a heads set but no hands set, so the command has to replace the one and
        // add the other.
        vorek.AddCurrentHeadsSet("Awake");
        c.before(vorek);
        // Each call queues one more number behind those already there.
        for (const int draw : c.draws) world.random.Ints({draw});
        ::SetVorekAnimationsSetAction command("Sleepy");
        Run(command);
        // Nothing left over means that the command drew as often as the case lists, no less.
        EXPECT_TRUE(world.random.exhausted());
        EXPECT_EQ(vorek.currentHeadsSet().ConfigName, "Sleepy");
        EXPECT_EQ(vorek.currentHandsSet().ConfigName, "Sleepy");
        EXPECT_EQ(vorek.headSequence().Sequence, c.head);
        EXPECT_EQ(vorek.handSequence().Sequence, c.hand);
        vorek.Destroy();
    }
    EXPECT_TRUE(world.Errors().empty());
}

TEST_F(CharacterActionsTest, AnUnknownAnimationSetIsLoggedByNameAndAnEmptyOneIsIgnored)
{
    GiveSets();
    GameEntity& vorek = MakeVorek();
    vorek.AddCurrentHeadsSet("Awake");
    vorek.AddCurrentHandsSet("Awake");
    vorek.AddHeadSequence(::HeadSequence::Fun);
    vorek.AddHandSequence(::HandsSequence::Hi);
    // Taken once Vorek is complete. Together with the checks on names and sequences it shows that
    // nothing was added, removed or rewritten.
    const int components = vorek.componentCount();

    ::SetVorekAnimationsSetAction unknown("Dreamy");
    ::SetVorekAnimationsSetAction empty("");
    Run(unknown);
    Run(empty);
    // One error for two runs: the unknown name is logged, while the empty name, which a story node
    // can carry, passes without a message.
    EXPECT_EQ(world.Errors(), (std::vector<std::string>{"Vorek sequences: no animation set Dreamy"}));
    EXPECT_EQ(vorek.componentCount(), components);
    EXPECT_EQ(vorek.currentHeadsSet().ConfigName, "Awake");
    EXPECT_EQ(vorek.currentHandsSet().ConfigName, "Awake");
    EXPECT_EQ(vorek.headSequence().Sequence, ::HeadSequence::Fun);
    EXPECT_EQ(vorek.handSequence().Sequence, ::HandsSequence::Hi);

    // Without a sequences configuration every name is unknown.
    world.configs.VorekSequencesConfig = nullptr;
    ::SetVorekAnimationsSetAction sleepy("Sleepy");
    Run(sleepy);
    // One error more than before. With no configuration there is nothing to search, and the
    // command logs that as an unknown name and leaves Vorek as he was.
    EXPECT_EQ(world.Errors().size(), 2u);
    EXPECT_EQ(vorek.currentHeadsSet().ConfigName, "Awake");
}

TEST_F(CharacterActionsTest, RemovingVorekTakesHisRoomAndItsEventAndWithoutARoomChangesNothing)
{
    GameEntity& vorek = MakeVorek();
    vorek.AddCurrentVorekRoom("Room1_1");
    // The event is tied to the room, so it has to go in the same step; otherwise it would still
    // announce Room1_1 after he has left.
    vorek.AddSomethingHereEvent("Room1_1");
    ::RemoveVorekAction remove;
    Run(remove);
    EXPECT_FALSE(vorek.hasCurrentVorekRoom());
    EXPECT_FALSE(vorek.hasSomethingHereEvent());
    EXPECT_TRUE(vorek.isEnabled()) << "the entity stays; only the room goes";

    // Gives him something to lose before the second remove, which now finds no room and has to
    // leave his components as they are.
    vorek.AddHeadSequence(::HeadSequence::Sad);
    const int components = vorek.componentCount();
    const int entities = game().count();
    Run(remove);
    EXPECT_EQ(vorek.componentCount(), components);
    EXPECT_EQ(game().count(), entities);
    // Asks the whole context and not just this entity, so a room moved to some other entity would
    // be noticed too.
    EXPECT_FALSE(game().hasCurrentVorekRoom());
}

// The nodes of a story fixture, read by the story loader.
class CharacterActionNodesTest : public ::testing::Test {
protected:
    // The world loads the named story folder on construction, so the nodes are in place before a
    // test body starts.
    CharacterActionNodesTest() : world(Stories / "actions-character-nodes") {}

    template <class T>
    T& Node(const std::string& uid)
    {
        // Null covers an unknown uid as well as a node that cannot be had as a T. The exception
        // then names the uid, which tells a maintainer which entry of the story to look at.
        T* node = world.configs.ReactionsLogicConfig->GetNode<T>(uid);
        if (node == nullptr) throw std::logic_error("no node " + uid);
        return *node;
    }
    // The command the node puts on a command entity.
    template <class T>
    T& Built(const VerticalCommandLogicNode& node)
    {
        // The entity stays alive after the return, and with it the command list that holds the
        // returned object.
        LogicConfigEntity& entity = world.contexts.logicConfig->CreateEntity();
        node.InitializeAction(entity);
        auto* logic = dynamic_cast<T*>(entity.executeCommandsAction().Commands->back().get());
        if (logic == nullptr) throw std::logic_error("another command");
        return *logic;
    }

    TestWorld world;
};

TEST_F(CharacterActionNodesTest, EachNodeOfTheStoryBuildsItsCommandFromItsFieldsAndShowsItsCaption)
{
    // A node is checked in two steps here: its command is built and the fields compared, then the
    // caption is compared. Both come from the same story fields, so a renamed field would show in
    // either.
    auto& shakeAdd = Node<SetOrRemoveShakeDetectorActionNode>("shake-add");
    const auto& add = Built<SetRemoveShakeDetectorAction>(shakeAdd);
    EXPECT_FALSE(add.isRemove);
    EXPECT_TRUE(add.withShakeEffect);
    EXPECT_EQ(add.Target.TargetType, ActionTargetType::TagId);
    EXPECT_EQ(add.Target.Tag, "phone");
    EXPECT_EQ(shakeAdd.DisplayName(), "Set shake detector to: Tag: phone");
    auto& shakeRemove = Node<SetOrRemoveShakeDetectorActionNode>("shake-remove");
    const auto& remove = Built<SetRemoveShakeDetectorAction>(shakeRemove);
    EXPECT_TRUE(remove.isRemove);
    EXPECT_FALSE(remove.withShakeEffect);
    EXPECT_EQ(remove.Target.ProcessingTag, "shaker");
    EXPECT_EQ(shakeRemove.DisplayName(), "Remove shake detector to: ProcessingTag: shaker");

    auto& play = Node<ChoreaControlNode>("chorea-play");
    EXPECT_EQ(Built<ChoreaControlAction>(play).existTime, 2.5f);
    EXPECT_EQ(Built<ChoreaControlAction>(play).tagId, "dance");
    EXPECT_FALSE(Built<ChoreaControlAction>(play).stopAction);
    EXPECT_EQ(play.DisplayName(), " Chorea with time: 2.5 with tag: dance");
    auto& stop = Node<ChoreaControlNode>("chorea-stop");
    EXPECT_TRUE(Built<ChoreaControlAction>(stop).stopAction);
    // The stop node's time and tag read 0 and empty, and the caption prints them regardless.
    EXPECT_EQ(stop.DisplayName(), "Stop  Chorea with time: 0 with tag: ");

    auto& gender = Node<SetPlayerGenderActionNode>("gender");
    EXPECT_EQ(Built<SetPlayerGenderAction>(gender).playerGender, ::GenderType::They);
    EXPECT_EQ(gender.DisplayName(), "Set player gender: They");

    auto& trigger = Node<TriggerVorekChoreaActionNode>("trigger-chorea");
    Built<::TriggerVorekChoreaAction>(trigger);
    EXPECT_EQ(trigger.DisplayName(), "TriggerVorekChorea");

    // isGood picks Love's component index, else Shark's.
    struct ParamCase {
        std::string uid;
        float value;
        int component;
        std::string caption;
    };
    // A positive and a negative amount are used, so the sign has to survive both into the command
    // and into the caption.
    for (const ParamCase& c : {ParamCase{"love-up", 12.5f, GameComponentsLookup::Love, "Change love param: 12.5"},
                               ParamCase{"shark-down", -3.0f, GameComponentsLookup::Shark, "Change shark param: -3"}}) {
        SCOPED_TRACE(c.uid);
        auto& node = Node<ChangeMoodParamActionNode>(c.uid);
        EXPECT_EQ(Built<ChangeMoodParamAction>(node).value, c.value);
        EXPECT_EQ(Built<ChangeMoodParamAction>(node).componentId, c.component);
        EXPECT_EQ(node.DisplayName(), c.caption);
    }

    auto& points = Node<ChangeMoodPointsSetActionNode>("points");
    EXPECT_EQ(Built<ChangeMoodPointsSetAction>(points).setName, "Calm");
    EXPECT_EQ(points.DisplayName(), "Change Mood Points Set: Calm");
    auto& clear = Node<ClearMoodParamsActionNode>("clear");
    Built<ClearMoodParamsAction>(clear);
    EXPECT_EQ(clear.DisplayName(), "Clear mood params");
    auto& mood = Node<SetVorekMoodActionNode>("mood");
    EXPECT_EQ(Built<SetVorekMoodAction>(mood).vorekMood, ::VorekMood::Aggro);
    EXPECT_EQ(mood.DisplayName(), "Set vorek mood: Aggro");
    auto& trust = Node<SetTrustInRangeActionNode>("trust");
    EXPECT_EQ(Built<SetTrustInRangeAction>(trust).min, 3);
    EXPECT_EQ(Built<SetTrustInRangeAction>(trust).max, 6);
    EXPECT_EQ(trust.DisplayName(), "Set vorek trust in range: 3 to 6");

    auto& removeVorek = Node<::RemoveVorekActionNode>("remove");
    Built<::RemoveVorekAction>(removeVorek);
    EXPECT_EQ(removeVorek.DisplayName(), "Remove vorek");
    auto& set = Node<::SetVorekAnimationsSetActionNode>("set");
    EXPECT_EQ(Built<::SetVorekAnimationsSetAction>(set).setName, "Sleepy");
    EXPECT_EQ(set.DisplayName(), "Set vorek animationSet: Sleepy");
    // An empty name reaches the command as it is. The command ignores it when it runs, as the
    // animation-set test above shows.
    EXPECT_EQ(Built<::SetVorekAnimationsSetAction>(Node<::SetVorekAnimationsSetActionNode>("set-none")).setName, "");
    auto& countdown = Node<::SetVorekChoreaActionNode>("countdown");
    EXPECT_EQ(Built<::SetVorekChoreaAction>(countdown).min, 4) << "MinimumActions is the lower bound";
    EXPECT_EQ(Built<::SetVorekChoreaAction>(countdown).max, 9);
    EXPECT_EQ(countdown.DisplayName(), "Set vorek chorea: 4 - 9");

    // One command object serves every command the node fills.
    EXPECT_EQ(&Built<::SetVorekChoreaAction>(countdown), &Built<::SetVorekChoreaAction>(countdown));
}

TEST_F(CharacterActionNodesTest, TheCommandsOfTheStoryNodesRunInTheLogicPasses)
{
    world.Start();
    GameEntity& vorek = world.contexts.game->CreateEntity();
    vorek.isVorekState(true);
    // The command pushed below is addressed to this id, so the two have to agree.
    vorek.AddUnsavableId(VorekId);
    vorek.AddCurrentVorekRoom("Room1_1");
    LogicConfigEntity& command = world.PushCommand(VorekId, "vorek", 11);
    // The actions are collected on one entity and nothing runs until the frame, so the checks
    // after it see the joint result of the three.
    Node<SetPlayerGenderActionNode>("gender").InitializeAction(command);
    Node<SetTrustInRangeActionNode>("trust").InitializeAction(command);
    Node<::RemoveVorekActionNode>("remove").InitializeAction(command);
    // The draw for the trust command, from 3 up to but not including 6. The other two commands
    // draw nothing.
    world.random.Ints({5});
    world.Frame();
    EXPECT_EQ(vorek.playerGender().GenderType, ::GenderType::They);
    EXPECT_EQ(vorek.trust().Value, 5);
    EXPECT_FALSE(vorek.hasCurrentVorekRoom());
}

// Bad fields, as the registry reads them for the loader.
TEST(CharacterActionNodeFieldsTest, ABadFieldIsAFormatErrorNamingTheField)
{
    using Json = nlohmann::json;
    // A registry of its own, holding the character nodes, lets the test create a node by the type
    // name a story would use, without loading one.
    Vorek::Platform::Graph::NodeTypeRegistry registry;
    RegisterCharacterActionNodeTypes(registry);
    struct Bad {
        std::string type;
        Json fields;
        std::string field;
    };
    // Each entry holds a single bad field, so the name in the error cannot come from another one.
    // For the shake node the fault sits one level down, in TargetType, and is reported under the
    // outer name Target.
    for (const Bad& bad : std::vector<Bad>{
             {"SetVorekMoodActionNode", Json{{"Mood", "Happy"}}, "Mood"},
             {"SetPlayerGenderActionNode", Json{{"PlayerGender", "It"}}, "PlayerGender"},
             {"SetTrustInRangeActionNode", Json{{"min", "three"}}, "min"},
             {"ChangeMoodParamActionNode", Json{{"isGood", 1}}, "isGood"},
             {"SetVorekAnimationsSetActionNode", Json{{"animationSet", 3}}, "animationSet"},
             {"SetOrRemoveShakeDetectorActionNode", Json{{"Target", {{"TargetType", "Phone"}}}}, "Target"},
         }) {
        SCOPED_TRACE(bad.type);
        std::unique_ptr<Vorek::Platform::Graph::Node> node = registry.Create(bad.type);
        ASSERT_NE(node, nullptr);
        // The last two arguments are what the error has to repeat as its file and node; nothing is
        // read from disk.
        Vorek::Platform::Graph::NodeFields reader(bad.fields, "story.json", "n1");
        try {
            node->ReadFields(reader);
            // Runs when ReadFields returns normally, that is, when the bad value was taken. The
            // failure is recorded and the loop goes on to the next type.
            ADD_FAILURE() << "read";
        } catch (const Vorek::Platform::Graph::GraphFormatError& error) {
            EXPECT_EQ(error.file(), "story.json");
            EXPECT_EQ(error.node(), "n1");
            EXPECT_EQ(error.field(), bad.field);
        }
    }
}

} // namespace
