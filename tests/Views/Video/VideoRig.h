/*
 * Gives a test a small running game to step by hand. AddVideo or the test itself creates an
 * entity, Frame loads its view through the pool and moves time on, ViewOf reaches the loaded view,
 * and RaisedFor looks up recorded events by target id, which still works once the entity has gone.
 * The recorder shares the frame counter and the event list with the rig by reference. Set-up order
 * matters: the templates need the clips, the face-flash configuration needs the templates, and the
 * systems are initialised last.
 */
#pragma once

// A world for the video views, face flashes and chorea: the story test world with its
// executor over the real logic systems (one member replaced by a recorder of the game
// events each pass sees), the object pool (its new objects get the contexts), the
// views root, the tween manager, the uI root, the face-flash configuration and the
// templates of a small VideoViews.json. Frame() runs the main-list entries these take
// part in, in their order, then the views' own updates (players, waits) and the tweens.

#include "Configs/Animation/FaceFlashesConfig.h"
#include "Configs/Views/ViewTemplates.h"
#include "Contexts/Contexts.h"
#include "Events/GameEventSystems.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "Platform/Clips/ClipCatalogue.h"
#include "Platform/Core/Json.h"
#include "Platform/Ecs/Systems.h"
#include "Platform/Engine/Objects.h"
#include "Platform/Tween/TweenManager.h"
#include "Platform/Video/VideoPlayer.h"
#include "Services/Pool/PoolManager.h"
#include "Services/Pool/PoolObjectInstantiater.h"
#include "Systems/AnimationSystems/PushDestroyedViewsToPoolSystem.h"
#include "Systems/CleanupSystems/DestructedCleanups.h"
#include "Systems/CleanupSystems/FrameFlagCleanups.h"
#include "Systems/LoadViewSystem.h"
#include "Systems/LogicSystems/GameLogicCommandExecutorSystem.h"
#include "Systems/VideoSystems/FaceFlashes/FaceFlashesSystems.h"
#include "UI/UIEntity.h"
#include "Views/IContextsInjectable.h"
#include "Views/Video/VideoViewTemplates.h"
#include "Views/ViewsRoot.h"
#include "support/TestWorld.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace VideoTesting {

using Vorek::Platform::Engine::SceneObject;
using Vorek::Platform::Engine::SharedPart;

// Holds copies of the event's values, so a record stays readable after the event entity and its
// target are destroyed.
struct RaisedEvent {
    GameLogicEvent event;
    std::uint64_t target;
    int frame;
};

// Copies what the event group holds each time it executes. It does not filter repeats: an event
// that lived through two passes would be recorded twice, and the tests that expect exactly one
// record rely on that.
class GameEventRecorder final : public Vorek::Platform::Ecs::IExecuteSystem {
public:
    GameEventRecorder(Contexts& contexts, const int& frame, std::vector<RaisedEvent>& raised)
        : events_(contexts.game->GetGroup(GameMatcher::GameLogicEvent())), frame_(frame), raised_(raised)
    {
    }
    void Execute() override
    {
        for (GameEntity* entity : events_.GetEntities())
            raised_.push_back({entity->gameLogicEvent().EventType, entity->gameLogicEvent().TriggeredEntityId, frame_});
    }

private:
    Vorek::Platform::Ecs::Group<GameEntity>& events_;
    // A reference to the rig's counter, not a copy, so that each record carries the number of the
    // frame being run.
    const int& frame_;
    std::vector<RaisedEvent>& raised_;
};

class VideoRig {
public:
    static constexpr float kFrame = 0.05f;

    VideoRig()
    {
        // Players no longer advance with frame time. A test moves them itself with
        // CompletePreparation, ReachLoopPoint or Fail, and until then a video stays where it is,
        // however many frames pass.
        Vorek::Platform::Video::VideoPlayer::DriveByFrameTime(false);
        // The engine's own seeded generator: faces and sound distances are drawn often.
        world.engine().random().SetSource(nullptr);
        world.ReplaceMember<GameEventRecorder>("ReactionsPoolLogicFeature", world.contexts, frame_, raised);
        world.Start();
        Contexts& c = world.contexts;
        // The lambda outlives this constructor, but c names world.contexts, so the captured
        // reference stays valid as long as the world does. Passing true also reaches parts on
        // inactive children, which would otherwise go without their contexts.
        pool.InjectTest(std::make_shared<PoolObjectInstantiater>([&c](SceneObject& object) {
            std::vector<Vorek::Views::IContextsInjectable*> parts;
            object.GetPartsInChildren(parts, true);
            for (auto* part : parts) part->Inject(c);
        }));
        c.services->ReplacePool(SharedPart<IPoolManager>(pool));
        uiRoot.isUIRoot(true);

        // Read before the templates, whose face sequences name these clips. Each lasts 12 / 24 =
        // 0.5 s.
        const auto clips = Vorek::Platform::Clips::ClipCatalogue::Read(
            nlohmann::ordered_json::parse(R"({"Clips": {"FaceA": {"FrameCount": 12, "FrameRate": 24},
                                                        "FaceB": {"FrameCount": 12, "FrameRate": 24}}})"),
            "Clips.json");
        Vorek::Views::Video::VideoViewTemplates::Register(nlohmann::ordered_json::parse(R"({"Templates": {
            "StoryVideo": {"View": "VideoPlayerWithUIBlockBehaviour", "Clip": {"Name": "Intro", "Length": 2}},
            "PortalVideo": {"View": "PortalTransitionVideoBehaviour", "Clip": {"Name": "Portal", "Length": 1}},
            "ChoreaVideo": {"View": "ChoreaVideo", "Clips": [{"Name": "Chorea1", "Length": 3}]},
            "NoClipsChorea": {"View": "ChoreaVideo", "Clips": []},
            "FaceFlashView": {"View": "FaceFlashView"},
            "FaceA": {"View": "FaceFlashSequence", "Clip": "FaceA"},
            "FaceB": {"View": "FaceFlashSequence", "Clip": "FaceB"},
            "CameraWebView": {"View": "CameraWebView"},
            "PortalTunnel": {"View": "PortalTransitionAnimation", "Rings": ["RingA", "RingB", "RingC"]},
            "EmptyTunnel": {"View": "PortalTransitionAnimation", "Rings": []},
            "MoodValueTextIndicator": {"View": "MoodParamChangeValueView"},
            "ReactionSpeed": {"View": "VorekReactionSpeedView", "BadSystems": 2, "GoodSystems": 1}}})"),
                                                          "VideoViews.json", clips, templates);
        // Resolves its view and face names against the templates, so they have to be registered by
        // now. The changeTime table gives values for Fast and Low and leaves Middle out.
        world.configs.FaceFlashesConfig = Vorek::Configs::FaceFlashesConfig::Read(
            nlohmann::ordered_json::parse(R"({"View": "FaceFlashView", "ChoreaView": "ChoreaVideo",
                "faceSequences": ["FaceA", "FaceB"], "changeTime": {"Fast": 0.1, "Low": 1}})"),
            "FaceFlashesConfig.json", &templates);

        // The order of adding is the order of running. The executor comes before the view loading,
        // and destroyed views go back to the pool before CleanupDestructed is reached, while their
        // entity can still lead to them.
        systems.Add<FaceFlashesFeature>(c);
        systems.Add<Vorek::Systems::LogicSystems::GameLogicCommandExecutorSystem>(*c.services);
        systems.Add<Vorek::Systems::LoadViewSystem>(*c.game, *c.services, viewsRoot);
        systems.Add<Vorek::Systems::AnimationSystems::PushDestroyedViewsToPoolSystem>(*c.game, *c.services);
        systems.Add<Vorek::Systems::CleanupDestructed>(*c.game);
        systems.Add<Vorek::Systems::CleanupUpdateViewEventsSystem>(*c.game);
        systems.Add<UpdateViewEventEventSystem>(c);
        systems.Add<OrderInLayerEventSystem>(c);
        systems.Add<ColorEventSystem>(c);
        systems.Add<TextEventSystem>(c);
        systems.Add<VorekReactionSpeedIndicatorEventSystem>(c);
        systems.Initialize();
    }
    // The destructor's body runs before the members are destroyed, so the systems are torn down
    // while the world, pool and templates they refer to still exist.
    ~VideoRig() { systems.TearDown(); }

    // A video entity of the play-video action, playing the template.
    GameEntity& AddVideo(const std::string& name)
    {
        GameEntity& entity = world.contexts.game->CreateEntity();
        entity.isVideo(true);
        // Attaches just the template. The view appears when LoadViewSystem runs, so ViewOf gives
        // null until a Frame has passed.
        entity.AddPoolObjectSample(templates.Find(name), nullptr);
        return entity;
    }

    // The game's main list around the views, then what the scene loop steps.
    void Frame(float seconds = kFrame)
    {
        // Counted up before the systems run, so events recorded in the first Frame carry number 1.
        ++frame_;
        world.Advance(seconds);
        systems.Execute();
        systems.Cleanup();
        // Walks the entities that still hold a view after the cleanup; a view whose entity was
        // removed in this frame gets no Update from here.
        for (GameEntity* entity : world.contexts.game->GetGroup(GameMatcher::PoolObject()).GetEntities()) {
            auto* part = entity->poolObject().Value->PoolObject<Vorek::Platform::Engine::ScenePart>();
            if (part == nullptr) continue;
            // The behaviours are collected first and updated afterwards, so an Update that changes
            // the object tree does not disturb the search. Passing false leaves inactive objects
            // out.
            std::vector<Vorek::Platform::Engine::Behaviour*> behaviours;
            part->sceneObject().GetPartsInChildren(behaviours, false);
            for (auto* behaviour : behaviours) behaviour->Update();
        }
        // Tweens move last and by the same step. Frame(0.0f) therefore loads views without moving
        // any tween forward.
        tweens.Update(seconds);
    }
    void Frames(int count, float seconds = kFrame)
    {
        for (int i = 0; i < count; ++i) Frame(seconds);
    }

    // Null both when no view is loaded and when the loaded one is of another type. The pointer is
    // borrowed from the entity's pool object and gives the caller no ownership.
    template <class View>
    static View* ViewOf(GameEntity& entity)
    {
        return entity.hasPoolObject() ? dynamic_cast<View*>(entity.poolObject().Value.get()) : nullptr;
    }

    // Returns the matches in the order they were recorded, so the size shows how often an event
    // was raised. The loop variable hides the member of the same name, hence this->raised.
    std::vector<RaisedEvent> RaisedFor(std::uint64_t target, GameLogicEvent event) const
    {
        std::vector<RaisedEvent> found;
        for (const RaisedEvent& raised : this->raised)
            if (raised.target == target && raised.event == event) found.push_back(raised);
        return found;
    }
    // Being enabled is not enough, since a reused entity object would be enabled too; the creation
    // index separates one life from the next. Callers must read the index before the entity can
    // go.
    bool Alive(GameEntity& entity, std::int64_t creationIndex) const
    {
        return entity.isEnabled() && entity.creationIndex() == creationIndex;
    }
    bool gameBlocked() { return uiRoot.isGameBlocked(); }
    int frame() const { return frame_; }

    // Members are built from the top down and destroyed in reverse. The world comes first because
    // uiRoot's initialiser already uses its contexts, and poolObject must precede pool, which is
    // added to it.
    Vorek::Testing::TestWorld world;
    Vorek::Platform::Tween::TweenManager tweens;
    std::vector<RaisedEvent> raised;
    SceneObject& poolObject = Vorek::Platform::Engine::Objects().Create("Pool");
    PoolManager& pool = poolObject.AddPart<PoolManager>();
    Vorek::Views::ViewsRoot& viewsRoot =
        Vorek::Platform::Engine::Objects().Create("Views").AddPart<Vorek::Views::ViewsRoot>();
    Vorek::Configs::ViewTemplates templates;
    UIEntity& uiRoot = world.contexts.uI->CreateEntity();
    Vorek::Platform::Ecs::Systems systems;

private:
    int frame_ = 0;
};

} // namespace VideoTesting
