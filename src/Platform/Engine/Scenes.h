#pragma once

// Scenes and the behaviours that live in them, and the loop that calls them: the
// engine's start, frame, pause, quit and destroy callbacks, driven frame by frame.

#include "Platform/Engine/Routines.h"
#include "Platform/Engine/SceneObject.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Vorek::Platform::Engine {

class ObjectStore;

// A scene object's script: the engine calls Start once before its first frame,
// Update every frame, LateUpdate every frame after every behaviour's Update and the
// frame's routines (what follows something that moved this frame goes there),
// OnApplicationPause when the application goes to the
// background or comes back, OnApplicationQuit when it quits, OnDestroy (once) when
// its scene is unloaded, its object is destroyed or the engine shuts down.
// Behaviours are parts of scene objects, those of the active scene and those of the
// engine's object store alike; an inactive object's behaviours get no callbacks.
// A callback that throws ends there: the failure goes to the engine log with the
// behaviour's class and object, and the loop goes on with the next behaviour (the
// same behaviour is called again on the next frame).
class Behaviour : public ScenePart {
public:
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnDestroy() {}

    // What SceneObject::AddPart looks for to tell a behaviour from other parts.
    using EngineBehaviourBase = Behaviour;

private:
    friend class SceneManager;
    friend class ObjectStore;
    friend class SceneObject;
    void RunOnDestroy();

    // The frame callbacks a class gives a body of its own: the loop passes over a
    // behaviour whose Update (or LateUpdate) is the empty one, and one without any
    // of the three needs no Start either. Told by AddPart, which knows the part's
    // own class; a callback that cannot be told apart (hidden by an overload, or
    // not public) counts as given.
    enum : std::uint8_t { kStart = 1, kUpdate = 2, kLateUpdate = 4 };
    template <class T>
    static constexpr bool KeepsStart = requires { requires std::is_same_v<decltype(&T::Start), void (Behaviour::*)()>; };
    template <class T>
    static constexpr bool KeepsUpdate = requires { requires std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>; };
    template <class T>
    static constexpr bool KeepsLateUpdate =
        requires { requires std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>; };
    template <class T>
    void NoteCallbacks() noexcept
    {
        callbacks_ = static_cast<std::uint8_t>((KeepsStart<T> ? 0 : kStart) | (KeepsUpdate<T> ? 0 : kUpdate) |
                                               (KeepsLateUpdate<T> ? 0 : kLateUpdate));
    }

    bool started_ = false;
    bool destroyed_ = false;
    std::uint8_t callbacks_ = kStart | kUpdate | kLateUpdate;
};

// The objects of one loaded scene, in the order they were made.
class Scene {
public:
    Scene(int buildIndex, std::string name) : buildIndex_(buildIndex), name_(std::move(name)) {}
    int buildIndex() const { return buildIndex_; }
    const std::string& name() const { return name_; }

    SceneObject& CreateObject(std::string name)
    {
        objects_.push_back(std::make_unique<SceneObject>(std::move(name)));
        return *objects_.back();
    }
    const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_; }
    // The behaviours of the scene's objects, object by object, each in part order.
    std::vector<Behaviour*>& Behaviours(std::vector<Behaviour*>& out) const;

private:
    int buildIndex_;
    std::string name_;
    std::vector<std::unique_ptr<SceneObject>> objects_;
};

// The progress of an asynchronous scene load. The scene becomes active once it has
// loaded and its activation is allowed.
struct AsyncOperation {
    bool allowSceneActivation = true;
    bool isDone = false;
    float progress = 0.0f;
};

// Builds scenes by build index and drives the active one, and with it the objects
// made at run time (the installed engine's object store, after the scene's own
// objects). A scene's builder fills it with its behaviours (the project's scene data).
// The store's objects outlive scene changes; they are destroyed one by one, or with
// the engine.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    void Register(int buildIndex, std::string name, Builder builder);
    // Replaces the active scene at once.
    void LoadScene(int buildIndex);
    // Loads over `framesToLoad` frames, then activates when allowed, in place of the active scene.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, int framesToLoad = 1);

    Scene* activeScene() { return active_.get(); }
    RoutineRunner& routines() { return routines_; }

    // One engine frame: pending loads, Start of new behaviours, Update of all, routines
    // (one that throws is logged and over), LateUpdate of all.
    void Frame(float deltaTime);
    void Pause(bool paused);
    // The quit callback, then OnDestroy of the active scene's behaviours and of the
    // store's behaviours.
    void Quit();

private:
    struct Entry {
        std::string name;
        Builder builder;
    };
    struct PendingLoad {
        int buildIndex;
        int framesLeft;
        std::shared_ptr<AsyncOperation> operation;
    };
    using Running = std::vector<std::shared_ptr<Behaviour>>;
    // The behaviours of the active scene, then those of the store (`all`), held while
    // they are called, so that one destroying another's object frees nothing in use;
    // and, in the same order, those with a frame callback of their own not started
    // yet, those with an Update and those with a LateUpdate.
    struct Lists {
        Running all;
        std::vector<Behaviour*> unstarted;
        std::vector<Behaviour*> updates;
        std::vector<Behaviour*> lateUpdates;
        void clear() noexcept;
    };
    void Activate(int buildIndex);
    void Unload();
    void StartNew();
    Lists& Collect(Lists& out);
    // The same lists, kept between frames until an object gains a part or goes, or
    // the active scene or engine changes. A call made while the kept lists are being
    // walked (a callback that pauses or quits) collects into `scratch` instead.
    Lists& Current(Lists& scratch);
    // Marks the kept list as being walked for the lifetime of the guard.
    struct Walk {
        explicit Walk(int& depth) : depth_(depth) { ++depth_; }
        ~Walk() { --depth_; }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
        int& depth_;
    };

    std::map<int, Entry> scenes_;
    std::unique_ptr<Scene> active_;
    std::vector<PendingLoad> pending_;
    RoutineRunner routines_;
    std::vector<Behaviour*> behaviours_;
    Lists kept_;
    std::uint64_t keptVersion_ = 0;
    const void* keptScene_ = nullptr;
    const void* keptEngine_ = nullptr;
    bool keptValid_ = false;
    int walking_ = 0;
    bool quit_ = false;
};

} // namespace Vorek::Platform::Engine
