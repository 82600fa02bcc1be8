/*
 * Turns JSON records into named view templates in two stages. TemplatesReader first checks a
 * record and reduces it to a TemplateDescription; Build later puts the engine parts for that
 * description on a scene object, without touching the JSON again. Load finds the file and passes
 * it to Register, which hands both stages to the shared TemplatesFile code. Because checking
 * belongs to the first stage, Build relies on what the reader guarantees, such as a text place
 * having a collider size.
 */
#include "Views/RoomViewTemplates.h"

#include "Game/GameEntity.h"
#include "ComponentListeners/MeshRendererListener.h"
#include "ComponentListeners/TextMeshEffectListener.h"
#include "ComponentListeners/SpriteRendererListener.h"
#include "ComponentListeners/TextColorListener.h"
#include "ComponentListeners/TextListener.h"
#include "ComponentListeners/TransformListener.h"
#include "Configs/AssetFieldReader.h"
#include "Configs/ConfigsLoader.h"
#include "Configs/ContentError.h"
#include "Configs/Views/TemplatesFile.h"
#include "Configs/Views/ViewTemplates.h"
#include "Platform/Core/Json.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Physics/PolygonCollider2D.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Render/TextMesh.h"
#include "Views/Overlays/FogViewRecipes.h"
#include "Views/RoomGraffitiImageView.h"
#include "Views/RoomGraffitiMeshView.h"
#include "Views/RoomGraffitiTextPlaceTutorialPointerListener.h"
#include "Views/RoomGraffitiTextPlaceView.h"
#include "Views/RoomImageObjectViewPoolObj.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Vorek::Views {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using Platform::Engine::SceneObject;
using Platform::Engine::Vector2;

namespace {

enum class ViewKind { RoomImage, GraffitiTextPlace, GraffitiImage, GraffitiMesh, Blackout, IntervalPauseFog };

// The checked form of one record. Fields that its kind does not use keep their defaults: an empty
// sprite means no sprite was named, an empty collider means none was asked for, and fog matters to
// the two fog kinds alone.
struct TemplateDescription {
    std::string name;
    ViewKind kind = ViewKind::RoomImage;
    std::string sprite;
    std::optional<Vector2> collider;
    FogViewRecipe fog;
};

class TemplatesReader : public Configs::AssetFieldReader<Json> {
public:
    using AssetFieldReader::AssetFieldReader;

    // Reads the kind first, then the fields that belong to it. `path` is the record's place in the
    // file and is extended for each field, so a failure can name the exact spot.
    TemplateDescription Template(const std::string& name, const Json& value, const std::string& path) const
    {
        const Json& record = Object(value, path);
        TemplateDescription made;
        made.name = name;
        const std::string viewPath = Join(path, "View");
        const std::string view = String(Required(record, "View", path), viewPath);
        if (view == "RoomImage") made.kind = ViewKind::RoomImage;
        else if (view == "GraffitiTextPlace") made.kind = ViewKind::GraffitiTextPlace;
        else if (view == "GraffitiImage") made.kind = ViewKind::GraffitiImage;
        else if (view == "GraffitiMesh") made.kind = ViewKind::GraffitiMesh;
        else if (view == "Blackout") made.kind = ViewKind::Blackout;
        else if (view == "IntervalPauseFog") made.kind = ViewKind::IntervalPauseFog;
        else
            Fail(viewPath, "'" + view +
                               "' is not RoomImage, GraffitiTextPlace, GraffitiImage, GraffitiMesh, Blackout or "
                               "IntervalPauseFog");

        // The permitted fields depend on the kind, so they are checked here rather than before it
        // is known: "Sprite" is accepted for a GraffitiImage but is not in the list for a
        // GraffitiTextPlace. A new field has to be added to its kind's list as well as read.
        switch (made.kind) {
        case ViewKind::RoomImage:
            RefuseUnknown(record, {"View", "Sprite", "Collider"}, path);
            made.sprite = SpriteName(Required(record, "Sprite", path), Join(path, "Sprite"));
            made.collider = Collider(record, path);
            break;
        case ViewKind::GraffitiImage:
            RefuseUnknown(record, {"View", "Sprite", "Collider"}, path);
            // The sprite may be left out here, but one that is given still has to pass SpriteName,
            // so an empty string is refused rather than taken as absent.
            if (const Json* sprite = Field(record, "Sprite")) made.sprite = SpriteName(*sprite, Join(path, "Sprite"));
            made.collider = Collider(record, path);
            break;
        case ViewKind::GraffitiTextPlace:
            RefuseUnknown(record, {"View", "Collider"}, path);
            // The fallback size guarantees a value, which Build needs because it dereferences this
            // kind's collider without a check.
            made.collider = Collider(record, path).value_or(Vector2{1.0f, 1.0f});
            break;
        case ViewKind::GraffitiMesh:
            RefuseUnknown(record, {"View", "Collider"}, path);
            made.collider = Collider(record, path);
            break;
        case ViewKind::Blackout:
        case ViewKind::IntervalPauseFog:
            RefuseUnknown(record, {"View", "FogMaterial", "FogTextures", "RngParams"}, path);
            made.fog = Fog(record, path);
            break;
        }
        return made;
    }

private:
    std::string SpriteName(const Json& value, const std::string& path) const
    {
        std::string name = String(value, path);
        if (name.empty()) Fail(path, "must name a sprite");
        return name;
    }

    std::optional<Vector2> Collider(const Json& record, const std::string& path) const
    {
        // An absent field and a bad one are kept apart: absence returns no size, while a present
        // value must hold up or reading fails.
        const Json* value = Field(record, "Collider");
        if (value == nullptr) return std::nullopt;
        const std::string at = Join(path, "Collider");
        const Vector2 size = Vector2Value(*value, at);
        // Written as "not greater than zero" so that NaN is refused too, since every comparison
        // with NaN is false; `size.x <= 0` would let it through. A size such as [2.5, 0] fails on
        // its height.
        if (!(size.x > 0.0f) || !(size.y > 0.0f)) Fail(at, "must be a positive width and height");
        return size;
    }

    FogViewRecipe Fog(const Json& record, const std::string& path) const
    {
        FogViewRecipe recipe;
        // When the field is absent the recipe keeps its own default material; an empty name is
        // refused instead of replacing that default.
        if (const Json* material = Field(record, "FogMaterial")) {
            recipe.fogMaterial = String(*material, Join(path, "FogMaterial"));
            if (recipe.fogMaterial.empty()) Fail(Join(path, "FogMaterial"), "must name a material");
        }
        const std::string texturesPath = Join(path, "FogTextures");
        const Json& textures = Array(Required(record, "FogTextures", path), texturesPath);
        if (textures.empty()) Fail(texturesPath, "must name at least one texture");
        for (std::size_t i = 0; i < textures.size(); ++i) {
            // The index goes into the path, so an empty second texture is reported at
            // FogTextures[1]. File order is kept by the push_back below, because textures are
            // later picked by index.
            const std::string at = texturesPath + "[" + std::to_string(i) + "]";
            std::string texture = String(textures[i], at);
            if (texture.empty()) Fail(at, "must name a texture");
            recipe.fogTextures.push_back(std::move(texture));
        }
        Optional(record, "RngParams", path, recipe.rngParams);
        return recipe;
    }
};

// The 2D box of `size` centred on the object.
void AddBoxCollider2D(SceneObject& root, Vector2 size)
{
    // Half sizes put the centre at the object's origin: a 2.5 by 4 box gets corners at x = -1.25
    // and 1.25 and y = -2 and 2, listed counter-clockwise from the lower left.
    const float x = size.x * 0.5f;
    const float y = size.y * 0.5f;
    root.AddPart<Platform::Physics::PolygonCollider2D>().points = {{-x, -y}, {x, -y}, {x, y}, {-x, y}};
}

// Adds a renderer together with the listeners that drive it, and returns the renderer so that a
// view can keep a pointer to it. The renderer belongs to `root`, so such pointers hold only as
// long as that object keeps the part.
Platform::Render::SpriteRenderer& AddSprite(SceneObject& root, const std::string& spriteName)
{
    auto& renderer = root.AddPart<Platform::Render::SpriteRenderer>();
    // The new sprite carries just its name; with an empty name the renderer gets no sprite object
    // here.
    if (!spriteName.empty()) {
        auto sprite = std::make_shared<Platform::Render::Sprite>();
        sprite->name = spriteName;
        renderer.sprite = std::move(sprite);
    }
    root.AddPart<::TransformListener>();
    root.AddPart<::SpriteRendererListener>().spriteRenderer = &renderer;
    return renderer;
}

// Builds one template object (and each of its pooled copies).
void Build(const TemplateDescription& description, SceneObject& root)
{
    // There is no default branch, so a new ViewKind needs a case here as well as in the reader's
    // two selections. Pointers handed from one part to another stay within the same `root`, so
    // each built copy is wired to its own parts.
    switch (description.kind) {
    case ViewKind::RoomImage: {
        auto& view = root.AddPart<RoomImageObjectViewPoolObj>();
        view.sprite = &AddSprite(root, description.sprite);
        if (description.collider) AddBoxCollider2D(root, *description.collider);
        break;
    }
    case ViewKind::GraffitiImage: {
        root.AddPart<RoomGraffitiImageView>();
        AddSprite(root, description.sprite);
        if (description.collider) AddBoxCollider2D(root, *description.collider);
        break;
    }
    case ViewKind::GraffitiTextPlace: {
        auto& view = root.AddPart<RoomGraffitiTextPlaceView>();
        // Created before the listeners because the view, the TextListener and the
        // TextColorListener all point at this one mesh.
        auto& text = root.AddPart<Platform::Render::TextMesh>();
        view.Text = &text;
        AddBoxCollider2D(root, *description.collider);
        // AddBoxCollider2D returns nothing, so the collider it has just added is fetched back from
        // the object; the view needs it to switch touches on and off.
        view.viewCollider = root.GetPart<Platform::Physics::PolygonCollider2D>();
        root.AddPart<::TransformListener>();
        root.AddPart<::TextListener>().TextMesh = &text;
        root.AddPart<::TextColorListener>().TextMesh = &text;
        // The tap hint stands at the middle of the place.
        root.AddPart<RoomGraffitiTextPlaceTutorialPointerListener>();
        // The effect host: the place's text has no glyphs to cut, so an assembling
        // effect completes as it starts and the inscription goes on.
        root.AddPart<ComponentListeners::TextMeshEffectListener>().SampleType =
            ComponentListeners::TextMeshEffectListener::AnimationSampleType::MeshFilter;
        break;
    }
    case ViewKind::GraffitiMesh: {
        root.AddPart<RoomGraffitiMeshView>();
        auto& renderer = root.AddPart<Platform::Render::MeshRenderer>();
        root.AddPart<::TransformListener>();
        root.AddPart<::MeshRendererListener>().renderer = &renderer;
        // SetQuad is given the full width and height, not the halves that the 2D box works with.
        if (description.collider)
            root.AddPart<Platform::Physics::MeshCollider>().SetQuad(description.collider->x, description.collider->y);
        break;
    }
    case ViewKind::Blackout:
        BuildBlackoutView(root, description.fog);
        break;
    case ViewKind::IntervalPauseFog:
        BuildIntervalPauseFogView(root, description.fog);
        break;
    }
}

} // namespace

void RoomViewTemplates::Register(const Json& asset, const fs::path& file, Configs::ViewTemplates& templates)
{
    // The reader is a local that the lambda holds by reference, so the lambda must not be called
    // after this method returns. Build is a plain function and has no such limit.
    const TemplatesReader reader(file);
    Configs::TemplatesFile::RegisterDescriptions(
        asset, file, templates,
        [&reader](const std::string& name, const Json& value, const std::string& path) { return reader.Template(name, value, path); },
        Build);
}

void RoomViewTemplates::Load(const fs::path& folder, Configs::ViewTemplates& templates)
{
    // The callback leads into Register, so a file found in the folder and an asset passed in
    // directly go through the same checks.
    Configs::TemplatesFile::Load(folder, FileName, [&templates](const Json& asset, const fs::path& file) {
        Register(asset, file, templates);
    });
}

} // namespace Vorek::Views
