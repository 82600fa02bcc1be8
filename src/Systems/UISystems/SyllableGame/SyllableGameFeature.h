#pragma once

// The syllable mini-game, the last member of the UI systems feature. Its systems, in
// order:
// - SyllableGameControlSystem lays out a new or restored game (SyllableGame added or
//   replaced on an entity without a board) and starts the hum; a word the board
//   cannot hold is logged with its key, columns and rows and ends as a lost game;
// - SyllableControlSystem turns a touch on a syllable into a placement in the next
//   answer slot, or, on a placed (or still flying) syllable, into a failed attempt;
// - SyllablePlaceChangeSystem lets unplaced syllables drift to a free neighbouring
//   cell every 3 to 6 s (a syllable without a free neighbour waits for its next
//   timer);
// - SyllableMoveSystem moves syllables along their SyllableMove;
// - SyllableCompleteSystem settles a full row (won when every slot's text matches)
//   or a failed attempt: the last failed attempt ends the game (CompleteGraffitiLogic
//   and the game entity destroyed), the others scatter the syllables again.
//
// A syllable always gives its board cell back to the free cells before it takes
// another, so no cell is held by two syllables. A game without LocalizationKey (one
// the story action made) reports its result under an empty key.
//
// Random draws, in order: a placement's move time; a drift's new timer, its
// neighbour, then its move time and angle (angle first for a syllable that is not
// moving); a scattering's cell, move time and angle, per syllable.

#include "Feature.h"
#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

#include <vector>

class Contexts;
class GameEntity;

namespace Vorek::Systems::UISystems::SyllableGame {

class SyllableGameControlSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    explicit SyllableGameControlSystem(Contexts& contexts);
    using ReactiveSystem::Execute;

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& contexts_;
};

class SyllableControlSystem final : public Platform::Ecs::IExecuteSystem {
public:
    explicit SyllableControlSystem(Contexts& contexts);
    void Execute() override;

private:
    Contexts& contexts_;
    Platform::Ecs::Group<GameEntity>& touched_;
};

class SyllablePlaceChangeSystem final : public Platform::Ecs::IExecuteSystem {
public:
    explicit SyllablePlaceChangeSystem(Contexts& contexts);
    void Execute() override;

private:
    Contexts& contexts_;
    Platform::Ecs::Group<GameEntity>& drifting_;
};

class SyllableMoveSystem final : public Platform::Ecs::IExecuteSystem {
public:
    explicit SyllableMoveSystem(Contexts& contexts);
    void Execute() override;

private:
    Platform::Ecs::Group<GameEntity>& moving_;
};

class SyllableCompleteSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    explicit SyllableCompleteSystem(Contexts& contexts);
    using ReactiveSystem::Execute;

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    void Win(GameEntity& game);
    void Fail(GameEntity& game);

    Contexts& contexts_;
    Platform::Ecs::Group<GameEntity>& syllables_;
};

class SyllableGameFeature final : public Feature {
public:
    explicit SyllableGameFeature(Contexts& contexts);
};

} // namespace Vorek::Systems::UISystems::SyllableGame
