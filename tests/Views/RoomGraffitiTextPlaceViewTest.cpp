/*
 * Checks how room views follow their entity: a text place whose collider is on while the entity is
 * interactable, a tap hint that borrows a clip from the pool, and the data that touchable views
 * give to input handling. In both fixtures a change travels the same way: a helper sets the
 * component, then executes the event system, which tells the registered listeners. Registration
 * also applies the present state, so a view bound late needs no event to catch up. Unbinding must
 * undo just what the view itself added.
 */
#include "Views/RoomGraffitiTextPlaceView.h"

#include "ComponentListeners/IViewController.h"
#include "Contexts/Contexts.h"
#include "EcsExtentions/SceneObjectExtentions.h"
#include "Game/GameContext.h"
#include "Game/GameEntity.h"
#include "Platform/Engine/SceneObject.h"
#include "Services/TestEngine.h"
#include "Systems/CustomEventListeners/InteractableEventSystem.h"
#include "Views/RoomGraffitiImageView.h"
#include "Views/RoomGraffitiMeshView.h"
#include "Views/RoomImageObjectViewPoolObj.h"

#include <gtest/gtest.h>

namespace Vorek::Views {
namespace {

using EcsExtentions::SceneObjectExtentions;

// The view, its text and its collider sit on one scene object, and the view's two references are
// filled by hand because no template is used.
class RoomGraffitiTextPlaceViewTest : public ::testing::Test {
protected:
    RoomGraffitiTextPlaceViewTest()
    {
        view = &object.AddPart<RoomGraffitiTextPlaceView>();
        view->Text = &object.AddPart<Platform::Render::TextMesh>();
        view->viewCollider = &object.AddPart<Platform::Physics::PolygonCollider2D>();
        // A 2 x 2 square about the origin, so the point (0, 0) lies well inside and a failed hit
        // can only come from the collider being off.
        view->viewCollider->points = {{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}};
    }
    // Binds the view to the entity as view loading does.
    void Bind(GameEntity& entity)
    {
        // The controller ties the object to the entity and registration then connects the object's
        // listeners. Tests undo both by destroying the controller.
        SceneObjectExtentions::GetOrCreateViewController(object).InitializeView(*contexts.game, entity);
        SceneObjectExtentions::RegisterListeners(object, entity);
    }
    void Interactable(GameEntity& entity, bool value)
    {
        entity.isInteractable(value);
        // Setting the flag is half the work; the view hears of it when the event system runs, so
        // both belong in one helper.
        static_cast<Vorek::Platform::Ecs::IExecuteSystem&>(events).Execute();
    }
    // Asks the collider itself, which shows that switching it off really stops hits and does not
    // merely change a field.
    bool Touchable() const { return view->viewCollider->OverlapPoint({0.0f, 0.0f}); }

    // Declared first so that it outlives the contexts and the scene object: members are destroyed
    // in reverse order.
    Testing::TestEngine engine;
    Contexts contexts;
    Platform::Engine::SceneObject object{"TextPlace"};
    RoomGraffitiTextPlaceView* view = nullptr;
    InteractableEventSystem events{contexts};
};

TEST_F(RoomGraffitiTextPlaceViewTest, TheColliderIsOnExactlyWhileTheEntityIsInteractable)
{
    GameEntity& shown = contexts.game->CreateEntity();
    Bind(shown);
    // No event has run yet, so the collider was set by the binding alone.
    EXPECT_FALSE(view->viewCollider->enabled) << "a place that is not interactable cannot be touched";
    EXPECT_FALSE(Touchable());

    Interactable(shown, true);
    EXPECT_TRUE(view->viewCollider->enabled);
    EXPECT_TRUE(Touchable());
    Interactable(shown, false);
    EXPECT_FALSE(view->viewCollider->enabled) << "at once";
    Interactable(shown, true);
    EXPECT_TRUE(view->viewCollider->enabled) << "and back when Interactable returns";

    GameEntity& interactable = contexts.game->CreateEntity();
    // The view is not listening to this entity yet, so this event passes it by.
    Interactable(interactable, true);
    // The first entity left the collider on. Switching it off by hand means that only the coming
    // binding can turn it on again.
    view->viewCollider->enabled = false;
    // Lets go of the first entity, so the object can be bound to the second one.
    object.GetPart<ComponentListeners::IViewController>()->Destroy();
    Bind(interactable);
    EXPECT_TRUE(view->viewCollider->enabled) << "binding applies the present flag";
}

TEST_F(RoomGraffitiTextPlaceViewTest, UnbindingLeavesTheEntityAndItsOtherListenersAlone)
{
    GameEntity& entity = contexts.game->CreateEntity();
    // A second listener on the same entity that counts its calls, to show that it survives the
    // view's unbinding.
    struct Other : IInteractableListener {
        int heard = 0;
        void OnInteractable(GameEntity&) override { ++heard; }
    } other;
    // The entity is handed a plain pointer to a local object. It stays valid because the entity is
    // destroyed before the test ends.
    entity.AddInteractableListener(&other);
    Bind(entity);
    ASSERT_EQ(entity.interactableListener().value->size(), 2u);

    object.GetPart<ComponentListeners::IViewController>()->Destroy();
    ASSERT_TRUE(entity.hasInteractableListener());
    // The list shrinks from two to one: the view takes out its own entry and the component stays
    // for the listener that remains.
    EXPECT_EQ(entity.interactableListener().value->size(), 1u);
    // One event has to reach the other listener exactly once and leave the collider as it was.
    Interactable(entity, true);
    EXPECT_EQ(other.heard, 1);
    EXPECT_FALSE(view->viewCollider->enabled) << "an unbound view no longer follows";

    // Unbinding again, or after the entity is gone, does nothing.
    view->UnregisterListeners(entity);
    entity.Destroy();
    view->UnregisterListeners(entity);
}

TEST(RoomTouchableViews, EachHandsOutItsIdentityControllerAndData)
{
    Testing::TestEngine engine;
    Contexts contexts;
    Platform::Engine::SceneObject image{"Image"}, graffiti{"Graffiti"}, mesh{"Mesh"}, place{"Place"};
    // Kept in the same order as the objects below, because the loop pairs view and object by
    // index.
    const std::vector<::InputSystem::IInputEventObject*> views = {
        &image.AddPart<RoomImageObjectViewPoolObj>(), &graffiti.AddPart<RoomGraffitiImageView>(),
        &mesh.AddPart<RoomGraffitiMeshView>(), &place.AddPart<RoomGraffitiTextPlaceView>()};
    const std::vector<Platform::Engine::SceneObject*> objects = {&image, &graffiti, &mesh, &place};
    for (std::size_t i = 0; i < views.size(); ++i) {
        SCOPED_TRACE(objects[i]->name());
        ::InputSystem::IInputEventObject& view = *views[i];
        // The input interface and the scene part are separate bases, so the cast crosses between
        // them; on a reference it throws if the view is not a scene part.
        EXPECT_EQ(view.GetInstanceId(), dynamic_cast<Platform::Engine::ScenePart&>(view).GetInstanceID());
        EXPECT_EQ(view.GetViewController(), nullptr) << "no controller before binding";
        EXPECT_NE(view.ObjectData(), nullptr);
        GameEntity& entity = contexts.game->CreateEntity();
        auto& controller = SceneObjectExtentions::GetOrCreateViewController(*objects[i]);
        // The view was added before this controller existed, so it must find the controller when
        // asked and not remember the earlier null.
        controller.InitializeView(*contexts.game, entity);
        ASSERT_EQ(view.GetViewController(), &controller);
        EXPECT_EQ(view.GetViewController()->Entity(), &entity) << "the touch finds the entity";
    }
    EXPECT_NE(views[0]->GetInstanceId(), views[1]->GetInstanceId());
    // Of these two touchable views the mesh view alone offers the mesh interface, so callers can
    // tell them apart by a cast.
    EXPECT_NE(dynamic_cast<IGraffitiMesh*>(views[2]), nullptr);
    EXPECT_EQ(dynamic_cast<IGraffitiMesh*>(views[3]), nullptr);
}

} // namespace
} // namespace Vorek::Views

#include "Configs/Configs.h"
#include "Configs/UI/TutorialPointerViews.h"
#include "Events/GameEventSystems.h"
#include "Platform/Engine/Objects.h"
#include "Services/Pool/PoolManager.h"
#include "Services/Pool/PoolObjectInstantiater.h"
#include "Services/UITutorialPointers/TutorialPointerClip.h"
#include "Views/RoomGraffitiTextPlaceTutorialPointerListener.h"

namespace Vorek::Views {
namespace {

using Services::UITutorialPointers::TutorialPointerClip;

// Sets up a pool and a configuration that knows one clip, the one for Tap, so a Tap hint is the
// sole kind that can bring a clip up.
class TapHintTest : public ::testing::Test {
protected:
    TapHintTest()
    {
        pool.InjectTest(std::make_shared<PoolObjectInstantiater>([](Platform::Engine::SceneObject&) {}));
        // The empty deleter leaves the pool to the engine that created it; the default one would
        // delete it a second time.
        contexts.services->SetPool(std::shared_ptr<IPoolManager>(&pool, [](IPoolManager*) {}));
        auto& sample = Platform::Engine::Objects().Create("TapClip");
        sample.SetActive(false);
        // New objects made from the sample run this recipe, which gives them their own clip part.
        sample.SetRecipe([](Platform::Engine::SceneObject& made) { made.AddPart<TutorialPointerClip>(); });
        auto configs = std::make_shared<Configs::Configs>();
        configs->TutorialPointerViews = std::make_shared<Configs::TutorialPointerViews>();
        // This shared pointer has no owner: it points at the sample's clip without keeping it
        // alive, so the sample has to stay in the scene as long as the configuration is used.
        configs->TutorialPointerViews->TutorialClips[::TutorialGraffitiPointerType::Tap] =
            std::shared_ptr<TutorialPointerClip>(std::shared_ptr<void>(), &sample.AddPart<TutorialPointerClip>());
        contexts.services->SetConfigsService(configs);
        hint = &object.AddPart<RoomGraffitiTextPlaceTutorialPointerListener>();
        // Comes after the pool and the configuration are on the services, so the listener is
        // handed contexts that are ready.
        hint->Inject(contexts);
        hint->TextCenter = {0.5f, -0.25f, 0.0f};
    }
    void Hint(GameEntity& entity, ::TutorialGraffitiPointerType type)
    {
        // Replace works whether or not the entity has a hint already, and also sends the same
        // value again, which the repeated Tap needs.
        entity.ReplaceTutorialGraffitiPointer(type);
        static_cast<Vorek::Platform::Ecs::IExecuteSystem&>(events).Execute();
    }
    // Counts clips waiting in one pool group, so it means something only once a test has stored
    // the held clip's group.
    int Idle() const { return pool.IdleCount(typeid(TutorialPointerClip), heldGroup); }

    Testing::TestEngine engine;
    Contexts contexts;
    PoolManager& pool = Platform::Engine::Objects().Create("Pool").AddPart<PoolManager>();
    Platform::Engine::SceneObject object{"TextPlace"};
    RoomGraffitiTextPlaceTutorialPointerListener* hint = nullptr;
    TutorialGraffitiPointerEventSystem events{contexts};
    int heldGroup = 0;
};

TEST_F(TapHintTest, ATapHintHoldsOneClipAtTheCentreAndOtherHintsOrUnbindingGiveItBack)
{
    GameEntity& inscription = contexts.game->CreateEntity();
    // Added before registration and with no event run, so the clip can only come from the binding.
    inscription.AddTutorialGraffitiPointer(::TutorialGraffitiPointerType::Tap);
    SceneObjectExtentions::RegisterListeners(object, inscription);
    TutorialPointerClip* clip = hint->currentView;
    ASSERT_NE(clip, nullptr) << "binding applies the present hint";
    heldGroup = clip->PoolGroupId();
    EXPECT_EQ(clip->transform().parent(), &object.transform());
    // The offset is not zero on either axis, so a clip left at the parent's origin would be
    // noticed.
    EXPECT_EQ(clip->transform().localPosition(), (Platform::Engine::Vector3{0.5f, -0.25f, 0.0f}));
    EXPECT_TRUE(clip->sceneObject().activeSelf());

    Hint(inscription, ::TutorialGraffitiPointerType::Tap);
    EXPECT_EQ(hint->currentView, clip) << "a second Tap keeps the clip held";
    // Zero idle clips also rules out a second clip that was pulled and handed straight back.
    EXPECT_EQ(Idle(), 0);

    Hint(inscription, ::TutorialGraffitiPointerType::Rub);
    EXPECT_EQ(hint->currentView, nullptr) << "a Rub hint shows nothing on a scene place";
    EXPECT_EQ(Idle(), 1);
    Hint(inscription, ::TutorialGraffitiPointerType::None);
    // Still one, not two: a hint that holds no clip must not return the earlier one again.
    EXPECT_EQ(Idle(), 1) << "nothing held, nothing given back";

    Hint(inscription, ::TutorialGraffitiPointerType::Tap);
    ASSERT_NE(hint->currentView, nullptr);
    EXPECT_EQ(Idle(), 0);
    // Unbinding with a clip held returns it, 0 idle to 1, and since this was the last listener the
    // listener component goes too.
    SceneObjectExtentions::UnregisterListeners(object, inscription);
    EXPECT_EQ(hint->currentView, nullptr);
    EXPECT_EQ(Idle(), 1);
    EXPECT_FALSE(inscription.hasTutorialGraffitiPointerListener());
    Hint(inscription, ::TutorialGraffitiPointerType::Tap);
    EXPECT_EQ(hint->currentView, nullptr) << "an unbound hint no longer follows";
}

} // namespace
} // namespace Vorek::Views
