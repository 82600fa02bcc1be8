/*
 * Turns JSON templates into tap, swipe and rub feedback widgets with clips for three speeds. The
 * reader checks a record and resolves its clip names into a description, from which Build makes
 * the widget and one hidden child object per clip. The order of kSpeeds ties the stages together:
 * it indexes the clip lists in the reader and the widget's members in Build, so a change to it
 * must be made in both.
 */
#include "Services/UITutorialPointers/FeedbackViewTemplates.h"

#include "ComponentListeners/TransformListener.h"
#include "Configs/AssetFieldReader.h"
#include "Configs/Views/TemplatesFile.h"
#include "Configs/Views/ViewTemplates.h"
#include "Platform/Clips/ClipCatalogue.h"
#include "Platform/Clips/VectorClip.h"
#include "Platform/Core/Json.h"
#include "Platform/Engine/Objects.h"
#include "Services/UITutorialPointers/RubFeedbackViewWidget.h"
#include "Services/UITutorialPointers/TapFeedbackWidget.h"

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Vorek::Services::UITutorialPointers {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using Platform::Clips::ClipController;
using Platform::Clips::ClipDescription;
using Platform::Engine::SceneObject;

namespace {

enum class WidgetKind { Tap, Swipe, Rub };

// The speeds in the order the clips are made (and allClips lists them).
constexpr std::array<const char*, 3> kSpeeds = {"Common", "Fast", "Slow"};

struct TemplateDescription {
    WidgetKind kind = WidgetKind::Tap;
    // Per speed, in kSpeeds order: the clips (exactly one for tap and swipe).
    std::array<std::vector<ClipDescription>, 3> clips;
    // Stays 0 when the record has no LayerOrder.
    int layerOrder = 0;
};

class TemplatesReader : public Configs::AssetFieldReader<Json> {
public:
    TemplatesReader(const fs::path& file, const Platform::Clips::ClipCatalogue& catalogue)
        : AssetFieldReader(file), catalogue_(catalogue)
    {
    }

    // The allowed fields are the same for each kind, so unknown ones are refused before the kind
    // is read.
    TemplateDescription Template(const Json& value, const std::string& path) const
    {
        const Json& record = Object(value, path);
        RefuseUnknown(record, {"View", "Common", "Fast", "Slow", "LayerOrder"}, path);
        TemplateDescription made;
        const std::string viewPath = Join(path, "View");
        const std::string view = String(Required(record, "View", path), viewPath);
        if (view == "TapFeedback") made.kind = WidgetKind::Tap;
        else if (view == "SwipeFeedback") made.kind = WidgetKind::Swipe;
        else if (view == "RubFeedback") made.kind = WidgetKind::Rub;
        else Fail(viewPath, "'" + view + "' is not TapFeedback, SwipeFeedback or RubFeedback");

        for (std::size_t speed = 0; speed < kSpeeds.size(); ++speed) {
            const std::string at = Join(path, kSpeeds[speed]);
            const Json& clips = Required(record, kSpeeds[speed], path);
            // The same field has two forms: tap and swipe give one clip name per speed, rub gives
            // an array of names.
            if (made.kind != WidgetKind::Rub) {
                made.clips[speed].push_back(Clip(clips, at));
                continue;
            }
            const Json& list = Array(clips, at);
            // An empty array would leave the rub widget a speed with nothing to play.
            if (list.empty()) Fail(at, "must name at least one clip");
            // The index goes into the path, so an unknown second clip of Fast is reported at
            // Fast[1].
            for (std::size_t i = 0; i < list.size(); ++i)
                made.clips[speed].push_back(Clip(list[i], at + "[" + std::to_string(i) + "]"));
        }
        if (const Json* order = Field(record, "LayerOrder")) made.layerOrder = Int(*order, Join(path, "LayerOrder"));
        return made;
    }

private:
    ClipDescription Clip(const Json& value, const std::string& path) const
    {
        const std::string name = String(value, path);
        const ClipDescription* found = catalogue_.Find(name);
        if (found == nullptr) Fail(path, "names the clip '" + name + "', which Clips.json does not hold");
        return *found;
    }

    const Platform::Clips::ClipCatalogue& catalogue_;
};

// Names the child by speed and clip, so one clip used for both Common and Fast still gives two
// different names. Each use gets its own clip and controller parts, so its playback state is
// separate.
ClipController& AddClip(SceneObject& root, const std::string& speed, const ClipDescription& description)
{
    SceneObject& object = Platform::Engine::Objects().Create(speed + "/" + description.name);
    object.transform().SetParent(&root.transform(), false);
    auto& clip = object.AddPart<Platform::Clips::VectorClip>();
    clip.clipName = description.name;
    clip.frameCount = description.frameCount;
    clip.frameRate = description.frameRate;
    auto& controller = object.AddPart<ClipController>();
    controller.clip = &clip;
    controller.loopMode = Platform::Clips::LoopMode::Once;
    // Hidden from the start; showing a clip is left to the widget.
    object.SetActive(false);
    return controller;
}

void Build(const TemplateDescription& description, SceneObject& root)
{
    if (description.kind == WidgetKind::Rub) {
        auto& widget = root.AddPart<RubFeedbackViewWidget>();
        // Must follow the order of kSpeeds, since the loop pairs them by index.
        std::array<std::vector<ClipController*>*, 3> lists = {&widget.common, &widget.fast, &widget.slow};
        for (std::size_t speed = 0; speed < kSpeeds.size(); ++speed)
            for (const ClipDescription& clip : description.clips[speed]) {
                ClipController& controller = AddClip(root, kSpeeds[speed], clip);
                lists[speed]->push_back(&controller);
                // The list runs speed by speed: with two Common clips, one Fast and one Slow,
                // Common takes places 0 and 1, Fast 2 and Slow 3.
                widget.allClips.push_back(&controller);
            }
        widget.OrderInLayer(description.layerOrder);
    } else {
        SingleClipFeedbackWidget* widget = nullptr;
        if (description.kind == WidgetKind::Tap) widget = &root.AddPart<TapFeedbackWidget>();
        else widget = &root.AddPart<SwipeFeedbackViewWidget>();
        // Addresses of the widget's pointers, so that the loop can assign common, fast and slow by
        // index.
        std::array<ClipController**, 3> slots = {&widget->common, &widget->fast, &widget->slow};
        for (std::size_t speed = 0; speed < kSpeeds.size(); ++speed) {
            // front() relies on the reader having stored one clip per speed for tap and swipe; on
            // an empty list it would be undefined behaviour.
            ClipController& controller = AddClip(root, kSpeeds[speed], description.clips[speed].front());
            *slots[speed] = &controller;
            widget->allClips.push_back(&controller);
        }
        widget->OrderInLayer(description.layerOrder);
    }
    root.AddPart<::TransformListener>();
}

} // namespace

void FeedbackViewTemplates::Register(const Json& asset, const fs::path& file,
                                     const Platform::Clips::ClipCatalogue& clips, Configs::ViewTemplates& templates)
{
    const TemplatesReader reader(file, clips);
    // The lambda refers to the local reader, so the records must be read before Register returns.
    Configs::TemplatesFile::RegisterDescriptions(
        asset, file, templates,
        [&reader](const std::string&, const Json& value, const std::string& path) { return reader.Template(value, path); },
        Build);
}

void FeedbackViewTemplates::Load(const fs::path& folder, const Platform::Clips::ClipCatalogue& clips,
                                 Configs::ViewTemplates& templates)
{
    // The captured clips and templates are the caller's and are passed on to Register unchanged,
    // so a file gets the same checks as an asset given directly.
    Configs::TemplatesFile::Load(folder, FileName, [&clips, &templates](const Json& asset, const fs::path& file) {
        Register(asset, file, clips, templates);
    });
}

} // namespace Vorek::Services::UITutorialPointers
