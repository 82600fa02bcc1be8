/*
 * Load hands the parsed file to Register, where a TemplatesReader checks each record and turns it
 * into a TextDescription, from which BuildText puts together the scene objects of one text. The
 * checks sit in the reader, and BuildText uses the values as they come, so a new field needs its
 * limits enforced in Template. A description holds its clip by value and its font by shared
 * pointer, and so does not depend on the reader or the clip catalogue staying alive.
 */
#include "Services/UITextHud/HudViewTemplates.h"

#include "ComponentListeners/TextMeshEffectListener.h"
#include "Configs/AssetFieldReader.h"
#include "Configs/Views/TemplatesFile.h"
#include "Configs/Views/ViewTemplates.h"
#include "Game/GameEntity.h"
#include "Platform/Clips/ClipCatalogue.h"
#include "Platform/Clips/VectorClip.h"
#include "Platform/Core/Json.h"
#include "Platform/Engine/Objects.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Text/FontDescription.h"
#include "Platform/Text/TextComponent.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Services/UITextHud/UIText.h"
#include "Services/UITextHud/UITextImageRaycastTarget.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Vorek::Services::UITextHud {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using Platform::Clips::ClipDescription;
using Platform::Engine::SceneObject;
using Platform::Engine::Vector2;

namespace {

// The initial values here are what a record gets for fields it leaves out. Template passes the
// font sizes back in as fallbacks, so a default is changed in this one place.
struct TextDescription {
    Vector2 size{900.0f, 140.0f};
    float fontSizeMin = 18.0f;
    float fontSizeMax = 72.0f;
    // Empty means that BuildText makes no Tap child.
    std::optional<ClipDescription> tapClip;
    bool cloud = false;
    // Null: the built-in monospace font.
    std::shared_ptr<const Platform::Text::FontDescription> font;
};

// One reader serves a whole file, which lets its templates share loaded fonts. It keeps a
// reference to the catalogue, which must outlive it.
class TemplatesReader : public Configs::AssetFieldReader<Json> {
public:
    TemplatesReader(const fs::path& file, const Platform::Clips::ClipCatalogue& clips)
        : AssetFieldReader(file), clips_(clips), folder_(file.parent_path())
    {
    }

    TextDescription Template(const Json& value, const std::string& path) const
    {
        const Json& record = Object(value, path);
        const std::string viewPath = Join(path, "View");
        const std::string view = String(Required(record, "View", path), viewPath);
        // The kind is checked before the other fields, so a record of another kind is reported as
        // that and not by whichever of its fields is unknown here.
        if (view != "UIText") Fail(viewPath, "'" + view + "' is not UIText");
        // A misspelt field is refused instead of quietly falling back to its default. A field
        // added to the format must also be added to this list.
        RefuseUnknown(record, {"View", "Size", "FontSizeMin", "FontSizeMax", "TapClip", "Cloud", "Font"}, path);

        TextDescription made;
        if (const Json* size = Field(record, "Size")) {
            const std::string at = Join(path, "Size");
            made.size = Vector2Value(*size, at);
            // The negated comparison also refuses NaN, which a test for <= 0 would let through.
            // FontSize uses the same form.
            if (!(made.size.x > 0.0f) || !(made.size.y > 0.0f)) Fail(at, "must be above 0 in both directions");
        }
        made.fontSizeMin = FontSize(record, "FontSizeMin", path, made.fontSizeMin);
        made.fontSizeMax = FontSize(record, "FontSizeMax", path, made.fontSizeMax);
        // The bounds are compared after the defaults are in, so a record giving only a FontSizeMin
        // of 80 fails against the default maximum of 72.
        if (made.fontSizeMin > made.fontSizeMax) Fail(Join(path, "FontSizeMin"), "must not be above FontSizeMax");
        if (const Json* tap = Field(record, "TapClip")) {
            const std::string at = Join(path, "TapClip");
            const std::string name = String(*tap, at);
            const ClipDescription* clip = clips_.Find(name);
            // The code relies on Fail not returning, since the pointer is dereferenced right after
            // it.
            if (clip == nullptr) Fail(at, "names the clip '" + name + "', which Clips.json does not have");
            made.tapClip = *clip;
        }
        if (const Json* cloud = Field(record, "Cloud")) made.cloud = Bool(*cloud, Join(path, "Cloud"));
        if (const Json* font = Field(record, "Font")) {
            const std::string at = Join(path, "Font");
            made.font = Font(String(*font, at), at);
        }
        return made;
    }

private:
    // The font file named relative to the content folder, read once for every template
    // that names it; its own faults name it.
    std::shared_ptr<const Platform::Text::FontDescription> Font(const std::string& name, const std::string& path) const
    {
        if (name.empty()) Fail(path, "must name a font file of the content folder");
        // The lookup inserts a null entry for a new name. If reading the file throws, that entry
        // stays null and the next request reads again. The key is the name as written, so two
        // spellings of one path are loaded separately.
        std::shared_ptr<const Platform::Text::FontDescription>& font = fonts_[name];
        if (!font)
            font = std::make_shared<const Platform::Text::FontDescription>(
                Platform::Text::ReadFontFile(folder_ / fs::path(name)));
        return font;
    }

    float FontSize(const Json& record, std::string_view key, const std::string& path, float fallback) const
    {
        const Json* value = Field(record, key);
        if (value == nullptr) return fallback;
        const std::string at = Join(path, key);
        const float size = Float(*value, at);
        if (!(size > 0.0f)) Fail(at, "must be above 0");
        return size;
    }

    const Platform::Clips::ClipCatalogue& clips_;
    fs::path folder_;
    // Mutable because the const Template fills it while reading.
    mutable std::map<std::string, std::shared_ptr<const Platform::Text::FontDescription>> fonts_;
};

SceneObject& Child(SceneObject& parent, std::string name)
{
    return Platform::Engine::Objects().CreateChild(parent.transform(), std::move(name));
}

// A UI rectangle filling its parent.
Platform::UI::RectTransform& AddFullRect(SceneObject& object)
{
    auto& rect = object.AddPart<Platform::UI::RectTransform>();
    // Anchors from 0 to 1 span the whole parent, so under a 900 by 140 root the rectangle starts
    // from 900 by 140, and its sizeDelta is added to that.
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    return rect;
}

// The text on the root, the cloud behind it and the tap hint over it, each a touch
// forwarder of the text.
void BuildText(const TextDescription& description, SceneObject& root)
{
    auto& rect = root.AddPart<Platform::UI::RectTransform>();
    rect.sizeDelta(description.size);
    auto& text = root.AddPart<Platform::Text::TextComponent>();
    text.font(description.font);
    text.fontSizeMin(description.fontSizeMin);
    text.fontSizeMax(description.fontSizeMax);
    text.horizontalAlignment(Platform::Text::HorizontalAlignment::Center);
    text.verticalAlignment(Platform::Text::VerticalAlignment::Middle);
    // One above the cloud image's 0, which keeps the text in front of it.
    text.depth = 1;
    // The view is made before the optional children because the cloud's touch target points back
    // to it, and the view in turn receives pointers to the cloud image and the tap controller.
    auto& view = root.AddPart<UIText>();
    view.TextMesh = &text;
    // Plays the inscription text effects (assembling letters, toxic jumps) on the text.
    auto& effects = root.AddPart<ComponentListeners::TextMeshEffectListener>();
    effects.SampleType = ComponentListeners::TextMeshEffectListener::AnimationSampleType::Canvas;
    effects.textMesh = &text;

    if (description.cloud) {
        SceneObject& cloud = Child(root, "Cloud");
        AddFullRect(cloud);
        auto& image = cloud.AddPart<Platform::UI::Image>();
        image.depth = 0;
        auto& target = cloud.AddPart<UITextImageRaycastTarget>();
        target.mainView = &view;
        target.Image = &image;
        target.Graphic = &image;
        // The cloud and the tap hint both start switched off, and nothing here shows them. Whoever
        // uses the view switches them on through the pointers stored in it.
        cloud.SetActive(false);
        view.cloudBackground = &image;
    }
    if (description.tapClip) {
        SceneObject& tap = Child(root, "Tap");
        AddFullRect(tap);
        auto& clip = tap.AddPart<Platform::Clips::VectorClip>();
        // The clip's name, frame count and rate are copied into the part, so each text built has a
        // clip and controller of its own.
        clip.clipName = description.tapClip->name;
        clip.frameCount = description.tapClip->frameCount;
        clip.frameRate = description.tapClip->frameRate;
        auto& controller = tap.AddPart<Platform::Clips::ClipController>();
        controller.clip = &clip;
        controller.loopMode = Platform::Clips::LoopMode::Loop;
        tap.SetActive(false);
        view.tap = &controller;
    }
}

} // namespace

void HudViewTemplates::Register(const Json& asset, const fs::path& file, const Platform::Clips::ClipCatalogue& clips,
                                Configs::ViewTemplates& templates)
{
    const TemplatesReader reader(file, clips);
    Configs::TemplatesFile::RegisterDescriptions(
        asset, file, templates,
        [&reader](const std::string&, const Json& value, const std::string& path) { return reader.Template(value, path); },
        BuildText);
}

void HudViewTemplates::Load(const fs::path& folder, const Platform::Clips::ClipCatalogue& clips,
                            Configs::ViewTemplates& templates)
{
    // The file path is passed on along with the JSON because the reader takes the file's folder as
    // the base for font names.
    Configs::TemplatesFile::Load(folder, FileName, [&clips, &templates](const Json& asset, const fs::path& file) {
        Register(asset, file, clips, templates);
    });
}

} // namespace Vorek::Services::UITextHud
