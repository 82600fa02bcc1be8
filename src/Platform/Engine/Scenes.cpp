#include "Platform/Engine/Scenes.h"

#include <stdexcept>

namespace Vorek::Platform::Engine {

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
    for (Behaviour* behaviour : active_->Behaviours(behaviours_)) behaviour->OnDestroy();
    active_.reset();
}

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
    for (bool again = true; again && active_;) {
        again = false;
        for (Behaviour* behaviour : active_->Behaviours(behaviours_)) {
            if (behaviour->started_ || !behaviour->sceneObject().activeInHierarchy()) continue;
            behaviour->started_ = true;
            behaviour->Start();
            again = true;
            break;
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
    if (active_) {
        std::vector<Behaviour*> running;
        active_->Behaviours(running);
        for (Behaviour* behaviour : running)
            if (behaviour->started_ && behaviour->sceneObject().activeInHierarchy()) behaviour->Update();
    }
    routines_.Step(deltaTime);
}

void SceneManager::Pause(bool paused)
{
    if (!active_) return;
    std::vector<Behaviour*> running;
    for (Behaviour* behaviour : active_->Behaviours(running)) behaviour->OnApplicationPause(paused);
}

void SceneManager::Quit()
{
    if (quit_) return;
    quit_ = true;
    if (active_) {
        std::vector<Behaviour*> running;
        for (Behaviour* behaviour : active_->Behaviours(running)) behaviour->OnApplicationQuit();
    }
    Unload();
}

} // namespace Vorek::Platform::Engine
