#pragma once

// The screen blocker's object: a full-screen image in front of the HUD that swallows
// every touch while it is shown. It is shown while the text HUD animator has at least
// one block requester, or while the uI root entity is flagged GameBlocked (it listens
// to the flag); otherwise its object is switched off.
//
// While shown it is a touch target: it stands for a game entity of its own, made when
// it is shown and destroyed when it is hidden, bound to the object's view controller,
// so touches on it land on an entity that nothing reacts to. The engine raises no
// enable or disable events: SetShown switches the object and makes or destroys the
// entity, and Start and OnDestroy call it.

#include "ComponentListeners/TrackedEntity.h"
#include "InputSystem/IInputEventObject.h"
#include "Platform/Engine/Scenes.h"
#include "Services/UITextHud/IInputUIElement.h"
#include "UI/UIComponents.h"

#include <memory>

class GameContext;
class GameEntity;
class UIEntity;

namespace Vorek::ComponentListeners {
class IViewController;
}
namespace Vorek::Platform::UI {
class Image;
}

namespace Vorek::Services::UITextHud {

class GameBlocker final : public Platform::Engine::Behaviour,
                          public ::InputSystem::IInputEventObject,
                          public IInputUIElement,
                          public ::IGameBlockedListener {
public:
    GameBlocker();

    // Injected.
    ::GameContext* gameContext = nullptr;
    // The full-screen image; set when the scene is built.
    Platform::UI::Image* image = nullptr;

    void Inject(::GameContext& game) { gameContext = &game; }

    // Listens to GameBlocked on the uI root entity and takes its present state. A
    // second call moves the listener to the new root.
    void Listen(::UIEntity& uiRoot);
    // Stops listening; nothing when it does not listen.
    void StopListening();

    // Whether the text HUD animator has block requesters.
    void SetRequested(bool requested);
    bool requested() const { return requested_; }

    // Shows the object and makes its entity, or destroys the entity and hides it.
    void SetShown(bool shown);
    bool shown() const;

    // Makes the entity when the object is shown at the start of the scene.
    void Start() override;
    // Stops listening and destroys the entity.
    void OnDestroy() override;

    void OnGameBlocked(::UIEntity& entity) override;

    int GetInstanceId() const override { return GetInstanceID(); }
    ComponentListeners::IViewController* GetViewController() const override { return view_; }
    std::shared_ptr<::InputSystem::InputEventObjectData> ObjectData() const override { return objectData_; }
    // The image's drawing depth; 0 without an image.
    int Depth() const override;

    // The blocker's entity; null while hidden.
    ::GameEntity* Entity() const;

private:
    void Refresh();
    void MakeEntity();
    void DestroyEntity();

    ComponentListeners::TrackedEntity<::GameEntity> gameEntity;
    ComponentListeners::TrackedEntity<::UIEntity> uiRoot_;
    ComponentListeners::IViewController* view_ = nullptr;
    std::shared_ptr<::InputSystem::InputEventObjectData> objectData_;
    bool requested_ = false;
    bool gameBlocked_ = false;
};

} // namespace Vorek::Services::UITextHud
