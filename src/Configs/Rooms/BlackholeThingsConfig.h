#pragma once

// The holes of the rooms where black-hole things appear, read from
// BlackholeThingsConfig.json:
//
//     {"views": {"Eye1": "EyeThing", "Splinter": "SplinterThing"},
//      "configsByRoom": {"Room1_3": [
//          {"Id": "Room1_3_hole1_place1_Eye1", "HoleId": "Room1_3_hole1", "ThingType": "Eye1",
//           "Position": [1, 2, 0], "Scale": [1, 1, 1], "Rotation": [0, 0, 15]}]},
//      "imagesPath": "BlackholeImages",
//      "interactiveImages": ["BlackholeImages/one"],
//      "interactiveImageView": "InteractiveImage"}
//
// "views" names, by thing kind, a BlackholeThingView template; "interactiveImageView"
// the template of the full-screen picture (any entity view; its DefaultWidth scales
// it when it is an IDefaultWidthContainer). A place needs "Id", "HoleId" and a
// "ThingType" other than None; "Position" and "Rotation" default to zero, "Scale" to
// (1, 1, 1). Every field of the asset may be left out. `configs` (by Id, which must
// be unique) and `configsByType` are built from `configsByRoom` when it is read, and
// hold the same place objects. A fault is a ContentError naming the file and the field.

#include "Components/FieldTypes.h"
#include "Configs/ConfigurableScriptableObject.h"
#include "Platform/Core/OrderedMap.h"
#include "Platform/Engine/ValueTypes.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class IPoolObject;

namespace Vorek::Views {
class BlackholeThingView;
}

namespace Vorek::Configs {

class ViewTemplates;

// One place of one kind of thing in a hole.
struct BlackholeThingConfig {
    // Hole id, place name and kind name joined with "_".
    std::string Id;
    Platform::Engine::Vector3 Position{};
    Platform::Engine::Vector3 Scale{1.0f, 1.0f, 1.0f};
    // Euler angles in degrees.
    Platform::Engine::Vector3 Rotation{};
    // Room name and hole name joined with "_": shared by every place and kind of a hole.
    std::string HoleId;
    ::BlackholeThingType ThingType = ::BlackholeThingType::None;
};

using BlackholeThingConfigList = std::vector<std::shared_ptr<BlackholeThingConfig>>;

class BlackholeThingsConfig : public ConfigurableScriptableObject {
public:
    Platform::Core::OrderedMap<::BlackholeThingType, std::shared_ptr<Views::BlackholeThingView>> views;
    Platform::Core::OrderedMap<std::string, std::shared_ptr<BlackholeThingConfig>> configs;
    Platform::Core::OrderedMap<std::string, BlackholeThingConfigList> configsByRoom;
    Platform::Core::OrderedMap<::BlackholeThingType, BlackholeThingConfigList> configsByType;
    // Where the pictures are kept while authoring; not read by the game.
    std::string imagesPath;
    std::vector<std::string> interactiveImages;
    std::shared_ptr<::IPoolObject> interactiveImageView;

    // The stored list, or a new empty one when the key is missing.
    BlackholeThingConfigList GetConfigsByRoom(const std::string& roomId) const;
    BlackholeThingConfigList GetConfigsByType(::BlackholeThingType type) const;
    // Null when the kind has no template.
    std::shared_ptr<Views::BlackholeThingView> GetView(::BlackholeThingType type) const;
    // A path drawn uniformly from interactiveImages; empty, with the error line
    // "No interactive images to draw from", when there is none.
    std::string GetRandomImagePath() const;

    // Rebuilds configs and configsByType from configsByRoom, in its order.
    void RebuildLookups();

    // The asset ships prepared.
    void Configure() override {}

    static std::shared_ptr<BlackholeThingsConfig> Read(const nlohmann::ordered_json& asset,
                                                       const std::filesystem::path& file,
                                                       const ViewTemplates* templates);
};

} // namespace Vorek::Configs
