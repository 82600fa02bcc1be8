/*
 * Plays two pooled indicator views through whole frames, from the entity that asks for a view to
 * the end of that entity. A test creates the entity with its data and a pool sample, runs a
 * zero-length frame so that the view is made and bound, then replaces components and counts frames
 * of 0.05 s. The frame counts stop just short of a deadline and then just past it, so a change of
 * the rig's frame length would break them.
 */
#include "Views/Video/VideoRig.h"

#include "Platform/Particles/ParticleSystem.h"
#include "Platform/Text/TextComponent.h"
#include "Views/Indicators/MoodParamChangeValueView.h"
#include "Views/Indicators/VorekReactionSpeedView.h"

#include <gtest/gtest.h>

namespace {

using namespace VideoTesting;
using Vorek::Platform::Engine::Color;
using Vorek::Platform::Engine::Vector3;

class IndicatorViews : public ::testing::Test {
protected:
    VideoRig rig;
};

TEST_F(IndicatorViews, AFloatingValueFliesToItsTargetSwingingItsTiltAndIsThenDestroyed)
{
    GameEntity& value = rig.world.contexts.game->CreateEntity();
    value.AddMoodParamChangeValueViewData(1.5f, Vector3{1.0f, 2.0f, 0.0f}, Vector3{3.0f, 7.0f, 0.0f}, 30.0f);
    value.AddText("-5");
    value.AddColor(Color{1.0f, 1.0f, 1.0f, 1.0f});
    value.AddPoolObjectSample(rig.templates.Find("MoodValueTextIndicator"), nullptr);
    rig.Frame(0.0f);
    auto* view = VideoRig::ViewOf<MoodParamChangeValueView>(value);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->text->text(), "-5");
    EXPECT_EQ(view->transform().position().x, 1.0f);
    EXPECT_EQ(view->transform().position().y, 2.0f);
    EXPECT_FLOAT_EQ(view->transform().localEulerAngles().z, 30.0f);

    value.ReplaceColor(Color{0.5f, 0.0f, 0.0f, 1.0f});
    value.ReplaceText("-4");
    rig.Frames(10); // 0.5 s
    EXPECT_EQ(view->text->text(), "-4");
    EXPECT_FLOAT_EQ(view->text->color.r, 0.5f);
    EXPECT_FALSE(value.isDestructed());
    EXPECT_GT(view->transform().position().y, 2.0f);
    EXPECT_LT(view->transform().position().y, 7.0f);

    // Taken while the entity still exists, because Alive needs it after the entity may be gone.
    const auto index = value.creationIndex();
    // 10 + 19 frames make 1.45 s, just under the 1.5 s move; two more make 1.55 s.
    rig.Frames(19);
    EXPECT_TRUE(rig.Alive(value, index)) << "the move takes 1.5 s";
    rig.Frames(2);
    EXPECT_FALSE(rig.Alive(value, index));
    // The view is still read after its entity is gone, so it has to outlive the entity and keep
    // its final pose.
    EXPECT_FLOAT_EQ(view->transform().position().x, 3.0f);
    EXPECT_FLOAT_EQ(view->transform().position().y, 7.0f);
    // Euler angles are read back within 0..360, so -30 appears as 330.
    EXPECT_FLOAT_EQ(view->transform().localEulerAngles().z, 330.0f) << "turned to -30 degrees";
}

TEST_F(IndicatorViews, TheReactionSpeedViewEmitsBySpeedAndGoesOneSecondAfterItStopsBeingActive)
{
    GameEntity& indicator = rig.world.contexts.game->CreateEntity();
    indicator.AddVorekReactionSpeedIndicator(::ReactionSpeedType::Fast, true);
    indicator.AddPoolObjectSample(rig.templates.Find("ReactionSpeed"), nullptr);
    rig.Frame(0.0f);
    auto* view = VideoRig::ViewOf<VorekReactionSpeedView>(indicator);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->bad->isPlaying());
    EXPECT_TRUE(view->good->isPlaying());
    ASSERT_EQ(view->badSystems.size(), 2u);
    // Both effects keep playing, and the speed only switches emission: Fast feeds the bad systems,
    // Slow the good ones.
    for (auto* system : view->badSystems) EXPECT_TRUE(system->emissionEnabled());
    for (auto* system : view->goodSystems) EXPECT_FALSE(system->emissionEnabled());

    indicator.ReplaceVorekReactionSpeedIndicator(::ReactionSpeedType::Slow, false);
    rig.Frame(0.0f);
    for (auto* system : view->badSystems) EXPECT_FALSE(system->emissionEnabled());
    for (auto* system : view->goodSystems) EXPECT_TRUE(system->emissionEnabled());
    EXPECT_TRUE(view->isDestroying());
    // Half a second, so the pending destruction is still open to being called off.
    rig.Frames(10);
    indicator.ReplaceVorekReactionSpeedIndicator(::ReactionSpeedType::None, true);
    rig.Frame(0.0f);
    EXPECT_FALSE(view->isDestroying()) << "active again: the destruction is called off";
    // 1.5 s is longer than the one-second delay, so a countdown that had survived would have
    // destroyed the entity by now.
    rig.Frames(30);
    EXPECT_FALSE(indicator.isDestructed());

    indicator.ReplaceVorekReactionSpeedIndicator(::ReactionSpeedType::None, false);
    const auto index = indicator.creationIndex();
    // The delay starts afresh: 0.95 s passes with the entity alive, though only half a second was
    // left of the cancelled countdown. Three more frames reach 1.1 s.
    rig.Frames(19);
    EXPECT_TRUE(rig.Alive(indicator, index));
    rig.Frames(3);
    EXPECT_FALSE(rig.Alive(indicator, index));
}

} // namespace
