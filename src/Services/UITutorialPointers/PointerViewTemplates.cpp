/*
 * Turns the entries of a JSON asset into widget templates in two stages. TemplatesReader first
 * checks an entry and gathers it in a TemplateDescription, a plain value with copies of the clip
 * data. Build then works from that value alone, adding the widget part to a root object and
 * creating child objects for the clips. Names tie the stages together: a clip name stored by the
 * reader also has its clip in the description's list, so Build can look it up among the
 * controllers it made.
 */
#include "Services/UITutorialPointers/PointerViewTemplates.h"

#include "Components/EnumNames.h"
#include "Configs/AssetFieldReader.h"
#include "Configs/Views/TemplatesFile.h"
#include "Platform/Clips/VectorClip.h"
#include "Platform/Core/Json.h"
#include "Platform/Engine/Objects.h"
#include "Platform/Engine/SceneObject.h"
#include "Services/UITutorialPointers/ClipHandWidget.h"
#include "Services/UITutorialPointers/PullScreenHandWidget.h"
#include "Services/UITutorialPointers/RubHandWidget.h"
#include "Services/UITutorialPointers/SpeedSelector.h"
#include "Services/UITutorialPointers/SwipeHandWidget.h"
#include "Services/UITutorialPointers/TutorialPointerClip.h"
#include "Services/UITutorialPointers/ZoomHandWidget.h"
#include "Views/SessionEndedMarkerView.h"

#include <array>
#include <map>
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

enum class ViewKind {
    TapHand,
    ZoomInHand,
    MultitapHand,
    ZoomHand,
    PullScreenHand,
    RubHand,
    SwipeHand,
    PointerClip,
    SessionEndedMarker,
};

using SpeedClips = std::vector<std::pair<::ReactionSpeedType, std::string>>;

// What the reader passes to Build. The fields a view kind does not use keep their defaults, so
// kind decides which of them mean anything.
struct TemplateDescription {
    ViewKind kind = ViewKind::TapHand;
    // Every distinct clip, in the order first named.
    std::vector<ClipDescription> clips;
    bool loop = true;
    // The one clip of the one-clip views, or the pull hint's up and down clips.
    std::string clip, up, down;
    ::PointerType zoomType = ::PointerType::ZoomGesture;
    float sequenceDelay = 1.0f;
    float delayTimeFast = 0.5f;
    float delayTimeSlow = 0.8f;
    SpeedClips speeds;
    // Left, Right, Up, Down.
    std::array<SpeedClips, 4> directions;
};

// The order is shared: position i here is position i in TemplateDescription::directions and in the
// selectors array in Build. Down, for example, is 3 in all three, so a reorder must change them
// together.
constexpr std::array<std::string_view, 4> DirectionNames{"Left", "Right", "Up", "Down"};

class TemplatesReader : public Configs::AssetFieldReader<Json> {
public:
    TemplatesReader(const fs::path& file, const Platform::Clips::ClipCatalogue& clips)
        : AssetFieldReader(file), catalogue_(clips)
    {
    }

    // Settles the view kind first, since the kind decides which other fields are allowed and
    // required, then fills the description through the Clip, Speeds and Delay helpers.
    TemplateDescription Template(const Json& value, const std::string& path) const
    {
        const Json& record = Object(value, path);
        TemplateDescription made;
        const std::string viewPath = Join(path, "View");
        const std::string view = String(Required(record, "View", path), viewPath);
        static const std::map<std::string, ViewKind, std::less<>> kinds{
            {"TapHand", ViewKind::TapHand},
            {"ZoomInHand", ViewKind::ZoomInHand},
            {"MultitapHand", ViewKind::MultitapHand},
            {"ZoomHand", ViewKind::ZoomHand},
            {"PullScreenHand", ViewKind::PullScreenHand},
            {"RubHand", ViewKind::RubHand},
            {"SwipeHand", ViewKind::SwipeHand},
            {"PointerClip", ViewKind::PointerClip},
            {"SessionEndedMarker", ViewKind::SessionEndedMarker},
        };
        const auto kind = kinds.find(view);
        // Fail has to leave by an exception: the code after it dereferences the iterator, which is
        // end() here.
        if (kind == kinds.end())
            Fail(viewPath, "'" + view +
                               "' is not TapHand, ZoomInHand, MultitapHand, ZoomHand, PullScreenHand, RubHand, "
                               "SwipeHand, PointerClip or SessionEndedMarker");
        made.kind = kind->second;

        switch (made.kind) {
        case ViewKind::TapHand:
        case ViewKind::ZoomInHand:
        case ViewKind::MultitapHand:
        case ViewKind::PointerClip:
        case ViewKind::SessionEndedMarker:
            // The allowed list differs by kind, so a field of another view, such as Speeds on a
            // TapHand, is refused and not silently ignored.
            RefuseUnknown(record, {"View", "Clip", "Loop"}, path);
            made.clip = Clip(made, Required(record, "Clip", path), Join(path, "Clip"));
            Optional(record, "Loop", path, made.loop);
            break;
        case ViewKind::ZoomHand:
            RefuseUnknown(record, {"View", "Type"}, path);
            Optional(record, "Type", path, made.zoomType);
            break;
        case ViewKind::PullScreenHand:
            RefuseUnknown(record, {"View", "Up", "Down", "Loop"}, path);
            // Up is read before Down, so its clip comes first in the list and, in the widget, is
            // the one whose sorting order OrderInLayer reports. If both name the same clip, the
            // list has one entry and both fields lead to one controller.
            made.up = Clip(made, Required(record, "Up", path), Join(path, "Up"));
            made.down = Clip(made, Required(record, "Down", path), Join(path, "Down"));
            Optional(record, "Loop", path, made.loop);
            break;
        case ViewKind::RubHand:
            RefuseUnknown(record, {"View", "Speeds", "SequenceDelay"}, path);
            made.speeds = Speeds(made, Required(record, "Speeds", path), Join(path, "Speeds"));
            made.sequenceDelay = Delay(record, "SequenceDelay", path, made.sequenceDelay);
            break;
        case ViewKind::SwipeHand: {
            RefuseUnknown(record, {"View", "Directions", "DelayTimeFast", "DelayTimeSlow"}, path);
            const std::string directionsPath = Join(path, "Directions");
            const Json& directions = Object(Required(record, "Directions", path), directionsPath);
            RefuseUnknown(directions, {"Left", "Right", "Up", "Down"}, directionsPath);
            // Directions may be left out: a record with just Left fills directions[0] and leaves
            // the other three empty, and Build then gives those three selectors without
            // controllers.
            for (std::size_t i = 0; i < DirectionNames.size(); ++i)
                if (const Json* speeds = Field(directions, DirectionNames[i]))
                    made.directions[i] = Speeds(made, *speeds, Join(directionsPath, DirectionNames[i]));
            made.delayTimeFast = Delay(record, "DelayTimeFast", path, made.delayTimeFast);
            made.delayTimeSlow = Delay(record, "DelayTimeSlow", path, made.delayTimeSlow);
            break;
        }
        }
        return made;
    }

private:
    // The clip named by `value`, added to the template's clips once.
    std::string Clip(TemplateDescription& made, const Json& value, const std::string& path) const
    {
        std::string name = String(value, path);
        const ClipDescription* clip = catalogue_.Find(name);
        if (clip == nullptr) Fail(path, "names the clip '" + name + "', which Clips.json does not have");
        // A clip shared by several fields must give one child object. If Slow and Fast both name
        // RubSlow, the second call finds it known, and the list keeps one entry while both speeds
        // store the name.
        bool known = false;
        for (const ClipDescription& each : made.clips) known = known || each.name == name;
        // Stored as a copy, so Build does not need the catalogue.
        if (!known) made.clips.push_back(*clip);
        return name;
    }

    SpeedClips Speeds(TemplateDescription& made, const Json& value, const std::string& path) const
    {
        SpeedClips speeds;
        for (const auto& [name, clip] : Object(value, path).items()) {
            const std::string at = Join(path, name);
            // The speed is the key of the record, not a value, so it is wrapped as a JSON string
            // for the enum reader; the path given for a fault then ends in that key.
            const auto speed = Enum<::ReactionSpeedType>(Json(name), at);
            speeds.emplace_back(speed, Clip(made, clip, at));
        }
        return speeds;
    }

    float Delay(const Json& record, std::string_view key, const std::string& path, float fallback) const
    {
        float seconds = fallback;
        Optional(record, key, path, seconds);
        // Written as a negated comparison so that NaN fails too, which a test for seconds below 0
        // would let through; 0 passes and -0.5 is refused.
        if (!(seconds >= 0.0f)) Fail(Join(path, key), "must be 0 seconds or more");
        return seconds;
    }

    const Platform::Clips::ClipCatalogue& catalogue_;
};

// The clips of one template object by name.
using Clips = std::map<std::string, ClipController*, std::less<>>;

// Creates the child objects under root and returns their controllers by name for lookups, while
// `all` receives them in description order, which the map does not keep because it sorts by name.
Clips BuildClips(const TemplateDescription& description, SceneObject& root, std::vector<ClipController*>& all)
{
    Clips made;
    for (const ClipDescription& clip : description.clips) {
        SceneObject& object = Platform::Engine::Objects().Create(clip.name);
        object.transform().SetParent(&root.transform(), false);
        auto& vector = object.AddPart<Platform::Clips::VectorClip>();
        vector.clipName = clip.name;
        vector.frameCount = clip.frameCount;
        vector.frameRate = clip.frameRate;
        auto& controller = object.AddPart<ClipController>();
        // Set explicitly, so PointerClips::ClipOf takes it without searching the object.
        controller.clip = &vector;
        controller.loopMode = description.loop ? Platform::Clips::LoopMode::Loop : Platform::Clips::LoopMode::Once;
        object.SetActive(false);
        made.emplace(clip.name, &controller);
        all.push_back(&controller);
    }
    return made;
}

SpeedSelector& BuildSelector(SceneObject& root, std::string name, const SpeedClips& speeds, const Clips& clips)
{
    SceneObject& object = Platform::Engine::Objects().Create(std::move(name));
    object.transform().SetParent(&root.transform(), false);
    auto& selector = object.AddPart<SpeedSelector>();
    // The find needs no check, because Speeds stored the names through Clip, which put them in the
    // same description. With one clip for two speeds, both entries point to the same controller.
    for (const auto& [speed, clip] : speeds) selector.controllers.insert_or_assign(speed, clips.find(clip)->second);
    return selector;
}

ClipController* ClipNamed(const Clips& clips, const std::string& name)
{
    const auto found = clips.find(name);
    return found == clips.end() ? nullptr : found->second;
}

// Sets up root for one description. The `all` list is empty until BuildClips has run, so the
// widgets that keep it copy it after that call.
void Build(const TemplateDescription& description, SceneObject& root)
{
    std::vector<ClipController*> all;
    switch (description.kind) {
    case ViewKind::TapHand:
    case ViewKind::ZoomInHand:
    case ViewKind::MultitapHand: {
        ClipHandWidget* widget = nullptr;
        if (description.kind == ViewKind::TapHand) widget = &root.AddPart<TapHandWidget>();
        else if (description.kind == ViewKind::ZoomInHand) widget = &root.AddPart<ZoomInHandWidget>();
        else widget = &root.AddPart<MultitapHandWidget>();
        // The map is a temporary that ends with this statement; the pointer taken from it stays
        // good because it refers to the controller part on the child object.
        widget->swfClipController = ClipNamed(BuildClips(description, root, all), description.clip);
        break;
    }
    case ViewKind::ZoomHand:
        root.AddPart<ZoomHandWidget>().type = description.zoomType;
        break;
    case ViewKind::PullScreenHand: {
        auto& widget = root.AddPart<PullScreenHandWidget>();
        const Clips clips = BuildClips(description, root, all);
        widget.allControllers = all;
        widget.Up = ClipNamed(clips, description.up);
        widget.Down = ClipNamed(clips, description.down);
        widget.swfClipController = widget.Down;
        break;
    }
    case ViewKind::RubHand: {
        auto& widget = root.AddPart<RubHandWidget>();
        const Clips clips = BuildClips(description, root, all);
        widget.allControllers = all;
        widget.sequenceDelay = description.sequenceDelay;
        widget.speedSelector = &BuildSelector(root, "Speeds", description.speeds, clips);
        break;
    }
    case ViewKind::SwipeHand: {
        auto& widget = root.AddPart<SwipeHandWidget>();
        const Clips clips = BuildClips(description, root, all);
        widget.allControllers = all;
        widget.DelayTimeFast = description.delayTimeFast;
        widget.DelayTimeSlow = description.delayTimeSlow;
        SpeedSelector** selectors[] = {&widget.speedSelectorLeft, &widget.speedSelectorRight, &widget.speedSelectorUp,
                                       &widget.speedSelectorDown};
        // A selector is made for all four directions, so the four pointers are set even when a
        // direction has no clips.
        for (std::size_t i = 0; i < DirectionNames.size(); ++i)
            *selectors[i] = &BuildSelector(root, std::string(DirectionNames[i]), description.directions[i], clips);
        break;
    }
    case ViewKind::PointerClip: {
        auto& clip = root.AddPart<TutorialPointerClip>();
        clip.clipController = ClipNamed(BuildClips(description, root, all), description.clip);
        // The lookup cannot give null here, since Clip is required for this view and its name was
        // stored along with its clip. BuildClips left the object inactive, so it is switched on.
        clip.clipController->sceneObject().SetActive(true);
        break;
    }
    case ViewKind::SessionEndedMarker: {
        auto& marker = root.AddPart<::Vorek::Views::SessionEndedMarkerView>();
        marker.controller = ClipNamed(BuildClips(description, root, all), description.clip);
        marker.controller->sceneObject().SetActive(true);
        break;
    }
    }
}

} // namespace

void PointerViewTemplates::Register(const Json& asset, const fs::path& file,
                                    const Platform::Clips::ClipCatalogue& clips, Configs::ViewTemplates& templates)
{
    // The callback below borrows this local reader, so it has to run before Register returns.
    // Build captures nothing and can be called later.
    const TemplatesReader reader(file, clips);
    Configs::TemplatesFile::RegisterDescriptions(
        asset, file, templates,
        [&reader](const std::string&, const Json& value, const std::string& path) { return reader.Template(value, path); },
        Build);
}

void PointerViewTemplates::Load(const fs::path& folder, const Platform::Clips::ClipCatalogue& clips,
                                Configs::ViewTemplates& templates)
{
    Configs::TemplatesFile::Load(folder, FileName, [&clips, &templates](const Json& asset, const fs::path& file) {
        Register(asset, file, clips, templates);
    });
}

} // namespace Vorek::Services::UITutorialPointers
