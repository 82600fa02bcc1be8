/*
 * Turns a JSON asset of view descriptions into view templates. Load names the file in a folder and
 * passes its JSON to Register, which hands TemplatesFile two steps: TemplatesReader checks one
 * entry and makes a TemplateDescription of it, and Build creates the parts for such a description
 * on a root object. The description is the only link between the steps. It holds its own copies of
 * clips and emitter numbers, so Build needs neither the JSON nor the clip catalogue.
 */
#include "Views/PortalViewTemplates.h"

#include "ComponentListeners/TransformListener.h"
#include "Game/GameEntity.h"
#include "Configs/AssetFieldReader.h"
#include "Configs/Views/TemplatesFile.h"
#include "Configs/Views/ViewTemplates.h"
#include "Platform/Clips/ClipCatalogue.h"
#include "Platform/Clips/VectorClip.h"
#include "Platform/Core/Json.h"
#include "Platform/Engine/Objects.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Particles/ParticleSystem.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Views/PortalView.h"
#include "Views/SomethingIndicators/SomethingAboveParticles.h"
#include "Views/SomethingIndicators/SomethingIndicatorViews.h"

#include <memory>
#include <string>
#include <vector>

namespace Vorek::Views {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using Platform::Clips::ClipDescription;
using Platform::Engine::SceneObject;

namespace {

enum class ViewKind { Portal, SomethingHere, SomethingAbove };

// The defaults stand in for keys left out: an emitter written as {} has rate 10, a lifetime from 1
// to 1 and no burst.
struct EmitterDescription {
    float rate = 10.0f;
    float lifetimeMin = 1.0f;
    float lifetimeMax = 1.0f;
    int burst = 0;
};

// Only the fields of its kind are filled: sprite for Portal, left and right for SomethingHere, up
// and down for SomethingAbove. The others keep their defaults, and Build does not read them.
struct TemplateDescription {
    ViewKind kind = ViewKind::Portal;
    std::string sprite;
    ClipDescription left;
    ClipDescription right;
    std::vector<EmitterDescription> up;
    std::vector<EmitterDescription> down;
};

// Reads single entries of the asset. Each step passes the path of its value along, so that a
// failure can name the exact place, such as the second emitter of a list by its [1].
class TemplatesReader : public Configs::AssetFieldReader<Json> {
public:
    TemplatesReader(const fs::path& file, const Platform::Clips::ClipCatalogue& clips)
        : AssetFieldReader(file), clips_(clips)
    {
    }

    // "View" is read first because it decides which other keys are allowed: a Portal entry with an
    // "Up" key is refused, though the same key is fine for SomethingAbove.
    TemplateDescription Template(const Json& value, const std::string& path) const
    {
        const Json& record = Object(value, path);
        TemplateDescription made;
        const std::string viewPath = Join(path, "View");
        const std::string view = String(Required(record, "View", path), viewPath);
        if (view == "Portal") {
            made.kind = ViewKind::Portal;
            RefuseUnknown(record, {"View", "Sprite"}, path);
            const std::string at = Join(path, "Sprite");
            made.sprite = String(Required(record, "Sprite", path), at);
            if (made.sprite.empty()) Fail(at, "must name a sprite");
        } else if (view == "SomethingHere") {
            made.kind = ViewKind::SomethingHere;
            RefuseUnknown(record, {"View", "LeftClip", "RightClip"}, path);
            made.left = Clip(record, "LeftClip", path);
            made.right = Clip(record, "RightClip", path);
        } else if (view == "SomethingAbove") {
            made.kind = ViewKind::SomethingAbove;
            RefuseUnknown(record, {"View", "Up", "Down"}, path);
            made.up = Emitters(record, "Up", path);
            made.down = Emitters(record, "Down", path);
        } else {
            Fail(viewPath, "'" + view + "' is not Portal, SomethingHere or SomethingAbove");
        }
        return made;
    }

private:
    ClipDescription Clip(const Json& record, std::string_view key, const std::string& path) const
    {
        const std::string at = Join(path, key);
        const std::string name = String(Required(record, key, path), at);
        const ClipDescription* clip = clips_.Find(name);
        // Fail must leave by an exception, as the return below dereferences clip. The clip is
        // returned as a copy, so the description does not point into the catalogue.
        if (clip == nullptr) Fail(at, "names the clip '" + name + "', which Clips.json does not have");
        return *clip;
    }

    std::vector<EmitterDescription> Emitters(const Json& record, std::string_view key, const std::string& path) const
    {
        std::vector<EmitterDescription> emitters;
        const Json* list = Field(record, key);
        // A missing list is no error; it means no emitters in that direction, the same as an empty
        // one.
        if (list == nullptr) return emitters;
        const std::string listPath = Join(path, key);
        Array(*list, listPath);
        for (std::size_t i = 0; i < list->size(); ++i) {
            const std::string at = listPath + "[" + std::to_string(i) + "]";
            const Json& emitter = Object((*list)[i], at);
            RefuseUnknown(emitter, {"Rate", "Lifetime", "Burst"}, at);
            EmitterDescription made;
            Optional(emitter, "Rate", at, made.rate);
            // The negated comparison also refuses NaN, for which a plain "below 0" test would be
            // false.
            if (!(made.rate >= 0.0f)) Fail(Join(at, "Rate"), "must not be below 0");
            // The defaults are put into a pair so that one [min, max] value can replace both;
            // without the key they stay 1 and 1 and pass the check.
            Platform::Engine::Vector2 lifetime{made.lifetimeMin, made.lifetimeMax};
            Optional(emitter, "Lifetime", at, lifetime);
            // [0, 2] fails the first test and [2, 1] the second, while [2, 2] passes as a fixed
            // lifetime.
            if (!(lifetime.x > 0.0f) || !(lifetime.y >= lifetime.x))
                Fail(Join(at, "Lifetime"), "must be [min, max] with 0 < min <= max");
            made.lifetimeMin = lifetime.x;
            made.lifetimeMax = lifetime.y;
            Optional(emitter, "Burst", at, made.burst);
            if (made.burst < 0) Fail(Join(at, "Burst"), "must not be below 0");
            emitters.push_back(made);
        }
        return emitters;
    }

    // Held by reference, so the catalogue must outlive the reader.
    const Platform::Clips::ClipCatalogue& clips_;
};

SceneObject& Child(SceneObject& parent, std::string name)
{
    return Platform::Engine::Objects().CreateChild(parent.transform(), std::move(name));
}

// Makes one arrow as a child with a clip and the controller that loops it. The caller stores the
// address of the returned controller in the view, so the child has to live as long as the view
// uses it.
Platform::Clips::ClipController& AddArrow(SceneObject& root, const char* name, const ClipDescription& description)
{
    SceneObject& object = Child(root, name);
    auto& clip = object.AddPart<Platform::Clips::VectorClip>();
    clip.clipName = description.name;
    clip.frameCount = description.frameCount;
    clip.frameRate = description.frameRate;
    auto& controller = object.AddPart<Platform::Clips::ClipController>();
    controller.clip = &clip;
    controller.loopMode = Platform::Clips::LoopMode::Loop;
    // Called once the clip and the loop mode are set, and before the object is switched off below.
    controller.Play();
    // Shown only while an event waits that way.
    object.SetActive(false);
    return controller;
}

// Makes one child per description, numbered from 0: two entries under "Up" become "Up0" and "Up1".
// The result keeps that order and is empty for an empty list.
std::vector<SomethingIndicators::SomethingAboveParticles*> AddEmitters(SceneObject& root, const std::string& name,
                                                                      const std::vector<EmitterDescription>& emitters)
{
    std::vector<SomethingIndicators::SomethingAboveParticles*> made;
    for (std::size_t i = 0; i < emitters.size(); ++i) {
        SceneObject& object = Child(root, name + std::to_string(i));
        auto& system = object.AddPart<Platform::Particles::ParticleSystem>();
        system.rateOverTime = emitters[i].rate;
        system.startLifetimeMin = emitters[i].lifetimeMin;
        system.startLifetimeMax = emitters[i].lifetimeMax;
        system.burstCount = emitters[i].burst;
        auto& particles = object.AddPart<SomethingIndicators::SomethingAboveParticles>();
        particles.system = &system;
        particles.renderer = &object.AddPart<Platform::Particles::ParticleSystemRenderer>();
        // Off until its burst plays.
        object.SetActive(false);
        made.push_back(&particles);
    }
    return made;
}

// Adds the view part first, so that the parts and children made after it can be stored straight
// into its fields. It only reads the description, which can therefore serve many roots.
void Build(const TemplateDescription& description, SceneObject& root)
{
    switch (description.kind) {
    case ViewKind::Portal: {
        auto& view = root.AddPart<PortalView>();
        auto& renderer = root.AddPart<Platform::Render::SpriteRenderer>();
        // Each build makes its own sprite, so portals of one template do not share it; only the
        // name is set here.
        auto sprite = std::make_shared<Platform::Render::Sprite>();
        sprite->name = description.sprite;
        renderer.sprite = std::move(sprite);
        view.spriteRenderer = &renderer;
        root.AddPart<::TransformListener>();
        break;
    }
    case ViewKind::SomethingHere: {
        auto& view = root.AddPart<SomethingIndicators::SomethingHereEventView>();
        root.AddPart<::TransformListener>();
        view.left = &AddArrow(root, "Left", description.left);
        view.right = &AddArrow(root, "Right", description.right);
        break;
    }
    case ViewKind::SomethingAbove: {
        auto& view = root.AddPart<SomethingIndicators::SomethingAboveEventView>();
        root.AddPart<::TransformListener>();
        view.upParticles = AddEmitters(root, "Up", description.up);
        view.downParticles = AddEmitters(root, "Down", description.down);
        break;
    }
    }
}

} // namespace

void PortalViewTemplates::Register(const Json& asset, const fs::path& file, const Platform::Clips::ClipCatalogue& clips,
                                   Configs::ViewTemplates& templates)
{
    // The reader lives on this stack frame and the lambda below refers to it, so the lambda must
    // not be kept after this call. Build has no such tie, because its description carries all it
    // needs.
    const TemplatesReader reader(file, clips);
    Configs::TemplatesFile::RegisterDescriptions(
        asset, file, templates,
        [&reader](const std::string&, const Json& value, const std::string& path) { return reader.Template(value, path); },
        Build);
}

void PortalViewTemplates::Load(const fs::path& folder, const Platform::Clips::ClipCatalogue& clips,
                               Configs::ViewTemplates& templates)
{
    // The callback holds the catalogue and the templates by reference, so it too is only good for
    // the length of this call.
    Configs::TemplatesFile::Load(folder, FileName, [&clips, &templates](const Json& asset, const fs::path& file) {
        Register(asset, file, clips, templates);
    });
}

} // namespace Vorek::Views
