/*
 * Turns JSON descriptions of sequence views into view templates in two stages. TemplatesReader
 * checks a description and copies it into plain structs, reporting a bad value with its path;
 * Build then creates scene objects and parts from those structs without going back to the JSON.
 * Build leans on what the reader has checked, such as spline indexes in range and at least one
 * spline for a pupil, so relaxing a check means changing Build as well. Load finds the file in a
 * folder and passes its contents to Register, which hands both stages to TemplatesFile.
 */
#include "Animations/Sequences/SequenceViewTemplates.h"

#include "Animations/Sequences/ClipCollider.h"
#include "Animations/Sequences/ClipColliders.h"
#include "Animations/Sequences/HandSequenceView.h"
#include "Animations/Sequences/HeadPupiliedSequenceView.h"
#include "Animations/Sequences/HeadSequenceView.h"
#include "Animations/Sequences/PupilObservers/PupilObserver.h"
#include "Animations/Sequences/PupilObservers/PupilsViewControl.h"
#include "Configs/AssetFieldReader.h"
#include "Configs/ConfigsLoader.h"
#include "Configs/ContentError.h"
#include "Configs/Views/TemplatesFile.h"
#include "Configs/Views/ViewTemplates.h"
#include "Platform/Clips/VectorClip.h"
#include "Components/EnumNames.h"
#include "Platform/Core/Json.h"
#include "Platform/Engine/Objects.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Spline/Spline.h"

#include <charconv>
#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Vorek::Animations::Sequences {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using Platform::Engine::SceneObject;
using Platform::Engine::Vector3;

namespace {

// Chosen by the View field. It decides which sequence enum is read, whether Target and Pupils are
// accepted, and which view part Build adds.
enum class ViewKind { Head, HeadPupilied, Hand };

struct SplineDescription {
    std::vector<Vector3> points;
    bool closed = false;
};

// One recorded frame of an eye. A field left out of the JSON keeps the default given here, not the
// value of the preceding frame: a record holding just Spline describes an active eye at local
// zero, unrotated and at scale 1.
struct PupilFrame {
    Vector3 position{};
    Vector3 scale{1.0f, 1.0f, 1.0f};
    Vector3 rotation{};
    // Index into the splines of the same pupil; Build replaces it with a pointer to the spline
    // object it has made.
    int spline = 0;
    // Ends up in PupilCenterPosition, which PupilsViewControl::SaveViewData records in the eye's
    // local space.
    Vector3 center{};
    bool active = true;
};

struct PupilDescription {
    std::vector<SplineDescription> splines;
    // Frame numbers with their records, in the order in which the JSON lists them, which need not
    // be ascending.
    std::vector<std::pair<int, PupilFrame>> frames;
};

// The centre and size of the box hold for the whole clip; the frames place, turn and scale the
// object that carries it.
struct ColliderDescription {
    Vector3 center{};
    Vector3 size{1.0f, 1.0f, 1.0f};
    std::vector<std::pair<int, TransformData>> frames;
};

// The checked contents of one template. It holds no references into the JSON, so Build can work
// from it repeatedly. Of the two sequence members, the one that does not belong to the kind stays
// None.
struct TemplateDescription {
    std::string name;
    ViewKind kind = ViewKind::Head;
    ::HeadSequence head = ::HeadSequence::None;
    ::HandsSequence hand = ::HandsSequence::None;
    int frameCount = 1;
    float frameRate = 30.0f;
    std::vector<ColliderDescription> colliders;
    Vector3 target{};
    std::vector<PupilDescription> pupils;
};

// The small readers for single values come first; Template, Collider and Pupil are put together
// from them. The methods count on Fail not returning, because the code after a failed check goes
// straight on to use the value, as Required does when it dereferences its pointer.
class TemplatesReader : public Configs::AssetFieldReader<Json> {
public:
    using AssetFieldReader::AssetFieldReader;

    // The result refers into the given object and is valid only as long as that JSON is.
    const Json& Required(const Json& object, std::string_view key, const std::string& path) const
    {
        const Json* found = Field(object, key);
        if (found == nullptr) Fail(Join(path, key), "is required");
        return *found;
    }

    float Number(const Json& value, const std::string& path) const
    {
        if (!value.is_number()) Fail(path, "must be a number, found " + std::string(value.type_name()));
        const double number = value.get<double>();
        if (!std::isfinite(number)) Fail(path, "must be a finite number");
        return static_cast<float>(number);
    }
    int Integer(const Json& value, const std::string& path) const
    {
        // The JSON library stores 2.0 as a floating-point number, so it is refused here although
        // its value is whole.
        if (!value.is_number_integer()) Fail(path, "must be a whole number, found " + std::string(value.type_name()));
        const auto number = value.get<long long>();
        // Both limits fit an int, so the narrowing below keeps the value.
        if (number < -1000000 || number > 1000000) Fail(path, "is out of range");
        return static_cast<int>(number);
    }
    bool Flag(const Json& value, const std::string& path) const
    {
        if (!value.is_boolean()) Fail(path, "must be true or false, found " + std::string(value.type_name()));
        return value.get<bool>();
    }
    std::string Text(const Json& value, const std::string& path) const
    {
        if (!value.is_string()) Fail(path, "must be a string, found " + std::string(value.type_name()));
        return value.get<std::string>();
    }
    // The element index is appended to the path, so an error about the third number ends in [2]
    // and not just at the list.
    Vector3 Vector(const Json& value, const std::string& path) const
    {
        if (!value.is_array() || value.size() != 3) Fail(path, "must be a list of 3 numbers");
        return {Number(value[0], path + "[0]"), Number(value[1], path + "[1]"), Number(value[2], path + "[2]")};
    }
    const Json& Array(const Json& value, const std::string& path) const
    {
        if (!value.is_array()) Fail(path, "must be a list, found " + std::string(value.type_name()));
        return value;
    }

    // Turns an object key into a frame number from 0 to frameCount - 1. In a clip of 12 frames "0"
    // and "11" pass and "07" means 7; "12" and "-1" are numbers but no frames of the clip, while
    // "+3" and an empty key are not accepted as numbers.
    int FrameKey(const std::string& key, int frameCount, const std::string& path) const
    {
        int frame = -1;
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), frame);
        // from_chars reports success as soon as some leading digits fit, so the end pointer has to
        // be compared too: "12a" gives 12 with one character left over.
        if (error != std::errc{} || end != key.data() + key.size() || key.empty())
            Fail(path, "is not a frame number");
        if (frame < 0 || frame >= frameCount)
            Fail(path, "is not a frame of the clip (0 to " + std::to_string(frameCount - 1) + ")");
        return frame;
    }

    template <class E>
    E EnumValue(const Json& value, const std::string& path, std::string_view typeName) const
    {
        const std::string name = Text(value, path);
        const std::optional<E> parsed = Platform::Core::ParseEnum<E>(name);
        if (!parsed) Fail(path, "'" + name + "' is not a " + std::string(typeName));
        return *parsed;
    }

    // Reads the clip before the colliders and pupils, because their frame keys are checked against
    // its frame count.
    TemplateDescription Template(const std::string& name, const Json& value, const std::string& path) const
    {
        const Json& record = Object(value, path);
        // Without this, a misspelt optional field would look the same as one left out and go
        // unnoticed.
        RefuseUnknown(record, {"View", "Sequence", "Clip", "Colliders", "Target", "Pupils"}, path);
        TemplateDescription made;
        made.name = name;
        const std::string view = Text(Required(record, "View", path), Join(path, "View"));
        if (view == "Head") made.kind = ViewKind::Head;
        else if (view == "HeadPupilied") made.kind = ViewKind::HeadPupilied;
        else if (view == "Hand") made.kind = ViewKind::Hand;
        else Fail(Join(path, "View"), "'" + view + "' is not Head, HeadPupilied or Hand");

        const std::string sequencePath = Join(path, "Sequence");
        // The same field is parsed against a different enum depending on the kind, so the kind
        // must be settled by now.
        if (made.kind == ViewKind::Hand) made.hand = EnumValue<::HandsSequence>(Required(record, "Sequence", path), sequencePath, "hand sequence");
        else made.head = EnumValue<::HeadSequence>(Required(record, "Sequence", path), sequencePath, "head sequence");

        const std::string clipPath = Join(path, "Clip");
        const Json& clip = Object(Required(record, "Clip", path), clipPath);
        RefuseUnknown(clip, {"FrameCount", "FrameRate"}, clipPath);
        made.frameCount = Integer(Required(clip, "FrameCount", clipPath), Join(clipPath, "FrameCount"));
        if (made.frameCount < 1) Fail(Join(clipPath, "FrameCount"), "must be at least 1");
        made.frameRate = Number(Required(clip, "FrameRate", clipPath), Join(clipPath, "FrameRate"));
        // The negated comparison would turn away NaN as well as zero and negative rates. It tests
        // the float, so a rate of 1e-50, above zero in the JSON, has become 0 and is refused.
        if (!(made.frameRate > 0.0f)) Fail(Join(clipPath, "FrameRate"), "must be above 0");

        if (const Json* colliders = Field(record, "Colliders")) {
            const std::string at = Join(path, "Colliders");
            const Json& list = Array(*colliders, at);
            for (std::size_t i = 0; i < list.size(); ++i)
                made.colliders.push_back(Collider(list[i], at + "[" + std::to_string(i) + "]", made.frameCount));
        }

        const Json* target = Field(record, "Target");
        const Json* pupils = Field(record, "Pupils");
        // Refused instead of ignored, so that a wrong View does not silently drop the pupils. If
        // both fields are present, the error names Target.
        if (made.kind != ViewKind::HeadPupilied && (target != nullptr || pupils != nullptr))
            Fail(Join(path, target != nullptr ? "Target" : "Pupils"), "belongs to a HeadPupilied view only");
        // Both fields are optional for a pupilied head: without Target the target stays at local
        // zero, and without Pupils the view gets no observers.
        if (target != nullptr) made.target = Vector(*target, Join(path, "Target"));
        if (pupils != nullptr) {
            const std::string at = Join(path, "Pupils");
            const Json& list = Array(*pupils, at);
            for (std::size_t i = 0; i < list.size(); ++i)
                made.pupils.push_back(Pupil(list[i], at + "[" + std::to_string(i) + "]", made.frameCount));
        }
        return made;
    }

    // Size and Frames must be present, while Center defaults to zero. Frames may be an empty
    // object, which leaves the collider without recorded placements.
    ColliderDescription Collider(const Json& value, const std::string& path, int frameCount) const
    {
        const Json& record = Object(value, path);
        RefuseUnknown(record, {"Center", "Size", "Frames"}, path);
        ColliderDescription made;
        if (const Json* center = Field(record, "Center")) made.center = Vector(*center, Join(path, "Center"));
        made.size = Vector(Required(record, "Size", path), Join(path, "Size"));
        const std::string framesPath = Join(path, "Frames");
        const Json& frames = Object(Required(record, "Frames", path), framesPath);
        for (const auto& [key, frame] : frames.items()) {
            const std::string at = Join(framesPath, key);
            const int number = FrameKey(key, frameCount, at);
            const Json& data = Object(frame, at);
            RefuseUnknown(data, {"Position", "Rotation", "Scale"}, at);
            // A new TransformData is made for the frame, so an omitted field takes that type's
            // default and carries nothing over from the frame before.
            TransformData transform;
            if (const Json* v = Field(data, "Position")) transform.Position = Vector(*v, Join(at, "Position"));
            if (const Json* v = Field(data, "Rotation")) transform.Rotation = Vector(*v, Join(at, "Rotation"));
            if (const Json* v = Field(data, "Scale")) transform.Scale = Vector(*v, Join(at, "Scale"));
            made.frames.emplace_back(number, transform);
        }
        return made;
    }

    // Reads the splines before the frames, because the Spline index in a frame is checked against
    // their number.
    PupilDescription Pupil(const Json& value, const std::string& path, int frameCount) const
    {
        const Json& record = Object(value, path);
        RefuseUnknown(record, {"Splines", "Frames"}, path);
        PupilDescription made;
        const std::string splinesPath = Join(path, "Splines");
        const Json& splines = Array(Required(record, "Splines", path), splinesPath);
        // Build gives the observer the first spline to start with, so an empty list cannot be let
        // through.
        if (splines.empty()) Fail(splinesPath, "must hold at least one spline");
        for (std::size_t i = 0; i < splines.size(); ++i) {
            const std::string at = splinesPath + "[" + std::to_string(i) + "]";
            const Json& spline = Object(splines[i], at);
            RefuseUnknown(spline, {"Points", "Closed"}, at);
            SplineDescription description;
            const Json& points = Array(Required(spline, "Points", at), Join(at, "Points"));
            if (points.size() < 2) Fail(Join(at, "Points"), "must hold at least 2 points");
            for (std::size_t p = 0; p < points.size(); ++p)
                description.points.push_back(Vector(points[p], Join(at, "Points") + "[" + std::to_string(p) + "]"));
            if (const Json* closed = Field(spline, "Closed")) description.closed = Flag(*closed, Join(at, "Closed"));
            made.splines.push_back(std::move(description));
        }
        const std::string framesPath = Join(path, "Frames");
        const Json& frames = Object(Required(record, "Frames", path), framesPath);
        for (const auto& [key, frame] : frames.items()) {
            const std::string at = Join(framesPath, key);
            const int number = FrameKey(key, frameCount, at);
            const Json& data = Object(frame, at);
            RefuseUnknown(data, {"Position", "Scale", "Rotation", "Spline", "PupilCenterPosition", "IsActive"}, at);
            PupilFrame frameData;
            if (const Json* v = Field(data, "Position")) frameData.position = Vector(*v, Join(at, "Position"));
            if (const Json* v = Field(data, "Scale")) frameData.scale = Vector(*v, Join(at, "Scale"));
            if (const Json* v = Field(data, "Rotation")) frameData.rotation = Vector(*v, Join(at, "Rotation"));
            frameData.spline = Integer(Required(data, "Spline", at), Join(at, "Spline"));
            // With two splines, 0 and 1 pass and 2 is refused. Build indexes its own spline list
            // with this number and does not check it again.
            if (frameData.spline < 0 || frameData.spline >= static_cast<int>(splines.size()))
                Fail(Join(at, "Spline"), "is not the index of one of the pupil's splines");
            if (const Json* v = Field(data, "PupilCenterPosition"))
                frameData.center = Vector(*v, Join(at, "PupilCenterPosition"));
            if (const Json* v = Field(data, "IsActive")) frameData.active = Flag(*v, Join(at, "IsActive"));
            made.frames.emplace_back(number, frameData);
        }
        return made;
    }
};

// Build makes its objects through this helper. The clip, colliders, eyes, centers, splines and
// target hang directly under the template's root; a pupil sits one level deeper, under its eye.
SceneObject& Child(SceneObject& parent, std::string name)
{
    SceneObject& child = Platform::Engine::Objects().Create(std::move(name));
    child.transform().SetParent(&parent.transform(), false);
    return child;
}

// Builds one template object (and each of its pooled copies).
void Build(const TemplateDescription& description, SceneObject& root)
{
    // Set by whichever case of the switch runs and dereferenced below without a test, so a new
    // ViewKind needs a case that sets it.
    VorekSequenceClipEntityPoolObj* view = nullptr;
    HeadPupiliedSequenceView* pupilied = nullptr;
    switch (description.kind) {
    case ViewKind::Head: {
        auto& head = root.AddPart<HeadSequenceView>();
        head.headSequence = description.head;
        view = &head;
        break;
    }
    case ViewKind::HeadPupilied: {
        pupilied = &root.AddPart<HeadPupiliedSequenceView>();
        pupilied->headSequence = description.head;
        view = pupilied;
        break;
    }
    case ViewKind::Hand: {
        auto& hand = root.AddPart<HandSequenceView>();
        hand.handsSequence = description.hand;
        view = &hand;
        break;
    }
    }

    SceneObject& clipObject = Child(root, "Clip");
    auto& clip = clipObject.AddPart<Platform::Clips::VectorClip>();
    clip.clipName = description.name;
    clip.frameCount = description.frameCount;
    clip.frameRate = description.frameRate;
    // One controller drives the whole view: the view part, the colliders and the pupils control
    // receive this same pointer and so follow the same playback.
    auto& controller = clipObject.AddPart<Platform::Clips::ClipController>();
    controller.clip = &clip;
    controller.loopMode = Platform::Clips::LoopMode::Once;
    view->controller = &controller;

    // A description without colliders gets no ClipColliders part at all.
    if (!description.colliders.empty()) {
        auto& colliders = root.AddPart<ClipColliders>();
        colliders.controller = &controller;
        for (std::size_t i = 0; i < description.colliders.size(); ++i) {
            const ColliderDescription& made = description.colliders[i];
            SceneObject& object = Child(root, "Collider " + std::to_string(i));
            auto& box = object.AddPart<Platform::Physics::BoxCollider>();
            box.center = made.center;
            box.size = made.size;
            auto& collider = object.AddPart<ClipCollider>();
            // The records go in before Initialize and before frame 0 is applied below, so that
            // both find them in place.
            for (const auto& [frame, data] : made.frames) collider.AddFrameData(frame, data);
            collider.Initialize();
            // A new view shows its first frame before its clip reports a frame change.
            collider.SetColliderTransformAtFrame(0);
            collider.mainView = view;
            colliders.colliders.push_back(&collider);
        }
    }

    // The pointer is set for the HeadPupilied kind alone and so doubles as the test for it; plain
    // heads and hands are complete at this point.
    if (pupilied == nullptr) return;
    auto& control = root.AddPart<PupilsViewControl>();
    control.controller = &controller;
    pupilied->pupilsView = &control;
    std::vector<SceneObject*> eyes;
    for (std::size_t i = 0; i < description.pupils.size(); ++i) {
        const PupilDescription& made = description.pupils[i];
        // The observer sits on the eye, so a recorded placement moves the eye and its child pupil
        // with it. The center and the splines are children of the root and stay where they are.
        SceneObject& eye = Child(root, "Eye " + std::to_string(i));
        auto& observer = eye.AddPart<PupilObserver>();
        SceneObject& pupil = Child(eye, "Pupil");
        observer.pupil = &pupil.transform();
        observer.pupilRenderer = &pupil.AddPart<Platform::Render::SpriteRenderer>();
        observer.center = &Child(root, "Center " + std::to_string(i)).transform();
        // Filled in the order of the description, so that a recorded index finds its spline at the
        // same position. The number in an object's name follows suit: "Spline 0.1" is the second
        // spline of the first pupil.
        std::vector<Platform::Spline::Spline*> splines;
        for (std::size_t k = 0; k < made.splines.size(); ++k) {
            auto& spline = Child(root, "Spline " + std::to_string(i) + "." + std::to_string(k))
                               .AddPart<Platform::Spline::Spline>();
            spline.points = made.splines[k].points;
            spline.closed = made.splines[k].closed;
            // Comes after the points and the closed flag, so that it works from their final
            // values.
            spline.Refresh();
            splines.push_back(&spline);
        }
        // front() needs a non-empty list, which Pupil has made sure of.
        observer.spline1 = splines.front();
        for (const auto& [frame, data] : made.frames) {
            PupilFrameData record;
            record.Position = data.position;
            record.Scale = data.scale;
            record.Rotation = data.rotation;
            // The index becomes a pointer here: 1 selects the second spline made above.
            record.Spline = splines[static_cast<std::size_t>(data.spline)];
            record.PupilCenterPosition = data.center;
            record.IsActive = data.active;
            observer.AddFrameDataEditor(frame, record);
        }
        // The eye stands where the clip's first frame puts it (its first frame change
        // comes only after the new view has started).
        if (const auto first = observer.GetFrameDataEditor(0)) observer.ApplyFrameData(*first);
        control.observers.push_back(&observer);
        eyes.push_back(&eye);
    }
    // The target is made after the eyes, so the observers receive it in a second pass. They share
    // this one transform with the control, and moving it through TargetPosition therefore reaches
    // them all.
    SceneObject& target = Child(root, "Target");
    // A local position, so the Target field is measured from the template's root and moves along
    // with the view.
    target.transform().localPosition(description.target);
    control.target = &target.transform();
    for (PupilObserver* observer : control.observers) observer->target = control.target;
}

} // namespace

// The reader is bound to the file, which lets its errors name the source. The parsing callback
// refers to this local reader and so must not be called after Register returns.
void SequenceViewTemplates::Register(const Json& asset, const fs::path& file, Configs::ViewTemplates& templates)
{
    const TemplatesReader reader(file);
    Configs::TemplatesFile::RegisterDescriptions(
        asset, file, templates,
        [&reader](const std::string& name, const Json& value, const std::string& path) { return reader.Template(name, value, path); },
        Build);
}

void SequenceViewTemplates::Load(const fs::path& folder, Configs::ViewTemplates& templates)
{
    // The callback receives the parsed JSON together with its path, because Register needs both.
    Configs::TemplatesFile::Load(folder, FileName, [&templates](const Json& asset, const fs::path& file) {
        Register(asset, file, templates);
    });
}

} // namespace Vorek::Animations::Sequences
