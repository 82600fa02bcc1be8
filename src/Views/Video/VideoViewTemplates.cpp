/*
 * Turns the records of the video views file into scene object trees, in two stages.
 * Reader::Template checks one JSON record and fills a Description; Build later adds the view and
 * its parts to a root object from that Description alone, with no need of the JSON or the
 * catalogue. Register hands both stages to TemplatesFile, and Load feeds it the parsed file.
 * Faults in a record are raised while reading, before Build has touched a scene object for it.
 */
#include "Views/Video/VideoViewTemplates.h"

#include "ComponentListeners/TransformListener.h"
#include "Game/GameEntity.h"

#include "Configs/AssetFieldReader.h"
#include "Configs/Views/TemplatesFile.h"
#include "Configs/Views/ViewTemplates.h"
#include "Platform/Clips/ClipCatalogue.h"
#include "Platform/Clips/VectorClip.h"
#include "Platform/Core/Json.h"
#include "Platform/Engine/Objects.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/UI/AspectRatioFitter.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/RawImage.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/Video/VideoPlayer.h"
#include "Platform/Particles/ParticleSystem.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Text/TextComponent.h"
#include "Views/Indicators/MoodParamChangeValueView.h"
#include "Views/Indicators/VorekReactionSpeedView.h"
#include "Views/Video/CameraWebView.h"
#include "Views/Video/PortalSection.h"
#include "Views/Video/PortalTransitionAnimation.h"
#include "Views/Video/ChoreaVideo.h"
#include "Views/Video/FaceFlashSequence.h"
#include "Views/Video/FaceFlashView.h"
#include "Views/Video/PortalTransitionVideoBehaviour.h"
#include "Views/Video/VideoPlayerWithUIBlockBehaviour.h"

#include <memory>
#include <string>
#include <vector>

namespace Vorek::Views::Video {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using Platform::Engine::SceneObject;
using Platform::Video::VideoClip;

namespace {

// Chosen by Template from the record's View name and switched on by Build. A new view needs a
// value here, a branch in Template and a case in Build. FaceFlash is the FaceFlashView, while Face
// is the FaceFlashSequence with a clip of its own.
enum class Kind { Blocking, Portal, Chorea, FaceFlash, Face, CameraWeb, Tunnel, MoodValue, ReactionSpeed };

// One flat record serves all kinds. Fields that a kind does not use keep their defaults, and Build
// does not read them for it.
struct Description {
    std::string name;
    Kind kind = Kind::Blocking;
    // One clip for Blocking and Portal, the whole list in file order for Chorea, empty for the
    // rest. The clips are shared, so views built from one template point to the same clip objects.
    std::vector<std::shared_ptr<const VideoClip>> videos;
    // A copy of the catalogue's entry, so Build does not depend on the catalogue still being
    // there.
    Platform::Clips::ClipDescription face;
    Platform::Engine::Color startColor{0.0f, 0.0f, 0.0f, 1.0f};
    // The tunnel's rings (their sprites' names) and its serialized values.
    std::vector<std::string> rings;
    // These five values stand when the record leaves the field out.
    float speed = 1.0f;
    float newSection = 0.25f;
    float endValue = 1.0f;
    float angle = 180.0f;
    float moveKoeff = 1.0f;
    // The reaction-speed indicator's emitters of each kind.
    int badSystems = 1;
    int goodSystems = 1;
};

// Checks and reads the records. The code after a call to Fail relies on it not returning, so a
// Description that comes back has passed every check of its branch.
class Reader : public Configs::AssetFieldReader<Json> {
public:
    Reader(const fs::path& file, const Platform::Clips::ClipCatalogue& catalogue)
        : AssetFieldReader(file), catalogue_(catalogue)
    {
    }

    // Reads View first, since it decides which other fields are allowed and required. The path
    // grows with each step down, so that an error can name the exact field.
    Description Template(const std::string& name, const Json& value, const std::string& path) const
    {
        const Json& record = Object(value, path);
        Description made;
        made.name = name;
        const std::string viewPath = Join(path, "View");
        const std::string view = String(Required(record, "View", path), viewPath);
        if (view == "VideoPlayerWithUIBlockBehaviour") {
            // Each branch lists here every field it reads, so a misspelled field or one of another
            // view is an error: StartColor is refused on this view but accepted on the portal one.
            // A new field must be added to its list as well.
            RefuseUnknown(record, {"View", "Clip"}, path);
            made.kind = Kind::Blocking;
            made.videos.push_back(Video(Required(record, "Clip", path), Join(path, "Clip")));
        } else if (view == "PortalTransitionVideoBehaviour") {
            RefuseUnknown(record, {"View", "Clip", "StartColor"}, path);
            made.kind = Kind::Portal;
            made.videos.push_back(Video(Required(record, "Clip", path), Join(path, "Clip")));
            // Left out, the color stays the opaque black of the Description.
            if (const Json* color = Field(record, "StartColor"))
                made.startColor = ColorValue(*color, Join(path, "StartColor"));
        } else if (view == "ChoreaVideo") {
            RefuseUnknown(record, {"View", "Clips"}, path);
            made.kind = Kind::Chorea;
            const std::string at = Join(path, "Clips");
            const Json& list = Array(Required(record, "Clips", path), at);
            // The index goes into the path, so a fault in the second clip is reported under
            // Clips[1].
            for (std::size_t i = 0; i < list.size(); ++i)
                made.videos.push_back(Video(list[i], at + "[" + std::to_string(i) + "]"));
        } else if (view == "FaceFlashView") {
            RefuseUnknown(record, {"View"}, path);
            made.kind = Kind::FaceFlash;
        } else if (view == "FaceFlashSequence") {
            RefuseUnknown(record, {"View", "Clip"}, path);
            made.kind = Kind::Face;
            const std::string at = Join(path, "Clip");
            const std::string clip = String(Required(record, "Clip", path), at);
            const Platform::Clips::ClipDescription* found = catalogue_.Find(clip);
            // Resolved while reading, so a wrong clip name shows up when the content loads and not
            // when a face is first built.
            if (found == nullptr) Fail(at, "names the clip '" + clip + "', which Clips.json does not hold");
            made.face = *found;
        } else if (view == "CameraWebView") {
            RefuseUnknown(record, {"View"}, path);
            made.kind = Kind::CameraWeb;
        } else if (view == "PortalTransitionAnimation") {
            // Only Rings is required. A record with Speed 5 and no other number gets speed 5,
            // newSection 0.25, endValue 1, angle 180 and moveKoeff 1.
            RefuseUnknown(record, {"View", "Rings", "Speed", "NewSection", "EndValue", "Angle", "MoveKoeff"}, path);
            made.kind = Kind::Tunnel;
            const std::string at = Join(path, "Rings");
            const Json& list = Array(Required(record, "Rings", path), at);
            for (std::size_t i = 0; i < list.size(); ++i)
                made.rings.push_back(String(list[i], at + "[" + std::to_string(i) + "]"));
            OptionalFloat(record, "Speed", path, made.speed);
            OptionalFloat(record, "NewSection", path, made.newSection);
            OptionalFloat(record, "EndValue", path, made.endValue);
            OptionalFloat(record, "Angle", path, made.angle);
            OptionalFloat(record, "MoveKoeff", path, made.moveKoeff);
        } else if (view == "MoodParamChangeValueView") {
            RefuseUnknown(record, {"View"}, path);
            made.kind = Kind::MoodValue;
        } else if (view == "VorekReactionSpeedView") {
            RefuseUnknown(record, {"View", "BadSystems", "GoodSystems"}, path);
            made.kind = Kind::ReactionSpeed;
            if (const Json* count = Field(record, "BadSystems")) made.badSystems = Count(*count, Join(path, "BadSystems"));
            if (const Json* count = Field(record, "GoodSystems"))
                made.goodSystems = Count(*count, Join(path, "GoodSystems"));
        } else {
            // Reported at the View field itself, as the rest of the record cannot be judged
            // without a known view.
            Fail(viewPath, "'" + view + "' is not a video view");
        }
        return made;
    }

private:
    // The caller passes the field already holding its default; it is overwritten only when the key
    // is present.
    void OptionalFloat(const Json& record, std::string_view key, const std::string& path, float& value) const
    {
        if (const Json* found = Field(record, key)) value = Float(*found, Join(path, key));
    }
    int Count(const Json& value, const std::string& path) const
    {
        const int count = Int(value, path);
        // Both bounds are allowed: 0 gives an empty list of emitters, while -1 and 17 are refused.
        if (count < 0 || count > 16) Fail(path, "must be from 0 to 16");
        return count;
    }

    std::shared_ptr<const VideoClip> Video(const Json& value, const std::string& path) const
    {
        const Json& record = Object(value, path);
        RefuseUnknown(record, {"Name", "Length"}, path);
        auto clip = std::make_shared<VideoClip>();
        clip->name = String(Required(record, "Name", path), Join(path, "Name"));
        if (clip->name.empty()) Fail(Join(path, "Name"), "must not be empty");
        clip->length = Float(Required(record, "Length", path), Join(path, "Length"));
        // Written as a negated comparison so that NaN is refused too; a test for 0 or less would
        // let it through.
        if (!(clip->length > 0.0f)) Fail(Join(path, "Length"), "must be above 0");
        return clip;
    }

    // Held by reference: the catalogue must outlive the reader, which Register keeps only as a
    // local.
    const Platform::Clips::ClipCatalogue& catalogue_;
};

// Puts the parts of one tunnel ring on the given object: the visible sprite on the ring itself,
// the hole and the mask on children. It serves both the sample rings and the recipe stored on
// them, so a change here reaches both.
void BuildRing(const std::string& sprite, SceneObject& ring)
{
    auto& objects = Platform::Engine::Objects();
    auto& section = ring.AddPart<PortalSection>();
    section.portal = &ring.AddPart<Platform::Render::SpriteRenderer>();
    // Each ring gets a Sprite of its own, with only the name filled in here.
    section.portal->sprite = std::make_shared<Platform::Render::Sprite>();
    section.portal->sprite->name = sprite;
    SceneObject& hole = objects.CreateChild(ring.transform(), "Hole");
    section.hole = &hole.AddPart<Platform::Render::SpriteRenderer>();
    // The hole is switched off as a whole object, whereas the mask's object stays active and only
    // its renderer is disabled. Code that shows them has to undo the matching switch.
    hole.SetActive(false);
    SceneObject& mask = objects.CreateChild(ring.transform(), "Mask");
    section.mask = &mask.AddPart<Platform::Render::SpriteRenderer>();
    section.mask->enabled = false;
}

// Builds the tunnel view with its empty target and section containers, a hidden background, a
// disabled collider and one sample per ring name.
void BuildTunnel(const Description& description, SceneObject& root)
{
    auto& objects = Platform::Engine::Objects();
    auto& view = root.AddPart<PortalTransitionAnimation>();
    view.templateName = description.name;
    view.Speed = description.speed;
    view.NewSection = description.newSection;
    view.endValue = description.endValue;
    view.angle = description.angle;
    view.moveKoeff = description.moveKoeff;
    view.target = &objects.CreateChild(root.transform(), "Target").transform();
    view.sectionsRoot = &objects.CreateChild(root.transform(), "Sections").transform();
    SceneObject& background = objects.CreateChild(root.transform(), "Background");
    view.background = &background.AddPart<Platform::Render::SpriteRenderer>();
    background.SetActive(false);
    auto& collider = root.AddPart<Platform::Physics::BoxCollider>();
    collider.enabled = false;
    view.collider = &collider;
    // The samples sit under an inactive parent, so none of them shows in the scene even if its own
    // active flag is turned on.
    SceneObject& samples = objects.CreateChild(root.transform(), "Rings");
    samples.SetActive(false);
    for (const std::string& sprite : description.rings) {
        SceneObject& ring = objects.CreateChild(samples.transform(), sprite);
        // The name is captured by value, because the recipe stays with the ring after this loop's
        // reference is gone.
        ring.SetRecipe([sprite](SceneObject& made) { BuildRing(sprite, made); });
        // The sample is built directly as well; setting the recipe is not relied on to fill it.
        BuildRing(sprite, ring);
        ring.SetActive(false);
        // Added in file order, so sprites[0] is the first name in Rings.
        view.sprites.push_back(ring.GetPart<PortalSection>());
    }
    root.AddPart<::TransformListener>();
}

// Puts the player on the root itself, next to the view that points to it, and gives it the first
// clip. Chorea does not use this, since its player sits on a child that starts inactive.
Platform::Video::VideoPlayer& AddPlayer(SceneObject& root, const Description& description)
{
    auto& player = root.AddPart<Platform::Video::VideoPlayer>();
    if (!description.videos.empty()) player.clip = description.videos.front();
    return player;
}

// Adds the view of the described kind to the root and points its fields at parts of the same tree.
// What comes from outside the tree, such as the contexts of the two player views, is not set here
// but arrives through Inject.
void Build(const Description& description, SceneObject& root)
{
    auto& objects = Platform::Engine::Objects();
    switch (description.kind) {
    case Kind::Blocking: {
        auto& view = root.AddPart<VideoPlayerWithUIBlockBehaviour>();
        view.player = &AddPlayer(root, description);
        break;
    }
    case Kind::Portal: {
        auto& view = root.AddPart<PortalTransitionVideoBehaviour>();
        view.player = &AddPlayer(root, description);
        view.StartColor = description.startColor;
        break;
    }
    case Kind::Chorea: {
        auto& view = root.AddPart<ChoreaVideo>();
        view.templateName = description.name;
        // The view gets the whole list, and the player is left without a clip here.
        view.clips = description.videos;
        SceneObject& playerObject = objects.CreateChild(root.transform(), "Player");
        auto& player = playerObject.AddPart<Platform::Video::VideoPlayer>();
        // With the player's object inactive and the screen's renderer disabled, a newly built view
        // shows nothing.
        playerObject.SetActive(false);
        view.player = &player;
        view.spriteRenderer = &objects.CreateChild(root.transform(), "Screen").AddPart<Platform::Render::SpriteRenderer>();
        view.spriteRenderer->enabled = false;
        break;
    }
    case Kind::FaceFlash: root.AddPart<FaceFlashView>(); break;
    case Kind::Face: {
        auto& face = root.AddPart<FaceFlashSequence>();
        // The child carries the clip's name, and the frame count and rate come from the
        // catalogue's entry copied while reading.
        SceneObject& clipObject = objects.CreateChild(root.transform(), description.face.name);
        auto& clip = clipObject.AddPart<Platform::Clips::VectorClip>();
        clip.clipName = description.face.name;
        clip.frameCount = description.face.frameCount;
        clip.frameRate = description.face.frameRate;
        auto& controller = clipObject.AddPart<Platform::Clips::ClipController>();
        controller.clip = &clip;
        controller.loopMode = Platform::Clips::LoopMode::Loop;
        // Inactive as built, so the looping clip waits until its object is switched on.
        clipObject.SetActive(false);
        face.clipController = &controller;
        break;
    }
    case Kind::CameraWeb: {
        auto& view = root.AddPart<CameraWebView>();
        view.rootCanvas = &root.AddPart<Platform::UI::Canvas>();
        SceneObject& parent = objects.CreateChild(root.transform(), "Parent");
        view.parentImage = &parent.AddPart<Platform::UI::RectTransform>();
        // The image hangs under Parent and not directly under the root, so parentImage and the
        // fitted image have separate rectangles.
        SceneObject& image = objects.CreateChild(parent.transform(), "RawImage");
        image.AddPart<Platform::UI::RectTransform>();
        view.RawImage = &image.AddPart<Platform::UI::RawImage>();
        view.fitter = &image.AddPart<Platform::UI::AspectRatioFitter>();
        image.SetActive(false);
        break;
    }
    case Kind::Tunnel: BuildTunnel(description, root); break;
    case Kind::MoodValue: {
        auto& view = root.AddPart<MoodParamChangeValueView>();
        view.text = &objects.CreateChild(root.transform(), "Text").AddPart<Platform::Text::TextComponent>();
        root.AddPart<::TransformListener>();
        break;
    }
    case Kind::ReactionSpeed: {
        auto& view = root.AddPart<VorekReactionSpeedView>();
        // Makes a named child with one particle system and returns that system. It refers to
        // locals of Build, so it must not be kept beyond this case.
        auto emitter = [&objects, &root](const std::string& name) {
            return &objects.CreateChild(root.transform(), name).AddPart<Platform::Particles::ParticleSystem>();
        };
        view.bad = emitter("Bad");
        view.good = emitter("Good");
        // The numbered emitters come on top of Bad and Good, which exist whatever the counts are.
        // With badSystems 2 the children are Bad, Good, Bad0 and Bad1, then the good ones from
        // Good0.
        for (int i = 0; i < description.badSystems; ++i) view.badSystems.push_back(emitter("Bad" + std::to_string(i)));
        for (int i = 0; i < description.goodSystems; ++i) view.goodSystems.push_back(emitter("Good" + std::to_string(i)));
        break;
    }
    }
}

} // namespace

// The reading function refers to the local reader, so it must not be called after Register
// returns. Build is a plain function that takes all it needs from the Description and has no such
// limit.
void VideoViewTemplates::Register(const Json& asset, const fs::path& file, const Platform::Clips::ClipCatalogue& clips,
                                  Configs::ViewTemplates& templates)
{
    const Reader reader(file, clips);
    Configs::TemplatesFile::RegisterDescriptions(
        asset, file, templates,
        [&reader](const std::string& name, const Json& value, const std::string& path) {
            return reader.Template(name, value, path);
        },
        Build);
}

// Passes the file's path on with the parsed content, so that errors can name the file.
void VideoViewTemplates::Load(const fs::path& folder, const Platform::Clips::ClipCatalogue& clips,
                              Configs::ViewTemplates& templates)
{
    Configs::TemplatesFile::Load(folder, FileName, [&clips, &templates](const Json& asset, const fs::path& file) {
        Register(asset, file, clips, templates);
    });
}

} // namespace Vorek::Views::Video
