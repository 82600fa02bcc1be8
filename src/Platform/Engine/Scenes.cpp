#include "Platform/Engine/Scenes.h"

#include <stdexcept>

namespace Vorek::Platform::Engine {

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
    for (auto& behaviour : active_->behaviours_) behaviour->OnDestroy();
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
    while (active_ && active_->started_ < active_->behaviours_.size()) {
        Behaviour& behaviour = *active_->behaviours_[active_->started_++];
        behaviour.Start();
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
        const std::size_t count = active_->behaviours_.size();
        for (std::size_t i = 0; i < count; ++i) active_->behaviours_[i]->Update();
    }
    routines_.Step(deltaTime);
}

void SceneManager::Pause(bool paused)
{
    if (!active_) return;
    for (auto& behaviour : active_->behaviours_) behaviour->OnApplicationPause(paused);
}

void SceneManager::Quit()
{
    if (quit_) return;
    quit_ = true;
    if (active_)
        for (auto& behaviour : active_->behaviours_) behaviour->OnApplicationQuit();
    Unload();
}

} // namespace Vorek::Platform::Engine
