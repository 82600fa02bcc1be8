/*
 * Assembles a test world whose game entities show video views, and steps it one frame at a time.
 * The constructor works in dependency order: event recorder, world, pool, clips, view templates,
 * face flash config, and last the systems that use them. A test adds entities with AddVideo, calls
 * Frame, and asks RaisedFor which events were noted on the way. The rig's own systems run in Frame
 * after the world has advanced.
 */
#include "Views/Video/VideoRig.h"

#include "Configs/Animation/FaceFlashesConfig.h"
#include "Game/GameMatcher.h"
#include "Platform/Clips/ClipCatalogue.h"
#include "Platform/Core/Json.h"
#include "Platform/Video/VideoPlayer.h"
#include "Services/Pool/PoolObjectInstantiater.h"
#include "Views/IContextsInjectable.h"
#include "Views/Video/VideoViewTemplates.h"

#include <memory>

namespace VideoTesting {

VideoRig::VideoRig()
{
    Vorek::Platform::Video::VideoPlayer::DriveByFrameTime(false);
    // The engine's own seeded generator: faces and sound distances are drawn often.
    world.engine().random().SetSource(nullptr);
    RecordEvents();
    world.Start();
    Contexts& c = world.contexts;
    // Gives the contexts to each injectable part of an object the instantiater handles, its
    // children included. c is itself a reference to world.contexts, so capturing it by reference
    // stays valid after the constructor returns, for as long as world lives.
    pool.InjectTest(std::make_shared<PoolObjectInstantiater>([&c](SceneObject& object) {
        std::vector<Vorek::Views::IContextsInjectable*> parts;
        object.GetPartsInChildren(parts, true);
        for (auto* part : parts) part->Inject(c);
    }));
    c.services->ReplacePool(SharedPart<IPoolManager>(pool));
    uiRoot.isUIRoot(true);

    // The clips come first because the templates below name them, as the face flash config in turn
    // names templates. Each clip lasts 12 / 24 = 0.5 seconds.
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
    world.configs.FaceFlashesConfig = Vorek::Configs::FaceFlashesConfig::Read(
        nlohmann::ordered_json::parse(R"({"View": "FaceFlashView", "ChoreaView": "ChoreaVideo",
            "faceSequences": ["FaceA", "FaceB"], "changeTime": {"Fast": 0.1, "Low": 1}})"),
        "FaceFlashesConfig.json", &templates);

    AddSystems();
    systems.Initialize();
}

// Runs before the members are destroyed, so the systems can still reach the world, the pool and
// the templates.
VideoRig::~VideoRig() { systems.TearDown(); }

GameEntity& VideoRig::AddVideo(const std::string& name)
{
    GameEntity& entity = world.contexts.game->CreateEntity();
    entity.isVideo(true);
    // Only the sample is attached here; making the view from it is left to the systems, so run a
    // Frame before looking for the object. The name has to be one of the templates registered in
    // the constructor.
    entity.AddPoolObjectSample(templates.Find(name), nullptr);
    return entity;
}

void VideoRig::Frame(float seconds)
{
    // Counted up before anything runs, because the recorder reads frame_ by reference: events
    // noted during this call carry the new number.
    ++frame_;
    world.Advance(seconds);
    systems.Execute();
    systems.Cleanup();
    // The group is read after Execute and Cleanup, so a view that arrived in this frame gets its
    // first update at once, and an entity that has lost its pool object is left out.
    for (GameEntity* entity : world.contexts.game->GetGroup(GameMatcher::PoolObject()).GetEntities()) {
        auto* part = entity->poolObject().Value->PoolObject<Vorek::Platform::Engine::ScenePart>();
        if (part == nullptr) continue;
        // The list is complete before the first Update, so a behaviour that an update adds to this
        // object waits for the next frame.
        std::vector<Vorek::Platform::Engine::Behaviour*> behaviours;
        part->sceneObject().GetPartsInChildren(behaviours, false);
        for (auto* behaviour : behaviours) behaviour->Update();
    }
    tweens.Update(seconds);
}

// Matches come back in the order they were recorded. An event that was present in several recorder
// passes appears once for each of them.
std::vector<RaisedEvent> VideoRig::RaisedFor(std::uint64_t target, GameLogicEvent event) const
{
    std::vector<RaisedEvent> found;
    for (const RaisedEvent& raised : this->raised)
        if (raised.target == target && raised.event == event) found.push_back(raised);
    return found;
}

} // namespace VideoTesting
