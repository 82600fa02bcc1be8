/*
 * Registers view templates from JSON, pulls a view from a pool, and follows it through binding to
 * an entity and unbinding. A scripted random number fixes the frame its loop starts on. A second
 * test checks that a template naming an absent clip is refused, with the path of the offending
 * field.
 */
#include "Views/BlackholeThingView.h"

#include "Configs/ContentError.h"
#include "Configs/Views/ViewTemplates.h"
#include "Contexts/Contexts.h"
#include "Game/GameEntity.h"
#include "Platform/Clips/ClipCatalogue.h"
#include "Platform/Clips/VectorClip.h"
#include "Platform/Core/Json.h"
#include "Platform/Engine/Objects.h"
#include "Platform/Physics/PolygonCollider2D.h"
#include "Services/Pool/PoolManager.h"
#include "Services/Pool/PoolObjectInstantiater.h"
#include "Views/BlackholeViewTemplates.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Json = nlohmann::ordered_json;
using Vorek::Platform::Engine::Objects;
using Vorek::Platform::Engine::SceneObject;
using Vorek::Views::BlackholeThingView;
using Vorek::Views::BlackholeViewTemplates;

// Holds the single clip Eye with 48 frames, so a start frame of 17 is in range and the name Blink
// is unknown.
Vorek::Platform::Clips::ClipCatalogue Clips()
{
    return Vorek::Platform::Clips::ClipCatalogue::Read(Json::parse(R"({"Clips": {"Eye": {"FrameCount": 48, "FrameRate": 24}}})"),
                                                        "Clips.json");
}

TEST(BlackholeThingViewTest, TheViewLoopsItsClipFromADrawnFrameAndFollowsOrderAndColour)
{
    Vorek::Testing::TestWorld world;
    Vorek::Configs::ViewTemplates templates;
    BlackholeViewTemplates::Register(
        Json::parse(R"({"Templates": {"EyeThing": {"View": "BlackholeThing", "Clip": "Eye", "Collider": [0.6, 0.4]}}})"),
        "BlackholeViews.json", Clips(), templates);
    const auto sample = templates.Find("EyeThing");
    ASSERT_NE(sample, nullptr);
    PoolManager& pool = Objects().Create("Pool").AddPart<PoolManager>();
    pool.InjectTest(std::make_shared<PoolObjectInstantiater>([](SceneObject&) {}));
    // Queued before the pull, because the view takes its start frame from this number while it is
    // being pulled.
    world.random.Ints({17});
    BlackholeThingView* view = pool.Pull<BlackholeThingView>(*sample);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->swfClipController, nullptr);
    EXPECT_NE(view->sceneObject().GetPart<Vorek::Platform::Physics::PolygonCollider2D>(), nullptr);
    EXPECT_TRUE(view->swfClipController->isPlaying());
    EXPECT_EQ(view->swfClipController->loopMode, Vorek::Platform::Clips::LoopMode::Loop);
    EXPECT_EQ(view->swfClipController->currentFrame(), 17);

    GameEntity& thing = world.contexts.game->CreateEntity();
    thing.AddOrderInLayer(3, 0);
    thing.AddColor({0.5f, 0.5f, 0.5f, 1.0f});
    // The entity already has its order and colour, so binding must apply them at once; nothing
    // changes between here and the checks.
    view->BindPullObjComponentsToEntity(&thing);
    Vorek::Platform::Clips::VectorClip& clip = *view->swfClipController->clip;
    EXPECT_EQ(clip.sortingOrder, 3);
    EXPECT_EQ(clip.tint, (Vorek::Platform::Engine::Color{0.5f, 0.5f, 0.5f, 1.0f}));
    thing.ReplaceOrderInLayer(8, 0);
    // Called by hand, since this test runs no system that would pass the change on to the
    // listener.
    view->OnOrderInLayer(thing, 8, 0);
    EXPECT_EQ(clip.sortingOrder, 8);
    view->UnbindPullObjComponentsToEntity();
    // A listener left behind would keep sending this entity's changes to a view that no longer
    // shows it.
    EXPECT_FALSE(thing.hasOrderInLayerListener());
    EXPECT_FALSE(thing.hasColorListener());
}

TEST(BlackholeThingViewTest, ATemplateNamingAnUnknownClipIsRefusedWithItsField)
{
    Vorek::Testing::TestWorld world;
    Vorek::Configs::ViewTemplates templates;
    try {
        BlackholeViewTemplates::Register(Json::parse(R"({"Templates": {"EyeThing": {"View": "BlackholeThing", "Clip": "Blink"}}})"),
                                         "BlackholeViews.json", Clips(), templates);
        // Reached just when Register returns without throwing.
        ADD_FAILURE() << "registered";
    } catch (const Vorek::Configs::ContentError& error) {
        EXPECT_EQ(error.field(), "Templates.EyeThing.Clip");
    }
    // The refused template must not be left in the collection, where a later lookup by name would
    // find it.
    EXPECT_EQ(templates.Find("EyeThing"), nullptr);
}

} // namespace
