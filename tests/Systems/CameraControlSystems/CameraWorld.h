#pragma once

// A world for the camera: the touch layer of TouchWorld (1080 x 1920 px) over a frame
// world, the camera entity as the scene camera makes it (at (0, 0, -10), size 5,
// aspect 1080 / 1920), the emulation camera and the scratch transform, a vibrator
// and a shaker that record their calls, and fingers that move frame by frame. Each
// frame runs the touch pipeline, then (when built with rooms) the rooms feature, the
// camera feature and the end-of-frame destruction.

#include "Configs/Rooms/Graffiti/GraffitiImages.h"
#include "Configs/Rooms/RoomsConfig.h"
#include "Configs/EditorConstants/SOValue.h"
#include "EcsExtentions/EcsExtentionsFakes.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "Platform/Ecs/Systems.h"
#include "Platform/Engine/Camera.h"
#include "Services/Camera/EmulationEngineCamera.h"
#include "Services/Camera/EngineTransformService.h"
#include "Services/Camera/ICameraShaker.h"
#include "Systems/CameraControlSystems/CameraControlFeature.h"
#include "Systems/CleanupSystems/DestructedCleanups.h"
#include "Systems/RoomSystems/RoomsFeature.h"
#include "support/FingerPath.h"
#include "support/FrameTestWorld.h"
#include "support/TouchWorld.h"

#include <memory>
#include <string>
#include <vector>

namespace Vorek::Testing::Camera {

class RecordingShaker final : public ICameraShaker {
public:
    void Shake(float duration, float power) override { shakes.push_back({duration, power}); }
    void Clear() override {}
    Platform::Engine::Transform& GetCameraTransform() override { throw std::logic_error("no transform"); }

    std::vector<Platform::Engine::Vector2> shakes;
};

class CameraWorld : public FrameTestWorld {
public:
    static constexpr float kAspect = 1080.0f / 1920.0f;

    CameraWorld() : touch(static_cast<FrameTestWorld&>(*this))
    {
        Platform::Engine::SceneObject& transformObject = touch.scene.CreateObject("TransformService");
        Platform::Engine::SceneObject& scratch = touch.scene.CreateObject("EmptyTransform");
        scratch.transform().SetParent(&transformObject.transform(), false);
        auto& transformService = transformObject.AddPart<EngineTransformService>();
        transformService.scratchTransform = &scratch.transform();
        contexts.services->ReplaceTransformService(Platform::Engine::SharedPart<IEmptyTransformService>(transformService));

        Platform::Engine::SceneObject& emulationObject = touch.scene.CreateObject("EngineCameraEmulationService");
        auto& secondary = emulationObject.AddPart<Platform::Engine::Camera>();
        auto& emulation = emulationObject.AddPart<EmulationEngineCamera>();
        emulation.secondaryCamera = &secondary;
        contexts.services->ReplaceEngineCameraEmulationService(
            Platform::Engine::SharedPart<IEmulationEngineCamera>(emulation));
        contexts.services->ReplaceVibrator(vibrator);

        camera = &contexts.game->CreateEntity();
        camera->AddPosition({0.0f, 0.0f, -10.0f});
        camera->AddRotation({0.0f, 0.0f, 0.0f});
        camera->isIsDragable(true);
        camera->isDragableCamera(true);
        camera->AddCameraAspectRatio(kAspect);
        camera->AddCameraZoomModifier(0.006f);
        camera->AddCameraOrthographicSize(5.0f);
        camera->AddCameraMoveLimit({-100.0f, -100.0f, 200.0f, 200.0f});
        camera->AddCameraZoomLimit(0.0f, 5.0f);
        camera->isMainCamera(true);
        camera->AddCameraMoveLimitPositions({0.0f, 0.0f}, {0.0f, 0.0f});
        camera->AddCameraStartSwitchLimitPositions({0.0f, 0.0f}, {0.0f, 0.0f});
        camera->AddCameraShakerView(shaker);
    }
    ~CameraWorld()
    {
        if (systems_) systems_->TearDown();
    }

    // A room of the ring of Black rooms, in ring order.
    Configs::RoomConfig& AddRoom(const std::string& id, Platform::Engine::Rect limit)
    {
        Configs::RoomConfig& room = config.RoomConfigs[id];
        room.RoomLimit = limit;
        room.NullPointDirectionVector = {-(limit.x + limit.width / 2.0f), -(limit.y + limit.height / 2.0f), 0.0f};
        config.RoomsOrder[::RoomsType::Black].push_back(std::make_shared<const Configs::EditorConstants::TagConstant>(id));
        return room;
    }

    // Builds and initializes the lists: the rooms feature only when `rooms`.
    void Start(bool rooms)
    {
        systems_ = std::make_unique<Platform::Ecs::Systems>();
        if (rooms) {
            config.Initialize();
            systems_->Add<Systems::RoomSystems::RoomsFeature>(contexts, &config, images);
        }
        systems_->Add<Systems::CameraControlSystems::CameraControlFeature>(contexts, rooms ? &config : nullptr);
        systems_->Add<Systems::CleanupDestructed>(*contexts.game);
        systems_->Initialize();
    }

    // One frame of the touch pipeline and the lists, with no finger motion of its own.
    void Frame()
    {
        touch.BeginFrame(frameSeconds);
        systems_->Execute();
        touch.EndFrame();
        systems_->Cleanup();
    }

    Platform::Engine::Vector3 position() const { return camera->position().Value; }
    InputEntity& moveData() { return *contexts.input->cameraMoveDataEntity(); }
    // World units per pixel at the camera's size.
    float unitsPerPixel() const { return 2.0f * camera->cameraOrthographicSize().Value / 1920.0f; }
    std::vector<GameEntity*> With(const Platform::Ecs::Matcher& matcher)
    {
        std::vector<GameEntity*> found;
        return contexts.game->GetGroup(matcher).GetEntities(found);
    }

    TouchWorld touch;
    // The length of the frames Frame() runs.
    float frameSeconds = TouchWorld::kFrame;
    Configs::RoomsConfig config;
    Configs::Rooms::Graffiti::GraffitiImages images;
    std::shared_ptr<EcsExtentionsTesting::FakeVibrator> vibrator = std::make_shared<EcsExtentionsTesting::FakeVibrator>();
    std::shared_ptr<RecordingShaker> shaker = std::make_shared<RecordingShaker>();
    GameEntity* camera = nullptr;
    FingerPath fingers{touch.device(), [this] { Frame(); }};

private:
    std::unique_ptr<Platform::Ecs::Systems> systems_;
};

} // namespace Vorek::Testing::Camera
