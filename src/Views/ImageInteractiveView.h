#pragma once

// The full-screen picture a touched black-hole thing brings up. The view is bound to
// the unique FullscreenImage entity and loads its picture by path. It dissolves in
// (0.4 s) while the player keeps touching once the picture has loaded, and every
// touched frame restarts its self-destruct timer: a 0.1 s hold, then a 0.5 s fade
// from full reveal to nothing, then the entity is flagged Destructed. So the picture
// goes about 0.6 s after the last touch.

#include "ComponentListeners/EntityViewPoolObj.h"
#include "ComponentListeners/TrackedEntity.h"
#include "Game/GameComponents.h"
#include "Platform/Engine/SceneObject.h"
#include "Views/IDefaultWidthContainer.h"

#include <functional>
#include <memory>
#include <string>

namespace Vorek::Platform::Render {
class Sprite;
class SpriteRenderer;
}
namespace Vorek::Platform::Tween {
class Tween;
}

namespace Vorek::Views {

class ISpriteLoader;

// A sprite holder laid out for a design width.
class ImageContainer : public Platform::Engine::ScenePart {
public:
    static constexpr const char* DissolveProperty = "_Disolve";

    Platform::Render::SpriteRenderer* image = nullptr;
    // World units of the main camera's visible width when the view was laid out.
    float defaultWidth = 1.0f;
    // Editor content; the code never shows it.
    std::shared_ptr<Platform::Render::Sprite> defaultSprite;
    std::string imagePath;
    // Where pictures load from; without one nothing loads and no callback comes.
    ISpriteLoader* loader = nullptr;

    // The renderer's colour := (t, t, t, 1) with t the level clamped to [0, 1]; the
    // material's "_Disolve" := the level, unclamped.
    void SetProgress(float progress);
    // Loads the picture at `path` unless it is the one already asked for; once it has
    // loaded, shows it (none when the resource is no sprite) and calls `callback`. A
    // load that completes after the container moved on to another path, or let go of
    // its picture, is dropped and its resource unloaded.
    void SetImage(const std::string& path, std::function<void()> callback);
    // Takes the sprite off, clears the path and releases the resource.
    void UnloadImage();

private:
    // Counts the loads asked for, so a completion can tell whether it is still wanted.
    unsigned loadTicket_ = 0;
};

class ImageInteractiveView : public ComponentListeners::EntityViewPoolObj,
                             public IDefaultWidthContainer,
                             public ::IUpdateViewEventListener,
                             public ::IOrderInLayerListener {
public:
    static constexpr float kRevealTime = 0.4f;
    static constexpr float kHoldTime = 0.1f;
    static constexpr float kFadeTime = 0.5f;

    ImageContainer* image = nullptr;
    Platform::Tween::Tween* destructTween = nullptr;
    // Blocks the dissolve-in: set when taken from the pool and when the dissolve-in
    // starts, cleared once the picture has loaded.
    bool isInitialized = false;

    float DefaultWidth() const override { return image != nullptr ? image->defaultWidth : 0.0f; }

    void InitPoolObj() override;
    void UninitPoolObj() override;
    void BindPullObjComponentsToEntity(::GameEntity* entity) override;
    void UnbindPullObjComponentsToEntity() override;
    // Loads the entity's picture.
    void OnViewLoadedAndInitialized() override;

    // Restarts the self-destruct timer, then dissolves in when touched and not blocked.
    void OnUpdateViewEvent(::GameEntity& entity) override;
    // The renderer's sorting order := the value.
    void OnOrderInLayer(::GameEntity& entity, int value, int defaultValue) override;

private:
    void StartDissolveIn();
    void StartDestructTimer();

    ComponentListeners::TrackedEntity<::GameEntity> entity_;
};

} // namespace Vorek::Views
