#pragma once

#include "ComponentListeners/IEventListener.h"
#include "ComponentListeners/TrackedEntity.h"
#include "Game/GameComponents.h"
#include "Platform/Engine/Scenes.h"
#include "Views/IContextsInjectable.h"

class Contexts;

namespace Vorek::Services::UITutorialPointers {
class TutorialPointerClip;
}

namespace Vorek::Views {

// The tap hint on an inscription's text place view: while the bound inscription's
// TutorialGraffitiPointer is Tap, it holds one tutorial pointer clip from the pool
// (the Tap clip of the TutorialPointerViews asset) at TextCenter on this part's
// object; any other hint kind, and unbinding, give the clip back. At most one clip is
// held: a Tap that comes while one is held keeps it.
class RoomGraffitiTextPlaceTutorialPointerListener final : public Platform::Engine::ScenePart,
                                                           public ComponentListeners::IEventListener,
                                                           public ::ITutorialGraffitiPointerListener,
                                                           public IContextsInjectable {
public:
    // What the composition root gives a new view: the contexts, through which the
    // pool and the pointer views configuration are reached.
    void Inject(::Contexts& value) override { contexts = &value; }

    // Remembers the entity and listens to its TutorialGraffitiPointer;
    // std::invalid_argument for an entity of another context.
    void RegisterListeners(Platform::Ecs::Entity& entity) override;
    // Stops listening and gives a held clip back.
    void UnregisterListeners(Platform::Ecs::Entity& entity) override;
    // Applies the entity's present hint, when it has one.
    void UpdateListeners() override;
    void OnTutorialGraffitiPointer(::GameEntity& entity, ::TutorialGraffitiPointerType type) override;

    // The clip held, or null.
    Services::UITutorialPointers::TutorialPointerClip* currentView = nullptr;
    // Where the hint stands on the view (editor data).
    Platform::Engine::Vector3 TextCenter{};
    ::Contexts* contexts = nullptr;

private:
    void Show();
    void Release();

    ComponentListeners::TrackedEntity<::GameEntity> gameEntity;
};

} // namespace Vorek::Views
