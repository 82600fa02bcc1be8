#pragma once

// Behaviours of test and editing scenes: a stand-alone state loader, a face-flash
// experiment and a frame stepper over the per-frame colliders of a clip. Their
// references are set by whoever builds the scene.

#include "Platform/Ecs/Event.h"
#include "Platform/Engine/Scenes.h"

#include <memory>

class Contexts;
class GameIdentifierService;

namespace Vorek::Animations::Sequences {
class IFrameObserverView;
}
namespace Vorek::Platform::Clips {
class ClipController;
}
namespace Vorek::Platform::Ecs {
class Systems;
}
namespace Vorek::Platform::Engine {
class SceneObject;
class Transform;
}
namespace Vorek::Services::SaveLoadService {
class ISaveLoadService;
}

// Loads the state into its contexts with a system list of its own: the state loader
// ("MainState", or the armed debug save) and the restoring registration of the
// identifier service. Each frame runs the list's execute and cleanup; destroyed, it
// tears the list down. Pause and resume change nothing.
class TestLoadContext : public Vorek::Platform::Engine::Behaviour {
public:
    Contexts* contexts = nullptr;
    Vorek::Services::SaveLoadService::ISaveLoadService* saveLoadService = nullptr;
    // The service registered; a new one when not set.
    std::shared_ptr<GameIdentifierService> identifierService;

    TestLoadContext();
    ~TestLoadContext() override;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    bool started() const { return systems_ != nullptr; }

private:
    std::unique_ptr<Vorek::Platform::Ecs::Systems> systems_;
};

// Plays a face flash when started and on each press of the J key: shows the clip and
// the background and plays the clip once; when it stops, clip, background and face
// hide and the face's tweens end. TestFace1 and TestFace2 fly the face from its start
// instead, and end the same way.
class TestFaceFlash : public Vorek::Platform::Engine::Behaviour {
public:
    static constexpr char FlashKey = 'j';

    Vorek::Platform::Clips::ClipController* clip = nullptr;
    Vorek::Platform::Engine::SceneObject* background = nullptr;
    Vorek::Platform::Engine::Transform* face = nullptr;

    ~TestFaceFlash() override;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Flash();
    void TestFace1();
    void TestFace2();
    // Hides clip, background and face and kills the face's tweens.
    void End();

private:
    void Fly(float x, float y, float scale, float seconds);
    void Unsubscribe();

    Vorek::Platform::Clips::ClipController* subscribed_ = nullptr;
    Vorek::Platform::Ecs::Event<Vorek::Platform::Clips::ClipController&>::Token stopToken_ = -1;
};

// The clip and per-frame data that FrameCollidersEditor steps through.
using CollidersController = Vorek::Animations::Sequences::IFrameObserverView;

// Steps a clip frame by frame to author its per-frame colliders: each step shows the
// frame and the colliders recorded for it; SetFrame records the present ones.
class FrameCollidersEditor : public Vorek::Platform::Engine::Behaviour {
public:
    static constexpr int TestFrame = 10;

    CollidersController* collidersController = nullptr;

    // Goes to frame 10 and stops there.
    void TestButton();
    // One frame on, from the last to the first.
    void NextFrame();
    // One frame back, from the first to the last.
    void PrevFrame();
    // Records the colliders as the data of the frame shown.
    void SetFrame();

private:
    void Show(int frame);
};
