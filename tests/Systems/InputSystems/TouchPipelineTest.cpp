/*
 * Runs hand-made touches through the input pipeline and checks the touch entities that come out:
 * their data, their phase flag and the object each one is aimed at. A test first fills the
 * service's maps, keyed by finger id, with the object under the finger, the list of all hits or a
 * mesh hit; it then runs a frame and reads the returned entities. Unstored touches last only until
 * EndFrame, so tests that make touches in several frames read their results first and then end the
 * frame. The mouse emulation and the state view are driven directly instead, without the frame
 * helper.
 */
#include "Systems/InputSystems/InputFeature.h"

#include "Game/GameMatcher.h"
#include "Input/InputMatcher.h"
#include "Platform/Engine/Layers.h"
#include "Platform/Physics/Physics.h"
#include "Systems/InputSystems/EditorTouchesEmmitSystem.h"
#include "Systems/InputSystems/InputActiveObjectsSystem.h"
#include "Systems/InputSystems/InputPipelineTesting.h"
#include "Views/VorekStateInputEventObjectView.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace InputPipelineTesting;
using Vorek::Platform::Engine::Vector2;
using Vorek::Platform::Engine::Vector3;

namespace {

// One row ties a touch phase to the event type and the single pointer flag that its entity must
// carry.
struct PhaseCase {
    TouchPhase phase;
    InputEventType type;
    // A pointer to the const getter, so a test can ask the flag of its own row with
    // (touch.*flag)().
    bool (InputEntity::*flag)() const;
};

// The row index doubles as the finger id in the first test. Finger 3 is therefore the ended touch,
// and the lookups expected there (touches[3] for the up query, 0, 1, 2, 4 for the rest) depend on
// this order.
const PhaseCase phaseCases[] = {
    {TouchPhase::Began, InputEventType::FingerAdd, &InputEntity::isPointerDownEvent},
    {TouchPhase::Moved, InputEventType::FingerMove, &InputEntity::isPointerMoveEvent},
    {TouchPhase::Stationary, InputEventType::FingerHold, &InputEntity::isPointerHoldEvent},
    {TouchPhase::Ended, InputEventType::FingerRemove, &InputEntity::isPointerUpEvent},
    {TouchPhase::Canceled, InputEventType::FingerCanceled, &InputEntity::isPointerCanceledEvent},
};

// Counts how many of the five pointer flags are set. A count of 1, together with a check of the
// expected flag, proves that no other flag came along with it.
int PointerFlags(const InputEntity& touch)
{
    return int(touch.isPointerDownEvent()) + int(touch.isPointerMoveEvent()) + int(touch.isPointerHoldEvent()) +
           int(touch.isPointerUpEvent()) + int(touch.isPointerCanceledEvent());
}

} // namespace

// Sends one touch of each phase in a single frame, so a mix-up between fingers shows as well as a
// wrong mapping.
TEST(TouchesEmmit, MakesOneEntityPerTouchWithThePhasesFlagAndType)
{
    PipelineWorld world;
    SceneObject& box = world.Touchable("box");
    std::vector<Touch> touches;
    for (int finger = 0; finger < 5; ++finger) {
        // The x position differs per finger (finger 2 stands at 102), so entities returned in the
        // wrong order fail the position check.
        touches.push_back(MakeTouch(finger, phaseCases[finger].phase, 100.0f + finger, 200.0f, 3.0f, -4.0f, 0.02f));
        world.service->under[finger] = &box;
        // Both maps need the box: the ended finger is found through the up query and the other
        // four through their pointer id.
        world.service->underUp[finger] = &box;
    }
    // An empty half-second frame moves the clock first. The event time must then read 0.5 + 0.25 =
    // 0.75, which tells the running time apart from the length of the frame; the delta time of
    // 0.02 comes from the touch itself.
    world.Frame({}, 0.5f);
    const auto made = world.Frame(touches, 0.25f);

    // Stops the test here on a wrong count, because the loop below indexes all five entries.
    ASSERT_EQ(made.size(), 5u);
    for (int finger = 0; finger < 5; ++finger) {
        SCOPED_TRACE(finger);
        const InputEntity& touch = *made[static_cast<std::size_t>(finger)];
        EXPECT_EQ(touch.eventId().Value, finger);
        EXPECT_EQ(touch.eventPosition().Value, (Vector2{100.0f + finger, 200.0f}));
        EXPECT_EQ(touch.eventDeltaPosition().Value, (Vector2{3.0f, -4.0f}));
        EXPECT_FLOAT_EQ(touch.eventDeltaTime().Value, 0.02f);
        EXPECT_FLOAT_EQ(touch.eventTime().Value, 0.75f);
        EXPECT_EQ(touch.eventType().Value, phaseCases[finger].type);
        EXPECT_TRUE((touch.*phaseCases[finger].flag)());
        EXPECT_EQ(PointerFlags(touch), 1);
        EXPECT_EQ(ObjectOf(touch), PartOf(box));
    }
    // Only the ending touch is looked up afresh; the others ask for their pointer.
    ASSERT_EQ(world.service->upQueries.size(), 1u);
    EXPECT_EQ(world.service->upQueries[0], touches[3]);
    // Finger 3 is absent because its touch ended and went through the up query instead.
    EXPECT_EQ(world.service->pointerQueries, (std::vector<int>{0, 1, 2, 4}));
}

TEST(TouchesEmmit, ATouchOverNothingTouchableStillMakesAnEntityWithoutObject)
{
    PipelineWorld world;
    // Two ways to have no object: finger 0 has nothing under it at all, finger 1 has an object
    // without a touchable part.
    SceneObject& plain = world.objects.emplace_back("plain");
    world.service->under[1] = &plain;
    const auto made = world.Frame({MakeTouch(0, TouchPhase::Began, 1, 1), MakeTouch(1, TouchPhase::Began, 2, 2)});
    ASSERT_EQ(made.size(), 2u);
    EXPECT_FALSE(made[0]->hasEventObject());
    EXPECT_FALSE(made[1]->hasEventObject());

    // The frame's touches that nobody stored are gone at the end of the frame; a
    // stored one stays.
    made[0]->isTouch(false);
    // Puts the entity by hand into the state of a stored touch: the touch flag off and a storage
    // id on.
    made[0]->AddStorageTouch(7);
    InputEntity* const stored = made[0];
    world.EndFrame();
    // The stored entity left this group when its flag was cleared, so the zero speaks for the
    // other, unstored touch.
    EXPECT_EQ(world.input().GetGroup(InputMatcher::Touch()).count(), 0);
    EXPECT_TRUE(stored->isEnabled());
    EXPECT_TRUE(stored->hasStorageTouch());
}

// Finger 1 rests on an ordinary box throughout, which shows that only the ignored finger is
// dropped while the rest of the frame is still handled.
TEST(TouchesEmmit, AFingerOnAnIgnoredEntityMakesNoEntityInThatFrame)
{
    PipelineWorld world;
    GameEntity* ignored = nullptr;
    SceneObject& hidden = world.Touchable("hidden", &ignored);
    ignored->isIgnoredByInputSystem(true);
    SceneObject& box = world.Touchable("box");
    world.service->under = {{0, &hidden}, {1, &box}};
    // The ended phase looks here and not in the map above, so the hidden object has to be in both
    // for all three phases to meet it.
    world.service->underUp = {{0, &hidden}};

    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}) {
        SCOPED_TRACE(static_cast<int>(phase));
        const auto made = world.Frame({MakeTouch(0, phase, 5, 5), MakeTouch(1, TouchPhase::Stationary, 9, 9)});
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(made[0]->eventId().Value, 1);
        world.EndFrame();
    }
    // The flag cleared, the finger counts again.
    ignored->isIgnoredByInputSystem(false);
    EXPECT_EQ(world.Frame({MakeTouch(0, TouchPhase::Began, 5, 5)}).size(), 1u);
}

TEST(TouchesEmmit, RefusesToRunWithoutAnInputService)
{
    PipelineWorld world;
    world.world.contexts.services->RemoveInputService();
    // A frame without touches asks nothing.
    EXPECT_NO_THROW(world.Frame({}));
    // The missing service matters as soon as one touch has to be looked up, and it is reported as
    // a logic_error.
    EXPECT_THROW(world.Frame({MakeTouch(0, TouchPhase::Began, 1, 1)}), std::logic_error);
}

// Picking: the object found under the finger is chosen again among every hit.
TEST(TouchPicking, ChoosesAmongAllHits)
{
    struct Case {
        std::string name;
        // Builds the scene: returns the front-most object and fills the hit list
        // and the expected choice (null: no EventObject; the string "none": no entity).
        std::function<SceneObject*(PipelineWorld&, std::vector<SceneObject*>&, SceneObject*&)> build;
        // False when the frame must make no touch entity; the expected object is then not
        // compared.
        bool makesEntity = true;
    };
    const std::vector<Case> cases = {
        {"a UI element wins over a game object drawn far above it, wherever it stands in the list",
         [](PipelineWorld& w, std::vector<SceneObject*>& hits, SceneObject*& expected) {
             // The high object is both the front-most one and the first in the list, with order
             // 1000 against a UI depth of 0. The UI element can only win because it is UI.
             SceneObject& high = w.Ordered("high", 1000);
             SceneObject& ui = w.Touchable<UiTouchable>("ui", nullptr, 0);
             hits = {&high, &ui};
             expected = &ui;
             return &high;
         }},
        {"game objects behind the first UI hit are not looked at",
         [](PipelineWorld& w, std::vector<SceneObject*>& hits, SceneObject*& expected) {
             SceneObject& ui = w.Touchable<UiTouchable>("ui", nullptr, 0);
             SceneObject& high = w.Ordered("high", 1000);
             hits = {&ui, &high};
             expected = &ui;
             return &ui;
         }},
        {"among UI elements the deepest wins, a tie keeps the earlier",
         [](PipelineWorld& w, std::vector<SceneObject*>& hits, SceneObject*& expected) {
             // Depths 1, 5, 5: front replaces back because 5 is greater than 1, and twin does not
             // replace front because 5 is not greater than 5.
             SceneObject& back = w.Touchable<UiTouchable>("back", nullptr, 1);
             SceneObject& front = w.Touchable<UiTouchable>("front", nullptr, 5);
             SceneObject& twin = w.Touchable<UiTouchable>("twin", nullptr, 5);
             hits = {&back, &front, &twin};
             expected = &front;
             return &back;
         }},
        {"the highest OrderInLayer wins",
         [](PipelineWorld& w, std::vector<SceneObject*>& hits, SceneObject*& expected) {
             // Orders 1, 7, 3 put the winner in the middle, so neither taking the first hit nor
             // taking the last one passes.
             SceneObject& a = w.Ordered("a", 1);
             SceneObject& b = w.Ordered("b", 7);
             SceneObject& c = w.Ordered("c", 3);
             hits = {&a, &b, &c};
             expected = &b;
             return &a;
         }},
        {"equal orders keep the earlier hit",
         [](PipelineWorld& w, std::vector<SceneObject*>& hits, SceneObject*& expected) {
             SceneObject& a = w.Ordered("a", 4);
             SceneObject& b = w.Ordered("b", 4);
             // The object found first is a, yet b leads the list. The tie is thus settled by the
             // order of the list, not in favour of the object found first.
             hits = {&b, &a};
             expected = &b;
             return &a;
         }},
        {"hits without touchable part, controller or entity are passed over",
         [](PipelineWorld& w, std::vector<SceneObject*>& hits, SceneObject*& expected) {
             SceneObject& plain = w.objects.emplace_back("plain");
             SceneObject& unbound = w.objects.emplace_back("unbound");
             unbound.AddPart<ViewTesting::Touchable>();
             GameEntity* gone = nullptr;
             SceneObject& dead = w.Touchable("dead", &gone);
             // Order 50 would win if this hit counted; with its entity destroyed it must be
             // skipped.
             gone->AddOrderInLayer(50, 50);
             gone->Destroy();
             // The only valid hit has a negative order, so a search that starts from a best order
             // of 0 would miss it.
             SceneObject& low = w.Ordered("low", -3);
             hits = {&plain, &unbound, &dead, &low};
             expected = &low;
             return &unbound;
         }},
        {"without a qualifying hit the object found first stays",
         [](PipelineWorld& w, std::vector<SceneObject*>& hits, SceneObject*& expected) {
             // The one hit in the list is given no order, so nothing replaces the first object,
             // even though that object is not in the list itself.
             SceneObject& first = w.Touchable("first");
             SceneObject& unordered = w.Touchable("unordered");
             hits = {&unordered};
             expected = &first;
             return &first;
         }},
        {"a front-most hit without a touchable part gives no object and is not re-chosen",
         [](PipelineWorld& w, std::vector<SceneObject*>& hits, SceneObject*& expected) {
             SceneObject& plain = w.objects.emplace_back("plain");
             // Order 9 would win a second choice, so the expected null shows that none takes place
             // once the front-most object has no touchable part.
             SceneObject& behind = w.Ordered("behind", 9);
             hits = {&plain, &behind};
             expected = nullptr;
             return &plain;
         }},
        {"a touch on an ignored entity makes no entity at all",
         [](PipelineWorld& w, std::vector<SceneObject*>& hits, SceneObject*& expected) {
             GameEntity* entity = nullptr;
             SceneObject& ignored = w.Touchable("ignored", &entity);
             entity->isIgnoredByInputSystem(true);
             // A valid hit behind does not rescue the touch: the ignored front-most entity decides
             // alone.
             SceneObject& behind = w.Ordered("behind", 9);
             hits = {&ignored, &behind};
             expected = nullptr;
             return &ignored;
         },
         false},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case keeps the objects and hits of one scene out of the next.
        PipelineWorld world;
        std::vector<SceneObject*> hits;
        SceneObject* expected = nullptr;
        // Must run before the next line: the builder fills the hit list and the expected object
        // through its reference parameters, and the list is copied into the service afterwards.
        world.service->under[3] = c.build(world, hits, expected);
        world.service->hits[3] = hits;
        const auto made = world.Frame({MakeTouch(3, TouchPhase::Began, 10, 10)});
        if (!c.makesEntity) {
            EXPECT_TRUE(made.empty());
            continue;
        }
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(ObjectOf(*made[0]), expected != nullptr ? PartOf(*expected) : nullptr);
    }
}

// Inscription meshes: the touched texture coordinate names the point of the
// inscription world the touch is cast from.
class InscriptionMeshTouch : public ::testing::Test {
protected:
    // Also the default layer for the inscriptions made below.
    static constexpr int Graffiti = Vorek::Platform::Engine::LayerMask::NameToLayer("Graffiti");

    // The camera's picture is a square of half size 2 around (100, 50), so it spans x 98 to 102
    // and y 48 to 52. A texture coordinate u maps to x = 100 + (2u - 1) * 2, and v to y in the
    // same way around 50. The mesh lies under finger 0 in all tests of this fixture.
    InscriptionMeshTouch()
    {
        GameEntity& camera = world.game().CreateEntity();
        camera.isGraffitiCamera(true);
        camera.AddPosition(Vector3{100.0f, 50.0f, -10.0f});
        camera.AddCameraOrthographicSize(2.0f);
        mesh = &world.Touchable<MeshTouchable>("mesh");
        // Serves only to mark a mesh hit as a real one; the hit and its texture coordinate are
        // written by hand in TouchAt.
        meshCollider = &mesh->AddPart<Vorek::Platform::Physics::BoxCollider>();
        world.service->under[0] = mesh;
    }

    // A touchable inscription in the inscription world, a small box around `at`.
    SceneObject& Inscription(const std::string& name, Vector3 at, int layer = Graffiti, bool touchable = true)
    {
        // Without the touchable part the object can still be hit by the ray but cannot become the
        // object of a touch.
        SceneObject& object = touchable ? world.Touchable(name) : world.objects.emplace_back(name);
        object.layer(layer);
        object.transform().position(at);
        // The box reaches only 0.1 to each side, so a ray that is off by more than that misses it.
        object.AddPart<Vorek::Platform::Physics::BoxCollider>().size = {0.2f, 0.2f, 0.2f};
        return object;
    }

    // Lands finger 0 on the mesh at the given texture coordinate and returns the object the touch
    // ended up with, or null. Passing false for the collider makes the mesh hit an empty one.
    const InputSystem::IInputEventObject* TouchAt(Vector2 uv, bool withCollider = true)
    {
        Vorek::Platform::Physics::RaycastHit hit;
        hit.collider = withCollider ? meshCollider : nullptr;
        hit.textureCoord = uv;
        world.service->meshHits[0] = hit;
        const auto made = world.Frame({MakeTouch(0, TouchPhase::Began, 1, 1)});
        // Null is also returned when no entity was made; this check keeps that case apart from a
        // touch without an object.
        EXPECT_EQ(made.size(), 1u);
        // Read before EndFrame, which removes the unstored touch.
        const InputSystem::IInputEventObject* result = made.empty() ? nullptr : ObjectOf(*made[0]);
        // Clears the touch away, so that a test can call this several times and see one entity
        // each time.
        world.EndFrame();
        return result;
    }

    PipelineWorld world;
    SceneObject* mesh = nullptr;
    Vorek::Platform::Physics::Collider* meshCollider = nullptr;
};

TEST_F(InscriptionMeshTouch, CastsFromTheCameraPointOfTheTextureCoordinate)
{
    // (0, 1) is the top-left corner: (cx - s, cy + s); the ray runs along +z.
    SceneObject& topLeft = Inscription("top-left", {98.0f, 52.0f, 5.0f});
    // Outside [0, 1] the coordinate is clamped first: (1.4, -0.2) is (1, 0).
    SceneObject& bottomRight = Inscription("bottom-right", {102.0f, 48.0f, 5.0f});
    SceneObject& centre = Inscription("centre", {100.0f, 50.0f, 5.0f});
    centre.GetPart<Vorek::Platform::Physics::BoxCollider>()->isTrigger = true;

    EXPECT_EQ(TouchAt({0.0f, 1.0f}), PartOf(topLeft));
    // Clamped, the point is (102, 48). Unclamped it would be (103.6, 47.2), well outside the small
    // box.
    EXPECT_EQ(TouchAt({1.4f, -0.2f}), PartOf(bottomRight));
    // Trigger colliders count.
    EXPECT_EQ(TouchAt({0.5f, 0.5f}), PartOf(centre));
}

TEST_F(InscriptionMeshTouch, AReCastThatFindsNothingTouchableLeavesTheTouchWithoutObject)
{
    // Only the inscription layer is cast against.
    Inscription("default layer", {98.0f, 52.0f, 5.0f}, 0);
    // This one is on the right layer and in the ray's path, and lacks only the touchable part.
    Inscription("not touchable", {102.0f, 48.0f, 5.0f}, Graffiti, false);
    // Behind the camera's plane: the ray starts in front of it.
    Inscription("behind", {100.0f, 50.0f, -20.0f});

    // Null and not the mesh: once the second cast has been made its result replaces the mesh, even
    // when it found nothing usable.
    EXPECT_EQ(TouchAt({0.0f, 1.0f}), nullptr);
    EXPECT_EQ(TouchAt({1.0f, 0.0f}), nullptr);
    EXPECT_EQ(TouchAt({0.5f, 0.5f}), nullptr);
}

TEST_F(InscriptionMeshTouch, WithoutAHitOrCameraTheTouchStaysOnTheMesh)
{
    // A valid inscription waits at the cast point in all three checks, so staying on the mesh can
    // only come from the missing hit, size or camera.
    Inscription("top-left", {98.0f, 52.0f, 5.0f});
    EXPECT_EQ(TouchAt({0.0f, 1.0f}, false), PartOf(*mesh));

    GameEntity* camera = world.game().graffitiCameraEntity();
    // The camera entity still exists here but has no size to compute the point from, which counts
    // the same as having no camera.
    camera->RemoveCameraOrthographicSize();
    EXPECT_EQ(TouchAt({0.0f, 1.0f}), PartOf(*mesh));
    camera->Destroy();
    EXPECT_EQ(TouchAt({0.0f, 1.0f}), PartOf(*mesh));
}

TEST(VorekSequenceTouch, IsReAimedAtTheStateView)
{
    PipelineWorld world;
    GameEntity* sequence = nullptr;
    SceneObject& head = world.Touchable("head", &sequence);
    sequence->isVorekSequence(true);
    SceneObject& other = world.Touchable("other");
    // Finger 1 rests on an ordinary object, as a check that the re-aiming touches only the
    // sequence.
    world.service->under = {{0, &head}, {1, &other}};

    // No state view yet: the touch stays on the sequence.
    GameEntity& state = world.game().CreateEntity();
    state.isVorekState(true);
    auto made = world.Frame({MakeTouch(0, TouchPhase::Began, 1, 1)});
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(ObjectOf(*made[0]), PartOf(head));
    world.EndFrame();

    SceneObject& stateObject = world.objects.emplace_back("state view");
    auto& stateView = stateObject.AddPart<Vorek::Views::VorekStateInputEventObjectView>();
    // Binds the view to the state entity, which is what makes the state view available as a
    // target.
    Vorek::EcsExtentions::PoolObjectExtentions::InitViewWithPoolObj(
        Vorek::Platform::Engine::SharedPart<IPoolObject>(stateView), world.game(), state);

    // The finger is now in its moved phase, so the re-aiming is not limited to the frame in which
    // it went down.
    made = world.Frame({MakeTouch(0, TouchPhase::Moved, 1, 1), MakeTouch(1, TouchPhase::Began, 2, 2)});
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(ObjectOf(*made[0]), &stateView);
    // The touch reaches the state entity through the view's controller.
    EXPECT_EQ(stateView.GetViewController()->Entity(), &state);
    // Touches on other objects stay where they are.
    EXPECT_EQ(ObjectOf(*made[1]), PartOf(other));
}

TEST(VorekStateInputEventObjectView, ListensToInteractableWhileBound)
{
    Contexts contexts;
    GameEntity& entity = contexts.game->CreateEntity();
    SceneObject object("state view");
    auto& view = object.AddPart<Vorek::Views::VorekStateInputEventObjectView>();
    EXPECT_NE(view.ObjectData(), nullptr);
    EXPECT_EQ(view.GetInstanceId(), view.GetInstanceID());

    Vorek::EcsExtentions::PoolObjectExtentions::InitViewWithPoolObj(
        Vorek::Platform::Engine::SharedPart<IPoolObject>(view), *contexts.game, entity);
    // An assertion that stops the test, because the next line dereferences the listener list.
    ASSERT_TRUE(entity.hasInteractableListener());
    // Binding registers the view exactly once, and nothing else listens.
    EXPECT_EQ(*entity.interactableListener().value, std::vector<IInteractableListener*>{&view});
    // The flag changes nothing on the view.
    entity.isInteractable(true);

    view.UnbindPullObjComponentsToEntity();
    // The whole listener component is gone after the last listener leaves, not merely emptied.
    EXPECT_FALSE(entity.hasInteractableListener());
    // A second unbind unregisters nothing.
    EXPECT_NO_THROW(view.UnbindPullObjComponentsToEntity());
}

TEST(EditorTouchesEmmit, EmulatesOneFingerWithTheLeftMouseButton)
{
    PipelineWorld world;
    SceneObject& box = world.Touchable("box");
    // The emulated finger has the id -1, so the box has to be filed under that key.
    world.service->under[-1] = &box;
    Vorek::Systems::InputSystems::EditorTouchesEmmitSystem system(world.input(), *world.world.contexts.services);
    auto& device = world.world.engine().input();

    struct Step {
        bool held;
        Vector2 mouse;
        // -1: no entity this frame.
        int type;
        // The movement since the previous step while the button stays down: from (10, 20) to (13,
        // 16) gives (3, -4). On the press it is zero, although the mouse has just come from (5,
        // 5).
        Vector2 delta;
    };
    // The rows form one sequence and cannot be reordered, since each type follows from the button
    // and position of the row before: pressed, held still, moved, released, idle.
    const Step steps[] = {
        {false, {5, 5}, -1, {}},
        {true, {10, 20}, int(InputEventType::FingerAdd), {}},
        {true, {10, 20}, int(InputEventType::FingerHold), {}},
        {true, {13, 16}, int(InputEventType::FingerMove), {3, -4}},
        {false, {13, 16}, int(InputEventType::FingerRemove), {}},
        {false, {13, 16}, -1, {}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.type);
        world.world.Advance(0.1f);
        // The device state has to be in place before Execute, which reads the button and the
        // position.
        device.mouseButtons[0] = step.held;
        device.mousePosition = step.mouse;
        system.Execute();
        const auto touches = world.input().GetGroup(InputMatcher::Touch()).GetEntities();
        if (step.type < 0) {
            EXPECT_EQ(touches.size(), 0u);
            continue;
        }
        ASSERT_EQ(touches.size(), 1u);
        InputEntity& touch = *touches[0];
        EXPECT_EQ(int(touch.eventType().Value), step.type);
        EXPECT_EQ(PointerFlags(touch), 1);
        EXPECT_EQ(touch.eventId().Value, -1);
        EXPECT_EQ(touch.eventPosition().Value, step.mouse);
        EXPECT_EQ(touch.eventDeltaPosition().Value, step.delta);
        EXPECT_FLOAT_EQ(touch.eventDeltaTime().Value, 0.1f);
        EXPECT_EQ(ObjectOf(touch), PartOf(box));
        // The system runs on its own here, so the touch is removed by hand; otherwise the next
        // step would find two.
        world.touchCleanup.Cleanup();
    }
}

TEST(InputActiveObjectsSystem, IsNotImplemented)
{
    Contexts contexts;
    Vorek::Systems::InputSystems::InputActiveObjectsSystem system(*contexts.input);
    EXPECT_THROW(system.Execute(), std::logic_error);
}
