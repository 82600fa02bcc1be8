/*
 * Turns three small JSON documents into view templates and a views configuration, and wires them
 * to the systems that create, update and recycle widgets. The constructor does all the setup, so a
 * test only has to make entities and run frames. Pointer creates an entity and runs the frame that
 * gives it a widget. WidgetOf, ClipNamed and Playing then read the result back from the entity and
 * from the children of the view.
 */
#pragma once

// A world for the tutorial pointer widgets and the session-ended marker: the widget
// templates read from a small templates file (every clip four frames at ten a second,
// 0.4 s), the pointer views configuration naming them, and a frame of the pointer and
// marker loaders, view loading, the view events and the end-of-frame cleanup.

#include "Configs/UI/TutorialPointerViews.h"
#include "Configs/Views/ViewTemplates.h"
#include "Events/GameEventSystems.h"
#include "Game/GameEntity.h"
#include "Platform/Clips/ClipCatalogue.h"
#include "Platform/Clips/VectorClip.h"
#include "Platform/Core/Json.h"
#include "Platform/Ecs/Systems.h"
#include "Platform/Engine/Objects.h"
#include "Services/Pool/PoolManager.h"
#include "Services/Pool/PoolObjectInstantiater.h"
#include "Services/UITutorialPointers/PointerViewTemplates.h"
#include "Services/UITutorialPointers/TutorialPointerView.h"
#include "Systems/AnimationSystems/PushDestroyedViewsToPoolSystem.h"
#include "Systems/CleanupSystems/CleanupSystems.h"
#include "Systems/LoadViewSystem.h"
#include "Systems/UISystems/LoadTutorialPointerViewSystem.h"
#include "Systems/UISystems/SessionEndMarkerFeature.h"
#include "Views/ViewsRoot.h"
#include "support/FrameTestWorld.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace Vorek::Testing {

class PointerWidgetsRig {
public:
    // Has to follow the FrameCount and FrameRate written in Clips(): 4 / 10 = 0.4.
    static constexpr float ClipSeconds = 0.4f;

    // Each clip named in Templates() has its entry here, so a clip added there needs its name in
    // this list too.
    static nlohmann::ordered_json Clips()
    {
        nlohmann::ordered_json clips = nlohmann::ordered_json::object();
        for (const char* name : {"Tap", "ZoomIn", "Multitap", "PullUp", "PullDown", "Rub", "RubSlow", "RubFast",
                                 "LeftSlow", "LeftFast", "LeftNone", "RightSlow", "RightFast", "UpSlow", "DownFast",
                                 "Pointer", "Marker"})
            clips[name] = {{"FrameCount", 4}, {"FrameRate", 10}};
        // The nested braces make a JSON object with the single key "Clips", because the inner pair
        // starts with a string.
        return {{"Clips", clips}};
    }

    static nlohmann::ordered_json Templates()
    {
        // The gaps matter to the tests: Up has no Fast, and Rub has no Any, so those pointers get
        // a widget that shows nothing. Left maps both None and Any to LeftNone.
        return nlohmann::ordered_json::parse(R"({"Templates": {
            "Tap": {"View": "TapHand", "Clip": "Tap"},
            "ZoomIn": {"View": "ZoomInHand", "Clip": "ZoomIn"},
            "Multitap": {"View": "MultitapHand", "Clip": "Multitap"},
            "Zoom": {"View": "ZoomHand"},
            "Pull": {"View": "PullScreenHand", "Up": "PullUp", "Down": "PullDown"},
            "Rub": {"View": "RubHand", "Speeds": {"None": "Rub", "Slow": "RubSlow", "Fast": "RubFast"}},
            "Swipe": {"View": "SwipeHand", "Directions": {
                "Left": {"Slow": "LeftSlow", "Fast": "LeftFast", "None": "LeftNone", "Any": "LeftNone"},
                "Right": {"Slow": "RightSlow", "Fast": "RightFast"},
                "Up": {"Slow": "UpSlow"}, "Down": {"Fast": "DownFast"}}},
            "PointerClip": {"View": "PointerClip", "Clip": "Pointer"},
            "Marker": {"View": "SessionEndedMarker", "Clip": "Marker"}}})");
    }

    static nlohmann::ordered_json Views()
    {
        // Keys under "Views" are pointer types, values are names from Templates(). ShakeGesture is
        // left out, and the test for a kind without a template depends on that.
        return nlohmann::ordered_json::parse(R"({
            "Views": {"TapGesture": "Tap", "ZoomIn": "ZoomIn", "MultitapGesture": "Multitap",
                      "ZoomGesture": "Zoom", "PullGesture": "Pull", "RubGesture": "Rub", "SwipeGesture": "Swipe"},
            "SessionEndedMarkerView": "Marker",
            "TutorialClips": {"Tap": "PointerClip"}})");
    }

    PointerWidgetsRig()
    {
        // The pool gets its instantiater before it is handed to the services context, which the
        // view loading and pool systems below are given.
        pool.InjectTest(std::make_shared<PoolObjectInstantiater>());
        world.contexts.services->ReplacePool(Platform::Engine::SharedPart<IPoolManager>(pool));
        const auto clips = Platform::Clips::ClipCatalogue::Read(Clips(), "Clips.json");
        // Fills the member `templates`, so it has to come before the views are read, which are
        // given its address.
        Services::UITutorialPointers::PointerViewTemplates::Register(Templates(), "PointerViews.json", clips,
                                                                     templates);
        views = Configs::TutorialPointerViews::Read(Views(), "TutorialPointerViews.json", &templates);
        // The order of these lines matters: the loaders come before the view loading, the event
        // systems after it, and the cleanup last. That lets a new pointer receive its widget and
        // show the right clip within a single frame.
        frame.Add<Systems::UISystems::SessionEndMarkerFeature>(world.contexts, views.get());
        frame.Add<Systems::UISystems::LoadTutorialPointerViewSystem>(*world.contexts.game, world.contexts, *views);
        frame.Add<Systems::LoadViewSystem>(*world.contexts.game, *world.contexts.services, viewsRoot);
        frame.Add<Systems::AnimationSystems::PushDestroyedViewsToPoolSystem>(*world.contexts.game,
                                                                             *world.contexts.services);
        frame.Add<TutorialPointerEventSystem>(world.contexts);
        frame.Add<ColorEventSystem>(world.contexts);
        frame.Add<OrderInLayerEventSystem>(world.contexts);
        frame.Add<Systems::CleanupSystems>(world.contexts);
    }

    // One frame of `seconds`: the systems, then the widget's own update.
    void Frame(float seconds = 0.0f, Platform::Engine::Behaviour* widget = nullptr)
    {
        // The time moves first, so the systems and the widget's update both see the new frame's
        // time.
        world.Advance(seconds);
        frame.Execute();
        frame.Cleanup();
        // The widget updates after the systems, so it acts on this frame's component changes. One
        // that was just hidden gets no update, and without a widget argument no update is called
        // here at all.
        if (widget != nullptr && widget->sceneObject().activeInHierarchy()) widget->Update();
    }

    // A pointer entity as the story makes one; the frame after it is run.
    GameEntity& Pointer(::PointerType type, ::ReactionSpeedType speed,
                        ::SwipeDirection direction = ::SwipeDirection::None, bool inNeedView = true)
    {
        GameEntity& entity = world.contexts.game->CreateEntity();
        entity.AddTutorialPointer(true, type, speed);
        // Order and colour are present from the start, at 0 and white, so tests can replace them
        // later.
        entity.AddOrderInLayer(0, 0);
        entity.AddColor(Platform::Engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
        // For None the component is left out altogether, which is how a swipe whose direction is
        // not known yet looks.
        if (direction != ::SwipeDirection::None) entity.AddSwipePointerDirection(direction);
        entity.isInNeedView(inNeedView);
        Frame();
        return entity;
    }

    // Null means either that the entity has no pool object or that its object is not a View; the
    // default type accepts any tutorial pointer view.
    template <class View = Services::UITutorialPointers::TutorialPointerView>
    static View* WidgetOf(GameEntity& entity)
    {
        return entity.hasPoolObject() ? dynamic_cast<View*>(entity.poolObject().Value.get()) : nullptr;
    }

    // The clip child of that name.
    static Platform::Clips::ClipController& ClipNamed(const Platform::Engine::ScenePart& view, const std::string& name)
    {
        Platform::Engine::Transform& root = view.transform();
        // Looks at direct children only, hidden ones included, so a clip that is not on show can
        // be found too.
        for (int i = 0; i < root.childCount(); ++i) {
            Platform::Engine::SceneObject& child = root.GetChild(i).sceneObject();
            if (child.name() == name)
                if (auto* controller = child.GetPart<Platform::Clips::ClipController>()) return *controller;
        }
        // Throws instead of returning null, so callers can use the reference unchecked and a
        // misspelt name fails the test with the name in the message.
        throw std::logic_error("the view has no clip " + name);
    }

    // The names of the clips that are shown and playing.
    static std::vector<std::string> Playing(const Platform::Engine::ScenePart& view)
    {
        std::vector<std::string> names;
        Platform::Engine::Transform& root = view.transform();
        for (int i = 0; i < root.childCount(); ++i) {
            Platform::Engine::SceneObject& child = root.GetChild(i).sceneObject();
            auto* controller = child.GetPart<Platform::Clips::ClipController>();
            // Both conditions are needed for a clip to count. activeSelf is the child's own flag,
            // so a hidden parent does not by itself remove the name. The names come in child
            // order.
            if (controller != nullptr && child.activeSelf() && controller->isPlaying()) names.push_back(child.name());
        }
        return names;
    }

    FrameTestWorld world;
    // The initialisers below build on earlier members: `pool` is a part added to `poolObject`, so
    // these two must keep their order.
    Platform::Engine::SceneObject& poolObject = Platform::Engine::Objects().Create("Pool");
    PoolManager& pool = poolObject.AddPart<PoolManager>();
    Views::ViewsRoot& viewsRoot = Platform::Engine::Objects().Create("Views").AddPart<Views::ViewsRoot>();
    Configs::ViewTemplates templates;
    // Empty until the constructor body sets it, because reading it needs the registered templates.
    std::shared_ptr<Configs::TutorialPointerViews> views;
    // Declared last and so destroyed first, before the world, views and templates that its systems
    // were built with.
    Platform::Ecs::Systems frame;
};

} // namespace Vorek::Testing
