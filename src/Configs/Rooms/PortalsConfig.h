#pragma once

// The portals' configuration asset, read from PortalsConfig.json:
//
//     {"Views": {"Door": "Portal/Door"},
//      "portalTransitionAnimation": "PortalTransition",
//      "configs": {"Room1_2/Door": {"ViewName": "Door",
//                                   "TransformData": {"Position": [1, 0.5, 0], "Rotation": [0, 0, 0],
//                                                     "Scale": [1, 1, 1]},
//                                   "ZoomRect": {"x": -0.5, "y": -1, "width": 1, "height": 2},
//                                   "BindToRoom": "Room1_2"}}}
//
// "Views" names the portal view templates (PortalView) by view name;
// "portalTransitionAnimation" the tunnel template (a PortalTransition) given to portal
// transition videos; "configs" every portal by id. Every field may be left out: a
// portal without "TransformData" stands at the origin, unturned and unscaled. An "Id"
// given in a portal's record must be its key; its "ViewName" must be a key of
// "Views", its "BindToRoom" a room of the rooms configuration, its "ZoomRect" (when
// given) of positive width and height. Faults are ContentErrors naming the file and
// the field path.

#include "Configs/ConfigurableScriptableObject.h"
#include "Platform/Core/OrderedMap.h"
#include "Platform/Engine/ValueTypes.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Vorek::Platform::Engine {
class Transform;
}
namespace Vorek::Services::UITextHud {
class PortalTransition;
}
namespace Vorek::Views {
class PortalView;
}

namespace Vorek::Configs {

class RoomsConfig;
class ViewTemplates;
namespace EditorConstants {
class TagConstant;
}

// Where a portal stands: a world position, Euler angles in degrees and a local scale.
struct PortalTransformData {
    Platform::Engine::Vector3 Position{};
    Platform::Engine::Vector3 Rotation{};
    Platform::Engine::Vector3 Scale{1.0f, 1.0f, 1.0f};
};

class PortalConfig {
public:
    PortalConfig() = default;
    // A configuration that carries only its id: no view, no placement, no room and a
    // zero zoom area.
    explicit PortalConfig(std::string id) : Id(std::move(id)) {}

    std::string Id;
    std::string ViewName;
    std::optional<PortalTransformData> TransformData;
    // In the portal's own space.
    Platform::Engine::Rect ZoomRect{};
    // Its value is the id of the room the portal sits in.
    std::shared_ptr<const EditorConstants::TagConstant> BindToRoom;

    // The zoom area carried into the space of `transform`: its corner (xMin, yMin, 0)
    // as a point and its size (width, height, 0) as a vector, giving (point.x,
    // point.y, vector.x, vector.y). A turned transform gives the rectangle spanned by
    // the mapped corner and size, not the bounds of the turned area.
    static Platform::Engine::Rect GetChildedZoomRect(const Platform::Engine::Transform& transform,
                                                     const Platform::Engine::Rect& zoomRect);
};

class PortalsConfig : public ConfigurableScriptableObject {
public:
    using ViewMap = Platform::Core::OrderedMap<std::string, std::shared_ptr<Views::PortalView>>;
    using ConfigMap = Platform::Core::OrderedMap<std::string, PortalConfig>;

    // Null where the asset names none, as in the authored asset.
    std::shared_ptr<ViewMap> Views;
    std::shared_ptr<Services::UITextHud::PortalTransition> portalTransitionAnimation;
    std::shared_ptr<ConfigMap> configs;

    const std::shared_ptr<Services::UITextHud::PortalTransition>& PortalTransitionAnimation() const
    {
        return portalTransitionAnimation;
    }

    // The configuration stored under `portalId`, or a fresh one that carries only
    // the id. Never fails.
    PortalConfig GetConfig(const std::string& portalId) const;
    // Writes the name to the log (information), then gives the view stored under
    // it; null when there is none.
    std::shared_ptr<Views::PortalView> GetView(const std::string& viewName) const;
    // Adds or replaces the entry under the configuration's Id.
    void SetConfig(const PortalConfig& config);

    // Nothing to prepare.
    void Configure() override {}

    // Reads the asset from `file`, resolving view names in `templates` (null: no name
    // resolves) and rooms in `rooms` (null: rooms are not checked, as when the rooms
    // file is itself broken).
    static std::shared_ptr<PortalsConfig> Read(const nlohmann::ordered_json& asset, const std::filesystem::path& file,
                                               const ViewTemplates* templates, const RoomsConfig* rooms);
};

} // namespace Vorek::Configs
