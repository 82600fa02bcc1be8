#include "Platform/Engine/Scenes.h"

#include "Platform/Core/TypeNames.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Objects.h"

#include <exception>
#include <iostream>
#include <limits>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <unordered_map>

namespace Vorek::Platform::Engine {

namespace {

// Logs a failure of the loop to the engine log (the terminal while no engine is
// installed). It never throws: it runs in destructors too.
void ReportFailure(const std::string& text) noexcept
{
    try {
        if (Engine::HasCurrent()) Debug::LogError(text);
        else std::cerr << text << "\n";
    } catch (...) {
    }
}

// A callback that threw, naming the behaviour by its class and its object.
void ReportFailure(const Behaviour& behaviour, const char* callback, const char* what) noexcept
{
    try {
        std::string text = Core::ShortTypeName(typeid(behaviour));
        if (behaviour.hasSceneObject()) text += " on \"" + behaviour.sceneObject().name() + "\"";
        ReportFailure(text + " failed in " + callback + ": " + what);
    } catch (...) {
    }
}

// Runs one callback of a behaviour; a throw ends that callback only.
template <class Call>
void Guarded(const Behaviour& behaviour, const char* callback, Call&& call) noexcept
{
    try {
        call();
    } catch (const std::exception& error) {
        ReportFailure(behaviour, callback, error.what());
    } catch (...) {
        ReportFailure(behaviour, callback, "an exception of unknown type");
    }
}

// The part as a behaviour, or null. Where a part's Behaviour lies is fixed by the
// part's class, so it is found by a cast once a class: the kept list is collected
// again whenever an object is made, and a cast of every part of every object made
// that one frame cost several times the rest of it.
Behaviour* AsBehaviour(ScenePart& part)
{
    constexpr std::ptrdiff_t notABehaviour = std::numeric_limits<std::ptrdiff_t>::min();
    static thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
    char* const at = reinterpret_cast<char*>(&part);
    const std::type_info& type = typeid(part);
    auto found = offsets.find(&type);
    if (found == offsets.end()) {
        Behaviour* const cast = dynamic_cast<Behaviour*>(&part);
        found = offsets.emplace(&type, cast == nullptr ? notABehaviour : reinterpret_cast<char*>(cast) - at).first;
    }
    return found->second == notABehaviour ? nullptr : reinterpret_cast<Behaviour*>(at + found->second);
}

} // namespace

void Behaviour::RunOnDestroy()
{
    if (destroyed_) return;
    destroyed_ = true;
    Guarded(*this, "OnDestroy", [this] { OnDestroy(); });
}

std::vector<Behaviour*>& Scene::Behaviours(std::vector<Behaviour*>& out) const
{
    out.clear();
    std::vector<Behaviour*> parts;
    for (const auto& object : objects_) {
        object->GetParts(parts);
        out.insert(out.end(), parts.begin(), parts.end());
    }
    return out;
}

void SceneManager::Register(int buildIndex, std::string name, Builder builder)
{
    scenes_[buildIndex] = {std::move(name), std::move(builder)};
}

void SceneManager::Activate(int buildIndex)
{
    auto found = scenes_.find(buildIndex);
    if (found == scenes_.end())
        throw std::out_of_range("Scene with build index " + std::to_string(buildIndex) + " is not in the build.");
    Unload();
    active_ = std::make_unique<Scene>(buildIndex, found->second.name);
    found->second.builder(*active_);
}

void SceneManager::Unload()
{
    if (!active_) return;
    routines_.StopAll();
    for (Behaviour* behaviour : active_->Behaviours(behaviours_)) behaviour->RunOnDestroy();
    active_.reset();
    // The kept list holds the old scene's behaviours; let them go unless it is being walked.
    keptValid_ = false;
    if (walking_ == 0) kept_.clear();
}

SceneManager::Running& SceneManager::Collect(Running& out)
{
    out.clear();
    auto add = [&out](const SceneObject& object) {
        const int count = object.partCount();
        for (int i = 0; i < count; ++i)
            if (Behaviour* behaviour = AsBehaviour(object.GetPartAt(i))) out.push_back(SharedPart(*behaviour));
    };
    if (active_)
        for (const auto& object : active_->objects()) add(*object);
    if (Engine::HasCurrent())
        for (const auto& object : Engine::Current().objects().objects()) add(*object);
    return out;
}

const SceneManager::Running& SceneManager::Current(Running& scratch)
{
    if (walking_ > 0) return Collect(scratch);
    const void* engine = Engine::HasCurrent() ? &Engine::Current() : nullptr;
    if (!keptValid_ || keptVersion_ != SceneObject::structureVersion() || keptScene_ != active_.get() ||
        keptEngine_ != engine) {
        Collect(kept_);
        keptVersion_ = SceneObject::structureVersion();
        keptScene_ = active_.get();
        keptEngine_ = engine;
        keptValid_ = true;
    }
    return kept_;
}

namespace {

// Still on an object (not destroyed by an earlier call) that is active in the scene.
bool Live(const Behaviour& behaviour)
{
    return behaviour.hasSceneObject() && behaviour.sceneObject().activeInHierarchy();
}

} // namespace

void SceneManager::LoadScene(int buildIndex) { Activate(buildIndex); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, int framesToLoad)
{
    if (scenes_.count(buildIndex) == 0)
        throw std::out_of_range("Scene with build index " + std::to_string(buildIndex) + " is not in the build.");
    auto operation = std::make_shared<AsyncOperation>();
    pending_.push_back({buildIndex, framesToLoad < 1 ? 1 : framesToLoad, operation});
    return operation;
}

void SceneManager::StartNew()
{
    // Behaviours added while starting start in the same pass.
    Running scratch;
    for (bool again = true; again;) {
        again = false;
        const Running& running = Current(scratch);
        Walk walk(walking_);
        for (const auto& behaviour : running) {
            if (behaviour->started_ || !Live(*behaviour)) continue;
            behaviour->started_ = true;
            Guarded(*behaviour, "Start", [&behaviour] { behaviour->Start(); });
            again = true;
        }
    }
}

void SceneManager::Frame(float deltaTime)
{
    if (quit_) return;
    for (std::size_t i = 0; i < pending_.size();) {
        PendingLoad& load = pending_[i];
        if (load.framesLeft > 0) --load.framesLeft;
        load.operation->progress = load.framesLeft > 0 ? 0.5f : 0.9f;
        if (load.framesLeft == 0 && load.operation->allowSceneActivation) {
            auto done = load;
            pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
            Activate(done.buildIndex);
            done.operation->progress = 1.0f;
            done.operation->isDone = true;
            continue;
        }
        ++i;
    }
    StartNew();
    Running scratch;
    const Running& running = Current(scratch);
    {
        Walk walk(walking_);
        for (const auto& behaviour : running)
            if (behaviour->started_ && Live(*behaviour))
                Guarded(*behaviour, "Update", [&behaviour] { behaviour->Update(); });
    }
    // A routine that throws is over; the others wait for the next frame.
    try {
        routines_.Step(deltaTime);
    } catch (const std::exception& error) {
        ReportFailure("A routine failed: " + std::string(error.what()));
    } catch (...) {
        ReportFailure("A routine failed with an exception of unknown type");
    }
    // Behaviours made during the updates wait for the next frame's Start before
    // their first LateUpdate.
    const Running& late = Current(scratch);
    Walk walk(walking_);
    for (const auto& behaviour : late)
        if (behaviour->started_ && Live(*behaviour))
            Guarded(*behaviour, "LateUpdate", [&behaviour] { behaviour->LateUpdate(); });
}

void SceneManager::Pause(bool paused)
{
    Running scratch;
    const Running& running = Current(scratch);
    Walk walk(walking_);
    for (const auto& behaviour : running)
        if (behaviour->hasSceneObject())
            Guarded(*behaviour, "OnApplicationPause", [&behaviour, paused] { behaviour->OnApplicationPause(paused); });
}

void SceneManager::Quit()
{
    if (quit_) return;
    quit_ = true;
    Running running;
    for (const auto& behaviour : Collect(running))
        if (behaviour->hasSceneObject())
            Guarded(*behaviour, "OnApplicationQuit", [&behaviour] { behaviour->OnApplicationQuit(); });
    Unload();
    for (const auto& behaviour : Collect(running)) behaviour->RunOnDestroy();
    // Nothing is called any more: what the lists hold goes now, while whatever it
    // refers to is still there, not with the manager.
    running.clear();
    if (walking_ == 0) {
        kept_.clear();
        keptValid_ = false;
    }
}

} // namespace Vorek::Platform::Engine
