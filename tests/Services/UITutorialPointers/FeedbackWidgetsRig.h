#pragma once

// A world for the touch-feedback widgets and systems: the three widget templates read
// from a small templates file (every clip two frames at ten a second, 0.2 s), the
// pointer views configuration naming them, and a frame as the game runs it: the
// feedback feature (one logic pass), view loading, release and switching, the view
// events, the end-of-frame cleanup, then the clips of every bound view step by the
// frame time. Touch frames replay a touch fixture through a TouchWorld on the same
// engine and contexts.

#include "Configs/Reactions/ReactionsConfig.h"
#include "Configs/UI/TutorialPointerViews.h"
#include "Configs/Views/ViewTemplates.h"
#include "Events/GameEventSystems.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "Platform/Clips/ClipCatalogue.h"
#include "Platform/Clips/VectorClip.h"
#include "Platform/Core/Json.h"
#include "Platform/Ecs/Systems.h"
#include "Platform/Engine/Objects.h"
#include "Services/Pool/PoolManager.h"
#include "Services/Pool/PoolObjectInstantiater.h"
#include "Services/UITutorialPointers/FeedbackViewTemplates.h"
#include "Services/UITutorialPointers/RubFeedbackViewWidget.h"
#include "Services/UITutorialPointers/TapFeedbackWidget.h"
#include "Systems/AnimationSystems/ChangeViewSystem.h"
#include "Systems/AnimationSystems/PushDestroyedViewsToPoolSystem.h"
#include "Systems/CleanupSystems/CleanupSystems.h"
#include "Systems/LoadViewSystem.h"
#include "Systems/LogicSystems/Feedback/VorekFeedbackFeature.h"
#include "Views/ViewsRoot.h"
#include "support/FrameTestWorld.h"
#include "support/TouchWorld.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vorek::Testing {

class FeedbackWidgetsRig {
public:
    static constexpr float ClipSeconds = 0.2f;

    static nlohmann::ordered_json Clips()
    {
        nlohmann::ordered_json clips = nlohmann::ordered_json::object();
        for (const char* name : {"TapCommon", "TapFast", "TapSlow", "SwipeCommon", "SwipeFast", "SwipeSlow",
                                 "RubCommon", "RubDust", "RubFast", "RubSlow"})
            clips[name] = {{"FrameCount", 2}, {"FrameRate", 10}};
        return {{"Clips", clips}};
    }

    static nlohmann::ordered_json Templates()
    {
        return nlohmann::ordered_json::parse(R"({"Templates": {
            "Tap": {"View": "TapFeedback", "Common": "TapCommon", "Fast": "TapFast", "Slow": "TapSlow"},
            "Swipe": {"View": "SwipeFeedback", "Common": "SwipeCommon", "Fast": "SwipeFast", "Slow": "SwipeSlow"},
            "Rub": {"View": "RubFeedback", "Common": ["RubCommon", "RubDust"], "Fast": ["RubFast"],
                    "Slow": ["RubSlow"], "LayerOrder": 3}}})");
    }

    FeedbackWidgetsRig()
    {
        pool.InjectTest(std::make_shared<PoolObjectInstantiater>());
        world.contexts.services->ReplacePool(Platform::Engine::SharedPart<IPoolManager>(pool));
        const auto clips = Platform::Clips::ClipCatalogue::Read(Clips(), "Clips.json");
        Services::UITutorialPointers::FeedbackViewTemplates::Register(Templates(), "FeedbackViews.json", clips,
                                                                      templates);
        views = Configs::TutorialPointerViews::Read(
            nlohmann::ordered_json::parse(
                R"({"Views": {"TapFeedBack": "Tap", "SwipeFeedback": "Swipe", "RubFeedback": "Rub"}})"),
            "TutorialPointerViews.json", &templates);
        frame.Add<Systems::LogicSystems::VorekFeedbackFeature>(world.contexts, views.get(), &reactions);
        frame.Add<Systems::LoadViewSystem>(*world.contexts.game, *world.contexts.services, viewsRoot);
        frame.Add<Systems::AnimationSystems::PushDestroyedViewsToPoolSystem>(*world.contexts.game,
                                                                             *world.contexts.services);
        frame.Add<Systems::AnimationSystems::ChangeViewSystem>(world.contexts, viewsRoot);
        frame.Add<VorekFeedbackSpeedEventSystem>(world.contexts);
        frame.Add<ColorEventSystem>(world.contexts);
        frame.Add<OrderInLayerEventSystem>(world.contexts);
        frame.Add<Systems::CleanupSystems>(world.contexts);
        frame.Initialize();
    }
    ~FeedbackWidgetsRig() { frame.TearDown(); }

    std::shared_ptr<IPoolObject> Template(::PointerType type) const { return views->FindView(type); }

    // One frame of `seconds` without touches.
    void Frame(float seconds = 0.0f)
    {
        world.Advance(seconds);
        frame.Execute();
        frame.Cleanup();
        StepClips(seconds);
    }

    // One frame of the loaded touch fixture; the touch input runs first and cleans up first.
    void TouchFrame()
    {
        touch.BeginFrame();
        frame.Execute();
        if (afterLogicPass) afterLogicPass();
        touch.EndFrame();
        frame.Cleanup();
        StepClips(TouchWorld::kFrame);
    }
    int TouchFrames(int count)
    {
        for (int i = 0; i < count; ++i) TouchFrame();
        return count;
    }

    // A feedback entity as the touch feedback makes one, bound by the next frame.
    GameEntity& Mark(::PointerType type, ::ReactionSpeedType speed)
    {
        GameEntity& entity = world.contexts.game->CreateEntity();
        entity.AddPoolObjectSample(Template(type), nullptr);
        entity.AddOrderInLayer(0, 0);
        entity.AddColor(Platform::Engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
        entity.AddVorekFeedbackSpeed(speed);
        Frame();
        return entity;
    }

    template <class View = Services::UITutorialPointers::VorekFeedbackView>
    static View* WidgetOf(GameEntity& entity)
    {
        return entity.isEnabled() && entity.hasPoolObject() ? dynamic_cast<View*>(entity.poolObject().Value.get())
                                                            : nullptr;
    }

    // The clip child of that name ("<speed>/<clip>").
    static Platform::Clips::ClipController& ClipNamed(const Platform::Engine::ScenePart& view, const std::string& name)
    {
        Platform::Engine::Transform& root = view.transform();
        for (int i = 0; i < root.childCount(); ++i) {
            Platform::Engine::SceneObject& child = root.GetChild(i).sceneObject();
            if (child.name() == name)
                if (auto* controller = child.GetPart<Platform::Clips::ClipController>()) return *controller;
        }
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
            if (controller != nullptr && child.activeSelf() && controller->isPlaying()) names.push_back(child.name());
        }
        return names;
    }

    // The game entities that carry a feedback view.
    std::vector<GameEntity*> Marks()
    {
        std::vector<GameEntity*> marks;
        for (GameEntity* entity : world.contexts.game->GetGroup(GameMatcher::VorekFeedbackSpeed()).GetEntities())
            marks.push_back(entity);
        return marks;
    }

    FrameTestWorld world;
    ReactionsConfig reactions;
    Platform::Engine::SceneObject& poolObject = Platform::Engine::Objects().Create("Pool");
    PoolManager& pool = poolObject.AddPart<PoolManager>();
    Views::ViewsRoot& viewsRoot = Platform::Engine::Objects().Create("Views").AddPart<Views::ViewsRoot>();
    Configs::ViewTemplates templates;
    std::shared_ptr<Configs::TutorialPointerViews> views;
    // Made before the systems: the feedback needs the main camera it sets up.
    TouchWorld touch{world};
    Platform::Ecs::Systems frame;
    // Run in touch frames once the frame's systems have executed.
    std::function<void()> afterLogicPass;

private:
    void StepClips(float seconds)
    {
        if (seconds <= 0.0f) return;
        std::vector<Platform::Clips::ClipController*> clips;
        std::vector<Platform::Clips::ClipController*> ofView;
        for (GameEntity* entity : world.contexts.game->GetGroup(GameMatcher::PoolObject()).GetEntities()) {
            auto* view = dynamic_cast<Platform::Engine::ScenePart*>(entity->poolObject().Value.get());
            if (view == nullptr || !view->sceneObject().activeInHierarchy()) continue;
            view->sceneObject().GetPartsInChildren(ofView);
            clips.insert(clips.end(), ofView.begin(), ofView.end());
        }
        for (Platform::Clips::ClipController* clip : clips)
            if (clip->isPlaying()) clip->Advance(seconds);
    }
};

} // namespace Vorek::Testing
