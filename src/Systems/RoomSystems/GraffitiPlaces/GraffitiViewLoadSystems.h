#pragma once

// The view samples of placed inscriptions and the fit of image inscriptions to their
// places. Each runs on what changed since its last run, in the rooms feature after
// the story passes of the frame.

#include "Platform/Ecs/Systems.h"

class Contexts;
class GameContext;
class GameEntity;
class RoomsConfigContext;

namespace Vorek::Configs::Rooms::Graffiti {
class GraffitiImages;
}

namespace Vorek::Systems::RoomSystems {

// A text inscription asking for its view (InNeedView added, no View and no
// PoolObjectSample) gets its place's text view as PoolObjectSample, without a
// parent container, and loses InNeedView. An inscription whose place is gone keeps
// asking.
class GraffitiTextViewLoadSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    explicit GraffitiTextViewLoadSystem(Contexts& contexts);
    GraffitiTextViewLoadSystem(GameContext& game, RoomsConfigContext& roomsConfig);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    RoomsConfigContext& roomsConfig_;
};

// An image inscription asking for its view gets the view of its image in the
// catalogue and loses InNeedView; an image id the catalogue lacks gives an error
// line and leaves the request standing.
class GraffitiImageViewLoadSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    GraffitiImageViewLoadSystem(Contexts& contexts, const Configs::Rooms::Graffiti::GraffitiImages& images);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    const Configs::Rooms::Graffiti::GraffitiImages& images_;
};

// A new image inscription is scaled, keeping its proportions, so that it matches its
// place exactly on the axis where it exceeds the place more (or falls short less).
class CheckImageGraffitiPlaceProportionality final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    CheckImageGraffitiPlaceProportionality(Contexts& contexts, const Configs::Rooms::Graffiti::GraffitiImages& images);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    RoomsConfigContext& roomsConfig_;
    const Configs::Rooms::Graffiti::GraffitiImages& images_;
};

} // namespace Vorek::Systems::RoomSystems
