/*
 * Puts the listener parts through one shared life cycle: attach, bind, change the component, run
 * the events, unbind. The table of PartCase entries supplies what differs between them, and
 * readings are compared as text so that one test body serves positions, colours, flips and strings
 * alike. The remaining tests cover what the table cannot: values present before binding, which
 * entity a part remembers, reused entities, entities of another context and parts with no engine
 * part to drive. Component changes reach a view only when events.Execute() runs, while registering
 * applies the present values at once.
 */
#include "ComponentListeners/CameraListener.h"
#include "ComponentListeners/MeshRendererListener.h"
#include "ComponentListeners/SpriteRendererListener.h"
#include "ComponentListeners/TextColorListener.h"
#include "ComponentListeners/TextListener.h"
#include "ComponentListeners/TransformListener.h"
#include "ComponentListeners/View2dColliders.h"
#include "ComponentListeners/ViewController.h"

#include "ComponentListeners/ViewTesting.h"
#include "Services/TestEngine.h"

#include "Contexts/Contexts.h"
#include "EcsExtentions/SceneObjectExtentions.h"
#include "Events/GameEventSystems.h"
#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Objects.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Render/TextMesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>

using Vorek::ComponentListeners::CameraListener;
using Vorek::ComponentListeners::View2dColliders;
using Vorek::ComponentListeners::ViewController;
using Vorek::EcsExtentions::SceneObjectExtentions;
using Vorek::Platform::Engine::Camera;
using Vorek::Platform::Engine::Color;
using Vorek::Platform::Engine::Objects;
using Vorek::Platform::Engine::SceneObject;
using Vorek::Platform::Engine::Vector3;
using Vorek::Platform::Render::MeshRenderer;
using Vorek::Platform::Render::SpriteRenderer;
using Vorek::Platform::Render::TextMesh;
using ViewTesting::Bind;

namespace {

// Default stream formatting drops trailing zeros, so (1.0, 2.0, 0.0) reads "1 2 0", which is the
// form the expected strings use.
std::string Text(Vector3 v)
{
    std::ostringstream out;
    out << v.x << " " << v.y << " " << v.z;
    return out.str();
}

std::string Text(Color c)
{
    std::ostringstream out;
    out << c.r << " " << c.g << " " << c.b << " " << c.a;
    return out.str();
}

// Gives one character per axis: flipped on X only reads "X-", and no flip at all reads "--".
std::string Flips(bool x, bool y) { return std::string(x ? "X" : "-") + (y ? "Y" : "-"); }

// A listener part with what it drives, described for one watched component.
struct PartCase {
    // Shown in failure messages through SCOPED_TRACE, since the cases share one test body.
    const char* name;
    // Adds the listener part, and the engine part it drives, to a view object; returns
    // how to read what the object shows.
    std::function<std::function<std::string()>(SceneObject&)> attach;
    // Gives the entity the watched component with a value made from n.
    std::function<void(GameEntity&, int)> give;
    // What the object shows for that value.
    std::function<std::string(int)> shown;
    // The listener list the part subscribes to.
    int listIndex;
    // Whether unbinding one view leaves the subscription of another view on the same
    // entity in place, or drops the whole list.
    bool othersKeepListening;
};

// Turns the running number into a flip. In the sprite case 1 gives "X-" and 2 gives "-Y", so
// neighbouring numbers always look different.
bool Odd(int n) { return n % 2 != 0; }

// The test gives the values 1, 2 and 3 in turn. A new case needs shown(1) to differ from the
// untouched object and neighbouring values to differ from each other; 1 and 3 may look alike, as
// they do for the flips.
const PartCase kPartCases[] = {
    {"MeshRendererListener: OrderInLayer",
     [](SceneObject& o) -> std::function<std::string()> {
         auto& renderer = o.AddPart<MeshRenderer>();
         o.AddPart<MeshRendererListener>().renderer = &renderer;
         // The reader refers to the part inside the view object, so it may be called only while
         // that object lives. The test declares the objects before the readers for this reason.
         return [&renderer] { return std::to_string(renderer.sortingOrder); };
     },
     [](GameEntity& e, int n) { e.ReplaceOrderInLayer(n, 100 + n); }, [](int n) { return std::to_string(n); },
     GameComponentsLookup::OrderInLayerListener, false},
    {"SpriteRendererListener: OrderInLayer",
     [](SceneObject& o) -> std::function<std::string()> {
         auto& renderer = o.AddPart<SpriteRenderer>();
         o.AddPart<SpriteRendererListener>().spriteRenderer = &renderer;
         return [&renderer] { return std::to_string(renderer.sortingOrder); };
     },
     [](GameEntity& e, int n) { e.ReplaceOrderInLayer(n, 100 + n); }, [](int n) { return std::to_string(n); },
     GameComponentsLookup::OrderInLayerListener, false},
    {"SpriteRendererListener: FlipSprite",
     [](SceneObject& o) -> std::function<std::string()> {
         auto& renderer = o.AddPart<SpriteRenderer>();
         o.AddPart<SpriteRendererListener>().spriteRenderer = &renderer;
         // Both flips go into one string, so a listener that swapped the axes would fail.
         return [&renderer] { return Flips(renderer.flipX, renderer.flipY); };
     },
     [](GameEntity& e, int n) { e.ReplaceFlipSprite(Odd(n), !Odd(n)); },
     [](int n) { return Flips(Odd(n), !Odd(n)); }, GameComponentsLookup::FlipSpriteListener, false},
    {"SpriteRendererListener: Color",
     [](SceneObject& o) -> std::function<std::string()> {
         auto& renderer = o.AddPart<SpriteRenderer>();
         o.AddPart<SpriteRendererListener>().spriteRenderer = &renderer;
         return [&renderer] { return Text(renderer.color); };
     },
     [](GameEntity& e, int n) { e.ReplaceColor(Color{0.25f * n, 0.5f, 0.75f, 0.125f * n}); },
     [](int n) { return Text(Color{0.25f * n, 0.5f, 0.75f, 0.125f * n}); }, GameComponentsLookup::ColorListener,
     false},
    {"TextColorListener: Color",
     [](SceneObject& o) -> std::function<std::string()> {
         auto& text = o.AddPart<TextMesh>();
         o.AddPart<TextColorListener>().TextMesh = &text;
         return [&text] { return Text(text.color); };
     },
     [](GameEntity& e, int n) { e.ReplaceColor(Color{0.5f, 0.125f * n, 0.25f, 1.0f}); },
     [](int n) { return Text(Color{0.5f, 0.125f * n, 0.25f, 1.0f}); }, GameComponentsLookup::ColorListener, false},
    {"TextListener: Text",
     [](SceneObject& o) -> std::function<std::string()> {
         auto& text = o.AddPart<TextMesh>();
         o.AddPart<TextListener>().TextMesh = &text;
         return [&text] { return text.text; };
     },
     [](GameEntity& e, int n) { e.ReplaceText("line " + std::to_string(n)); },
     [](int n) { return "line " + std::to_string(n); }, GameComponentsLookup::TextListener, true},
    {"TextListener: OrderInLayer",
     [](SceneObject& o) -> std::function<std::string()> {
         auto& text = o.AddPart<TextMesh>();
         o.AddPart<TextListener>().TextMesh = &text;
         return [&text] { return std::to_string(text.sortingOrder); };
     },
     [](GameEntity& e, int n) { e.ReplaceOrderInLayer(n, 0); }, [](int n) { return std::to_string(n); },
     GameComponentsLookup::OrderInLayerListener, true},
    {"CameraListener: CameraOrthographicSize",
     [](SceneObject& o) -> std::function<std::string()> {
         auto& camera = o.AddPart<Camera>();
         o.AddPart<CameraListener>().camera = &camera;
         // std::to_string writes six decimals, so n = 2 is expected as "3.000000" on both sides.
         return [&camera] { return std::to_string(camera.orthographicSize); };
     },
     [](GameEntity& e, int n) { e.ReplaceCameraOrthographicSize(1.5f * n); },
     [](int n) { return std::to_string(1.5f * n); }, GameComponentsLookup::CameraOrthographicSizeListener, false},
    {"TransformListener: Position",
     [](SceneObject& o) -> std::function<std::string()> {
         o.AddPart<TransformListener>();
         return [&o] { return Text(o.transform().position()); };
     },
     [](GameEntity& e, int n) { e.ReplacePosition(Vector3{1.0f * n, -2.0f * n, 0.5f}); },
     [](int n) { return Text(Vector3{1.0f * n, -2.0f * n, 0.5f}); }, GameComponentsLookup::GamePositionListener,
     false},
    {"TransformListener: Rotation",
     [](SceneObject& o) -> std::function<std::string()> {
         o.AddPart<TransformListener>();
         // The angle is read back from the transform's rotation, so it is rounded to whole degrees
         // to absorb float error: n = 3 should give 60.
         return [&o] { return std::to_string(std::lround(o.transform().eulerAngles().z)); };
     },
     [](GameEntity& e, int n) { e.ReplaceRotation(Vector3{0.0f, 0.0f, 20.0f * n}); },
     [](int n) { return std::to_string(20 * n); }, GameComponentsLookup::GameRotationListener, false},
    {"TransformListener: Scale",
     [](SceneObject& o) -> std::function<std::string()> {
         o.AddPart<TransformListener>();
         return [&o] { return Text(o.transform().localScale()); };
     },
     [](GameEntity& e, int n) { e.ReplaceScale(Vector3{2.0f * n, 3.0f, 1.0f}); },
     [](int n) { return Text(Vector3{2.0f * n, 3.0f, 1.0f}); }, GameComponentsLookup::GameScaleListener, false},
    {"View2dColliders: FlipSprite",
     [](SceneObject& o) -> std::function<std::string()> {
         auto& colliders = o.AddPart<View2dColliders>();
         // The part only points at the transform it mirrors, so the case has to create one; a
         // child of the view object serves here.
         colliders.colliders = &Objects().CreateChild(o.transform(), "colliders").transform();
         // With positive default signs a flip gives a negative scale, so n = 1 shows "-1 1 1" and
         // n = 2 shows "1 1 1".
         colliders.defaultXSignPositive = colliders.defaultYSignPositive = true;
         Vorek::Platform::Engine::Transform* held = colliders.colliders;
         // The pointer is captured by value, so the reader keeps watching this transform whatever
         // happens to the part's own field.
         return [held] { return Text(held->localScale()); };
     },
     [](GameEntity& e, int n) { e.ReplaceFlipSprite(Odd(n), false); },
     [](int n) { return Text(Vector3{Odd(n) ? -1.0f : 1.0f, 1.0f, 1.0f}); }, GameComponentsLookup::FlipSpriteListener,
     true},
};

class ListenerParts : public ::testing::Test {
protected:
    // Declared first, so it is set up before the contexts and event systems and torn down after
    // them.
    Vorek::Testing::TestEngine engine;
    Contexts contexts;
    GameContext& game = *contexts.game;
    GameEventSystems events{contexts};
};

} // namespace

TEST_F(ListenerParts, FollowTheirComponentFromBindingUntilUnbound)
{
    for (const PartCase& c : kPartCases) {
        SCOPED_TRACE(c.name);
        GameEntity& entity = game.CreateEntity();
        SceneObject a("A");
        SceneObject b("B");
        const auto shownByA = c.attach(a);
        const auto shownByB = c.attach(b);
        const std::string untouched = shownByA();
        // If the fresh object already showed the first value, the checks below could not tell an
        // update from no update.
        ASSERT_NE(untouched, c.shown(1));

        // Without the component there is nothing to show.
        Bind(a, game, entity);
        // Binding applies only components the entity has, so the engine part keeps its initial
        // state.
        EXPECT_EQ(shownByA(), untouched);

        // A change reaches the view through the view events, not before.
        c.give(entity, 1);
        EXPECT_EQ(shownByA(), untouched);
        events.Execute();
        EXPECT_EQ(shownByA(), c.shown(1));

        // A second view on the entity shows the present value as soon as it registers.
        SceneObjectExtentions::RegisterListeners(b, entity);
        // B is registered without Bind, so it has no ViewController of its own and must be
        // unregistered by hand further down.
        EXPECT_EQ(shownByB(), c.shown(1));
        c.give(entity, 2);
        events.Execute();
        EXPECT_EQ(shownByA(), c.shown(2));
        EXPECT_EQ(shownByB(), c.shown(2));

        // Unbinds A alone. What this does to B's subscription depends on the part, which is what
        // othersKeepListening records.
        a.GetPart<ViewController>()->Destroy();
        EXPECT_FALSE(entity.hasView());
        // The list component survives only if the part takes out just its own entry; B is then
        // still in it.
        EXPECT_EQ(entity.HasComponent(c.listIndex), c.othersKeepListening);
        c.give(entity, 3);
        events.Execute();
        EXPECT_EQ(shownByA(), c.shown(2));
        // B moves on to the third value if its subscription survived, and otherwise stays at the
        // second, like A.
        EXPECT_EQ(shownByB(), c.shown(c.othersKeepListening ? 3 : 2));

        // Where A's unbinding has already dropped the list, this call finds nothing to remove and
        // must still succeed. Where B was left as the last listener, the list component goes with
        // it.
        SceneObjectExtentions::UnregisterListeners(b, entity);
        EXPECT_FALSE(entity.HasComponent(c.listIndex));
        // Destroyed before a and b go out of scope, so the entity does not outlast the views that
        // listened to it.
        entity.Destroy();
    }
}

TEST_F(ListenerParts, AViewShowsThePositionOfItsEntityBeforeAnyEventRuns)
{
    GameEntity& entity = game.CreateEntity();
    entity.AddPosition(Vector3{1.0f, 2.0f, 0.0f});
    SceneObject view("View");
    view.AddPart<TransformListener>();

    // Registering pushes the present values. Without that, the view would stay at the origin until
    // the position next changed.
    Bind(view, game, entity);
    EXPECT_EQ(Text(view.transform().position()), "1 2 0");

    entity.ReplacePosition(Vector3{-3.0f, 4.0f, 1.0f});
    // The new position is on the entity, but the view keeps the old one until the events run.
    EXPECT_EQ(Text(view.transform().position()), "1 2 0");
    events.Execute();
    EXPECT_EQ(Text(view.transform().position()), "-3 4 1");
}

TEST_F(ListenerParts, UpdatingAppliesEveryPresentComponentInTurn)
{
    GameEntity& entity = game.CreateEntity();
    // The sprite and text listeners both watch this component, so one value has to reach two
    // engine parts. Only the first argument, 7, ends up as the sorting order.
    entity.AddOrderInLayer(7, 1);
    entity.AddColor(Color{0.5f, 0.25f, 0.0f, 1.0f});
    entity.AddText("hello");
    SceneObject view("View");
    auto& sprite = view.AddPart<SpriteRenderer>();
    // Each listener gets its engine part by pointer; adding both to the same object does not
    // connect them.
    view.AddPart<SpriteRendererListener>().spriteRenderer = &sprite;
    auto& text = view.AddPart<TextMesh>();
    view.AddPart<TextListener>().TextMesh = &text;

    Bind(view, game, entity);
    // FlipSprite is absent: the flips stay as the template left them.
    EXPECT_EQ(sprite.sortingOrder, 7);
    // The absent component must not stop the colour, which is checked next, from being applied.
    EXPECT_EQ(Flips(sprite.flipX, sprite.flipY), "--");
    EXPECT_EQ(Text(sprite.color), "0.5 0.25 0 1");
    EXPECT_EQ(text.text, "hello");
    EXPECT_EQ(text.sortingOrder, 7);
}

// Pins down unit and direction: the angle is in degrees, and a positive one turns
// counter-clockwise, taking the X axis to Y and the Y axis to minus X.
TEST_F(ListenerParts, ARotationAboutZOfNinetyDegreesIsAQuarterTurn)
{
    GameEntity& entity = game.CreateEntity();
    entity.AddRotation(Vector3{0.0f, 0.0f, 90.0f});
    SceneObject view("View");
    view.AddPart<TransformListener>();
    Bind(view, game, entity);

    const Vector3 turnedX = view.transform().TransformPoint(Vector3{1.0f, 0.0f, 0.0f});
    // A tolerance is needed because the cosine of a right angle does not come out as exactly zero
    // in float.
    EXPECT_NEAR(turnedX.x, 0.0f, 1e-5f);
    EXPECT_NEAR(turnedX.y, 1.0f, 1e-5f);
    EXPECT_NEAR(turnedX.z, 0.0f, 1e-5f);
    const Vector3 turnedY = view.transform().TransformPoint(Vector3{0.0f, 1.0f, 0.0f});
    // Checking the second axis tells a turn from a mirroring, which could also take X to Y but
    // would take Y to plus X.
    EXPECT_NEAR(turnedY.x, -1.0f, 1e-5f);
    EXPECT_NEAR(turnedY.y, 0.0f, 1e-5f);
}

TEST_F(ListenerParts, UnregisteringWorksOnTheEntityRegisteredOn)
{
    GameEntity& first = game.CreateEntity();
    GameEntity& second = game.CreateEntity();
    SceneObject a("A");
    SceneObject b("B");
    a.AddPart<TransformListener>();
    b.AddPart<TransformListener>();
    // The part remembers this entity, and unregistering goes by that memory rather than by its
    // argument.
    SceneObjectExtentions::RegisterListeners(a, first);
    SceneObjectExtentions::RegisterListeners(b, second);

    // Handed the other entity, the part still leaves the one it registered on.
    SceneObjectExtentions::UnregisterListeners(a, second);
    EXPECT_FALSE(first.hasGamePositionListener());
    // The second entity was passed in but never registered on by A, so B's subscription there has
    // to survive.
    EXPECT_TRUE(second.hasGamePositionListener());

    // Once forgotten, a second unregistering touches nothing.
    first.AddGamePositionListener(b.GetPart<TransformListener>());
    SceneObjectExtentions::UnregisterListeners(a, first);
    // This part drops the whole list when it unregisters, so if A still remembered the first
    // entity, B's listener would have vanished here.
    EXPECT_TRUE(first.hasGamePositionListener());
}

TEST_F(ListenerParts, AnEntityDestroyedMeanwhileIsLeftAlone)
{
    GameEntity& entity = game.CreateEntity();
    SceneObject view("View");
    view.AddPart<TransformListener>();
    SceneObjectExtentions::RegisterListeners(view, entity);
    // Destroyed while the part still remembers it, so the part is left holding a reference to an
    // entity that is no longer its own.
    entity.Destroy();

    // The entity object is reused by the next entity; that one is not the part's.
    GameEntity& next = game.CreateEntity();
    // Both have the same address, so comparing pointers cannot tell them apart. If the object were
    // not reused, the checks below would prove nothing.
    ASSERT_EQ(&next, &entity);
    next.AddGamePositionListener(view.GetPart<TransformListener>());
    next.AddPosition(Vector3{5.0f, 5.0f, 5.0f});
    // Called directly to show that the part does not pick up the new entity's position of 5 5 5
    // through the stale reference.
    view.GetPart<TransformListener>()->UpdateListeners();
    EXPECT_EQ(Text(view.transform().position()), "0 0 0");
    SceneObjectExtentions::UnregisterListeners(view, next);
    // The listener in this list is the part's own, added by hand, yet unregistering leaves it
    // because the part never registered on this entity.
    EXPECT_TRUE(next.hasGamePositionListener());
}

TEST_F(ListenerParts, ListenToGameEntitiesOnly)
{
    InputEntity& input = contexts.input->CreateEntity();
    SceneObject view("View");
    view.AddPart<TransformListener>();
    // The call accepts an entity of another context at compile time, so the mismatch is reported
    // at run time by an exception.
    EXPECT_THROW(SceneObjectExtentions::RegisterListeners(view, input), std::invalid_argument);
}

TEST_F(ListenerParts, APartWithoutItsEnginePartShowsNothingAndKeepsListening)
{
    GameEntity& entity = game.CreateEntity();
    // Present before binding, so that registering already tries to push values into engine parts
    // that are not there.
    entity.AddOrderInLayer(3, 0);
    entity.AddText("t");
    entity.AddCameraOrthographicSize(2.0f);
    SceneObject view("View");
    // The engine part pointers of these listeners are deliberately left unset.
    view.AddPart<MeshRendererListener>();
    view.AddPart<SpriteRendererListener>();
    view.AddPart<TextListener>();
    view.AddPart<TextColorListener>();
    view.AddPart<CameraListener>();
    EXPECT_NO_THROW(Bind(view, game, entity));
    entity.ReplaceOrderInLayer(4, 0);
    // Covers the second way in: the event callback meets the same missing engine part as the
    // update during binding did.
    EXPECT_NO_THROW(events.Execute());
    EXPECT_TRUE(entity.hasOrderInLayerListener());
}
