/*
 * Checks that a collider answers with the instance id and view controller of the touchable part
 * given to Initialize, while its own object data stays null. The view and the collider sit in
 * separate scene objects, so Initialize is the only link between them. The cases follow the
 * collider through its states: not yet initialised, standing for a part, left behind by a
 * destroyed view, and refused an object outside any scene object.
 */
#include "Views/ViewCollider.h"

#include "ComponentListeners/ViewController.h"
#include "ComponentListeners/ViewTesting.h"

#include "Contexts/Contexts.h"
#include "Platform/Engine/SceneObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using Vorek::ComponentListeners::IViewController;
using Vorek::Platform::Engine::SceneObject;
using Vorek::Views::ViewCollider;
using ViewTesting::Bind;
using ViewTesting::Touchable;

namespace {

// A touchable object that is no part of any scene object.
class Loose final : public InputSystem::IInputEventObject {
public:
    // Not zero, so the 0 read after the refused Initialize cannot be this object's id.
    int GetInstanceId() const override { return 9; }
    IViewController* GetViewController() const override { return nullptr; }
    std::shared_ptr<InputSystem::InputEventObjectData> ObjectData() const override { return nullptr; }
};

} // namespace

TEST(ViewCollider, StandsForTheViewsTouchablePart)
{
    Contexts contexts;
    GameEntity& entity = contexts.game->CreateEntity();
    SceneObject view("View");
    auto& touchable = view.AddPart<Touchable>();
    Bind(view, *contexts.game, entity);

    SceneObject colliderObject("collider");
    auto& collider = colliderObject.AddPart<ViewCollider>();
    // Before it is initialised it stands for nothing.
    EXPECT_EQ(collider.GetInstanceId(), 0);
    EXPECT_EQ(collider.GetViewController(), nullptr);

    collider.Initialize(touchable);
    EXPECT_EQ(collider.GetInstanceId(), touchable.GetInstanceID());
    // GetInstanceId gives the id stood for, GetInstanceID the collider part's own; only the case
    // of the last letter tells them apart.
    EXPECT_NE(collider.GetInstanceId(), collider.GetInstanceID());
    EXPECT_EQ(collider.GetViewController(), view.GetPart<IViewController>());
    ASSERT_NE(collider.GetViewController(), nullptr);
    EXPECT_EQ(collider.GetViewController()->Entity(), &entity);
    // The touchable part's data stays its own.
    EXPECT_NE(touchable.ObjectData(), nullptr);
    EXPECT_EQ(collider.ObjectData(), nullptr);
}

TEST(ViewCollider, StandsForNothingOnceTheViewIsGone)
{
    auto view = std::make_unique<SceneObject>("View");
    auto& touchable = view->AddPart<Touchable>();
    SceneObject colliderObject("collider");
    auto& collider = colliderObject.AddPart<ViewCollider>();
    collider.Initialize(touchable);
    // Shows that the zero expected after the reset is a change.
    ASSERT_NE(collider.GetInstanceId(), 0);

    // The touchable part goes with its scene object, so the reference must not be used below.
    view.reset();
    EXPECT_EQ(collider.GetInstanceId(), 0);
    EXPECT_EQ(collider.GetViewController(), nullptr);
}

TEST(ViewCollider, StandsOnlyForAPartOfASceneObject)
{
    SceneObject colliderObject("collider");
    auto& collider = colliderObject.AddPart<ViewCollider>();
    Loose loose;
    EXPECT_THROW(collider.Initialize(loose), std::logic_error);
    EXPECT_EQ(collider.GetInstanceId(), 0);
}
