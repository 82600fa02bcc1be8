#pragma once

// A frame world with a rooms configuration built in code, view templates that are
// told apart by identity only, a camera entity with the components the scene camera
// gives its entity, and the room systems stepped by hand: the initialize systems,
// the room load and the end-of-frame destruction.

#include "Configs/Rooms/RoomsConfig.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "Platform/Engine/Screen.h"
#include "Services/Pool/IPoolObject.h"
#include "Systems/CleanupSystems/DestructedCleanups.h"
#include "Systems/RoomSystems/InitRooms.h"
#include "Systems/RoomSystems/LoadRoomSystem.h"
#include "support/FrameTestWorld.h"

#include <memory>
#include <string>
#include <vector>

namespace Vorek::Testing::Rooms {

// A template nothing pulls from the pool: the tests compare pointers.
class TemplateStub final : public IPoolObject {
public:
    void InitPoolObj() override {}
    void UninitPoolObj() override {}
    int PoolGroupId() const override { return 0; }
    void PoolGroupId(int) override {}

protected:
    Platform::Engine::ScenePart* PoolObjectPart() override { return nullptr; }
};

inline std::shared_ptr<::IPoolObject> Template() { return std::make_shared<TemplateStub>(); }

inline Configs::RoomImageObjectSettings Image(float x, int layer, int group, bool interactable = false,
                                              std::string tag = {})
{
    Configs::RoomImageObjectSettings image;
    image.imageObjectViewPoolObj = Template();
    image.DefaultLayer = layer;
    image.layerLocalPosition = {x, 2.0f * x, 1.0f};
    image.LayerRotation = {0.0f, 0.0f, 10.0f * x};
    image.LayerScale = {1.0f + x, 2.0f, 1.0f};
    image.Color = {0.5f, 0.25f, x / 10.0f, 1.0f};
    image.GroupOrder = group;
    image.IsInteractable = interactable;
    image.UniqGameTag = std::move(tag);
    return image;
}

inline Configs::Rooms::Graffiti::GraffitiMeshConfig Mesh(float x, int layer, int group)
{
    Configs::Rooms::Graffiti::GraffitiMeshConfig mesh;
    mesh.LayerOrder = layer;
    mesh.GroupOrder = group;
    mesh.View = Template();
    mesh.Position = {x, -x, 0.5f};
    mesh.Rotation = {0.0f, 0.0f, x};
    mesh.Scale = {2.0f, 2.0f, 1.0f};
    return mesh;
}

inline Configs::RoomConfig Room(Platform::Engine::Rect limit)
{
    Configs::RoomConfig room;
    room.RoomLimit = limit;
    room.NullPointDirectionVector = {-(limit.x + limit.width / 2.0f), -(limit.y + limit.height / 2.0f), 0.0f};
    return room;
}

class RoomsWorld : public FrameTestWorld {
public:
    // A screen half as wide as it is high: the camera's aspect ratio is 0.5.
    RoomsWorld() : screen_({.width = 1000, .height = 2000, .dpi = 320.0f}) {}

    // The scene camera's entity, as it is before any room is loaded.
    GameEntity& AddCamera()
    {
        GameEntity& camera = contexts.game->CreateEntity();
        camera.AddPosition({0.0f, 0.0f, -10.0f});
        camera.AddScreenPosition({0.0f, 0.0f});
        camera.isIsDragable(true);
        camera.isDragableCamera(true);
        camera.AddCameraAspectRatio(0.5f);
        camera.AddCameraOrthographicSize(5.0f);
        camera.AddCameraMoveLimit({-1.0f, -1.0f, 2.0f, 2.0f});
        camera.AddCameraZoomLimit(1.0f, 5.0f);
        camera.isMainCamera(true);
        camera.AddCameraMoveLimitPositions({0.0f, 0.0f}, {0.0f, 0.0f});
        camera.AddCameraStartSwitchLimitPositions({0.0f, 0.0f}, {0.0f, 0.0f});
        return camera;
    }

    // The load system is made first, as the rooms feature makes it before its
    // initialize systems run.
    void Start()
    {
        load = std::make_unique<Systems::RoomSystems::LoadRoomSystem>(contexts, &config);
        Systems::RoomSystems::InitRooms(*contexts.game, *contexts.services, *contexts.calculations, &config)
            .Initialize();
    }
    // One run of the room load, then the end-of-frame destruction.
    void Frame()
    {
        load->Execute();
        cleanup.Cleanup();
    }

    std::vector<GameEntity*> With(const Platform::Ecs::Matcher& matcher)
    {
        std::vector<GameEntity*> found;
        return contexts.game->GetGroup(matcher).GetEntities(found);
    }
    std::vector<GameEntity*> RoomImages() { return With(GameMatcher::RoomLayer()); }
    // Room-bound entities that are not images and carry a view template: the meshes.
    std::vector<GameEntity*> Meshes()
    {
        return With(GameMatcher::AllOf({GameComponentsLookup::BindToRoomState, GameComponentsLookup::PoolObjectSample})
                        .NoneOf({GameComponentsLookup::RoomLayer, GameComponentsLookup::StorageData}));
    }

    Configs::RoomsConfig config;
    std::unique_ptr<Systems::RoomSystems::LoadRoomSystem> load;
    Systems::CleanupDestructed cleanup{*contexts.game};

private:
    Platform::Engine::Screen::Scope screen_;
};

} // namespace Vorek::Testing::Rooms
