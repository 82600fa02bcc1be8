/*
 * Runs the boot scene's loading picture and requests the game scene. Start ties the picture to a
 * tagged entity; StartLoading shows it and starts waitForProgram, which in turn starts
 * LoadAsyncScene.
 */
#include "Behaviours/BootLoaderBehaviour.h"

#include "Contexts/Contexts.h"

#include <string>

namespace Vorek::Behaviours {

BootLoaderBehaviour::~BootLoaderBehaviour()
{
    // The handler captures this object, so it must not outlive it; a token still at zero is taken
    // to mean that Start never subscribed.
    if (destroyedToken_ != 0) contexts_.game->OnEntityDestroyed.Remove(destroyedToken_);
}

void BootLoaderBehaviour::Start()
{
    GameEntity& entity = contexts_.game->CreateEntity();
    entity.AddTag(std::string(LoaderHash));
    loaderEntity_ = &entity;
    destroyedToken_ = contexts_.game->OnEntityDestroyed.Add([this](Platform::Ecs::ContextBase&, Platform::Ecs::Entity& destroyed) {
        if (&destroyed == loaderEntity_) DestroyLoader(static_cast<GameEntity&>(destroyed));
    });
}

void BootLoaderBehaviour::DestroyLoader(GameEntity&)
{
    // Forgotten so that a later entity at the same address is not taken for the loader.
    loaderEntity_ = nullptr;
    if (loader != nullptr) {
        // The picture goes with the entity; the scene keeps nothing of it.
        loader->SetActive(false);
        // With the pointer null, StartLoading and LoadAsyncScene skip the picture.
        loader = nullptr;
    }
}

void BootLoaderBehaviour::StartLoading()
{
    scenes_.routines().Start(waitForProgram());
    if (loader != nullptr) loader->SetActive(true);
}

Platform::Engine::Routine BootLoaderBehaviour::waitForProgram()
{
    co_await Platform::Engine::WaitForSeconds{1.0f};
    scenes_.routines().Start(LoadAsyncScene());
}

Platform::Engine::Routine BootLoaderBehaviour::LoadAsyncScene()
{
    auto operation = scenes_.LoadSceneAsync(GameSceneIndex);
    operation->allowSceneActivation = false;
    if (!operation->isDone) {
        operation->allowSceneActivation = true;
        if (loader != nullptr) loader->SetActive(false);
    }
    co_return;
}

} // namespace Vorek::Behaviours
