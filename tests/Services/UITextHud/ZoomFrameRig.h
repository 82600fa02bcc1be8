#pragma once

// A world for the zoom frames and the portal transition: the story test world with
// its executor over the real logic systems (one member replaced by a recorder of the
// game events each pass sees), the object pool, the views root, the tween manager,
// the text HUD animator with the zoom frame sample and place, the uI root entity,
// and the view templates of the sample's ZoomFrameViews.json built over the clips of a
// small catalogue. Frame() runs the main-list entries the two views take part in, in
// their order, then steps the playing clips and the tweens by the frame time, as the
// scene loop and the application do after the controller.

#include "Configs/Views/ViewTemplates.h"
#include "Contexts/Contexts.h"
#include "Events/GameEventSystems.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "Platform/Clips/ClipCatalogue.h"
#include "Platform/Clips/VectorClip.h"
#include "Platform/Core/Json.h"
#include "Platform/Ecs/Systems.h"
#include "Platform/Engine/Objects.h"
#include "Platform/Tween/TweenManager.h"
#include "Services/Pool/PoolManager.h"
#include "Services/Pool/PoolObjectInstantiater.h"
#include "Services/UITextHud/PortalTransition.h"
#include "Services/UITextHud/SceneUITextHudAnimator.h"
#include "Services/UITextHud/UIZoomFrame.h"
#include "Services/UITextHud/ZoomFrameViewTemplates.h"
#include "Systems/AnimationSystems/PushDestroyedViewsToPoolSystem.h"
#include "Systems/CleanupSystems/DestructedCleanups.h"
#include "Systems/CustomEventListeners/InteractableEventSystem.h"
#include "Systems/LoadViewSystem.h"
#include "Systems/LogicSystems/GameLogicCommandExecutorSystem.h"
#include "Systems/UISystems/LoadUIZoomFrameSystem.h"
#include "Systems/ZoomFrame/ZoomFrameSystems.h"
#include "UI/UIEntity.h"
#include "Views/UIViewContainer.h"
#include "Views/ViewsRoot.h"
#include "support/TestWorld.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ZoomFrameTesting {

using Vorek::Platform::Engine::SceneObject;
using Vorek::Platform::Engine::SharedPart;
using Vorek::Services::UITextHud::PortalTransition;
using Vorek::Services::UITextHud::UIZoomFrame;

struct RaisedEvent {
    GameLogicEvent event;
    std::uint64_t target;
    int frame;
};

// Stands in a logic pass for a member after TriggerGameEventActionSystem and notes
// every game event entity it sees.
class GameEventRecorder final : public Vorek::Platform::Ecs::IExecuteSystem {
public:
    GameEventRecorder(Contexts& contexts, const int& frame, std::vector<RaisedEvent>& raised)
        : events_(contexts.game->GetGroup(GameMatcher::GameLogicEvent())), frame_(frame), raised_(raised)
    {
    }
    void Execute() override
    {
        for (GameEntity* entity : events_.GetEntities())
            if (entity != nullptr)
                raised_.push_back({entity->gameLogicEvent().EventType, entity->gameLogicEvent().TriggeredEntityId, frame_});
    }

private:
    Vorek::Platform::Ecs::Group<GameEntity>& events_;
    const int& frame_;
    std::vector<RaisedEvent>& raised_;
};

class ZoomFrameRig {
public:
    static constexpr float kFrame = 1.0f / 24.0f;

    ZoomFrameRig()
    {
        world.ReplaceMember<GameEventRecorder>("ReactionsPoolLogicFeature", world.contexts, frame_, raised);
        world.Start();
        Contexts& c = world.contexts;
        pool.InjectTest(std::make_shared<PoolObjectInstantiater>([&c](SceneObject& object) {
            std::vector<PortalTransition*> portals;
            object.GetPartsInChildren(portals, true);
            for (PortalTransition* portal : portals) portal->Inject(c);
        }));
        c.services->ReplacePool(SharedPart<IPoolManager>(pool));
        uiRoot.isUIRoot(true);

        const auto clips = Vorek::Platform::Clips::ClipCatalogue::Read(
            nlohmann::ordered_json::parse(
                R"({"Clips": {"ZoomFrameIdle": {"FrameCount": 48, "FrameRate": 24},
                              "ZoomFrameZoom": {"FrameCount": 12, "FrameRate": 24},
                              "PortalTransition": {"FrameCount": 40, "FrameRate": 24}}})"),
            "Clips.json");
        Vorek::Services::UITextHud::ZoomFrameViewTemplates::Register(
            nlohmann::ordered_json::parse(R"({"Templates": {
                "UIZoomFrame": {"View": "UIZoomFrame", "IdleClip": "ZoomFrameIdle", "ZoomClip": "ZoomFrameZoom"},
                "PortalTransition": {"View": "PortalTransition", "Clip": "PortalTransition", "FadeOutTime": 1}}})"),
            "ZoomFrameViews.json", clips, templates);

        animator.uiZoomFrameSample =
            std::dynamic_pointer_cast<UIZoomFrame>(templates.Find("UIZoomFrame"));
        animator.ZoomFrameContainer =
            std::make_shared<Vorek::Services::UITextHud::UIZoomFrameContainer>(zoomPlace.transform());
        c.services->ReplaceUITextHudAnimator(SharedPart<::UITextHudAnimator>(animator));

        systems.Add<Vorek::Systems::ZoomFrameInteractSystem>(c);
        systems.Add<Vorek::Systems::ZoomFrameActivator>(c);
        systems.Add<Vorek::Systems::ZoomFrameCompleteSystem>(c);
        systems.Add<Vorek::Systems::LogicSystems::GameLogicCommandExecutorSystem>(*c.services);
        systems.Add<Vorek::Systems::UISystems::LoadUIZoomFrameSystem>(c);
        systems.Add<Vorek::Systems::LoadViewSystem>(*c.game, *c.services, viewsRoot);
        systems.Add<Vorek::Systems::AnimationSystems::PushDestroyedViewsToPoolSystem>(*c.game, *c.services);
        systems.Add<Vorek::Systems::CleanupDestructed>(*c.game);
        systems.Add<InteractableEventSystem>(c);
        systems.Add<ZoomFrameEventSystem>(c);
        systems.Add<OrderInLayerEventSystem>(c);
        systems.Initialize();
    }
    ~ZoomFrameRig() { systems.TearDown(); }

    // A zoom frame as the story's action makes it.
    GameEntity& AddZoomFrame()
    {
        GameEntity& entity = world.contexts.game->CreateEntity();
        entity.isInNeedView(true);
        entity.AddZoomFrame(false);
        entity.isSavableEntity(true);
        entity.isInteractable(true);
        entity.AddUnsavableId(world.identifiers->Next(Vorek::Services::Idenifier::Identity::Unsavable));
        return entity;
    }

    // A video entity of the play-video action, playing the portal template.
    GameEntity& AddPortal()
    {
        GameEntity& entity = world.contexts.game->CreateEntity();
        entity.isVideo(true);
        entity.isSavableEntity(true);
        entity.AddPoolObjectSample(templates.Find("PortalTransition"), nullptr);
        return entity;
    }

    // One frame of the main list's entries, then the clips and tweens step.
    void Frame(float seconds = kFrame)
    {
        ++frame_;
        world.Advance(seconds);
        systems.Execute();
        systems.Cleanup();
        std::vector<Vorek::Platform::Clips::ClipController*> controllers;
        for (GameEntity* entity : world.contexts.game->GetGroup(GameMatcher::PoolObject()).GetEntities()) {
            if (entity == nullptr) continue;
            auto* part = entity->poolObject().Value->PoolObject<Vorek::Platform::Engine::ScenePart>();
            if (part == nullptr) continue;
            std::vector<Vorek::Platform::Clips::ClipController*> found;
            part->sceneObject().GetPartsInChildren(found, false);
            controllers.insert(controllers.end(), found.begin(), found.end());
        }
        for (auto* controller : controllers)
            if (controller->sceneObject().activeInHierarchy()) controller->Advance(seconds);
        tweens.Update(seconds);
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) Frame();
    }

    template <class View>
    static View* ViewOf(GameEntity& entity)
    {
        return entity.hasPoolObject() ? dynamic_cast<View*>(entity.poolObject().Value.get()) : nullptr;
    }

    std::vector<RaisedEvent> RaisedFor(std::uint64_t target, GameLogicEvent event) const
    {
        std::vector<RaisedEvent> found;
        for (const RaisedEvent& raised : this->raised)
            if (raised.target == target && raised.event == event) found.push_back(raised);
        return found;
    }
    int InfoLines(const std::string& text)
    {
        int count = 0;
        for (const auto& record : world.log().records())
            if (record.level == Vorek::Platform::Engine::LogLevel::Info && record.text == text) ++count;
        return count;
    }
    bool gameBlocked() { return uiRoot.isGameBlocked(); }
    int frame() const { return frame_; }

    Vorek::Testing::TestWorld world;
    Vorek::Platform::Tween::TweenManager tweens;
    std::vector<RaisedEvent> raised;
    SceneObject& poolObject = Vorek::Platform::Engine::Objects().Create("Pool");
    PoolManager& pool = poolObject.AddPart<PoolManager>();
    Vorek::Views::ViewsRoot& viewsRoot = Vorek::Platform::Engine::Objects().Create("Views").AddPart<Vorek::Views::ViewsRoot>();
    SceneObject& hud = Vorek::Platform::Engine::Objects().Create("UITextHud");
    Vorek::Services::UITextHud::UITextHudAnimator& animator =
        hud.AddPart<Vorek::Services::UITextHud::UITextHudAnimator>();
    SceneObject& zoomPlace = Vorek::Platform::Engine::Objects().CreateChild(hud.transform(), "ZoomFramePlace");
    Vorek::Configs::ViewTemplates templates;
    UIEntity& uiRoot = world.contexts.uI->CreateEntity();
    Vorek::Platform::Ecs::Systems systems;

private:
    int frame_ = 0;
};

} // namespace ZoomFrameTesting
