/*
 * Runs session-ended markers through whole rig frames and checks how they get a view, follow the
 * camera, take their tint and are removed. The fixture owns one main camera at z -10, and the
 * tests change components and then call rig.Frame() for the systems to act on them. A view is
 * loaded for two reasons, the arrival of the marker flag and a later InNeedView, and each is
 * tested on its own.
 */
#include "Services/UITutorialPointers/PointerWidgetsRig.h"

#include "Game/GameContext.h"
#include "Game/GameMatcher.h"
#include "Views/SessionEndedMarkerView.h"

#include <gtest/gtest.h>

namespace Vorek::Systems::UISystems {
namespace {

using Platform::Engine::Color;
using Platform::Engine::Vector3;
using Testing::PointerWidgetsRig;

class SessionEndMarker : public ::testing::Test {
protected:
    // A marker as the story sets it.
    GameEntity& Marker()
    {
        GameEntity& entity = rig.world.contexts.game->CreateEntity();
        entity.isInNeedView(true);
        entity.isSessionEndedMarker(true);
        entity.isSavableEntity(true);
        entity.AddOrderInLayer(0, 0);
        entity.AddColor(Color{1.0f, 1.0f, 1.0f, 1.0f});
        return entity;
    }

    int Markers() { return rig.world.contexts.game->GetGroup(GameMatcher::SessionEndedMarker()).count(); }

    PointerWidgetsRig rig;
    // The lambda creates its entity through rig, so this member must stay declared after it.
    GameEntity& camera = [this]() -> GameEntity& {
        GameEntity& entity = rig.world.contexts.game->CreateEntity();
        entity.isMainCamera(true);
        entity.AddPosition(Vector3{0.0f, 0.0f, -10.0f});
        return entity;
    }();
};

TEST_F(SessionEndMarker, TheMarkerGetsItsTintedViewAndFollowsTheCameraEveryFrame)
{
    GameEntity& marker = Marker();
    rig.Frame();
    auto* view = PointerWidgetsRig::WidgetOf<Views::SessionEndedMarkerView>(marker);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(marker.isInNeedView()) << "the marker's loader leaves InNeedView";
    ASSERT_NE(view->controller, nullptr);
    EXPECT_TRUE(view->controller->isPlaying());
    ASSERT_TRUE(marker.hasPosition());
    // Marker() adds no position, so this one comes from the frame: x and y are the camera's, while
    // z is 10 and not the camera's -10.
    EXPECT_EQ(marker.position().Value, (Vector3{0.0f, 0.0f, 10.0f}));

    const Color grey{0.5f, 0.5f, 0.5f, 1.0f};
    // The view is already bound here, so a colour change must reach its clip without a new load.
    marker.ReplaceColor(grey);
    rig.Frame();
    EXPECT_EQ(view->controller->clip->tint, grey);

    // While the camera glides, the marker keeps to its x and y at z 10.
    for (int i = 1; i <= 5; ++i) {
        // For i = 2 the camera is at (3, -0.5, -10) and the marker must be at (3, -0.5, 10) in the
        // same frame, with no lag behind the glide.
        camera.ReplacePosition(Vector3{1.5f * static_cast<float>(i), -0.25f * static_cast<float>(i), -10.0f});
        rig.Frame(0.02f);
        EXPECT_EQ(marker.position().Value,
                  (Vector3{1.5f * static_cast<float>(i), -0.25f * static_cast<float>(i), 10.0f}));
    }
}

TEST_F(SessionEndMarker, ARestoredMarkerGetsItsViewAgainWithInNeedView)
{
    // Restored from the save: the flag comes back without InNeedView first.
    GameEntity& marker = rig.world.contexts.game->CreateEntity();
    // InNeedView is left out on purpose: the flag's arrival alone has to load the view.
    marker.isSessionEndedMarker(true);
    marker.AddColor(Color{0.2f, 0.4f, 0.6f, 1.0f});
    rig.Frame();
    auto* first = PointerWidgetsRig::WidgetOf<Views::SessionEndedMarkerView>(marker);
    ASSERT_NE(first, nullptr) << "the flag's arrival loads the view";

    // The view goes (the room is left), and InNeedView brings one back.
    marker.isRemovedView(true);
    rig.Frame();
    ASSERT_FALSE(marker.hasView());
    // The flag is still set but has not arrived anew, so this extra frame must load nothing.
    rig.Frame();
    EXPECT_FALSE(marker.hasView()) << "nothing asks for a view yet";
    marker.isInNeedView(true);
    rig.Frame();
    auto* again = PointerWidgetsRig::WidgetOf<Views::SessionEndedMarkerView>(marker);
    ASSERT_NE(again, nullptr);
    // The colour has not changed since the first view, so the new view must take it from the
    // component when it is bound.
    EXPECT_EQ(again->controller->clip->tint, (Color{0.2f, 0.4f, 0.6f, 1.0f}));
}

TEST_F(SessionEndMarker, RemovingTheMarkersDestroysEveryOneAtTheEndOfTheFrame)
{
    GameEntity& first = Marker();
    GameEntity& second = Marker();
    rig.Frame();
    auto* view = PointerWidgetsRig::WidgetOf<Views::SessionEndedMarkerView>(first);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(Markers(), 2);

    // Setting the flag only marks the entities; they leave the group when the frame runs, so the
    // count drops from two to zero there.
    for (GameEntity* marker : rig.world.contexts.game->GetGroup(GameMatcher::SessionEndedMarker()).GetEntities())
        marker->isDestructed(true);
    (void)second;
    rig.Frame();
    EXPECT_EQ(Markers(), 0);
    EXPECT_FALSE(view->sceneObject().activeSelf()) << "the view went back to the pool";
    EXPECT_EQ(view->controller->clip->tint, (Color{1.0f, 1.0f, 1.0f, 1.0f}));
}

TEST_F(SessionEndMarker, WithoutACameraTheMarkerStaysWhereItIs)
{
    // The entity and its position remain, only the flag goes, so the marker has no main camera to
    // follow. With one it would move from (3, 4, 5) to (0, 0, 10).
    camera.isMainCamera(false);
    GameEntity& marker = Marker();
    marker.AddPosition(Vector3{3.0f, 4.0f, 5.0f});
    rig.Frame();
    EXPECT_EQ(marker.position().Value, (Vector3{3.0f, 4.0f, 5.0f}));
}

} // namespace
} // namespace Vorek::Systems::UISystems
