/*
 * Reads the portals' asset and serves its views and per-portal configurations. PortalsReader loads
 * the views first, because each portal record is checked against them, and checks rooms against
 * the rooms configuration when one is given. The three parts stay null when their fields are
 * absent, so the lookups test for null before searching. SetConfig can add entries after reading,
 * without the checks that the reader makes.
 */
#include "Configs/Rooms/PortalsConfig.h"

#include "Configs/AssetFieldReader.h"
#include "Configs/EditorConstants/SOValue.h"
#include "Configs/Rooms/RoomsConfig.h"
#include "Platform/Core/Json.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/SceneObject.h"
#include "Services/UITextHud/PortalTransition.h"
#include "Views/PortalView.h"

#include <utility>

namespace Vorek::Configs {

namespace {

using Json = nlohmann::ordered_json;
using Platform::Engine::Rect;
using Platform::Engine::Vector3;

class PortalsReader : public AssetFieldReader<Json> {
public:
    PortalsReader(const std::filesystem::path& file, const ViewTemplates* templates, const RoomsConfig* rooms)
        : AssetFieldReader(file), templates_(templates), rooms_(rooms)
    {
    }

    std::shared_ptr<PortalsConfig> Read(const Json& asset) const
    {
        Object(asset, "");
        RefuseUnknown(asset, {"Views", "portalTransitionAnimation", "configs"}, "");
        auto config = std::make_shared<PortalsConfig>();
        if (const Json* views = Field(asset, "Views")) {
            Object(*views, "Views");
            // Created only when the field is present, so an empty "Views" object gives an empty
            // map while a missing one gives null.
            config->Views = std::make_shared<PortalsConfig::ViewMap>();
            for (const auto& [name, templateName] : views->items())
                config->Views->insert_or_assign(
                    name, Template<Views::PortalView>(templateName, Join("Views", name), "PortalView", templates_));
        }
        if (const Json* animation = Field(asset, "portalTransitionAnimation"))
            config->portalTransitionAnimation = Template<Services::UITextHud::PortalTransition>(
                *animation, "portalTransitionAnimation", "PortalTransition", templates_);
        if (const Json* configs = Field(asset, "configs")) {
            Object(*configs, "configs");
            config->configs = std::make_shared<PortalsConfig::ConfigMap>();
            // Views must be filled by now: Portal looks up each ViewName in the configuration
            // being built. Moving this block above the views would refuse every portal that names
            // one.
            for (const auto& [id, record] : configs->items())
                config->configs->insert_or_assign(id, Portal(id, record, Join("configs", id), *config));
        }
        return config;
    }

private:
    PortalConfig Portal(const std::string& id, const Json& record, const std::string& path,
                        const PortalsConfig& config) const
    {
        Object(record, path);
        RefuseUnknown(record, {"Id", "ViewName", "TransformData", "ZoomRect", "BindToRoom"}, path);
        if (id.empty()) Fail(path, "a portal id must not be empty");
        PortalConfig portal(id);
        // The key is the authority and the portal already carries it; a given "Id" can only
        // confirm it.
        if (const Json* given = Field(record, "Id")) {
            const std::string at = Join(path, "Id");
            if (String(*given, at) != id) Fail(at, "must be the portal's key '" + id + "', found " + given->dump());
        }
        if (const Json* view = Field(record, "ViewName")) {
            const std::string at = Join(path, "ViewName");
            portal.ViewName = String(*view, at);
            // A null Views is tested first, so a portal naming a view in an asset without "Views"
            // is a fault, not a null access.
            if (!config.Views || !config.Views->contains(portal.ViewName))
                Fail(at, "names the view '" + portal.ViewName + "', which is not in Views");
        }
        if (const Json* transform = Field(record, "TransformData")) {
            const std::string at = Join(path, "TransformData");
            Object(*transform, at);
            RefuseUnknown(*transform, {"Position", "Rotation", "Scale"}, at);
            // Starts from the defaults, so a record with only "Position" keeps zero rotation and a
            // scale of one. TransformData stays empty when the field is absent, which keeps "not
            // placed" distinct from "placed at the origin".
            PortalTransformData data;
            Optional(*transform, "Position", at, data.Position);
            Optional(*transform, "Rotation", at, data.Rotation);
            Optional(*transform, "Scale", at, data.Scale);
            portal.TransformData = data;
        }
        if (const Json* zoom = Field(record, "ZoomRect")) {
            const std::string at = Join(path, "ZoomRect");
            portal.ZoomRect = RectValue(*zoom, at);
            // The negated comparisons refuse zero, negative and NaN sizes. The check runs only on
            // a given rectangle; an omitted one keeps its zero size.
            if (!(portal.ZoomRect.width > 0.0f) || !(portal.ZoomRect.height > 0.0f))
                Fail(at, "must have a positive width and height");
        }
        if (const Json* room = Field(record, "BindToRoom")) {
            const std::string at = Join(path, "BindToRoom");
            std::string roomId = String(*room, at);
            if (rooms_ != nullptr && rooms_->GetRoomConfig(roomId) == nullptr)
                Fail(at, "names the room '" + roomId + "', which the rooms configuration does not have");
            // The id is moved away here, so the check and its message above must come first.
            portal.BindToRoom = std::make_shared<const EditorConstants::TagConstant>(std::move(roomId));
        }
        return portal;
    }

    // Both pointers are borrowed and may be null. The reader is a temporary inside
    // PortalsConfig::Read, so they need to outlive only that call.
    const ViewTemplates* templates_;
    const RoomsConfig* rooms_;
};

} // namespace

Rect PortalConfig::GetChildedZoomRect(const Platform::Engine::Transform& transform, const Rect& zoomRect)
{
    // With a scale of 2, no turn and the position (10, 5), the area (-0.5, -1, 1, 2) has its
    // corner mapped to (9, 3) and its size to (2, 4).
    const Vector3 point = transform.TransformPoint({zoomRect.xMin(), zoomRect.yMin(), 0.0f});
    // A vector moves with the transform's turn and scale, not its position.
    const Vector3 vector =
        transform.TransformPoint({zoomRect.width, zoomRect.height, 0.0f}) - transform.TransformPoint({});
    // The size keeps its sign: a counterclockwise quarter turn maps the size (1, 2) to (-2, 1), so
    // the width can come out negative.
    return {point.x, point.y, vector.x, vector.y};
}

PortalConfig PortalsConfig::GetConfig(const std::string& portalId) const
{
    if (configs) {
        const auto found = configs->find(portalId);
        if (found != configs->end()) return found->second;
    }
    // The fallback is not stored, so asking for an unknown id leaves configs unchanged. Both paths
    // return a copy; changes to it take effect only through SetConfig.
    return PortalConfig(portalId);
}

std::shared_ptr<Views::PortalView> PortalsConfig::GetView(const std::string& viewName) const
{
    // Logged before the lookup, so names that find nothing appear in the log too.
    Platform::Engine::Debug::Log(viewName);
    if (!Views) return nullptr;
    const auto found = Views->find(viewName);
    return found == Views->end() ? nullptr : found->second;
}

void PortalsConfig::SetConfig(const PortalConfig& config)
{
    // The map is null when the asset had no "configs", so it is made on first use.
    if (!configs) configs = std::make_shared<ConfigMap>();
    configs->insert_or_assign(config.Id, config);
}

std::shared_ptr<PortalsConfig> PortalsConfig::Read(const Json& asset, const std::filesystem::path& file,
                                                   const ViewTemplates* templates, const RoomsConfig* rooms)
{
    return PortalsReader(file, templates, rooms).Read(asset);
}

} // namespace Vorek::Configs
