/*
 * Checks the effect that plays over hidden inscriptions, in two halves. The first test runs the
 * two systems that give a hidden inscription a play schedule and take it away once it is unveiled.
 * The second drives the text view's listener, which takes an overlay from a pool, lays its strips
 * over the text's collider, passes on colour, timer and sorting order, and returns the overlay
 * when the inscription is no longer hidden. Random values are scripted beforehand, so a test also
 * fixes how many draws are made.
 */
#include "Systems/RoomGraffitiSystems/HiddenGraffitiEffectSystems.h"

#include "ComponentListeners/HiddenTextEffectListener.h"
#include "Configs/Rooms/RoomsConfig.h"
#include "Configs/Views/ViewTemplates.h"
#include "Contexts/Contexts.h"
#include "Game/GameEntity.h"
#include "Platform/Clips/VectorClip.h"
#include "Platform/Engine/Objects.h"
#include "Platform/Physics/Physics.h"
#include "Services/Pool/PoolManager.h"
#include "Services/Pool/PoolObjectInstantiater.h"
#include "Views/Graffiti/HiddenGraffitiEffectView.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Vorek::Systems::RoomGraffitiSystems;
using Vorek::Platform::Engine::Objects;
using Vorek::Platform::Engine::SceneObject;
using Vorek::Platform::Engine::Vector3;
using Vorek::Views::HiddenGraffitiEffectView;

TEST(HiddenGraffitiEffectSystemsTest, AHiddenInscriptionsScheduleFallsDueOnceAndGoesWhenItIsUnveiled)
{
    Vorek::Testing::TestWorld world;
    Vorek::Configs::RoomsConfig rooms;
    // The range is copied into the schedule, and the scripted draw of 3 lies inside it.
    rooms.HiddenGraffitiEffectTimeRange = {2.0f, 4.0f};
    SetGraffitiHiddenEffectSystem set(world.contexts, &rooms);
    PlayGraffitiHiddenEffectSystem play(world.contexts, &rooms);
    GameEntity& inscription = world.contexts.game->CreateEntity();
    inscription.isGraffiti(true);
    GameEntity& other = world.contexts.game->CreateEntity();
    other.isHiddenGraffiti(true);  // not an inscription: no schedule
    inscription.isHiddenGraffiti(true);
    // Time moves before the systems run, so each call stands for one frame of 0.5 s, with the
    // schedule set before it is played.
    const auto frame = [&] {
        world.Advance(0.5f);
        set.Execute();
        play.Execute();
    };
    // A single value is scripted, for the one draw made when the schedule is created.
    world.random.Floats({3.0f});
    frame();
    ASSERT_TRUE(inscription.hasHiddenGraffitiEffect());
    EXPECT_FALSE(other.hasHiddenGraffitiEffect());
    const auto& schedule = inscription.hiddenGraffitiEffect();
    EXPECT_FLOAT_EQ(schedule.NextPlayMinTime, 2.0f);
    EXPECT_FLOAT_EQ(schedule.NextPlayMaxTime, 4.0f);
    EXPECT_FLOAT_EQ(schedule.CurrentTime, 3.0f);
    EXPECT_TRUE(schedule.IsActive);
    // Ten frames are 5 s, more than the 3 s drawn and more than the maximum of 4 s, so the
    // schedule has certainly fallen due.
    for (int i = 0; i < 10; ++i) frame();  // due, and nothing draws again
    EXPECT_FLOAT_EQ(inscription.hiddenGraffitiEffect().CurrentTime, 3.0f);
    EXPECT_TRUE(world.random.exhausted());
    // Taking the flag off is enough: the next frame removes the schedule, although the entity is
    // still an inscription.
    inscription.isHiddenGraffiti(false);
    frame();
    EXPECT_FALSE(inscription.hasHiddenGraffitiEffect());
}

// A text view with the reveal part over a box collider 2 x 1 at (0.5, 0) on an object
// at (10, 20, 5) scaled 2, and the overlay template: one strip with a 4 x 1 reference.
struct RevealWorld : Vorek::Testing::TestWorld {
    Vorek::Configs::ViewTemplates templates;
    Vorek::Configs::RoomsConfig rooms;
    // The members below depend on this order: the pool needs its object, and the collider and the
    // listener need the text object.
    SceneObject& poolObject = Objects().Create("Pool");
    PoolManager& pool = poolObject.AddPart<PoolManager>();
    SceneObject& text = Objects().Create("TextPlace");
    Vorek::Platform::Physics::BoxCollider& box = text.AddPart<Vorek::Platform::Physics::BoxCollider>();
    Vorek::ComponentListeners::HiddenTextEffectListener& reveal =
        text.AddPart<Vorek::ComponentListeners::HiddenTextEffectListener>();
    GameEntity& inscription = contexts.game->CreateEntity();

    RevealWorld()
    {
        // The pool gets its instantiater by hand, with a callback that does nothing, as the
        // objects made here need no further setup.
        pool.InjectTest(std::make_shared<PoolObjectInstantiater>([](SceneObject&) {}));
        // Builds the smallest overlay that can be laid out: a view whose reference rectangle is 4
        // x 1 and one strip with a clip. The strip is entered in the view's controllers as well as
        // under its transform, and the test reaches it through that list.
        templates.Register("Reveal", [](SceneObject& root) {
            auto& view = root.AddPart<HiddenGraffitiEffectView>();
            view.rect = {0.0f, 0.0f, 4.0f, 1.0f};
            SceneObject& strip = Objects().Create("Strip");
            strip.transform().SetParent(&root.transform(), false);
            auto& clip = strip.AddPart<Vorek::Platform::Clips::VectorClip>();
            auto& controller = strip.AddPart<Vorek::Platform::Clips::ClipController>();
            controller.clip = &clip;
            strip.AddPart<Vorek::Views::HiddenGraffitiEffectPart>().clipController = &controller;
            view.controllers.push_back(strip.GetPart<Vorek::Views::HiddenGraffitiEffectPart>());
        });
        // The lookup has to follow Register, since the template does not exist before it.
        rooms.hiddenGraffitiEffect = templates.Find("Reveal");
        text.transform().position({10.0f, 20.0f, 5.0f});
        text.transform().localScale({2.0f, 2.0f, 2.0f});
        box.center = {0.5f, 0.0f, 0.0f};
        box.size = {2.0f, 1.0f, 1.0f};
        // The listener's links are set by hand here, before RegisterListeners is called, because
        // the overlay is taken from this pool with this configuration and fitted to this collider.
        reveal.Collider = &box;
        reveal.poolManager = &pool;
        reveal.roomsConfig = &rooms;
        inscription.isGraffiti(true);
        inscription.isHiddenGraffiti(true);
        // The colour has no two equal channels, so a mix-up would show when the overlay's colour
        // is compared.
        inscription.AddColor({0.3f, 0.4f, 0.5f, 0.0f});
        inscription.AddOrderInLayer(9, 9);
        inscription.AddTimerGraffitiLogic(1.0f, 2.0f);
    }
};

TEST(HiddenGraffitiEffectSystemsTest, TheTextViewHoldsAnOverlayWhileHiddenAndReturnsItWhenUnveiled)
{
    RevealWorld world;
    // Has to be scripted before the listeners are registered and updated, because the overlay is
    // set up there. One strip needs one value.
    world.random.Floats({1.0f});  // the strip's play rate
    world.reveal.RegisterListeners(world.inscription);
    world.reveal.UpdateListeners();
    // The pointer is kept so that the same object can be recognised after its return to the pool.
    HiddenGraffitiEffectView* overlay = world.reveal.effectTest;
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->sceneObject().activeSelf());
    EXPECT_EQ(overlay->transform().parent(), &world.text.transform());
    EXPECT_EQ(overlay->Color, (Vorek::Platform::Engine::Color{0.3f, 0.4f, 0.5f, 0.0f}));
    // The box: 4 x 2 world units centred on (11, 20), room for two bands of 1; the one
    // strip takes the lower.
    auto& strip = *overlay->controllers.front();
    EXPECT_TRUE(strip.sceneObject().activeSelf());
    // The collider's centre is 10 + 2 * 0.5 = 11 in x and 20 in y. Its height of 2 reaches from 19
    // to 21, so the lower band runs from 19 to 20 and has its middle at 19.5.
    EXPECT_NEAR(strip.transform().position().x, 11.0f, 1e-4f);
    EXPECT_NEAR(strip.transform().position().y, 19.5f, 1e-4f);
    EXPECT_FLOAT_EQ(strip.transform().localScale().x, 1.0f);
    // Halfway through the timer the strips show the curve at 0.5.
    world.inscription.ReplaceTimerGraffitiLogic(1.0f, 2.0f);
    // The listener is called directly, with the same values the entity now holds.
    world.reveal.OnTimerGraffitiLogic(world.inscription, 1.0f, 2.0f);
    // The expected alpha comes from the overlay's own curve at 1 / 2 = 0.5, so the test holds
    // whatever shape the curve has.
    EXPECT_FLOAT_EQ(strip.clipController->clip->tint.a, overlay->effectCurve.Evaluate(0.5f));
    world.reveal.OnOrderInLayer(world.inscription, 14, 9);
    // The strip takes the first of the two numbers, the current order, not the default of 9.
    EXPECT_EQ(strip.clipController->clip->sortingOrder, 14);

    // Unveiled (the flag's listeners hear it): the overlay goes back to the pool.
    world.inscription.isHiddenGraffiti(false);
    world.reveal.OnHiddenGraffiti(world.inscription);
    EXPECT_EQ(world.reveal.effectTest, nullptr);
    EXPECT_FALSE(overlay->sceneObject().activeSelf());
    // Pulling the same template yields the same object, which proves the overlay was returned for
    // reuse and not destroyed.
    EXPECT_EQ(world.pool.Pull<HiddenGraffitiEffectView>(*world.rooms.hiddenGraffitiEffect), overlay);
    world.reveal.UnregisterListeners(world.inscription);
    EXPECT_FALSE(world.inscription.hasColorListener());
}

} // namespace
