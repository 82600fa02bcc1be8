#pragma once

#include "Platform/Engine/Routines.h"
#include "Platform/Engine/Scenes.h"

#include <string_view>

class Contexts;
class GameEntity;

namespace Vorek::Behaviours {

// The boot scene's loader: shows the loading picture, waits a second, then loads
// the game scene (build index 1) and hides the picture as soon as it is requested.
// A game entity tagged with LoaderHash stands for the loader; destroying that
// entity destroys the picture.
class BootLoaderBehaviour final : public Platform::Engine::Behaviour {
public:
    static constexpr std::string_view LoaderHash = "BootLoader_7c2f0e1a9d";
    static constexpr int GameSceneIndex = 1;

    BootLoaderBehaviour(Contexts& contexts, Platform::Engine::SceneManager& scenes,
                        Platform::Engine::SceneObject& loaderObject)
        : loader(&loaderObject), contexts_(contexts), scenes_(scenes)
    {
    }
    ~BootLoaderBehaviour() override;

    void Start() override;
    void StartLoading();
    void DestroyLoader(GameEntity& entity);

    // The loading picture; null once destroyed with the loader entity.
    Platform::Engine::SceneObject* loader;

private:
    Platform::Engine::Routine waitForProgram();
    Platform::Engine::Routine LoadAsyncScene();

    Contexts& contexts_;
    Platform::Engine::SceneManager& scenes_;
    GameEntity* loaderEntity_ = nullptr;
    int destroyedToken_ = 0;
};

} // namespace Vorek::Behaviours
