/*
 * Runs position shakes on a transform in small fixed steps and compares the sampled offsets with
 * the expected path. Most tests share a fixture whose camera starts at a known point, since a
 * shake must bring its target back there when it completes. Further tests end a shake early by
 * killing it or destroying its target, and the last one compares the random source of an installed
 * engine with the manager's own seed.
 */
#include "Platform/Engine/SceneObject.h"
#include "Platform/Tween/TweenManager.h"
#include "Services/TestEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using Vorek::Platform::Engine::SceneObject;
using Vorek::Platform::Engine::Transform;
using Vorek::Platform::Engine::Vector3;
using Vorek::Platform::Tween::Tween;
using Vorek::Platform::Tween::TweenManager;

namespace {

// No axis is zero, so a lost coordinate shows, and x and y are fractional, so snapped positions
// differ from the start. The values are exact in binary, which allows comparing with EXPECT_EQ.
constexpr Vector3 kStart{1.5f, -2.25f, 3.0f};

class TweenShake : public ::testing::Test {
protected:
    TweenShake() { camera.localPosition(kStart); }

    // Steps the manager until no tween runs, collecting the offset from the start
    // after every step.
    std::vector<Vector3> Offsets(float step)
    {
        // Entry i holds the offset at time (i + 1) * step, and the last entry is taken after the
        // step that ended the last tween. The loop ends only once the manager has no active tween.
        std::vector<Vector3> offsets;
        while (manager.activeCount() > 0) {
            manager.Update(step);
            offsets.push_back(camera.localPosition() - kStart);
        }
        return offsets;
    }

    TweenManager manager;
    SceneObject object{"Camera"};
    // Refers into object, so it has to be declared after it.
    Transform& camera = object.transform();
};

} // namespace

TEST_F(TweenShake, WithoutRandomnessSwingsBackAndForthVibratoTimesASecond)
{
    // 7 offsets over 1 s: keys every 1/8 s, alternately up and down, the last key
    // back at the start; sampled at the keys and half way between them.
    for (const bool fadeOut : {false, true}) {
        SCOPED_TRACE(fadeOut ? "fading out" : "full strength");
        manager.ShakePosition(camera, 1.0f, {0.0f, 0.5f, 0.0f}, 7, 0.0f, false, fadeOut);
        // Expected offset at key k, with zero at both ends. Fading scales it by the time left: key
        // 1 is 0.5 * 7/8 = 0.4375 and key 2 is -0.5 * 6/8 = -0.375.
        auto key = [fadeOut](int k) {
            if (k == 0 || k == 8) return 0.0f;
            const float length = fadeOut ? 0.5f * (1.0f - k / 8.0f) : 0.5f;
            return k % 2 == 1 ? length : -length;
        };
        const std::vector<Vector3> offsets = Offsets(1.0f / 16.0f);
        ASSERT_EQ(offsets.size(), 16u);
        for (int i = 1; i <= 16; ++i) {
            // Even samples lie on key i / 2, odd ones half way to the next key, where a straight
            // path gives the mean. With fading, sample 3 is 0.5 * (0.4375 - 0.375) = 0.03125.
            const float expected = i % 2 == 0 ? key(i / 2) : 0.5f * (key(i / 2) + key(i / 2 + 1));
            EXPECT_NEAR(offsets[i - 1].y, expected, 1e-6f) << "sample " << i;
        }
        EXPECT_EQ(camera.localPosition(), kStart);
    }
}

TEST_F(TweenShake, MovesOnlyAlongTheStrengthsAxisWithinItAndReturnsExactly)
{
    for (const bool fadeOut : {false, true}) {
        SCOPED_TRACE(fadeOut ? "fading out" : "full strength");
        int completed = 0;
        manager.ShakePosition(camera, 0.5f, {0.0f, 0.5f, 0.0f}, 200, 90.0f, false, fadeOut)
            .OnComplete([&] { ++completed; });
        float largest = 0.0f;
        int turns = 0;
        float previous = 0.0f;
        float heading = 0.0f;
        const std::vector<Vector3> offsets = Offsets(1.0f / 1000.0f);
        // Leaves out the last sample, taken once the shake has ended. Writing i + 1 < size() also
        // avoids the unsigned wrap of size() - 1 on an empty vector.
        for (std::size_t i = 0; i + 1 < offsets.size(); ++i) {
            const Vector3 offset = offsets[i];
            ASSERT_EQ(offset.x, 0.0f) << "sample " << i;
            ASSERT_EQ(offset.z, 0.0f) << "sample " << i;
            ASSERT_LE(std::fabs(offset.y), 0.5f + 1e-6f) << "sample " << i;
            largest = std::fmax(largest, std::fabs(offset.y));
            const float move = offset.y - previous;
            // A negative product means the direction flipped. The heading keeps the last move that
            // wasn't zero, so a pause between two samples neither hides a turn nor counts as one.
            if (move * heading < 0.0f) ++turns;
            if (move != 0.0f) heading = move;
            previous = offset.y;
        }
        EXPECT_GT(largest, 0.4f) << "the shake reaches near its strength";
        // 100 offsets: the shake turns back and forth often, though a random turn
        // may keep the heading now and then.
        EXPECT_GT(turns, 40);
        // 200 offsets a second for 0.5 s give 100 keys, and the path can turn only at a key.
        EXPECT_LE(turns, 100);
        EXPECT_EQ(camera.localPosition(), kStart);
        EXPECT_EQ(completed, 1);
    }
}

TEST_F(TweenShake, FadeOutShrinksTheOffsetsLinearly)
{
    // Offsets drawn at 1/201 s intervals: with fading, no sample leaves the line
    // falling from the strength to zero (allowing for one key's lag); without it
    // the late part of the shake does.
    auto outsideTheFade = [this](bool fadeOut) {
        manager.ShakePosition(camera, 1.0f, {0.0f, 1.0f, 0.0f}, 200, 90.0f, false, fadeOut);
        const std::vector<Vector3> offsets = Offsets(1.0f / 1000.0f);
        int outside = 0;
        for (std::size_t i = 0; i < offsets.size(); ++i) {
            const float time = static_cast<float>(i + 1) / 1000.0f;
            // A sample between two keys can still be as large as the earlier key, which was drawn
            // up to 1/201 s before. At 0.5 s the limit is therefore about 0.505 instead of 0.5.
            if (std::fabs(offsets[i].y) > 1.0f - time + 1.0f / 201.0f + 1e-6f) ++outside;
        }
        return outside;
    };
    EXPECT_EQ(outsideTheFade(true), 0);
    EXPECT_GT(outsideTheFade(false), 100);
}

TEST_F(TweenShake, OffsetsOnEveryShakingAxisHaveTheStrengthsLength)
{
    struct Case {
        Vector3 strength;
        float length;
    };
    // A strength of p on each shaking axis gives offsets of length p, in directions
    // that turn among those axes.
    const Case cases[] = {{{0.4f, 0.0f, 0.4f}, 0.4f}, {{0.3f, 0.3f, 0.3f}, 0.3f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        // Samples at the keys (7 offsets, keys every 1/8 s).
        manager.ShakePosition(camera, 1.0f, c.strength, 7, 90.0f, false, false);
        const std::vector<Vector3> offsets = Offsets(1.0f / 8.0f);
        ASSERT_EQ(offsets.size(), 8u);
        // The eighth sample is the return to the start and has no length to check.
        for (std::size_t i = 0; i < 7; ++i) {
            EXPECT_NEAR(offsets[i].magnitude(), c.length, 1e-5f) << "key " << i + 1;
            if (c.strength.y == 0.0f) {
                EXPECT_EQ(offsets[i].y, 0.0f);
            }
        }
        // Neighbouring offsets swing to opposite sides and differ even without randomness. Offsets
        // 0 and 2 would be equal without it, so only they show the turning.
        EXPECT_NE(offsets[0], offsets[2]) << "randomness turns the directions";
        EXPECT_EQ(camera.localPosition(), kStart);
    }
}

TEST_F(TweenShake, SnappingWritesWholeUnitsButEndsExactlyAtTheStart)
{
    manager.ShakePosition(camera, 0.5f, {0.0f, 3.0f, 0.0f}, 40, 90.0f, true);
    while (manager.activeCount() > 0) {
        manager.Update(1.0f / 60.0f);
        const Vector3 position = camera.localPosition();
        // The final step writes the exact start, whose y of -2.25 isn't whole, so the checks below
        // must not see it.
        if (manager.activeCount() == 0) break;
        EXPECT_EQ(position.y, std::round(position.y));
        // The strength has no x part, yet snapping rounds the whole position: 1.5 becomes 2.
        EXPECT_EQ(position.x, 2.0f) << "every written position is whole";
    }
    EXPECT_EQ(camera.localPosition(), kStart);
}

TEST_F(TweenShake, TwoShakesAddUpAndLeaveTheTargetWhereItStarted)
{
    manager.ShakePosition(camera, 1.0f, {0.0f, 0.5f, 0.0f}, 7, 0.0f, false, false);
    manager.ShakePosition(camera, 1.0f, {0.0f, 0.25f, 0.0f}, 7, 0.0f, false, false);
    manager.Update(0.125f);
    // Both shakes reach their first key at 1/8 s, so 0.5 + 0.25 = 0.75. If each wrote an absolute
    // position, the later one would erase the other's offset.
    EXPECT_NEAR(camera.localPosition().y - kStart.y, 0.75f, 1e-6f);
    manager.Update(0.125f);
    EXPECT_NEAR(camera.localPosition().y - kStart.y, -0.75f, 1e-6f);
    while (manager.activeCount() > 0) manager.Update(0.125f);
    // Summing the changes of two shakes can leave a rounding error in y, hence the tolerance. On x
    // only zeros are added, so it stays exact.
    EXPECT_NEAR(camera.localPosition().y, kStart.y, 1e-6f);
    EXPECT_EQ(camera.localPosition().x, kStart.x);
}

TEST_F(TweenShake, OneKillStopsBothShakesOfAnIdWhereTheyStand)
{
    const int shaker = 0;
    std::vector<std::string> log;
    manager.ShakePosition(camera, 1.0f, {0.0f, 0.5f, 0.0f}, 200).SetId(&shaker).OnComplete([&] {
        log.push_back("complete");
    });
    manager.ShakePosition(camera, 2.0f, {0.0f, 0.5f, 0.0f}, 200).SetId(&shaker).OnKill([&] { log.push_back("kill"); });
    // Stops at 0.13 s, well inside both shakes, so neither has completed when they are killed.
    for (int i = 0; i < 10; ++i) manager.Update(0.013f);
    const Vector3 stopped = camera.localPosition();
    ASSERT_NE(stopped, kStart);

    EXPECT_EQ(manager.Kill(&shaker), 2);
    EXPECT_FALSE(manager.IsTweening(&shaker));
    EXPECT_EQ(manager.activeCount(), 0);
    manager.Update(0.5f);
    EXPECT_EQ(camera.localPosition(), stopped);
    // The first shake would log only a completion and the second only a kill, so a single "kill"
    // shows that a plain kill skips OnComplete.
    EXPECT_EQ(log, std::vector<std::string>{"kill"});
}

TEST_F(TweenShake, KillWithCompleteReturnsToTheStart)
{
    const int shaker = 0;
    manager.ShakePosition(camera, 1.0f, {0.0f, 0.5f, 0.0f}, 200).SetId(&shaker);
    manager.Update(0.1f);
    // Passing true moves the shake to its end before removing it, and the end of a shake is its
    // starting position.
    EXPECT_EQ(manager.Kill(&shaker, true), 1);
    EXPECT_EQ(camera.localPosition(), kStart);
}

TEST_F(TweenShake, StopsWhenTheTargetsObjectIsDestroyed)
{
    auto doomed = std::make_unique<SceneObject>("Doomed");
    std::vector<std::string> log;
    Tween& shake = manager.ShakePosition(doomed->transform(), 1.0f, {0.0f, 0.5f, 0.0f}, 200);
    shake.OnComplete([&] { log.push_back("complete"); }).OnKill([&] { log.push_back("kill"); });
    manager.Update(0.1f);
    doomed.reset();

    // The manager meets the missing target during this step: it ends the shake with OnKill and
    // without OnComplete. The tween reference is still read afterwards, so the tween must not be
    // destroyed along with its target.
    manager.Update(0.1f);
    EXPECT_FALSE(shake.IsActive());
    EXPECT_EQ(log, std::vector<std::string>{"kill"});
    manager.Update(2.0f);
    EXPECT_EQ(manager.activeCount(), 0);
}

TEST_F(TweenShake, ShakesAStandAloneTransform)
{
    // This transform belongs to no SceneObject, so the shake has to work without an owner whose
    // destruction it could notice.
    Transform loose;
    manager.ShakePosition(loose, 0.5f, {0.0f, 1.0f, 0.0f}, 20, 0.0f);
    manager.Update(0.1f);
    EXPECT_NE(loose.localPosition(), Vector3::zero());
    manager.Update(1.0f);
    EXPECT_EQ(loose.localPosition(), Vector3::zero());
}

TEST(TweenShakeRandom, DrawsFromTheInstalledEngineElseFromTheManagersSeed)
{
    // Records the y of a fresh object after each step. With equal parameters and steps, two paths
    // can differ only through the random numbers drawn.
    auto path = [](TweenManager& manager) {
        SceneObject object;
        manager.ShakePosition(object.transform(), 0.2f, {0.0f, 1.0f, 0.0f}, 100);
        std::vector<float> ys;
        while (manager.activeCount() > 0) {
            manager.Update(0.01f);
            ys.push_back(object.transform().localPosition().y);
        }
        return ys;
    };
    std::vector<float> fromEngine;
    {
        // The engine serves as random source only within this scope. The managers created after it
        // fall back on their own seeds.
        Vorek::Testing::TestEngine engine; // seeded with 0
        TweenManager manager(99);
        fromEngine = path(manager);
        // A generator seeded with 0 that nobody had used would return the same first value as a
        // new one, so a difference proves that the shake advanced it.
        EXPECT_NE(engine.engine().random().Value(), Vorek::Platform::Engine::Random(0).Value())
            << "the shake drew from the engine";
    }
    // Seed 0 matches the engine's, so the path must be identical, while 99 gave the engine's path
    // above only because the engine took precedence.
    TweenManager seededAlike(0);
    TweenManager seededElse(99);
    EXPECT_EQ(path(seededAlike), fromEngine);
    EXPECT_NE(path(seededElse), fromEngine);
}
