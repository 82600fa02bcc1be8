#pragma once

// Post-processing: effect settings objects, each of which can be switched off;
// volumes that hold settings on a named layer with a priority, made and kept by the
// manager; and effect renderers, which draw through a render context. Nothing draws
// here: the context records every draw it is asked for, for whoever inspects it.

#include "Platform/Engine/ValueTypes.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Vorek::Platform::Render {

// The base of every effect's settings. A switched-off effect changes nothing on screen.
class PostProcessEffectSettings {
public:
    virtual ~PostProcessEffectSettings() = default;

    bool enabled = true;
};

// The engine's depth-of-field effect: what a lens of this focal length (millimetres)
// at this aperture (f-stop) keeps sharp around the focus distance (world units).
class DepthOfField final : public PostProcessEffectSettings {
public:
    float focusDistance = 10.0f;
    float aperture = 5.6f;
    float focalLength = 50.0f;
};

using EffectSettingsList = std::vector<std::shared_ptr<PostProcessEffectSettings>>;

// A global volume: its settings apply to the cameras that render its layer; where
// volumes overlap the higher priority wins.
class PostProcessVolume {
public:
    PostProcessVolume(std::string layer, float volumePriority, EffectSettingsList settings)
        : priority(volumePriority), layer_(std::move(layer)), settings_(std::move(settings))
    {
    }

    const std::string& layer() const { return layer_; }
    // In the order they were given.
    const EffectSettingsList& settings() const { return settings_; }
    // The first settings object of type T, or null.
    template <class T>
    T* GetSetting() const
    {
        for (const auto& setting : settings_)
            if (auto* found = dynamic_cast<T*>(setting.get())) return found;
        return nullptr;
    }

    float priority;
    float weight = 1.0f;

private:
    std::string layer_;
    EffectSettingsList settings_;
};

// Makes the volumes and keeps them until they are destroyed.
class PostProcessManager {
public:
    // The engine's own manager, shared by the whole run.
    static PostProcessManager& instance();

    PostProcessManager() = default;
    PostProcessManager(const PostProcessManager&) = delete;
    PostProcessManager& operator=(const PostProcessManager&) = delete;

    // A new volume on the layer of that name holding `settings`. Fails with
    // std::invalid_argument, keeping nothing, for an empty layer name or a missing
    // settings object.
    PostProcessVolume& QuickVolume(const std::string& layer, float priority, EffectSettingsList settings);
    // Fails with std::invalid_argument for a volume this manager does not hold.
    void DestroyVolume(const PostProcessVolume& volume);
    bool Contains(const PostProcessVolume& volume) const;

    // In the order they were made.
    const std::vector<std::unique_ptr<PostProcessVolume>>& volumes() const { return volumes_; }

private:
    std::vector<std::unique_ptr<PostProcessVolume>> volumes_;
};

// A picture the post-processing reads or writes: the camera's image, a temporary
// target, the screen; known by name.
struct RenderTarget {
    std::string name;

    bool operator==(const RenderTarget&) const = default;
};

// One full-screen draw of `source` into `destination`, sampling the source at each
// texture coordinate times `uvScale` plus `uvOffset`.
struct FullscreenBlit {
    RenderTarget source;
    RenderTarget destination;
    Engine::Vector2 uvScale{1.0f, 1.0f};
    Engine::Vector2 uvOffset{0.0f, 0.0f};

    bool operator==(const FullscreenBlit&) const = default;
};

// What an effect renderer draws from and to, and the draws it was asked for, in order.
class PostProcessRenderContext {
public:
    RenderTarget source;
    RenderTarget destination;

    void BlitFullscreen(const RenderTarget& from, const RenderTarget& to, Engine::Vector2 uvScale,
                        Engine::Vector2 uvOffset)
    {
        blits_.push_back({from, to, uvScale, uvOffset});
    }
    const std::vector<FullscreenBlit>& blits() const { return blits_; }

private:
    std::vector<FullscreenBlit> blits_;
};

// Draws one effect with its settings, read when it renders. The post-processing
// runs the renderers of the effects that are switched on.
template <class TSettings>
class PostProcessEffectRenderer {
public:
    // Fails with std::invalid_argument when there are no settings.
    explicit PostProcessEffectRenderer(std::shared_ptr<const TSettings> settings) : settings_(std::move(settings))
    {
        if (!settings_)
            throw std::invalid_argument("PostProcessEffectRenderer: a renderer needs its effect's settings.");
    }
    virtual ~PostProcessEffectRenderer() = default;

    const TSettings& settings() const { return *settings_; }
    virtual void Render(PostProcessRenderContext& context) = 0;

private:
    std::shared_ptr<const TSettings> settings_;
};

} // namespace Vorek::Platform::Render
