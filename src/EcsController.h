#pragma once

#include "Contexts/Contexts.h"
#include "Feature.h"
#include "Platform/Engine/Scenes.h"

#include <functional>
#include <memory>

namespace Vorek::Configs {
class Configs;
}
namespace Vorek::Services::SaveLoadService {
class ISaveLoadService;
}
namespace Vorek::Views {
class ViewsRoot;
}
class IScreenBlocker;

// What the controller is given by the composition root.
struct EcsControllerDependencies {
    Contexts* contexts = nullptr;
    std::shared_ptr<Vorek::Services::SaveLoadService::ISaveLoadService> saveLoadService;
    // Makes the service registry (main list entry 6) from the contexts.
    std::function<std::unique_ptr<Vorek::Platform::Ecs::ISystem>(Contexts&)> servicesRegisterFactory;
    std::shared_ptr<Vorek::Configs::Configs> configs;
    // The parent under which loaded views are grouped by class.
    Vorek::Views::ViewsRoot* viewsRoot = nullptr;
    // The scene's text HUD animator; null while the game has none.
    IScreenBlocker* textHudAnimator = nullptr;
};

// Runs the game: builds the main list and the pause list at start, runs the main
// list every frame, the pause list on every pause and resume (quitting counts as a
// pause), and tears the main list down when destroyed.
class EcsController final : public Vorek::Platform::Engine::Behaviour {
public:
    explicit EcsController(EcsControllerDependencies dependencies);

    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    // Absent until Start has run.
    Feature* systems() const { return systems_.get(); }
    Feature* applicationPauseSystems() const { return applicationPauseSystems_.get(); }

private:
    std::unique_ptr<Feature> BuildMainList();

    Contexts& contexts;
    EcsControllerDependencies dependencies_;
    std::unique_ptr<Feature> systems_;
    std::unique_ptr<Feature> applicationPauseSystems_;
};
