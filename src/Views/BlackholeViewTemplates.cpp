/*
 * Turns JSON descriptions of black-hole things into view templates. Load passes the parsed file to
 * Register, which supplies two steps: ThingReader checks a record and yields a ThingDescription,
 * and Build assembles the scene objects from it. Mistakes in the data are thus reported with their
 * file and path while reading, and Build can use its input without checking it again.
 */
#include "Views/BlackholeViewTemplates.h"

#include "Configs/AssetFieldReader.h"
#include "Configs/Views/TemplatesFile.h"
#include "Platform/Clips/VectorClip.h"
#include "Platform/Core/Json.h"
#include "Platform/Engine/Objects.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Physics/PolygonCollider2D.h"
#include "Views/BlackholeThingView.h"

namespace Vorek::Views {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using Platform::Engine::SceneObject;
using Platform::Engine::Vector2;

namespace {

// Holds its own copy of the clip description, so building needs no access to the catalogue. The
// collider is a full width and height, 1 by 1 unless the record gives another.
struct ThingDescription {
    Platform::Clips::ClipDescription clip;
    Vector2 collider{1.0f, 1.0f};
};

// Keeps a reference to the catalogue, which must outlive the reader.
class ThingReader : public Configs::AssetFieldReader<Json> {
public:
    ThingReader(const fs::path& file, const Platform::Clips::ClipCatalogue& clips) : AssetFieldReader(file), clips_(clips) {}

    ThingDescription Read(const Json& value, const std::string& path) const
    {
        const Json& record = Object(value, path);
        // A misspelt key is refused here instead of being silently ignored, so a new field must be
        // added to this list as well.
        RefuseUnknown(record, {"View", "Clip", "Collider"}, path);
        const std::string view = RequiredValue<std::string>(record, "View", path);
        if (view != "BlackholeThing") Fail(Join(path, "View"), "'" + view + "' is not BlackholeThing");
        ThingDescription made;
        const std::string clip = RequiredValue<std::string>(record, "Clip", path);
        const Platform::Clips::ClipDescription* found = clips_.Find(clip);
        // The dereference below relies on Fail not returning.
        if (found == nullptr) Fail(Join(path, "Clip"), "names the clip '" + clip + "', which Clips.json does not have");
        made.clip = *found;
        Optional(record, "Collider", path, made.collider);
        // Written as a negation so that NaN is refused along with zero and negative sizes.
        if (!(made.collider.x > 0.0f && made.collider.y > 0.0f))
            Fail(Join(path, "Collider"), "must be a positive width and height");
        return made;
    }

private:
    const Platform::Clips::ClipCatalogue& clips_;
};

void Build(const ThingDescription& description, SceneObject& root)
{
    auto& view = root.AddPart<BlackholeThingView>();
    // Half sizes centre the rectangle on the root: a collider of 2 by 1 gives the corners (-1,
    // -0.5), (1, -0.5), (1, 0.5) and (-1, 0.5).
    const float x = description.collider.x / 2.0f;
    const float y = description.collider.y / 2.0f;
    root.AddPart<Platform::Physics::PolygonCollider2D>().points = {{-x, -y}, {x, -y}, {x, y}, {-x, y}};
    // The clip sits on a child object, while the view and its collider stay on the root.
    SceneObject& object = Platform::Engine::Objects().Create(description.clip.name);
    object.transform().SetParent(&root.transform(), false);
    auto& clip = object.AddPart<Platform::Clips::VectorClip>();
    clip.clipName = description.clip.name;
    clip.frameCount = description.clip.frameCount;
    clip.frameRate = description.clip.frameRate;
    auto& controller = object.AddPart<Platform::Clips::ClipController>();
    controller.clip = &clip;
    controller.loopMode = Platform::Clips::LoopMode::Loop;
    // Without this link the view has no clip to play, sort or tint, and its methods skip that
    // work.
    view.swfClipController = &controller;
}

} // namespace

void BlackholeViewTemplates::Register(const Json& asset, const fs::path& file, const Platform::Clips::ClipCatalogue& clips,
                                      Configs::ViewTemplates& templates)
{
    // The reading lambda refers to this local, so it must not be called after Register returns;
    // Build captures nothing and has no such limit.
    const ThingReader reader(file, clips);
    Configs::TemplatesFile::RegisterDescriptions(
        asset, file, templates,
        [&reader](const std::string&, const Json& value, const std::string& path) { return reader.Read(value, path); },
        Build);
}

void BlackholeViewTemplates::Load(const fs::path& folder, const Platform::Clips::ClipCatalogue& clips,
                                  Configs::ViewTemplates& templates)
{
    Configs::TemplatesFile::Load(folder, FileName, [&clips, &templates](const Json& asset, const fs::path& file) {
        Register(asset, file, clips, templates);
    });
}

} // namespace Vorek::Views
