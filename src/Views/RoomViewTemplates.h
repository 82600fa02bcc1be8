#pragma once

// The room view templates, described in the content folder's RoomViews.json and
// registered by name (the rooms configuration names them):
//
//     {"Templates": {
//        "RoomImage": {"View": "RoomImage", "Sprite": "room1_3_wall", "Collider": [2.5, 4]},
//        "TextPlace": {"View": "GraffitiTextPlace", "Collider": [1.2, 0.4]},
//        "GraffitiImage": {"View": "GraffitiImage", "Sprite": "heart", "Collider": [1, 1]},
//        "GraffitiMesh": {"View": "GraffitiMesh", "Collider": [3, 2]},
//        "BlackoutView": {"View": "Blackout", "FogMaterial": "Fog", "FogTextures": ["fog0", "fog1"],
//                         "RngParams": true},
//        "IntervalPauseView": {"View": "IntervalPauseFog", "FogMaterial": "Fog", "FogTextures": ["fog0"]}}}
//
// "View" is RoomImage, GraffitiTextPlace, GraffitiImage, GraffitiMesh, Blackout or
// IntervalPauseFog and is required, and so is the "Sprite" name of a RoomImage. A
// "Collider" is [width, height], centred on the view: a 2D box (a mesh view gets a
// quad that rays hit). Without one a RoomImage or GraffitiImage takes no touches; a
// text place always has its collider, 1 by 1 unless given. The fog fields belong to
// the two fog views: "FogMaterial" (default "Fog"), "FogTextures" in the order
// FogTextureIndex counts them (required, not empty), "RngParams" (default true).
//
// A template object carries its view part and, on the same object:
//   RoomImage         SpriteRenderer, TransformListener, SpriteRendererListener, collider
//   GraffitiTextPlace TextMesh, PolygonCollider2D, TransformListener, TextListener, TextColorListener
//   GraffitiImage     SpriteRenderer, TransformListener, SpriteRendererListener, collider
//   GraffitiMesh      MeshRenderer, TransformListener, MeshRendererListener, MeshCollider
//   Blackout, IntervalPauseFog as the fog view recipes build them.
// Any fault is a ContentError naming the file and the field path; then nothing of the
// file is registered.

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <string_view>

namespace Vorek::Configs {
class ViewTemplates;
}

namespace Vorek::Views {

class RoomViewTemplates {
public:
    static constexpr std::string_view FileName = "RoomViews.json";

    // Reads `folder`/RoomViews.json and registers its templates; a folder without the
    // file registers none.
    static void Load(const std::filesystem::path& folder, Configs::ViewTemplates& templates);
    static void Register(const nlohmann::ordered_json& asset, const std::filesystem::path& file,
                         Configs::ViewTemplates& templates);
};

} // namespace Vorek::Views
