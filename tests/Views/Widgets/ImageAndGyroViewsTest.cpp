// The full-screen interactive picture and the gyro catch, loaded through the pool into
// the video views' world, with sprite loads completed and the gyroscope turned by hand.

#include "Views/Video/VideoRig.h"

#include "Platform/Input/Input.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Views/ISpriteLoader.h"
#include "Views/ImageInteractiveView.h"
#include "Views/Widgets/FOVGyroCatchView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace VideoTesting;
using Vorek::Platform::Engine::Objects;
using Vorek::Platform::Engine::Vector3;
using Vorek::Views::ImageContainer;
using Vorek::Views::ImageInteractiveView;
using Vorek::Views::Widgets::FOVGyroCatchView;
using Vorek::Views::Widgets::GyroArrowAnimation;

// Loads wait until the test completes them; unloads are recorded.
class ManualSpriteLoader final : public Vorek::Views::ISpriteLoader {
public:
    void LoadAsync(const std::string& path, Completion done) override { pending.push_back({path, std::move(done)}); }
    void Unload(const std::string& path) override { unloaded.push_back(path); }
    // Completes the oldest pending load, with a sprite unless `missing`.
    void CompleteNext(bool missing = false)
    {
        auto [path, done] = std::move(pending.front());
        pending.erase(pending.begin());
        done(missing ? nullptr : std::make_shared<Vorek::Platform::Render::Sprite>());
    }
    std::vector<std::pair<std::string, Completion>> pending;
    std::vector<std::string> unloaded;
};

ManualSpriteLoader* gLoader = nullptr;

void BuildImageView(SceneObject& root)
{
    auto& view = root.AddPart<ImageInteractiveView>();
    SceneObject& picture = Objects().CreateChild(root.transform(), "Picture");
    auto& container = picture.AddPart<ImageContainer>();
    container.image = &picture.AddPart<Vorek::Platform::Render::SpriteRenderer>();
    container.image->material = std::make_shared<Vorek::Platform::Render::Material>();
    container.defaultWidth = 7.5f;
    container.loader = gLoader;
    view.image = &container;
}

void BuildGyroView(SceneObject& root)
{
    auto& view = root.AddPart<FOVGyroCatchView>();
    view.toward = &Objects().CreateChild(root.transform(), "Toward").transform();
    SceneObject& arrows = Objects().CreateChild(root.transform(), "Arrows");
    view.arrows = &arrows.transform();
    view.arrowBack = &Objects().CreateChild(arrows.transform(), "Back").transform();
    view.arrowForward = &Objects().CreateChild(arrows.transform(), "Forward").transform();
    auto& hint = arrows.AddPart<GyroArrowAnimation>();
    for (int i = 0; i < 3; ++i) {
        hint.backArrows.push_back(&Objects().CreateChild(arrows.transform(), std::string("B").append(std::to_string(i))).transform());
        hint.forwardArrows.push_back(&Objects().CreateChild(arrows.transform(), std::string("F").append(std::to_string(i))).transform());
    }
    view.arrowsAnimation = &hint;
}

class InteractiveImage : public ::testing::Test {
protected:
    InteractiveImage()
    {
        gLoader = &loader;
        rig.templates.Register("Picture", &BuildImageView);
    }
    ~InteractiveImage() override { gLoader = nullptr; }

    GameEntity& Load()
    {
        GameEntity& entity = rig.world.contexts.game->CreateEntity();
        entity.AddFullscreenImage("BlackholeImages/stare");
        entity.AddOrderInLayer(110 * 181, 0);
        entity.isTouched(true);
        entity.isUpdateViewEvent(true);
        entity.AddPoolObjectSample(rig.templates.Find("Picture"), nullptr);
        rig.Frame(0.0f);
        view = VideoRig::ViewOf<ImageInteractiveView>(entity);
        if (view == nullptr) throw std::logic_error("the picture did not load");
        return entity;
    }
    // A frame in which the thing is touched: the flags the black-hole systems set.
    void Touched(GameEntity& entity)
    {
        entity.isTouched(true);
        entity.isUpdateViewEvent(true);
        rig.Frame();
        entity.isTouched(false);
    }
    float level() const { return view->image->image->color.r; }
    float dissolve() const { return view->image->image->material->GetFloat(ImageContainer::DissolveProperty); }

    ManualSpriteLoader loader;
    VideoRig rig;
    ImageInteractiveView* view = nullptr;
};

TEST_F(InteractiveImage, DissolvesInWhileTouchedOnceLoadedAndEndsAboutAHalfSecondAfterTheLastTouch)
{
    GameEntity& entity = Load();
    ASSERT_EQ(loader.pending.size(), 1u);
    EXPECT_EQ(loader.pending[0].first, "BlackholeImages/stare");
    EXPECT_EQ(view->image->image->sortingOrder, 110 * 181);
    EXPECT_FLOAT_EQ(view->DefaultWidth(), 7.5f);
    EXPECT_EQ(level(), 0.0f) << "black until loaded";
    Touched(entity);
    loader.CompleteNext();
    ASSERT_NE(view->image->image->sprite, nullptr);
    // Held for 2 s: the dissolve-in takes 0.4 s, then the picture stays revealed.
    for (int i = 0; i < 40; ++i) Touched(entity);
    EXPECT_EQ(level(), 1.0f);
    EXPECT_EQ(dissolve(), 1.0f);
    EXPECT_FALSE(entity.isDestructed()) << "each touch restarts the timer";
    // Let go (the last touched frame took 0.05 s of the hold): the rest of the 0.1 s
    // hold, the 0.5 s fade, Destructed, destroyed at the end of the next frame.
    rig.Frames(1);
    EXPECT_EQ(level(), 1.0f) << "the fade starts from full reveal";
    rig.Frames(6);
    EXPECT_GT(level(), 0.0f);
    EXPECT_LT(level(), 1.0f);
    rig.Frames(4);
    EXPECT_TRUE(entity.isEnabled());
    rig.Frames(1);
    EXPECT_FALSE(entity.isEnabled()) << "destroyed by the next frame's cleanup";
}

TEST_F(InteractiveImage, ATouchEndingBeforeTheLoadNeverDissolvesInAndTheFadeStartsFromFullReveal)
{
    GameEntity& entity = Load();
    Touched(entity);
    EXPECT_EQ(level(), 0.0f);
    rig.Frame(); // 0.1 s: the hold is over, the fade begins from 1
    EXPECT_EQ(level(), 1.0f) << "a never-revealed picture flashes before it fades";
    loader.CompleteNext(true); // no sprite at that path
    EXPECT_EQ(view->image->image->sprite, nullptr);
    entity.isTouched(true);
    rig.Frames(12);
    EXPECT_FALSE(entity.isEnabled());
}

TEST_F(InteractiveImage, ALoadCompletingAfterThePictureWasLetGoIsDroppedAndUnloaded)
{
    GameEntity& entity = Load();
    entity.isDestructed(true);
    rig.Frames(2);
    ASSERT_EQ(loader.unloaded, (std::vector<std::string>{"BlackholeImages/stare"}));
    ASSERT_EQ(loader.pending.size(), 1u);
    loader.CompleteNext();
    EXPECT_EQ(loader.unloaded.size(), 2u) << "what the late load brought in goes again";
    EXPECT_EQ(view->image->image->sprite, nullptr) << "the pooled view keeps no picture";
    EXPECT_TRUE(view->image->imagePath.empty());
}

class GyroCatch : public ::testing::Test {
protected:
    GyroCatch() { rig.templates.Register("GyroHiddenGraffitiView", &BuildGyroView); }
    ~GyroCatch() override { Vorek::Platform::Input::Input::gyro() = {}; }

    // Loads the view with the target `angle` degrees away, to the right (+) or left.
    GameEntity& Load(float angle, bool right)
    {
        rig.world.engine().random().SetSource(&rig.world.random);
        // The hint draws its two targets and delays, then the view its angle and side.
        rig.world.random.Ints({2, 2});
        rig.world.random.Floats({0.75f, 0.75f, angle});
        rig.world.random.Ints({right ? 1 : 0});
        id_ = 0;
        GameEntity& entity = rig.world.contexts.game->CreateEntity();
        entity.isSavableEntity(true);
        entity.AddPoolObjectSample(rig.templates.Find("GyroHiddenGraffitiView"), nullptr);
        rig.Frame(0.0f);
        view = VideoRig::ViewOf<FOVGyroCatchView>(entity);
        if (view == nullptr) throw std::logic_error("the gyro view did not load");
        rig.world.engine().random().SetSource(nullptr);
        return entity;
    }
    // The catches heard for the entity; its id is kept, as the completion's second
    // command destroys it in the same frame.
    std::size_t Catches(GameEntity& entity)
    {
        if (entity.isEnabled() && entity.hasUnsavableId()) id_ = entity.unsavableId().Value;
        return id_ != 0 ? rig.RaisedFor(id_, GameLogicEvent::GyroEventComplete).size() : 0;
    }
    // The rate (degrees a second) that turns the heading towards the target.
    float TowardsTarget(float degreesPerSecond)
    {
        const auto angle = [this] {
            return FOVGyroCatchView::Angle(FOVGyroCatchView::Forward(*view->toward), view->backDirection);
        };
        const Vector3 yaw = view->toward->localEulerAngles();
        const float before = angle();
        view->toward->localEulerAngles({yaw.x, yaw.y - 1.0f, yaw.z}); // what a positive rate does
        const bool closer = angle() < before;
        view->toward->localEulerAngles(yaw);
        return closer ? degreesPerSecond : -degreesPerSecond;
    }
    // Turns the phone at `degreesPerSecond` about its vertical axis.
    static void Turn(float degreesPerSecond)
    {
        Vorek::Platform::Input::Input::gyro().rotationRateUnbiased = {0.0f,
                                                                       degreesPerSecond * std::numbers::pi_v<float> / 180.0f,
                                                                       0.0f};
    }

    VideoRig rig;
    FOVGyroCatchView* view = nullptr;

private:
    std::uint64_t id_ = 0;
};

TEST_F(GyroCatch, TheBoundaryOfTenDegreesCatches)
{
    struct Case {
        float angle;
        bool caught;
    };
    const Case cases[] = {{0.0f, true}, {9.99f, true}, {10.0f, true}, {10.001f, false}, {90.0f, false}};
    for (const Case& c : cases) EXPECT_EQ(FOVGyroCatchView::Catches(c.angle), c.caught) << c.angle;
    EXPECT_NEAR(FOVGyroCatchView::Angle({0, 0, 1}, {1, 0, 0}), 90.0f, 1e-4f);
    EXPECT_EQ(FOVGyroCatchView::Angle({0, 0, 0}, {1, 0, 0}), 0.0f) << "a zero direction counts as caught";
}

TEST_F(GyroCatch, StandingStillNeverCatchesAndTheGyroscopeIsHeldWhileTheViewIsOut)
{
    GameEntity& entity = Load(80.0f, true);
    auto& gyro = Vorek::Platform::Input::Input::gyro();
    EXPECT_TRUE(gyro.enabled);
    EXPECT_NEAR(FOVGyroCatchView::Angle(FOVGyroCatchView::Forward(*view->toward), view->backDirection), 80.0f, 1e-3f);
    EXPECT_GT(view->backDirection.x, 0.0f) << "to the right";
    rig.Frames(100);
    EXPECT_EQ(Catches(entity), 0u);
    // Another user holds the gyroscope too: the view's return leaves it on for them.
    gyro.Enable();
    entity.isDestructed(true);
    rig.Frames(2);
    EXPECT_TRUE(gyro.enabled);
    gyro.Release();
    EXPECT_FALSE(gyro.enabled);
}

TEST_F(GyroCatch, TheSameTurnCatchesAtTheSameTimeAtAnyFrameRateAndOnlyOnce)
{
    // Turning left at 35 degrees a second towards a target 80 degrees to the left:
    // within 10 degrees after 2 s.
    for (const int fps : {30, 60, 120}) {
        GameEntity& entity = Load(80.0f, false);
        Turn(TowardsTarget(35.0f));
        const float frame = 1.0f / static_cast<float>(fps);
        int caughtAt = -1;
        for (int i = 1; i <= fps * 4 && caughtAt < 0; ++i) {
            rig.Frame(frame);
            if (Catches(entity) > 0) caughtAt = i;
        }
        ASSERT_GT(caughtAt, 0) << fps;
        EXPECT_NEAR(static_cast<float>(caughtAt) * frame, 2.0f, 2.5f * frame) << fps;
        EXPECT_EQ(Catches(entity), 1u);
        EXPECT_FALSE(entity.isEnabled()) << "the second command destroys the entity";
        Turn(0.0f);
        rig.Frames(2);
    }
}

TEST_F(GyroCatch, AtSixtyFramesTheTurnIsWithinFivePercentOfTheRateTakenAsDegreesAFrame)
{
    Load(100.0f, true);
    const float before = view->toward->localEulerAngles().y;
    Vorek::Platform::Input::Input::gyro().rotationRateUnbiased = {0.0f, -1.0f, 0.0f};
    rig.Frame(1.0f / 60.0f);
    const float turned = view->toward->localEulerAngles().y - before;
    EXPECT_NEAR(turned, 1.0f, 0.05f) << "one (rad/s) a frame reads as about one degree";
}

TEST(GyroArrowHint, ARunLightsUpToItsTargetThenFallsBackToTheFirstLight)
{
    Vorek::Platform::Tween::TweenManager tweens;
    Vorek::Testing::FrameTestWorld world;
    Vorek::Testing::ScriptedRandom random;
    world.engine().random().SetSource(&random);
    SceneObject root{"Hint"};
    auto& hint = root.AddPart<GyroArrowAnimation>();
    std::vector<std::unique_ptr<SceneObject>> lights;
    for (int i = 0; i < 4; ++i) {
        lights.push_back(std::make_unique<SceneObject>(std::string("L").append(std::to_string(i))));
        hint.backArrows.push_back(&lights.back()->transform());
    }
    hint.backArrowParams = {0.25f, 0.25f, 0.5f, 0.5f};
    // Target 3 (the last light), delay 0.5, steps of 0.25; then target 1 and a delay.
    random.Ints({3, 1});
    random.Floats({0.5f, 0.25f, 0.25f, 0.25f, 0.25f, 0.5f});
    hint.StartAnimation();
    const auto lit = [&] {
        std::string shown;
        for (auto& light : lights) shown += light->activeSelf() ? '1' : '0';
        return shown;
    };
    std::vector<std::string> seen{lit()};
    for (int i = 0; i < 6; ++i) {
        tweens.Update(0.25f);
        if (seen.back() != lit()) seen.push_back(lit());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"1000", "0100", "0010", "0001", "1000"}));
    hint.StopAnimation();
    EXPECT_FALSE(tweens.IsTweening(&hint));
    world.engine().random().SetSource(nullptr);
}

} // namespace
