/*
 * Checks the on-screen feedback for changes of Vorek's mood parameters: the floating value texts,
 * their arrows, and the bars that name a parameter and show its amount. The fixture swaps in its
 * own camera and localization, starts a MoodWorld with Love 10 and Shark 20, and the tests then
 * queue changes and run frames. A queued change takes effect inside a frame, so results are read
 * after Frame(). A bar is an entity with a fake view whose tracker supplies its type and trigger
 * offset, and a finger is an input entity that lives for one frame.
 */
#include "Systems/LogicSystems/MoodSystem/MoodWorld.h"

#include "ComponentListeners/IViewController.h"
#include "Contexts/ContextsExtensions.h"
#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Objects.h"
#include "Services/Camera/IEngineCamera.h"
#include "Services/Graffiti/IGraffitiAnimationTracker.h"
#include "Services/UITextHud/UITextHudFakes.h"
#include "Systems/LogicSystems/MoodSystem/MoodIndicatorSystems.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Vorek::Platform::Engine::Objects;
using Vorek::Platform::Engine::Vector3;
using Vorek::Systems::LogicSystems::MoodSystem::ChangeMoodParamsIndicator;
using Vorek::Systems::LogicSystems::MoodSystem::MoodParamsBarSystem;
using Vorek::Testing::MoodWorld;
using Vorek::Testing::TableLocalization;

// The main camera at (2, 1): its view is 10 units high and 5.625 wide.
class MainCamera final : public IEngineCamera {
public:
    // The member initializer below has already created the camera when this body runs. Around (2,
    // 1) the view spans y -4 to 6 and x -0.8125 to 4.8125, and the targets and view edges the
    // tests expect rest on these numbers.
    MainCamera() { camera.transform().position({2.0f, 1.0f, -10.0f}); }
    ::Vorek::Platform::Engine::Camera& Camera() override { return camera; }
    Vorek::Platform::Engine::Rect GetCameraViewportRect() override { return camera.ViewportWorldRect(); }

    ::Vorek::Platform::Engine::Camera& camera = Objects().Create("Main Camera").AddPart<::Vorek::Platform::Engine::Camera>();
};

class Tracker final : public Vorek::Platform::Engine::ScenePart, public Vorek::Services::Graffiti::IGraffitiAnimationTracker {
public:
    Vector3 TriggerPosition() const override { return trigger; }
    ::OutscreenGraffitiValueType Type() const override { return type; }

    Vector3 trigger{};
    ::OutscreenGraffitiValueType type = ::OutscreenGraffitiValueType::Love;
};

// A bar's bound view: only its object, which carries the tracker.
class BarView final : public Vorek::ComponentListeners::IViewController {
public:
    IViewController& InitializeView(::GameContext&, ::GameEntity&) override { return *this; }
    // Does nothing, so the scene object made for the bar stays in place when the view is
    // destroyed.
    void Destroy() override {}
    ::GameEntity* Entity() const override { return nullptr; }
    // The object is held by reference, so a const view can still hand out its mutable transform.
    Vorek::Platform::Engine::Transform& Transform() const override { return object.transform(); }

    Vorek::Platform::Engine::SceneObject& object = Objects().Create("Bar");
};

class MoodIndicators : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The fake camera and localization go in before Start(), so a system that reads either of
        // them while starting gets the test's one.
        world.contexts.services->ReplaceEngineMainCamera(camera);
        localization->Text("love_param", "Любовь", "Love").Text("love_param2", "Нежность", "Tenderness");
        localization->Text("shark_param", "Акула", "Shark").Text("shark_param2", "Зубы", "Teeth");
        world.contexts.services->ReplaceLocalization(localization);
        // Love starts at 10 and Shark at 20; the bar tests count from these amounts.
        world.AddVorek(10.0f, 20.0f);
        world.Start();
    }

    // Tests match the result by index against the changes they queued, so they rely on the group
    // handing its entities out in the order they were made.
    std::vector<GameEntity*> Values()
    {
        std::vector<GameEntity*> found;
        for (GameEntity* entity : world.contexts.game->GetGroup(GameMatcher::MoodParamChangeValueViewData()).GetEntities())
            found.push_back(entity);
        return found;
    }
    // A change without a mood parameter adds nothing here, so an index in this list need not match
    // the same index in Values().
    std::vector<::RoomDirection> Arrows()
    {
        std::vector<::RoomDirection> found;
        for (GameEntity* entity : world.contexts.game->GetGroup(GameMatcher::SomethingAboveEvent()).GetEntities())
            found.push_back(entity->somethingAboveEvent().Direction);
        return found;
    }
    // The name index picks the localized name: 0 reads love_param and 1 reads love_param2. With
    // the default trigger the bar's own position decides whether it is in view.
    GameEntity& AddBar(::OutscreenGraffitiValueType type, int nameIndex, float y, Vector3 trigger = {})
    {
        GameEntity& bar = world.contexts.game->CreateEntity();
        bar.AddPosition(Vector3{0.0f, y, 0.0f});
        auto view = std::make_shared<BarView>();
        Tracker& tracker = view->object.AddPart<Tracker>();
        // The tracker is filled before the view is attached, so whatever reacts to the view finds
        // the final type and trigger.
        tracker.type = type;
        tracker.trigger = trigger;
        bar.AddView(view);
        bar.AddOutscreenGraffiti(type, nameIndex);
        return bar;
    }
    // A frame in which a finger moves (or rests) on the screen, or none is down.
    void Frame(bool finger, float seconds = 0.1f, bool rests = false)
    {
        InputEntity* input = nullptr;
        if (finger) {
            input = &world.contexts.input->CreateEntity();
            if (rests)
                input->isPointerHoldEvent(true);
            else
                input->isPointerMoveEvent(true);
        }
        world.Frame(seconds);
        // The input entity has to last for the whole frame and be gone before the next one,
        // otherwise a later Frame(false) would still find a finger on the screen.
        if (input != nullptr) input->Destroy();
    }

    // Declared first, so the world exists before the camera's scene object is created and is
    // destroyed after the two handles below.
    MoodWorld world;
    std::shared_ptr<MainCamera> camera = std::make_shared<MainCamera>();
    std::shared_ptr<TableLocalization> localization = std::make_shared<TableLocalization>();
};

TEST(MoodValueText, TheAmountIsRoundedHalfToEven)
{
    struct Case {
        float value;
        const char* text;
    };
    // A tie goes to the even neighbour: 2.5 gives 2 while 3.5 gives 4, and 12.5 and 13.5 show the
    // same with two digits. Away from a tie the nearest integer wins, so -3.51 gives -4. A
    // positive amount gets no plus sign.
    for (const Case& c : {Case{2.5f, "2"}, Case{3.5f, "4"}, Case{-2.5f, "-2"}, Case{-5.0f, "-5"}, Case{0.49f, "0"},
                          Case{12.5f, "12"}, Case{13.5f, "14"}, Case{-3.51f, "-4"}})
        EXPECT_EQ(ChangeMoodParamsIndicator::RoundedText(c.value), c.text) << c.value;
}

TEST_F(MoodIndicators, EachChangeShowsItsArrowAndFliesTowardsTheEdgeOfItsParameter)
{
    world.ChangeVorek(2.5f, GameComponentsLookup::Love);
    world.ChangeVorek(1.0f, GameComponentsLookup::Love);
    world.ChangeVorek(-30.0f, GameComponentsLookup::Shark); // stopped at 0 by the clamp
    world.ChangeVorek(3.0f, GameComponentsLookup::Position); // no mood parameter
    world.Frame();

    // Four changes give three arrows: the Position change still gets its floating text, but no
    // arrow.
    EXPECT_EQ(Arrows(), (std::vector<::RoomDirection>{::RoomDirection::Up, ::RoomDirection::Up, ::RoomDirection::Down}));
    const std::vector<GameEntity*> values = Values();
    ASSERT_EQ(values.size(), 4u);
    const float top = 1.0f + 5.0f;
    const float bottom = 1.0f - 5.0f;
    const std::vector<std::string> texts{"2", "1", "-30", "3"};
    // The top edge is 1 + 5 = 6 and the bottom edge 1 - 5 = -4. The change without a mood
    // parameter flies to the top as well.
    const std::vector<float> targetsY{top, top, bottom, top};
    for (std::size_t i = 0; i < values.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& data = values[i]->moodParamChangeValueViewData();
        EXPECT_FLOAT_EQ(data.Time, 1.5f);
        EXPECT_FLOAT_EQ(data.Position.x, 2.0f);
        EXPECT_FLOAT_EQ(data.Position.y, 1.0f);
        EXPECT_FLOAT_EQ(data.Target.y, targetsY[i]);
        EXPECT_EQ(values[i]->text().Value, texts[i]);
        EXPECT_EQ(values[i]->poolObjectSamplePath().Path, "MoodValueTextIndicator");
        EXPECT_EQ(values[i]->colorMapUnit().UnitId, ::ColorUnit::Text);
    }
    EXPECT_FLOAT_EQ(world.vorek->shark().Value, 0.0f) << "the clamp stopped the change, the text shows it whole";
}

TEST_F(MoodIndicators, TheTiltAndTargetComeFromTheirRangesUnderAScriptedRandom)
{
    // MoodWorld starts with the engine's seeded generator; this switches to the scripted draws, so
    // the tilt and the target become exact values.
    world.engine().random().SetSource(&world.random);
    const float left = 2.0f - 5.625f / 2.0f;
    const float right = 2.0f + 5.625f / 2.0f;
    // Each text draws its tilt and then its target x, so the floats go in pairs. The int decides
    // the tilt's sign: 1 keeps -45 as it is, while 0 turns -25 into 25.
    world.random.Floats({-45.0f, left, -25.0f, right});
    world.random.Ints({1, 0});
    world.ChangeVorek(1.0f, GameComponentsLookup::Love);
    world.ChangeVorek(1.0f, GameComponentsLookup::Love);
    world.Frame();
    EXPECT_TRUE(world.random.exhausted());
    const std::vector<GameEntity*> values = Values();
    ASSERT_EQ(values.size(), 2u);
    EXPECT_FLOAT_EQ(values[0]->moodParamChangeValueViewData().ZRotation, -45.0f);
    EXPECT_FLOAT_EQ(values[0]->moodParamChangeValueViewData().Target.x, left);
    EXPECT_FLOAT_EQ(values[1]->moodParamChangeValueViewData().ZRotation, 25.0f);
    EXPECT_FLOAT_EQ(values[1]->moodParamChangeValueViewData().Target.x, right);

    // A draw outside the ranges is refused by the script: the ranges are the Part's.
    world.random.Floats({-46.0f});
    world.random.Ints({0});
    world.ChangeVorek(1.0f, GameComponentsLookup::Love);
    EXPECT_ANY_THROW(world.Frame());
}

TEST_F(MoodIndicators, BarsReadTheirLocalizedNameAndTheLiveRoundedValue)
{
    EXPECT_EQ(MoodParamsBarSystem::BarText(::OutscreenGraffitiValueType::Love, 1, *localization, 12.5f), "Нежность: 12");
    EXPECT_EQ(MoodParamsBarSystem::BarText(::OutscreenGraffitiValueType::Shark, 0, *localization, 13.5f), "Акула: 14");
    // Trust has no bar text, so the result is empty rather than a number without a name.
    EXPECT_EQ(MoodParamsBarSystem::BarText(::OutscreenGraffitiValueType::Trust, 0, *localization, 3.0f), "");

    // At y 100 and -100 both bars are far outside the view, which shows that the live text is
    // refreshed for bars nobody sees.
    GameEntity& love = AddBar(::OutscreenGraffitiValueType::Love, 1, 100.0f);
    GameEntity& shark = AddBar(::OutscreenGraffitiValueType::Shark, 0, -100.0f);
    world.Frame();
    EXPECT_EQ(love.text().Value, "Нежность: 10");
    EXPECT_EQ(shark.text().Value, "Акула: 20");
    world.ChangeVorek(4.5f, GameComponentsLookup::Love);
    world.Frame();
    // 10 + 4.5 = 14.5 is a tie and rounds to the even 14.
    EXPECT_EQ(love.text().Value, "Нежность: 14");
}

TEST_F(MoodIndicators, ABarCountsUpOnlyWhileAFingerIsDownAndItIsInView)
{
    // Neither 30 nor -24 lies in the view, but together they give 6, its top edge. The count-up
    // below therefore depends on the trigger offset being added to the bar's position.
    GameEntity& bar = AddBar(::OutscreenGraffitiValueType::Love, 0, 30.0f, Vector3{0.0f, -24.0f, 0.0f});
    world.Frame();
    world.ChangeVorek(10.0f, GameComponentsLookup::Love);
    world.Frame();
    EXPECT_EQ(bar.text().Value, "Любовь: 20") << "the live value until a count-up runs";

    for (int i = 0; i < 5; ++i) Frame(false);
    EXPECT_EQ(bar.text().Value, "Любовь: 20") << "no finger, no count-up";

    Frame(true, 0.1f);
    EXPECT_EQ(bar.text().Value, "Любовь: 10") << "the count starts from the value before the change";
    // A resting finger drives the count as well as a moving one: this 0.1 s takes the text from 10
    // to 13.
    Frame(true, 0.1f, true);
    EXPECT_EQ(bar.text().Value, "Любовь: 13");
    for (int i = 0; i < 5; ++i) Frame(false);
    EXPECT_EQ(bar.text().Value, "Любовь: 13") << "the count waits for the finger";
    Frame(true);
    Frame(true);
    Frame(true);
    EXPECT_EQ(bar.text().Value, "Любовь: 20");
    // The delta entity keeps the change that is still to be shown, and it is gone once the count
    // has arrived at 20.
    EXPECT_EQ(ContextsExtensions::GetEntityWithParamsDelta(*world.contexts.calculations, ::OutscreenGraffitiValueType::Love),
              nullptr)
        << "the change is fully shown";
}

TEST_F(MoodIndicators, ABarJustHalfAViewAboveTheMiddleIsInViewAndOneBeyondIsNot)
{
    // The view's middle is at y 1, its top at 6.
    GameEntity& edge = AddBar(::OutscreenGraffitiValueType::Shark, 0, 6.0f);
    // The edge bar is |6 - 1| = 5 from the middle, exactly half the view's height, and still
    // counts as in view; this one is 5.01 away and does not.
    GameEntity& beyond = AddBar(::OutscreenGraffitiValueType::Shark, 1, 6.01f);
    // Placed in the exact middle, so only its type can keep it from being exposed.
    GameEntity& love = AddBar(::OutscreenGraffitiValueType::Love, 0, 1.0f);
    Frame(true);
    EXPECT_TRUE(edge.hasOutscreenGraffitiExposed());
    EXPECT_FALSE(beyond.hasOutscreenGraffitiExposed());
    EXPECT_FALSE(love.hasOutscreenGraffitiExposed()) << "only Shark bars are exposed";
}

TEST_F(MoodIndicators, TheExposedFlagGoesAtTheSecondCleanupAfterItWasLastSet)
{
    GameEntity& bar = AddBar(::OutscreenGraffitiValueType::Shark, 0, 1.0f);
    Frame(true);
    ASSERT_TRUE(bar.hasOutscreenGraffitiExposed());
    EXPECT_EQ(bar.outscreenGraffitiExposed().Frame, 1) << "one cleanup has passed";
    // Were the flag not set again here, this frame's cleanup would be the second since it was set
    // and would remove it.
    Frame(true);
    ASSERT_TRUE(bar.hasOutscreenGraffitiExposed()) << "set again while the finger drags";
    Frame(false);
    EXPECT_FALSE(bar.hasOutscreenGraffitiExposed());
}

} // namespace
