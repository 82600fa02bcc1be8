#include "Views/Video/VideoViewTemplates.h"

#include "Configs/AssetFieldReader.h"
#include "Configs/Views/TemplatesFile.h"
#include "Configs/Views/ViewTemplates.h"
#include "Platform/Clips/ClipCatalogue.h"
#include "Platform/Clips/VectorClip.h"
#include "Platform/Engine/Objects.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/UI/AspectRatioFitter.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/RawImage.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/Video/VideoPlayer.h"
#include "Views/Video/CameraWebView.h"
#include "Views/Video/ChoreaVideo.h"
#include "Views/Video/FaceFlashSequence.h"
#include "Views/Video/FaceFlashView.h"
#include "Views/Video/PortalTransitionVideoBehaviour.h"
#include "Views/Video/VideoPlayerWithUIBlockBehaviour.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Vorek::Views::Video {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using Platform::Engine::SceneObject;
using Platform::Video::VideoClip;

namespace {

enum class Kind { Blocking, Portal, Chorea, FaceFlash, Face, CameraWeb };

struct Description {
    std::string name;
    Kind kind = Kind::Blocking;
    std::vector<std::shared_ptr<const VideoClip>> videos;
    Platform::Clips::ClipDescription face;
    Platform::Engine::Color startColor{0.0f, 0.0f, 0.0f, 1.0f};
};

class Reader : public Configs::AssetFieldReader<Json> {
public:
    Reader(const fs::path& file, const Platform::Clips::ClipCatalogue& catalogue)
        : AssetFieldReader(file), catalogue_(catalogue)
    {
    }

    Description Template(const std::string& name, const Json& value, const std::string& path) const
    {
        const Json& record = Object(value, path);
        Description made;
        made.name = name;
        const std::string viewPath = Join(path, "View");
        const std::string view = String(Required(record, "View", path), viewPath);
        if (view == "VideoPlayerWithUIBlockBehaviour") {
            RefuseUnknown(record, {"View", "Clip"}, path);
            made.kind = Kind::Blocking;
            made.videos.push_back(Video(Required(record, "Clip", path), Join(path, "Clip")));
        } else if (view == "PortalTransitionVideoBehaviour") {
            RefuseUnknown(record, {"View", "Clip", "StartColor"}, path);
            made.kind = Kind::Portal;
            made.videos.push_back(Video(Required(record, "Clip", path), Join(path, "Clip")));
            if (const Json* color = Field(record, "StartColor"))
                made.startColor = ColorValue(*color, Join(path, "StartColor"));
        } else if (view == "ChoreaVideo") {
            RefuseUnknown(record, {"View", "Clips"}, path);
            made.kind = Kind::Chorea;
            const std::string at = Join(path, "Clips");
            const Json& list = Array(Required(record, "Clips", path), at);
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
            if (found == nullptr) Fail(at, "names the clip '" + clip + "', which Clips.json does not hold");
            made.face = *found;
        } else if (view == "CameraWebView") {
            RefuseUnknown(record, {"View"}, path);
            made.kind = Kind::CameraWeb;
        } else {
            Fail(viewPath, "'" + view + "' is not a video view");
        }
        return made;
    }

private:
    std::shared_ptr<const VideoClip> Video(const Json& value, const std::string& path) const
    {
        const Json& record = Object(value, path);
        RefuseUnknown(record, {"Name", "Length"}, path);
        auto clip = std::make_shared<VideoClip>();
        clip->name = String(Required(record, "Name", path), Join(path, "Name"));
        if (clip->name.empty()) Fail(Join(path, "Name"), "must not be empty");
        clip->length = Float(Required(record, "Length", path), Join(path, "Length"));
        if (!(clip->length > 0.0f)) Fail(Join(path, "Length"), "must be above 0");
        return clip;
    }

    const Platform::Clips::ClipCatalogue& catalogue_;
};

Platform::Video::VideoPlayer& AddPlayer(SceneObject& root, const Description& description)
{
    auto& player = root.AddPart<Platform::Video::VideoPlayer>();
    if (!description.videos.empty()) player.clip = description.videos.front();
    return player;
}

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
        view.clips = description.videos;
        SceneObject& playerObject = objects.CreateChild(root.transform(), "Player");
        auto& player = playerObject.AddPart<Platform::Video::VideoPlayer>();
        playerObject.SetActive(false);
        view.player = &player;
        view.spriteRenderer = &objects.CreateChild(root.transform(), "Screen").AddPart<Platform::Render::SpriteRenderer>();
        view.spriteRenderer->enabled = false;
        break;
    }
    case Kind::FaceFlash: root.AddPart<FaceFlashView>(); break;
    case Kind::Face: {
        auto& face = root.AddPart<FaceFlashSequence>();
        SceneObject& clipObject = objects.CreateChild(root.transform(), description.face.name);
        auto& clip = clipObject.AddPart<Platform::Clips::VectorClip>();
        clip.clipName = description.face.name;
        clip.frameCount = description.face.frameCount;
        clip.frameRate = description.face.frameRate;
        auto& controller = clipObject.AddPart<Platform::Clips::ClipController>();
        controller.clip = &clip;
        controller.loopMode = Platform::Clips::LoopMode::Loop;
        clipObject.SetActive(false);
        face.clipController = &controller;
        break;
    }
    case Kind::CameraWeb: {
        auto& view = root.AddPart<CameraWebView>();
        view.rootCanvas = &root.AddPart<Platform::UI::Canvas>();
        SceneObject& parent = objects.CreateChild(root.transform(), "Parent");
        view.parentImage = &parent.AddPart<Platform::UI::RectTransform>();
        SceneObject& image = objects.CreateChild(parent.transform(), "RawImage");
        image.AddPart<Platform::UI::RectTransform>();
        view.RawImage = &image.AddPart<Platform::UI::RawImage>();
        view.fitter = &image.AddPart<Platform::UI::AspectRatioFitter>();
        image.SetActive(false);
        break;
    }
    }
}

} // namespace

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

void VideoViewTemplates::Load(const fs::path& folder, const Platform::Clips::ClipCatalogue& clips,
                              Configs::ViewTemplates& templates)
{
    Configs::TemplatesFile::Load(folder, FileName, [&clips, &templates](const Json& asset, const fs::path& file) {
        Register(asset, file, clips, templates);
    });
}

} // namespace Vorek::Views::Video
