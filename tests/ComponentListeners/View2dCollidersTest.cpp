/*
 * Covers how View2dColliders builds, places, mirrors and switches the colliders of a view.
 * BindView turns the sprites' physics shapes into child objects, and Bind then ties the view to an
 * entity and applies its flip and Interactable state. Later flips arrive through the game event
 * systems, but Interactable changes come through a separate system that the tests run themselves.
 * BindView comes before Bind in the tests that use both, so the colliders object exists when the
 * entity's state is applied.
 */
#include "ComponentListeners/View2dColliders.h"

#include "ComponentListeners/ViewController.h"
#include "ComponentListeners/ViewTesting.h"
#include "Services/TestEngine.h"

#include "Contexts/Contexts.h"
#include "EcsExtentions/SceneObjectExtentions.h"
#include "Events/GameEventSystems.h"
#include "Platform/Engine/Objects.h"
#include "Platform/Physics/PolygonCollider2D.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Systems/CustomEventListeners/InteractableEventSystem.h"
#include "Views/ViewCollider.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

using Vorek::ComponentListeners::View2dColliders;
using Vorek::ComponentListeners::ViewController;
using Vorek::EcsExtentions::SceneObjectExtentions;
using Vorek::Platform::Engine::SceneObject;
using Vorek::Platform::Engine::Transform;
using Vorek::Platform::Engine::Vector2;
using Vorek::Platform::Engine::Vector3;
using Vorek::Platform::Physics::PolygonCollider2D;
using Vorek::Platform::Render::Sprite;
using Vorek::Platform::Render::SpriteRenderer;
using Vorek::Views::ViewCollider;
using ViewTesting::Bind;
using ViewTesting::Touchable;
using Shape = std::vector<Vector2>;

namespace {

std::string Text(Vector3 v)
{
    std::ostringstream out;
    out << v.x << " " << v.y << " " << v.z;
    return out.str();
}

// Writes the points in order, so a triangle reads "(0 0)(1 0)(0 1)" and a reordered outline counts
// as different.
std::string Text(const Shape& shape)
{
    std::ostringstream out;
    for (const Vector2& point : shape) out << "(" << point.x << " " << point.y << ")";
    return out.str();
}

std::shared_ptr<Sprite> MakeSprite(std::vector<Shape> shapes)
{
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "sprite";
    sprite->physicsShapes = std::move(shapes);
    return sprite;
}

// Another view's listener on the same entity.
class OtherListener final : public IFlipSpriteListener, public IInteractableListener {
public:
    // Only its place in the listener lists matters to the tests, so the callbacks do nothing.
    void OnFlipSprite(GameEntity&, bool, bool) override {}
    void OnInteractable(GameEntity&) override {}
};

class View2dCollidersTest : public ::testing::Test {
protected:
    View2dCollidersTest()
    {
        // Two shapes here and one on the head, with different outlines and corner counts, so a
        // lost, merged or misplaced shape shows up.
        body.sprite = MakeSprite({{{0, 0}, {1, 0}, {0, 1}}, {{2, 2}, {3, 2}, {3, 3}, {2, 3}}});
        head.sprite = MakeSprite({{{-1, -1}, {1, -1}, {0, 1}}});
        // The parent is moved and scaled so that local and world values differ; a colliders object
        // that kept its world placement would fail the local checks.
        parent.transform().position(Vector3{5.0f, 0.0f, 0.0f});
        parent.transform().localScale(Vector3{2.0f, 2.0f, 2.0f});
    }

    // Needs part.colliders to be set, so call it only after BindView. The children come back in
    // creation order, which the tests match against the order of the shapes.
    std::vector<Transform*> Colliders() const
    {
        std::vector<Transform*> out;
        for (int i = 0; i < part.colliders->childCount(); ++i) out.push_back(&part.colliders->GetChild(i));
        return out;
    }

    // What the custom event step delivers of Interactable set or cleared.
    void RunInteractableEvents() { static_cast<Vorek::Platform::Ecs::IExecuteSystem&>(interactableEvents).Execute(); }

    Vorek::Testing::TestEngine engine;
    Contexts contexts;
    GameContext& game = *contexts.game;
    GameEventSystems events{contexts};
    // Separate from events: running the game event systems is not what the tests rely on to
    // deliver Interactable changes.
    InteractableEventSystem interactableEvents{contexts};
    GameEntity& entity = game.CreateEntity();

    SceneObject view{"View"};
    // This reference and the ones below point into the object declared before them, so an object
    // must stay ahead of its parts.
    View2dColliders& part = view.AddPart<View2dColliders>();
    Touchable& touchable = view.AddPart<Touchable>();
    SceneObject parent{"Parent"};
    SceneObject bodyObject{"Body"};
    SpriteRenderer& body = bodyObject.AddPart<SpriteRenderer>();
    SceneObject headObject{"Head"};
    SpriteRenderer& head = headObject.AddPart<SpriteRenderer>();
    SceneObject plainObject{"Plain"};
    SpriteRenderer& withoutSprite = plainObject.AddPart<SpriteRenderer>();
};

} // namespace

TEST_F(View2dCollidersTest, BindViewBuildsOneColliderPerPhysicsShape)
{
    // The renderer without a sprite sits in the middle, so it must be skipped without ending the
    // loop: 2 + 0 + 1 gives three colliders.
    const std::vector<SpriteRenderer*> renderers{&body, &withoutSprite, &head};
    part.BindView(renderers, parent.transform(), touchable);

    ASSERT_NE(part.colliders, nullptr);
    EXPECT_EQ(part.colliders->sceneObject().name(), "colliders");
    // No colliders object was set beforehand, so BindView creates one and marks both default signs
    // positive.
    EXPECT_TRUE(part.defaultXSignPositive);
    EXPECT_TRUE(part.defaultYSignPositive);
    EXPECT_EQ(part.colliders->parent(), &parent.transform());
    EXPECT_EQ(Text(part.colliders->localPosition()), "0 0 0");
    EXPECT_EQ(Text(part.colliders->localScale()), "1 1 1");

    const std::vector<Shape> expected{body.sprite->physicsShapes[0], body.sprite->physicsShapes[1],
                                      head.sprite->physicsShapes[0]};
    // The colliders exist already, but the controller they lead to has an entity only once the
    // view is bound.
    Bind(view, game, entity);
    const auto colliders = Colliders();
    ASSERT_EQ(colliders.size(), expected.size());
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        SCOPED_TRACE(i);
        const SceneObject& collider = colliders[i]->sceneObject();
        EXPECT_EQ(collider.name(), "collider");
        EXPECT_EQ(Text(colliders[i]->localPosition()), "0 0 0");
        EXPECT_EQ(Text(colliders[i]->localScale()), "1 1 1");
        const auto* polygon = collider.GetPart<PolygonCollider2D>();
        ASSERT_NE(polygon, nullptr);
        EXPECT_EQ(Text(polygon->points), Text(expected[i]));
        const auto* proxy = collider.GetPart<ViewCollider>();
        ASSERT_NE(proxy, nullptr);
        // A collider answers with the identity of the touchable it was built for, not with its
        // own, so all shapes of a view count as one object.
        EXPECT_EQ(proxy->GetInstanceId(), touchable.GetInstanceID());
        ASSERT_NE(proxy->GetViewController(), nullptr);
        EXPECT_EQ(proxy->GetViewController()->Entity(), &entity);
    }

    // A second call adds a further set to the same object.
    Transform* const first = part.colliders;
    const std::vector<SpriteRenderer*> again{&head};
    part.BindView(again, parent.transform(), touchable);
    EXPECT_EQ(part.colliders, first);
    // Three from the first call and one for the head; nothing is replaced or removed.
    EXPECT_EQ(Colliders().size(), 4u);
}

TEST_F(View2dCollidersTest, BindViewPlacesTheTemplatesCollidersObjectAndKeepsItsSigns)
{
    SceneObject& own = Vorek::Platform::Engine::Objects().Create("own colliders");
    // Scale and position start away from the defaults, so the checks below can see BindView reset
    // them.
    own.transform().localScale(Vector3{-1.0f, 3.0f, 1.0f});
    own.transform().localPosition(Vector3{1.0f, 1.0f, 1.0f});
    part.colliders = &own.transform();
    part.defaultXSignPositive = false;
    part.defaultYSignPositive = true;

    // With no renderers, only the placing of the existing object remains to be seen.
    part.BindView(std::vector<SpriteRenderer*>{}, parent.transform(), touchable);
    EXPECT_EQ(part.colliders, &own.transform());
    EXPECT_EQ(own.transform().parent(), &parent.transform());
    EXPECT_EQ(Text(own.transform().localPosition()), "0 0 0");
    EXPECT_EQ(Text(own.transform().localScale()), "1 1 1");
    // The scale is reset to positive, but the signs set on the template are not derived from it
    // again.
    EXPECT_FALSE(part.defaultXSignPositive);
    EXPECT_TRUE(part.defaultYSignPositive);
    EXPECT_EQ(own.transform().childCount(), 0);
}

// An axis turns negative only when it is flipped and its default sign is positive; in the other
// combinations it is positive. The size of the scale is kept, so 0.5 becomes -0.5, and Z is left
// alone.
TEST_F(View2dCollidersTest, FlippingMirrorsTheCollidersOnlyWhereTheDefaultSignIsPositive)
{
    struct Step {
        bool x, y;
        // The local scale expected after this step, in the form Text writes it.
        const char* scale;
    };
    struct Case {
        const char* name;
        bool defaultX, defaultY;
        Vector3 start;
        std::vector<Step> steps;
    };
    // Repeating a flip must not undo it: the sign is set from the flag, not toggled, so "-1 1 2"
    // stays "-1 1 2".
    const Case cases[] = {
        {"flip X, again, then clear", true, true, {1, 1, 2}, {{true, false, "-1 1 2"}, {true, false, "-1 1 2"},
                                                              {false, false, "1 1 2"}}},
        {"both axes", true, true, {0.5f, 3, 1}, {{true, true, "-0.5 -3 1"}, {false, true, "0.5 -3 1"}}},
        {"an axis whose default is negative is made positive", false, true, {-1, 1, 1},
         {{true, false, "1 1 1"}, {true, true, "1 -1 1"}, {false, false, "1 1 1"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh part and transform, while the steps within a case build on the
        // scale left by the one before.
        View2dColliders flipping;
        SceneObject colliders("colliders");
        colliders.transform().localScale(c.start);
        flipping.colliders = &colliders.transform();
        flipping.defaultXSignPositive = c.defaultX;
        flipping.defaultYSignPositive = c.defaultY;
        for (const Step& step : c.steps) {
            flipping.OnFlipSprite(entity, step.x, step.y);
            EXPECT_EQ(Text(colliders.transform().localScale()), step.scale);
        }
    }

    // With no colliders object set, both callbacks have nothing to act on and must return quietly.
    View2dColliders empty;
    EXPECT_NO_THROW(empty.OnFlipSprite(entity, true, true));
    EXPECT_NO_THROW(empty.OnInteractable(entity));
}

TEST_F(View2dCollidersTest, BindingAppliesTheFlipAndTheInteractableFlag)
{
    part.BindView(std::vector<SpriteRenderer*>{&body}, parent.transform(), touchable);
    // Set before binding, so the mirroring has to come from registering and not from an event.
    entity.AddFlipSprite(true, false);
    Bind(view, game, entity);
    EXPECT_EQ(Text(part.colliders->localScale()), "-1 1 1");
    // Not Interactable: the colliders are off.
    EXPECT_FALSE(part.colliders->sceneObject().activeSelf());

    entity.isInteractable(true);
    // Setting the flag is not enough; the colliders are switched when this step delivers the
    // change.
    RunInteractableEvents();
    EXPECT_TRUE(part.colliders->sceneObject().activeSelf());
    entity.isInteractable(false);
    RunInteractableEvents();
    EXPECT_FALSE(part.colliders->sceneObject().activeSelf());

    entity.ReplaceFlipSprite(false, false);
    events.Execute();
    // Clearing the flip brings X back from -1 to 1.
    EXPECT_EQ(Text(part.colliders->localScale()), "1 1 1");
}

TEST_F(View2dCollidersTest, UnbindingLeavesOtherListenersOfTheEntity)
{
    OtherListener other;
    // Subscribed ahead of the view, so the part joins lists that already exist.
    entity.AddFlipSpriteListener(&other);
    entity.AddInteractableListener(&other);
    part.BindView(std::vector<SpriteRenderer*>{&body}, parent.transform(), touchable);
    Bind(view, game, entity);
    // The other listener and the part itself.
    EXPECT_EQ(entity.flipSpriteListener().value->size(), 2u);
    EXPECT_EQ(entity.interactableListener().value->size(), 2u);

    view.GetPart<ViewController>()->Destroy();
    ASSERT_TRUE(entity.hasFlipSpriteListener());
    ASSERT_TRUE(entity.hasInteractableListener());
    // Comparing the whole list shows that the right entry was removed, not merely that one was.
    EXPECT_EQ(*entity.flipSpriteListener().value, std::vector<IFlipSpriteListener*>{&other});
    EXPECT_EQ(*entity.interactableListener().value, std::vector<IInteractableListener*>{&other});

    // No longer listening: the colliders stay as they were.
    entity.isInteractable(true);
    RunInteractableEvents();
    // Still off from the binding, when the entity was not yet Interactable; a part that went on
    // listening would have switched them on.
    EXPECT_FALSE(part.colliders->sceneObject().activeSelf());

    // Alone in its lists, the part takes them with it.
    GameEntity& alone = game.CreateEntity();
    // The same view can register on another entity after being unbound.
    SceneObjectExtentions::RegisterListeners(view, alone);
    SceneObjectExtentions::UnregisterListeners(view, alone);
    // The component is removed outright and not left behind with an empty list.
    EXPECT_FALSE(alone.hasFlipSpriteListener());
    EXPECT_FALSE(alone.hasInteractableListener());
}
