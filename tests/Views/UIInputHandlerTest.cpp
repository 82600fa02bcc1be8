// The touch forwarder of UI views: what it answers before and after it is bound, and
// the touch layer picking it on a child graphic and reaching the owning view.

#include "Views/UIInputHandler.h"

#include "ComponentListeners/IViewController.h"
#include "Constants.h"
#include "EcsExtentions/PoolObjectExtentions.h"
#include "Game/GameEntity.h"
#include "Platform/Engine/Objects.h"
#include "Platform/Render/TextMesh.h"
#include "Platform/UI/Canvas.h"
#include "Systems/ApplicationPauseSystems/StartMessages/StartMessageEntities.h"
#include "Views/StartMessageGDPRView.h"
#include "Views/StartMessageViewTemplates.h"
#include "support/TouchWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Vorek::Testing {
namespace {

using Platform::Engine::SceneObject;
using Views::UIInputHandler;

// A view's touchable part and UI element, on a scene object of its own.
class MainTouchable final : public Platform::Engine::ScenePart,
                            public InputSystem::IInputEventObject,
                            public Services::UITextHud::IInputUIElement {
public:
    // A fixed id makes a forwarded answer distinguishable from the handler's own engine id, which
    // it falls back to when it has no input object.
    int GetInstanceId() const override { return 4242; }
    ComponentListeners::IViewController* GetViewController() const override { return controller; }
    std::shared_ptr<InputSystem::InputEventObjectData> ObjectData() const override { return data; }
    int Depth() const override { return depth; }

    // Null until a test sets it, so a test that needs a controller must connect one first.
    ComponentListeners::IViewController* controller = nullptr;
    std::shared_ptr<InputSystem::InputEventObjectData> data = std::make_shared<InputSystem::InputEventObjectData>();
    // Not zero, because zero is what an unbound handler answers and the two could not be told
    // apart.
    int depth = 17;
};

// The input object and the UI element are bound separately, so the table covers each with and
// without the other. With only the input object bound, for instance, id, controller and data are
// forwarded while the depth stays 0.
TEST(UIInputHandler, AnswersForWhatItIsBoundToAndWithItsDefaultsOtherwise)
{
    FrameTestWorld world;
    SceneObject& viewObject = Platform::Engine::Objects().Create("View");
    GameEntity& entity = world.contexts.game->CreateEntity();
    auto& controller = viewObject.AddPart<ComponentListeners::ViewController>();
    controller.InitializeView(*world.contexts.game, entity);
    MainTouchable& main = viewObject.AddPart<MainTouchable>();
    main.controller = &controller;

    enum class Binding { None, Both, InputObjectOnly, UIElementOnly };
    struct Case {
        const char* name;
        Binding binding;
        bool forwardsInput;
        bool forwardsDepth;
    };
    const Case cases[] = {
        {"never bound", Binding::None, false, false},
        {"bound to both", Binding::Both, true, true},
        {"bound to the input object only", Binding::InputObjectOnly, true, false},
        {"bound to the UI element only", Binding::UIElementOnly, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new child and handler, so no binding carries over from the case before.
        SceneObject& child = Platform::Engine::Objects().CreateChild(viewObject.transform(), "Graphic");
        UIInputHandler& handler = child.AddPart<UIInputHandler>();
        // A handler that was never bound skips Init altogether; the two half-bound cases call it
        // with one null, which it has to accept.
        if (c.binding != Binding::None)
            handler.Init(c.binding != Binding::UIElementOnly ? &main : nullptr,
                         c.binding != Binding::InputObjectOnly ? &main : nullptr);

        EXPECT_EQ(handler.GetInstanceId(), c.forwardsInput ? main.GetInstanceId() : handler.GetInstanceID());
        EXPECT_EQ(handler.GetViewController(), c.forwardsInput ? &controller : nullptr);
        EXPECT_EQ(handler.ObjectData(), c.forwardsInput ? main.data : nullptr);
        EXPECT_EQ(handler.Depth(), c.forwardsDepth ? main.depth : 0);
        // It reads the bound object each time, never a copy.
        main.depth = 23;
        // The depth goes from 17 to 23 without a new Init, so a handler that had stored 17 would
        // fail here. It is set back afterwards for the next case.
        EXPECT_EQ(handler.Depth(), c.forwardsDepth ? 23 : 0);
        main.depth = 17;
    }
}

TEST(UIInputHandler, AHandlerThatOutlivesItsViewStandsForNothing)
{
    FrameTestWorld world;
    SceneObject& viewObject = Platform::Engine::Objects().Create("View");
    MainTouchable& main = viewObject.AddPart<MainTouchable>();
    // Not a child of the view's object, so destroying that object leaves this one and its handler
    // alive.
    SceneObject& elsewhere = Platform::Engine::Objects().Create("Graphic");
    UIInputHandler& handler = elsewhere.AddPart<UIInputHandler>();
    // A touch entity keeps the handler it hit.
    const std::shared_ptr<UIInputHandler> kept = Platform::Engine::SharedPart(handler);
    handler.Init(&main, &main);
    ASSERT_EQ(handler.Depth(), 17);

    // The handler was bound to a part of this object. From here on it must behave as if never
    // bound, with null pointers, its own id and depth 0, rather than reach for the destroyed part.
    Platform::Engine::Objects().Destroy(viewObject);
    EXPECT_EQ(kept->mainInputEventObject(), nullptr);
    EXPECT_EQ(kept->mainInputUIElement(), nullptr);
    EXPECT_EQ(kept->GetInstanceId(), kept->GetInstanceID());
    EXPECT_EQ(kept->GetViewController(), nullptr);
    EXPECT_EQ(kept->Depth(), 0);
    EXPECT_EQ(kept->ObjectData(), nullptr);
}

// The consent view built from its template and bound to a new message entity at the
// given order, as view loading does.
struct BoundMessage {
    // Both are references to objects that belong to the test's world, so a BoundMessage must not
    // be used after that world is gone.
    Views::StartMessageGDPRView& view;
    GameEntity& entity;
};

BoundMessage ShowConsent(TouchWorld& world, int orderInLayer)
{
    SceneObject& object = Platform::Engine::Objects().Create("StartMessageGDPR");
    object.SetRecipe(&Views::StartMessageViewTemplates::BuildGDPRView);
    Views::StartMessageViewTemplates::BuildGDPRView(object);
    auto& view = *object.GetPart<Views::StartMessageGDPRView>();
    GameEntity& entity = Systems::ApplicationPauseSystems::StartMessages::CreateMessageEntity(
        world.contexts(), Constants::Views::StartMessageGDPR);
    // The order is put on the entity before binding, so the canvas already has it when the first
    // touch is picked.
    entity.ReplaceOrderInLayer(orderInLayer, 0);
    view.InitPoolObj();
    EcsExtentions::PoolObjectExtentions::InitViewWithPoolObj(Platform::Engine::SharedPart<IPoolObject>(view),
                                                            *world.contexts().game, entity);
    // Comes last, once the view has been prepared for use and tied to its entity.
    view.OnViewLoadedAndInitialized();
    return {view, entity};
}

// The object the touch of the frame's only touch entity chose.
const InputSystem::IInputEventObject* TouchedObject(TouchWorld& world)
{
    const InputSystem::IInputEventObject* touched = nullptr;
    int touches = 0;
    for (InputEntity* entity : world.contexts().input->GetEntities()) {
        // Only touches stamped with the current time count, so input entities of another kind or
        // from another moment are passed over.
        if (!entity->hasEventTime() || entity->eventTime().Value != world.now()) continue;
        ++touches;
        if (entity->hasEventObject()) touched = entity->eventObject().Value.get();
    }
    EXPECT_EQ(touches, 1);
    return touched;
}

TEST(UIInputHandler, ATapOnAMessagesTextIsPickedThroughItsHandlerAsATapOnTheMessage)
{
    TouchWorld world;
    // A game object under the message, drawn at a high order: UI comes first.
    TouchWorld::Touchable box = world.AddTouchable({-0.5f, -0.5f, 1.0f, 1.0f});
    // 500 against the message's 3: were both ranked by order alone, the box would win the tap.
    box.entity.AddOrderInLayer(500, 500);
    const BoundMessage message = ShowConsent(world, 3);
    world.Load("tap.touches");

    world.BeginFrame();
    const InputSystem::IInputEventObject* touched = TouchedObject(world);
    ASSERT_NE(touched, nullptr);
    const auto* handler = dynamic_cast<const UIInputHandler*>(touched);
    ASSERT_NE(handler, nullptr) << "the screen's centre is on the notice text";
    // The touch lands on the notice text, a child of the view, while the checks below show the
    // message's own controller, entity and id. Whoever receives the touch need not know which
    // graphic was hit.
    EXPECT_EQ(&handler->sceneObject(), &message.view.adsPersonalizedText->sceneObject());
    ASSERT_NE(handler->GetViewController(), nullptr);
    EXPECT_EQ(handler->GetViewController(), message.view.View());
    EXPECT_EQ(handler->GetViewController()->Entity(), &message.entity);
    EXPECT_EQ(handler->GetInstanceId(), message.view.GetInstanceId());
    world.EndFrame();
}

TEST(UIInputHandler, OfTwoMessagesOnScreenTheTapGoesToTheOneDrawnInFront)
{
    struct Case {
        int firstOrder;
        int secondOrder;
        bool firstWins;
    };
    // The winner is once the later message, 9 over 4, and once the earlier, 12 over 2, so neither
    // the first nor the last created can win by its position alone.
    for (const Case& c : {Case{4, 9, false}, Case{12, 2, true}}) {
        SCOPED_TRACE(std::to_string(c.firstOrder) + " vs " + std::to_string(c.secondOrder));
        TouchWorld world;
        const BoundMessage first = ShowConsent(world, c.firstOrder);
        const BoundMessage second = ShowConsent(world, c.secondOrder);
        ASSERT_EQ(first.view.canvas->sortingOrder, c.firstOrder);
        ASSERT_EQ(second.view.canvas->sortingOrder, c.secondOrder);
        world.Load("tap.touches");

        world.BeginFrame();
        const InputSystem::IInputEventObject* touched = TouchedObject(world);
        ASSERT_NE(touched, nullptr);
        ASSERT_NE(touched->GetViewController(), nullptr);
        // Both messages come from the same template and lie under the same tap, so the entity is
        // what tells them apart.
        EXPECT_EQ(touched->GetViewController()->Entity(), c.firstWins ? &first.entity : &second.entity);
        world.EndFrame();
    }
}

} // namespace
} // namespace Vorek::Testing
