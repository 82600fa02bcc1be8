/*
 * Turns the main camera's orthographic size and the screen's aspect ratio into one world scale and
 * writes it to each collected entity. The collector on SizeScaleAnchor supplies the batch, and
 * Filter drops entities that no longer have the component when the system runs.
 */
#include "Systems/CameraControlSystems/CalculateScaleSizeAnchorsSystem.h"

#include "Contexts/Contexts.h"
#include "Game/GameContext.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "Platform/Engine/Screen.h"

namespace Vorek::Systems::CameraControlSystems {

CalculateScaleSizeAnchorsSystem::CalculateScaleSizeAnchorsSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::SizeScaleAnchor())), game_(*contexts.game)
{
}

bool CalculateScaleSizeAnchorsSystem::Filter(GameEntity& entity) { return entity.hasSizeScaleAnchor(); }

void CalculateScaleSizeAnchorsSystem::Execute(std::vector<GameEntity*>& entities)
{
    const GameEntity* camera = game_.mainCameraEntity();
    if (camera == nullptr || !camera->hasCameraOrthographicSize()) return;
    const float size = camera->cameraOrthographicSize().Value;
    const float width = static_cast<float>(Platform::Engine::Screen::width());
    const float height = static_cast<float>(Platform::Engine::Screen::height());
    // The orthographic size is half the view's height, hence the doubling. Size 5 on a 1920 x 1080
    // screen gives (17.78, 10, 1).
    const Platform::Engine::Vector3 scale{2.0f * size * width / height, 2.0f * size, 1.0f};
    for (GameEntity* entity : entities) {
        if (entity->hasScale())
            entity->ReplaceScale(scale);
        else
            entity->AddScale(scale);
    }
}

} // namespace Vorek::Systems::CameraControlSystems
