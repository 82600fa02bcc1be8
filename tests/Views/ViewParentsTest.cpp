/*
 * Checks where views end up in the scene tree when they are pushed to a parent. ViewsRoot sorts
 * them under one child per name and keeps their world places, while a UIViewContainer puts them
 * straight under its transform and keeps their local scale. UIControl finds such containers by id:
 * its list must be filled before Start, and GetContainerById then makes a container when it is
 * first asked for. The failure cases check that a refused start leaves no control registered.
 */
#include "Views/ViewsRoot.h"

#include "Contexts/Contexts.h"
#include "Platform/Engine/Objects.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/RectTransform.h"
#include "Services/TestEngine.h"
#include "Services/UIControl.h"
#include "Services/ViewParentContainerBase.h"
#include "Views/UIViewContainer.h"
#include "Views/ViewsTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

using Vorek::Platform::Engine::Objects;
using Vorek::Platform::Engine::SceneObject;
using Vorek::Platform::Engine::Transform;
using Vorek::Platform::Engine::Vector3;
using Vorek::Platform::UI::Canvas;
using Vorek::Platform::UI::RectTransform;
using Vorek::Services::UIControl;
using Vorek::Services::UIViewContainerScene;
using Vorek::Services::ViewParentContainerBase;
using Vorek::Views::UIViewContainer;
using Vorek::Views::ViewsRoot;

namespace {

// Compares with a tolerance because a world position is worked out again from the parent's place
// and the local one, which can cost the last bits of a float.
void ExpectNear(Vector3 actual, Vector3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

class ViewParents : public ::testing::Test {
protected:
    SceneObject& View(const std::string& name, Vector3 position)
    {
        SceneObject& view = Objects().Create(name);
        view.transform().position(position);
        return view;
    }

    // As a base class member it is built before the members of UIControlTest, which create scene
    // objects in their initialisers, and destroyed after them.
    Vorek::Testing::TestEngine engine;
};

// A container that counts how often it was made.
class CountingContainer final : public ViewParentContainerBase {
public:
    int made = 0;

protected:
    // Counts each real creation, so a test can tell a container made anew from one the base class
    // kept. The container is laid over this part's own transform.
    std::shared_ptr<IViewParentContainer> InitContainer() override
    {
        ++made;
        return std::make_shared<UIViewContainer>(transform());
    }
};

// Sets up a canvas with its UIControl and a main camera service, but leaves Start to the tests, as
// several of them change the list or the services first.
class UIControlTest : public ViewParents {
protected:
    UIControlTest()
    {
        control.canvas = &canvasObject.AddPart<Canvas>();
        control.Inject(*contexts.services);
        contexts.services->ReplaceEngineMainCamera(mainCamera);
    }

    // Creates the container under the canvas, or under the given parent, with the id also as its
    // object name. It does not enter it in hierarchyMapData; a test does that by hand or through
    // UpdateHierarchy.
    CountingContainer& Container(const std::string& id, SceneObject* parent = nullptr)
    {
        Transform& under = parent != nullptr ? parent->transform() : canvasObject.transform();
        SceneObject& object = Objects().CreateChild(under, id);
        auto& container = object.AddPart<CountingContainer>();
        container.Id = id;
        return container;
    }

    Contexts contexts;
    std::shared_ptr<ViewsTesting::FixedCamera> mainCamera = std::make_shared<ViewsTesting::FixedCamera>();
    SceneObject& canvasObject = Objects().Create("Canvas");
    // Must stay declared after canvasObject, since members are initialised in the order of their
    // declaration.
    UIControl& control = canvasObject.AddPart<UIControl>();
};

} // namespace

TEST_F(ViewParents, ViewsRootSharesOneChildPerNameAndKeepsWorldPlaces)
{
    SceneObject& rootObject = Objects().Create("Views");
    // Away from the origin, so that a kept world place differs from a kept local one: the view at
    // (1, 2, 3) needs the local position (-4, 2, 3) under a parent at (5, 0, 0).
    rootObject.transform().position({5, 0, 0});
    auto& root = rootObject.AddPart<ViewsRoot>();
    // Child only looks up; asking for a name does not create its child.
    EXPECT_EQ(root.Child("DoorView"), nullptr);

    SceneObject& first = View("a", {1, 2, 3});
    root.PushObject("DoorView", first.transform());
    Transform* doors = root.Child("DoorView");
    ASSERT_NE(doors, nullptr);
    EXPECT_EQ(doors->sceneObject().name(), "DoorView");
    EXPECT_EQ(doors->parent(), &rootObject.transform());
    // The new child sits exactly on the root, with no offset of its own.
    ExpectNear(doors->position(), {5, 0, 0});
    EXPECT_EQ(first.transform().parent(), doors);
    ExpectNear(first.transform().position(), {1, 2, 3});

    SceneObject& second = View("b", {0, 0, 0});
    root.PushObject("DoorView", second.transform());
    EXPECT_EQ(second.transform().parent(), doors);
    EXPECT_EQ(rootObject.transform().childCount(), 1);

    SceneObject& other = View("c", {0, 0, 0});
    root.PushObject("LampView", other.transform());
    EXPECT_EQ(rootObject.transform().childCount(), 2);
    EXPECT_NE(other.transform().parent(), doors);
    EXPECT_EQ(other.transform().parent()->sceneObject().name(), "LampView");
}

TEST_F(ViewParents, ViewsRootMakesAChildAgainWhenItsChildWasDestroyed)
{
    auto& root = Objects().Create("Views").AddPart<ViewsRoot>();
    root.PushObject("DoorView", View("a", {}).transform());
    // Destroyed behind the root's back, so the root must notice that the child it made is gone
    // instead of handing it out again.
    Objects().Destroy(root.Child("DoorView")->sceneObject());
    EXPECT_EQ(root.Child("DoorView"), nullptr);

    SceneObject& next = View("b", {});
    root.PushObject("DoorView", next.transform());
    ASSERT_NE(root.Child("DoorView"), nullptr);
    EXPECT_EQ(next.transform().parent(), root.Child("DoorView"));
}

TEST_F(ViewParents, AUIContainerKeepsTheLocalScaleAndFitsARectView)
{
    SceneObject& panel = Objects().Create("Panel");
    // The scaled panel tells the two ways of parenting apart: keeping the local scale leaves 3,
    // while keeping the world scale would turn it into 3 / 2 = 1.5.
    panel.transform().localScale({2, 2, 2});
    UIViewContainer container(panel.transform());

    SceneObject& plain = View("plain", {1, 1, 0});
    plain.transform().localScale({3, 3, 3});
    container.PushObject("ignored", plain.transform());
    EXPECT_EQ(plain.transform().parent(), &panel.transform());
    ExpectNear(plain.transform().localScale(), {3, 3, 3});

    SceneObject& rectView = View("rect", {});
    auto& rect = rectView.AddPart<RectTransform>();
    // Offsets other than zero, so the zeros read below must come from PushObject, which stretches
    // the rect to its parent's anchors.
    rect.offsetMin = {-10, -20};
    rect.offsetMax = {30, 40};
    container.PushObject("", rectView.transform());
    EXPECT_FLOAT_EQ(rect.offsetMin.x, 0.0f);
    EXPECT_FLOAT_EQ(rect.offsetMin.y, 0.0f);
    EXPECT_FLOAT_EQ(rect.offsetMax.x, 0.0f);
    EXPECT_FLOAT_EQ(rect.offsetMax.y, 0.0f);
}

TEST_F(ViewParents, ASceneContainerMakesItsContainerOnceOverItsOwnTransform)
{
    SceneObject& panel = Objects().Create("Panel");
    auto& scene = panel.AddPart<UIViewContainerScene>();
    const auto container = scene.Container();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(scene.Container(), container);

    SceneObject& view = View("v", {});
    container->PushObject("", view.transform());
    EXPECT_EQ(view.transform().parent(), &panel.transform());
}

TEST_F(UIControlTest, StartRegistersTheControlAndGivesTheCanvasTheMainCamera)
{
    control.Start();
    ASSERT_TRUE(contexts.services->hasUIControleService());
    EXPECT_EQ(contexts.services->uIControleService().Value.get(), &control);
    EXPECT_EQ(control.canvas->worldCamera, &mainCamera->camera);
}

TEST_F(UIControlTest, StartFailsWithoutTheMainCameraService)
{
    // The fixture's constructor has already added the service, so it is taken out before Start
    // looks for it.
    contexts.services->RemoveEngineMainCamera();
    EXPECT_THROW(control.Start(), std::logic_error);
    EXPECT_FALSE(contexts.services->hasUIControleService());
}

TEST_F(UIControlTest, GetContainerByIdMakesTheContainerOnFirstUse)
{
    CountingContainer& settings = Container("settings");
    control.hierarchyMapData = {{"settings", &settings}};
    control.Start();

    const auto container = control.GetContainerById("settings");
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(settings.made, 1);
    EXPECT_EQ(control.GetContainerById("settings"), container);
    EXPECT_EQ(settings.made, 1);

    SceneObject& view = View("v", {});
    container->PushObject("", view.transform());
    EXPECT_EQ(view.transform().parent(), &settings.transform());
}

TEST_F(UIControlTest, AnEmptyOrUnknownIdGivesNoContainer)
{
    CountingContainer& unnamed = Container("");
    control.hierarchyMapData = {{"", &unnamed}};
    control.Start();
    // Even with a container listed under the empty id, the empty id asks for none.
    EXPECT_EQ(control.GetContainerById(""), nullptr);
    // The empty id is turned away before the lookup could make a container.
    EXPECT_EQ(unnamed.made, 0);
    EXPECT_EQ(control.GetContainerById("missing"), nullptr);
}

TEST_F(UIControlTest, AnIdListedTwiceFailsTheStart)
{
    CountingContainer& first = Container("panel");
    CountingContainer& second = Container("panel");
    control.hierarchyMapData = {{"panel", &first}, {"panel", &second}};
    // Ids must be unique by the time of Start. The checks below show that the failure comes before
    // the control is registered, before any id can be found and before the canvas gets its camera.
    EXPECT_THROW(control.Start(), std::invalid_argument);
    EXPECT_FALSE(contexts.services->hasUIControleService());
    EXPECT_EQ(control.GetContainerById("panel"), nullptr);
    EXPECT_EQ(control.canvas->worldCamera, nullptr);
}

TEST_F(UIControlTest, UpdateHierarchyListsEveryContainerAndLogsRepeatedIds)
{
    CountingContainer& a = Container("a");
    SceneObject& hidden = Objects().CreateChild(canvasObject.transform(), "hidden");
    // Containers below an inactive object must be listed too.
    hidden.SetActive(false);
    CountingContainer& b = Container("b", &hidden);
    CountingContainer& again = Container("a");
    // Outside the canvas: not listed.
    Objects().Create("elsewhere").AddPart<CountingContainer>().Id = "c";

    // A leftover entry, to show that UpdateHierarchy replaces the list instead of adding to it.
    control.hierarchyMapData = {{"old", nullptr}};
    control.UpdateHierarchy();
    // The order is depth first: a, then b inside the hidden object, then the second a. The
    // repeated id is logged but stays in the list, so a Start with this list would throw.
    ASSERT_EQ(control.hierarchyMapData.size(), 3u);
    EXPECT_EQ(control.hierarchyMapData[0].Container, &a);
    EXPECT_EQ(control.hierarchyMapData[1].Container, &b);
    EXPECT_EQ(control.hierarchyMapData[1].Id, "b");
    EXPECT_EQ(control.hierarchyMapData[2].Container, &again);
    const auto& records = engine.log().records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].level, Vorek::Platform::Engine::LogLevel::Error);
    EXPECT_EQ(records[0].text, "Container with id: aalready exist");
}
