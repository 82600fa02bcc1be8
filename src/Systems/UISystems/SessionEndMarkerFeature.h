#pragma once

#include "Feature.h"
#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

class Contexts;
class GameContext;
class GameEntity;

namespace Vorek::Configs {
class TutorialPointerViews;
}

namespace Vorek::Systems::UISystems {

// The session-ended marker: it keeps to the camera and gets its view.
class SessionEndMarkerFeature final : public Feature {
public:
    // Adds BindSessionEndMarkerToCamera, then LoadSessionEndMarkerViewSystem. The
    // configuration may be null: then no marker gets a view.
    SessionEndMarkerFeature(Contexts& contexts, const Configs::TutorialPointerViews* tutorialPointerViews);
};

// Every frame, while the main camera entity exists and has a Position, each marker's
// Position becomes the camera's x and y at z 10.
class BindSessionEndMarkerToCamera final : public Platform::Ecs::IExecuteSystem {
public:
    static constexpr float MarkerZ = 10.0f;

    explicit BindSessionEndMarkerToCamera(Contexts& contexts);
    void Execute() override;

private:
    GameContext& game_;
    Platform::Ecs::Group<GameEntity>& markers_;
};

// When SessionEndedMarker or InNeedView is added to a marker without View, the
// marker's template becomes its PoolObjectSample (no parent container). InNeedView is
// left as it is. Without a template (none configured) the marker gets no view.
class LoadSessionEndMarkerViewSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    LoadSessionEndMarkerViewSystem(Contexts& contexts, const Configs::TutorialPointerViews* tutorialPointerViews);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    const Configs::TutorialPointerViews* views_;
};

} // namespace Vorek::Systems::UISystems
