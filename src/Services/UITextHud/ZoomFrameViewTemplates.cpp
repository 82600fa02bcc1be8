/*
 * Turns the JSON templates of two HUD views into scene objects in two stages. A reader checks each
 * record and resolves its clip names into a plain description; Build then fills a root object from
 * that description alone, without the JSON or the catalogue. A new field therefore has to pass
 * through all three places: the reader, the description and the builder of its kind.
 */
#include "Services/UITextHud/ZoomFrameViewTemplates.h"

#include "Configs/AssetFieldReader.h"
#include "Configs/Views/TemplatesFile.h"
#include "Configs/Views/ViewTemplates.h"
#include "Platform/Clips/ClipCatalogue.h"
#include "Platform/Clips/VectorClip.h"
#include "Platform/Core/Json.h"
#include "Platform/Engine/Objects.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Render/CanvasRenderer.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Services/UITextHud/PortalTransition.h"
#include "Services/UITextHud/UIZoomFrame.h"
#include "Views/ViewCollider.h"

#include <memory>
#include <string>

namespace Vorek::Services::UITextHud {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using Platform::Clips::ClipDescription;
using Platform::Engine::SceneObject;

namespace {

enum class ViewKind { ZoomFrame, PortalTransition };

// What one record asks for. Only the clips of its own kind are filled: a zoom frame leaves
// portalClip at its default, a portal leaves idleClip and zoomClip, so a builder must read the
// fields of its kind only.
struct TemplateDescription {
    ViewKind kind = ViewKind::ZoomFrame;
    ClipDescription idleClip;
    ClipDescription zoomClip;
    ClipDescription portalClip;
    float fadeOutTime = 1.0f;
};

// The side of the square the portal's touch blocker covers, in world units: far more
// than any camera of the game shows.
constexpr float BlockerSize = 1000.0f;

// Keeps a reference to the catalogue, which must outlive the reader. The clip descriptions it
// returns are copies.
class TemplatesReader : public Configs::AssetFieldReader<Json> {
public:
    TemplatesReader(const fs::path& file, const Platform::Clips::ClipCatalogue& clips)
        : AssetFieldReader(file), clips_(clips)
    {
    }

    // The kind is settled first because it decides which fields are allowed: FadeOutTime in a
    // UIZoomFrame record is refused as unknown, and so is IdleClip in a PortalTransition one.
    TemplateDescription Template(const Json& value, const std::string& path) const
    {
        const Json& record = Object(value, path);
        TemplateDescription made;
        const std::string viewPath = Join(path, "View");
        const std::string view = String(Required(record, "View", path), viewPath);
        if (view == "UIZoomFrame") {
            made.kind = ViewKind::ZoomFrame;
            RefuseUnknown(record, {"View", "IdleClip", "ZoomClip"}, path);
            made.idleClip = Clip(record, "IdleClip", path);
            made.zoomClip = Clip(record, "ZoomClip", path);
        } else if (view == "PortalTransition") {
            made.kind = ViewKind::PortalTransition;
            RefuseUnknown(record, {"View", "Clip", "FadeOutTime"}, path);
            made.portalClip = Clip(record, "Clip", path);
            // Without the field, the description keeps its initial 1 second.
            if (const Json* fade = Field(record, "FadeOutTime")) {
                const std::string at = Join(path, "FadeOutTime");
                made.fadeOutTime = Float(*fade, at);
                // The negated comparison also refuses NaN, for which >= is false; 0 itself passes.
                if (!(made.fadeOutTime >= 0.0f)) Fail(at, "must not be below 0");
            }
        } else {
            Fail(viewPath, "'" + view + "' is not UIZoomFrame or PortalTransition");
        }
        return made;
    }

private:
    ClipDescription Clip(const Json& record, std::string_view key, const std::string& path) const
    {
        const std::string at = Join(path, key);
        const std::string name = String(Required(record, key, path), at);
        const ClipDescription* clip = clips_.Find(name);
        // Relies on Fail not returning, since the pointer is dereferenced next.
        if (clip == nullptr) Fail(at, "names the clip '" + name + "', which Clips.json does not have");
        return *clip;
    }

    const Platform::Clips::ClipCatalogue& clips_;
};

SceneObject& Child(SceneObject& parent, std::string name)
{
    return Platform::Engine::Objects().CreateChild(parent.transform(), std::move(name));
}

// Puts the clip and its controller on the same object, because the controller only points at the
// clip. The loop mode is just the starting one: a view may set it again, as UIZoomFrame::Active
// does.
Platform::Clips::ClipController& AddClip(SceneObject& object, const ClipDescription& description,
                                         Platform::Clips::LoopMode loopMode)
{
    auto& clip = object.AddPart<Platform::Clips::VectorClip>();
    clip.clipName = description.name;
    clip.frameCount = description.frameCount;
    clip.frameRate = description.frameRate;
    auto& controller = object.AddPart<Platform::Clips::ClipController>();
    controller.clip = &clip;
    controller.loopMode = loopMode;
    return controller;
}

// A UI rectangle filling its parent.
void AddFullRect(SceneObject& object)
{
    auto& rect = object.AddPart<Platform::UI::RectTransform>();
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
}

// The root carries the renderer, the touch image and the view. Each clip gets a child of its own,
// so that the view can show one and hide the other by switching whole objects.
void BuildZoomFrame(const TemplateDescription& description, SceneObject& root)
{
    AddFullRect(root);
    auto& renderer = root.AddPart<Platform::Render::CanvasRenderer>();
    auto& image = root.AddPart<Platform::UI::Image>();
    auto& view = root.AddPart<UIZoomFrame>();
    view.renderer = &renderer;
    view.image = &image;

    SceneObject& zoom = Child(root, "Zoom");
    AddFullRect(zoom);
    view.swfClipController = &AddClip(zoom, description.zoomClip, Platform::Clips::LoopMode::Once);
    // Gives the visibility that UIZoomFrame::Deactive also leaves: zoom hidden, idle shown.
    zoom.SetActive(false);

    SceneObject& idle = Child(root, "Idle");
    AddFullRect(idle);
    view.centrFrame = &AddClip(idle, description.idleClip, Platform::Clips::LoopMode::Loop);
}

void BuildPortalTransition(const TemplateDescription& description, SceneObject& root)
{
    auto& view = root.AddPart<PortalTransition>();
    view.fadeOutTime = description.fadeOutTime;

    SceneObject& background = Child(root, "Background");
    view.background = &background.AddPart<Platform::Render::SpriteRenderer>();
    view.background->color = Platform::Engine::Color::black();

    SceneObject& portal = Child(root, "Portal");
    view.portalTransform = &portal.transform();
    view.clipController = &AddClip(portal, description.portalClip, Platform::Clips::LoopMode::Once);

    // Touches anywhere land on the portal's own entity while its clip plays.
    SceneObject& blocker = Child(root, "Blocker");
    blocker.AddPart<Platform::Physics::BoxCollider>().size = {BlockerSize, BlockerSize, 0.1f};
    // Ties the collider to the portal view, so the view has to be made before the blocker.
    blocker.AddPart<Views::ViewCollider>().Initialize(view);
    // Starts switched off; left on, its huge box would take touches before the portal clip plays.
    blocker.SetActive(false);
    view.blocker = &blocker;
}

void Build(const TemplateDescription& description, SceneObject& root)
{
    switch (description.kind) {
    case ViewKind::ZoomFrame:
        BuildZoomFrame(description, root);
        break;
    case ViewKind::PortalTransition:
        BuildPortalTransition(description, root);
        break;
    }
}

} // namespace

void ZoomFrameViewTemplates::Register(const Json& asset, const fs::path& file,
                                      const Platform::Clips::ClipCatalogue& clips, Configs::ViewTemplates& templates)
{
    const TemplatesReader reader(file, clips);
    // The reader lives on this call's stack and the lambda refers to it, so the records must be
    // read before Register returns. Build is a plain function and holds no reference to the
    // reader.
    Configs::TemplatesFile::RegisterDescriptions(
        asset, file, templates,
        [&reader](const std::string&, const Json& value, const std::string& path) { return reader.Template(value, path); },
        Build);
}

void ZoomFrameViewTemplates::Load(const fs::path& folder, const Platform::Clips::ClipCatalogue& clips,
                                  Configs::ViewTemplates& templates)
{
    // A file from the folder goes through the same Register as an asset passed in directly, so
    // both meet the same checks.
    Configs::TemplatesFile::Load(folder, FileName, [&clips, &templates](const Json& asset, const fs::path& file) {
        Register(asset, file, clips, templates);
    });
}

} // namespace Vorek::Services::UITextHud
