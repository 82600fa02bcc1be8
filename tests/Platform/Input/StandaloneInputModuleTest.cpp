// A tap on a UI button through the standard input module: the button a finger went
// down on is clicked when the same finger is lifted over it, and not otherwise.

#include "Platform/Input/EventSystem.h"
#include "Platform/Input/PickingScene.h"
#include "Platform/Input/StandaloneInputModule.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/RectTransform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Vorek::Platform::Engine::SceneObject;
using Vorek::Platform::Engine::Vector2;
using Vorek::Platform::Input::EventSystem;
using Vorek::Platform::Input::StandaloneInputModule;
using Vorek::Platform::Input::Touch;
using Vorek::Platform::Input::TouchPhase;
using Vorek::Platform::UI::Button;
using Vorek::Testing::PickingScene;

// Pixel points of the screen below.
constexpr Vector2 kAcceptEdge{310, 510};   // on the accept button, off its label
constexpr Vector2 kAcceptLabel{500, 600};  // on the accept button's label, in front of it
constexpr Vector2 kDecline{500, 1100};     // on the decline button
constexpr Vector2 kBackground{900, 1300};  // on the panel behind both, no button
constexpr Vector2 kWorld{540, 192};        // below the panel, on a box in the world

class InputModuleButtonClickTest : public ::testing::Test {
protected:
    InputModuleButtonClickTest()
    {
        // A panel across the screen's middle, and on it two buttons; the accept
        // button's label, a graphic of its own on a child object, covers the button's
        // middle. Below the panel a box stands in the world.
        SceneObject& canvas = scene.Canvas("Canvas", 0);
        scene.Graphic("Panel", canvas, {0, 400, 1080, 1000}, 0);
        accept = &ButtonOn(scene.Graphic("Accept", canvas, {300, 500, 400, 200}, 1).sceneObject(), accepted);
        decline = &ButtonOn(scene.Graphic("Decline", canvas, {300, 1000, 400, 200}, 1).sceneObject(), declined);
        SceneObject& label = scene.Make("Label", &accept->sceneObject());
        auto& rect = label.AddPart<Vorek::Platform::UI::RectTransform>();
        rect.anchorMin = {0.25f, 0.25f};
        rect.anchorMax = {0.75f, 0.75f};
        label.AddPart<Vorek::Platform::UI::Graphic>().depth = 2;
        scene.WorldCasters();
        scene.Box("Crate", {0, -4, 0}, 1.0f);
        SceneObject& system = scene.Make("EventSystem");
        eventSystem = &system.AddPart<EventSystem>();
        module = &system.AddPart<StandaloneInputModule>();
    }

    Button& ButtonOn(SceneObject& object, int& clicks)
    {
        auto& button = object.AddPart<Button>();
        button.AddOnClick([&clicks] { ++clicks; });
        return button;
    }

    // One frame of the event system with these touches.
    void Frame(std::vector<Touch> touches)
    {
        scene.engine.engine().input().SetTouches(std::move(touches));
        eventSystem->Update();
    }

    static Touch At(Vector2 position, TouchPhase phase, int finger = 0)
    {
        return {.fingerId = finger, .position = position, .phase = phase};
    }

    PickingScene scene;
    EventSystem* eventSystem = nullptr;
    StandaloneInputModule* module = nullptr;
    Button* accept = nullptr;
    Button* decline = nullptr;
    int accepted = 0;
    int declined = 0;
};

TEST_F(InputModuleButtonClickTest, AFingerLiftedOverTheButtonItWentDownOnClicksItOnce)
{
    struct Case {
        std::string name;
        std::vector<Vector2> path; // down at the first point, moved through the others, lifted at the last
        TouchPhase last;
        int accepted;
        int declined;
    };
    const std::vector<Case> cases = {
        {"down and up on the button", {kAcceptEdge, kAcceptEdge}, TouchPhase::Ended, 1, 0},
        {"down on its label, up on the button: the label's button", {kAcceptLabel, kAcceptEdge}, TouchPhase::Ended, 1, 0},
        {"off the button and back before the lift", {kAcceptEdge, kBackground, kAcceptLabel}, TouchPhase::Ended, 1, 0},
        {"lifted over the panel", {kAcceptEdge, kBackground}, TouchPhase::Ended, 0, 0},
        {"lifted over the other button", {kAcceptEdge, kDecline}, TouchPhase::Ended, 0, 0},
        {"down on the panel, lifted over the button", {kBackground, kAcceptEdge}, TouchPhase::Ended, 0, 0},
        {"down on the world, lifted over the button", {kWorld, kAcceptEdge}, TouchPhase::Ended, 0, 0},
        {"canceled over the button", {kAcceptEdge, kAcceptEdge}, TouchPhase::Canceled, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        accepted = declined = 0;
        Frame({At(c.path.front(), TouchPhase::Began)});
        for (std::size_t i = 1; i + 1 < c.path.size(); ++i) Frame({At(c.path[i], TouchPhase::Moved)});
        EXPECT_EQ(accepted + declined, 0) << "nothing clicks before the lift";
        Frame({At(c.path.back(), c.last)});
        EXPECT_EQ(accepted, c.accepted);
        EXPECT_EQ(declined, c.declined);
        EXPECT_EQ(module->GetLastPointerEventData(0), nullptr) << "the lifted finger keeps no record";
        // Nothing is left over for a later finger: an up without a down clicks nothing.
        Frame({});
        Frame({At(kAcceptEdge, TouchPhase::Ended)});
        EXPECT_EQ(accepted, c.accepted);
    }
}

TEST_F(InputModuleButtonClickTest, EachFingerClicksOnlyTheButtonItWentDownOn)
{
    Frame({At(kAcceptEdge, TouchPhase::Began, 0), At(kDecline, TouchPhase::Began, 1)});
    // Finger 0 is lifted over the decline button, which finger 1 still holds.
    Frame({At(kDecline, TouchPhase::Ended, 0), At(kDecline, TouchPhase::Stationary, 1)});
    EXPECT_EQ(accepted, 0);
    EXPECT_EQ(declined, 0);
    Frame({At(kDecline, TouchPhase::Ended, 1)});
    EXPECT_EQ(declined, 1);
    EXPECT_EQ(accepted, 0);
}

TEST_F(InputModuleButtonClickTest, AButtonThatTakesNoTapsOrIsGoneBeforeTheLiftIsNotClicked)
{
    accept->interactable = false;
    Frame({At(kAcceptEdge, TouchPhase::Began)});
    Frame({At(kAcceptEdge, TouchPhase::Ended)});
    EXPECT_EQ(accepted, 0) << "not interactable";
    accept->interactable = true;

    // The button's object is destroyed while the finger is down on it.
    Frame({At(kDecline, TouchPhase::Began)});
    scene.Destroy("Decline");
    Frame({At(kDecline, TouchPhase::Ended)});
    EXPECT_EQ(declined, 0);

    Frame({At(kAcceptEdge, TouchPhase::Began)});
    Frame({At(kAcceptEdge, TouchPhase::Ended)});
    EXPECT_EQ(accepted, 1) << "interactable again";
}

} // namespace
