/*
 * Drives CameraShaker with hand-stepped tweens and checks how it moves a child transform that
 * starts at local zero. Shake takes a duration and a power and runs as a tween that the
 * TweenManager knows by the shaker's address. Nothing moves until tweens_.Update is called, so the
 * tests decide exactly how much time passes between Shake, Clear and the checks. The last test
 * covers how the shaker attaches itself to an entity.
 */
#include "Services/Camera/CameraShaker.h"

#include "Contexts/Contexts.h"
#include "Platform/Tween/TweenManager.h"
#include "Services/TestEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace Engine = Vorek::Platform::Engine;
using Engine::Vector3;
using Vorek::Platform::Tween::TweenManager;

namespace {

// Seconds per simulated frame: a shake of 0.5 s takes 25 of them.
constexpr float Step = 0.02f;

class CameraShakerTest : public testing::Test {
protected:
    CameraShakerTest()
    {
        child_.transform().SetParent(&object_.transform(), false);
        shaker_.CameraTransform = &child_.transform();
    }

    Vector3 Rest() const { return child_.transform().localPosition(); }
    bool Shaking() const { return tweens_.IsTweening(&shaker_); }

    Vorek::Testing::TestEngine engine_;
    TweenManager tweens_;
    Engine::SceneObject object_{"Camera"};
    Engine::SceneObject child_{"CameraTransform"};
    // Members are built in declaration order, so this reference has to come after object_, which
    // owns the part.
    CameraShaker& shaker_ = object_.AddPart<CameraShaker>();
};

TEST_F(CameraShakerTest, ShakeMovesTheTransformOnlyAlongYWithinThePower)
{
    shaker_.Shake(1.0f, 0.5f);

    float largest = 0.0f;
    // Stops at about 0.9 s of a 1 s shake, so the tween must still be running at the last check.
    for (float time = 0.0f; time < 0.9f; time += Step) {
        tweens_.Update(Step);
        const Vector3 at = Rest();
        ASSERT_EQ(at.x, 0.0f);
        ASSERT_EQ(at.z, 0.0f);
        ASSERT_LE(std::fabs(at.y), 0.5f + 1e-4f);
        largest = std::fmax(largest, std::fabs(at.y));
    }
    EXPECT_GT(largest, 0.05f) << "the shake moved the transform";
    EXPECT_TRUE(Shaking());
}

TEST_F(CameraShakerTest, AShakeEndsAfterItsDurationBackAtRest)
{
    shaker_.Shake(0.5f, 0.5f);
    // 40 frames are 0.8 s, well past the 0.5 s duration.
    for (int frame = 0; frame < 40; ++frame) tweens_.Update(Step);

    EXPECT_FALSE(Shaking());
    EXPECT_NEAR(Rest().y, 0.0f, 1e-4f);
}

TEST_F(CameraShakerTest, ClearDuringAShakeStopsItAtOnceAtLocalZero)
{
    shaker_.Shake(1.0f, 0.5f);
    for (int frame = 0; frame < 10; ++frame) tweens_.Update(Step);
    ASSERT_TRUE(Shaking());

    shaker_.Clear();

    EXPECT_FALSE(Shaking());
    EXPECT_EQ(Rest(), (Vector3{0.0f, 0.0f, 0.0f}));
    for (int frame = 0; frame < 10; ++frame) tweens_.Update(Step);
    EXPECT_EQ(Rest(), (Vector3{0.0f, 0.0f, 0.0f})) << "nothing moves it after the clear";
}

TEST_F(CameraShakerTest, TwoShakesRunTogetherAndOneClearStopsBoth)
{
    shaker_.Shake(1.0f, 0.5f);
    tweens_.Update(Step);
    shaker_.Shake(1.0f, 0.25f);
    tweens_.Update(Step);
    const int shakes = tweens_.activeCount();
    ASSERT_EQ(shakes, 2);

    shaker_.Clear();

    EXPECT_EQ(tweens_.activeCount(), 0);
    EXPECT_FALSE(Shaking());
    for (int frame = 0; frame < 10; ++frame) tweens_.Update(Step);
    EXPECT_EQ(Rest(), (Vector3{0.0f, 0.0f, 0.0f}));
}

TEST_F(CameraShakerTest, ClearLeavesTweensOfOthersRunning)
{
    float value = 0.0f;
    int other = 0;
    // A foreign tween under its own id, the address of a local, so a Clear that dropped more than
    // the shaker's tweens would show.
    tweens_.To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 1.0f).SetId(&other);
    shaker_.Shake(1.0f, 0.5f);

    shaker_.Clear();

    EXPECT_TRUE(tweens_.IsTweening(&other));
    EXPECT_EQ(tweens_.activeCount(), 1);
}

TEST_F(CameraShakerTest, InitializeComponentMakesTheShakerTheEntitysCameraShakerView)
{
    Contexts contexts;
    GameEntity& entity = contexts.game->CreateEntity();
    Engine::SceneObject otherObject("Other");
    auto& other = otherObject.AddPart<CameraShaker>();

    // The order matters: the shaker initialized last has to replace the view that the other one
    // left on the entity.
    other.InitializeComponent(entity);
    shaker_.InitializeComponent(entity);

    ASSERT_TRUE(entity.hasCameraShakerView());
    EXPECT_EQ(entity.cameraShakerView().Shaker.get(), static_cast<ICameraShaker*>(&shaker_));
    EXPECT_EQ(&entity.cameraShakerView().Shaker->GetCameraTransform(), &child_.transform());
}

} // namespace
