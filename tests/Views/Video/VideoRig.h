#pragma once

// A world for the video views, face flashes and chorea: the story test world with its
// executor over the real logic systems (one member replaced by a recorder of the game
// events each pass sees), the object pool (its new objects get the contexts), the
// views root, the tween manager, the uI root, the face-flash configuration and the
// templates of a small VideoViews.json. Frame() runs the main-list entries these take
// part in, in their order, then the views' own updates (players, waits) and the tweens.
// The bodies are built once, in support/VideoRig.cpp and support/VideoRigSystems.cpp,
// rather than in each test that uses the rig.

#include "Configs/Views/ViewTemplates.h"
#include "Contexts/Contexts.h"
#include "Game/GameEntity.h"
#include "Platform/Ecs/Systems.h"
#include "Platform/Engine/Objects.h"
#include "Platform/Tween/TweenManager.h"
#include "Services/Pool/PoolManager.h"
#include "UI/UIEntity.h"
#include "Views/ViewsRoot.h"
#include "support/TestWorld.h"

#include <cstdint>
#include <string>
#include <vector>

namespace VideoTesting {

using Vorek::Platform::Engine::SceneObject;
using Vorek::Platform::Engine::SharedPart;

struct RaisedEvent {
    GameLogicEvent event;
    std::uint64_t target;
    int frame;
};

class VideoRig {
public:
    static constexpr float kFrame = 0.05f;

    VideoRig();
    ~VideoRig();

    // A video entity of the play-video action, playing the template.
    GameEntity& AddVideo(const std::string& name);

    // The game's main list around the views, then what the scene loop steps.
    void Frame(float seconds = kFrame);
    void Frames(int count, float seconds = kFrame)
    {
        for (int i = 0; i < count; ++i) Frame(seconds);
    }

    template <class View>
    static View* ViewOf(GameEntity& entity)
    {
        return entity.hasPoolObject() ? dynamic_cast<View*>(entity.poolObject().Value.get()) : nullptr;
    }

    std::vector<RaisedEvent> RaisedFor(std::uint64_t target, GameLogicEvent event) const;
    bool Alive(GameEntity& entity, std::int64_t creationIndex) const
    {
        return entity.isEnabled() && entity.creationIndex() == creationIndex;
    }
    bool gameBlocked() { return uiRoot.isGameBlocked(); }
    int frame() const { return frame_; }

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
    // In support/VideoRigSystems.cpp: the recorder in place of its member, and the
    // systems of the frame.
    void RecordEvents();
    void AddSystems();

    int frame_ = 0;
};

} // namespace VideoTesting
