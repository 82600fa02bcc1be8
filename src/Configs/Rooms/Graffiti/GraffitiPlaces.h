#pragma once

// The inscription places of a room, its inscription meshes and the image catalogue's
// records, as authored. The rooms configuration keeps the places by id, per room;
// at start they become entities of the roomsConfig context.

#include "Configs/Rooms/Graffiti/GraffitiTextConfig.h"
#include "Platform/Engine/ValueTypes.h"
#include "Services/Pool/IPoolObject.h"

#include <memory>
#include <string>

namespace Vorek::Configs::Rooms::Graffiti {

// The size of an image place, or the natural size of an image, in world units.
struct GraffitiImagePlaceInfo {
    float Width = 0.0f;
    float Height = 0.0f;
    bool operator==(const GraffitiImagePlaceInfo&) const = default;
};

// One text place. Its id and room are the keys it is stored under; the copies here
// are authoring data.
struct GraffitiTextPlace {
    std::string PlaceId;
    std::string RoomId;
    // Authoring data: text places take part in no group rule.
    std::string PlaceGroup;
    GraffitiTextPlaceInfo Info;
    Platform::Engine::Vector3 LocalPosition{};
    Platform::Engine::Vector3 LocalScale{1.0f, 1.0f, 1.0f};
    // Euler angles in degrees.
    Platform::Engine::Vector3 LocalRotation{};
    // The transform is in the frame of the inscription camera.
    bool BindToMesh = false;
    // The text view of inscriptions on this place (a RoomGraffitiTextPlaceView).
    std::shared_ptr<::IPoolObject> View;
    int DefaultSortingOrder = 0;
    int SortingLayerGroup = 0;
    // Covered by the banner ad's area.
    bool IsBannerCollision = false;
};

// One image place; image places are the places the group rules act on.
struct GraffitiImagePlace {
    std::string PlaceId;
    std::string RoomId;
    std::string PlaceGroup;
    GraffitiImagePlaceInfo Info;
    Platform::Engine::Vector3 LocalPosition{};
    Platform::Engine::Vector3 LocalScale{1.0f, 1.0f, 1.0f};
    Platform::Engine::Vector3 LocalRotation{};
    bool BindToMesh = false;
};

// One inscription mesh of a room: shows what the inscription camera draws.
struct GraffitiMeshConfig {
    int LayerOrder = 0;
    int GroupOrder = 0;
    // A RoomGraffitiMeshView.
    std::shared_ptr<::IPoolObject> View;
    Platform::Engine::Vector3 Position{};
    Platform::Engine::Vector3 Scale{1.0f, 1.0f, 1.0f};
    Platform::Engine::Vector3 Rotation{};
};

// One image inscription of the catalogue.
struct GraffitiImage {
    std::string Id;
    GraffitiImagePlaceInfo Info;
    // A RoomGraffitiImageView.
    std::shared_ptr<::IPoolObject> View;
};

} // namespace Vorek::Configs::Rooms::Graffiti
