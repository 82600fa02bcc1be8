#pragma once

// A world for the zoom frames and the portal transition: the story test world with
// its executor over the real logic systems (one member replaced by a recorder of the
// game events each pass sees), the object pool, the views root, the tween manager,
// the text HUD animator with the zoom frame sample and place, the uI root entity,
// and the view templates of the sample's ZoomFrameViews.json built over the clips of a
// small catalogue. Frame() runs the main-list entries the two views take part in, in
// their order, then steps the playing clips and the tweens by the frame time, as the
// scene loop and the application do after the controller. The bodies are built once, in
// support/ZoomFrameRig.cpp and support/ZoomFrameRigSystems.cpp, rather than in each test
// that uses the rig.

#include "Configs/Views/ViewTemplates.h"
#include "Contexts/Contexts.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "Platform/Clips/VectorClip.h"
#include "Platform/Core/Json.h"
#include "Platform/Ecs/Systems.h"
#include "Platform/Engine/Objects.h"
#include "Platform/Tween/TweenManager.h"
#include "Services/Pool/PoolManager.h"
#include "Services/UITextHud/PortalTransition.h"
#include "Services/UITextHud/SceneUITextHudAnimator.h"
#include "Services/UITextHud/UIZoomFrame.h"
#include "UI/UIEntity.h"
#include "Views/ViewsRoot.h"
#include "support/TestWorld.h"

#include <cstdint>
#include <string>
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

class ZoomFrameRig {
public:
    static constexpr float kFrame = 1.0f / 24.0f;

    ZoomFrameRig();
    ~ZoomFrameRig();

    // A zoom frame as the story's action makes it.
    GameEntity& AddZoomFrame();

    // A video entity of the play-video action, playing the portal template.
    GameEntity& AddPortal();

    // One frame of the main list's entries, then the clips and tweens step.
    void Frame(float seconds = kFrame);
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) Frame();
    }

    template <class View>
    static View* ViewOf(GameEntity& entity)
    {
        return entity.hasPoolObject() ? dynamic_cast<View*>(entity.poolObject().Value.get()) : nullptr;
    }

    std::vector<RaisedEvent> RaisedFor(std::uint64_t target, GameLogicEvent event) const;
    int InfoLines(const std::string& text);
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
    // In support/ZoomFrameRigSystems.cpp: the recorder in place of its member, and the
    // systems of the frame.
    void RecordEvents();
    void AddSystems();

    int frame_ = 0;
};

} // namespace ZoomFrameTesting
