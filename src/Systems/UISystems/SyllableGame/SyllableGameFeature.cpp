/*
 * Runs a word puzzle in which syllables drift between the cells of a board until a touch places
 * them in a row. The game entity carries the attempts, the assembled order and the grid, and each
 * syllable points back to it through GameId. A free cell is an entry in the grid's EmptyCells and
 * a held one is a syllable's CurrentPlace, so moving a syllable has to update both. Systems edit
 * the shared containers in place and then replace the component to wake the systems that react to
 * it. A full row or a failed touch leads to a win, a new attempt or the end of the game.
 */
#include "Systems/UISystems/SyllableGame/SyllableGameFeature.h"

#include "Constants.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "Extentions/CalculationsExtensions.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "LogicConfig/LogicConfigEntity.h"
#include "Logic/LogicCommandsExecutor/GameLogicCommandsExecutor.h"
#include "Logic/ReactionsLogicExtentions.h"
#include "Metrics/Events/GameplayMetricEvents.h"
#include "Platform/Engine/Engine.h"
#include "Services/ServicesEntity.h"
#include "Services/SyllableGame/SyllableGameService.h"
#include "Systems/AudioSystems/SoundFactory.h"
#include "Systems/LogicSystems/MoodSystem/MoodExtentions.h"

#include <algorithm>
#include <array>
#include <span>

namespace Vorek::Systems::UISystems::SyllableGame {

using Platform::Engine::Vector3;
using Times = Constants::SyllableGameTimes;

namespace {

// Needs a current engine. All draws here come from this one generator, so changing their number or
// order changes every later result.
Platform::Engine::Random& Draws() { return Platform::Engine::Engine::Current().random(); }

std::string KeyOf(const GameEntity& game)
{
    return game.hasLocalizationKey() ? game.localizationKey().Key : std::string();
}

Vector3 Flat(const ::GridCell& cell) { return {cell.Position.x, cell.Position.y, 0.0f}; }

// Gives the syllable's board cell back to the free cells (when it holds one) and
// marks it as holding none.
void GiveBack(::SyllableComponent& syllable, ::SyllableGameGridInfo& grid)
{
    // A negative index means that no cell is held, so a second call has no effect. Only the
    // syllable value passed in is changed; callers work on a copy and store it with
    // ReplaceSyllable.
    if (syllable.CurrentPlace.VerticalIndex < 0 || !grid.EmptyCells) return;
    if (!grid.EmptyCells->contains(syllable.CurrentPlace.VerticalIndex))
        grid.EmptyCells->insert_or_assign(syllable.CurrentPlace.VerticalIndex, syllable.CurrentPlace);
    syllable.CurrentPlace.VerticalIndex = ::SyllableGameService::NoCell;
}

// Takes the free cell at `position` of the free cells' order.
::GridCell Take(::SyllableGameGridInfo& grid, int position)
{
    // The position must lie between 0 and the number of free cells minus 1, since nothing here
    // checks it.
    auto cell = grid.EmptyCells->begin();
    std::advance(cell, position);
    // The cell is copied before the erase, which destroys the map's element. Erasing by
    // VerticalIndex relies on each cell being stored under that same index.
    const ::GridCell taken = cell->second;
    grid.EmptyCells->erase(taken.VerticalIndex);
    return taken;
}

// A move to `end`; an existing move draws its time before the angle, a new one after.
void StartMove(GameEntity& syllable, Vector3 end, float timeFactor, bool turn)
{
    const bool moving = syllable.hasSyllableMove();
    float time = 0.0f;
    float angle = 0.0f;
    if (moving) {
        time = Draws().Range(Times::MoveTimeMin, Times::MoveTimeMax) * timeFactor;
        if (turn) angle = Draws().Range(Times::RotationAngeMin, Times::RotationAngeMax);
    } else {
        if (turn) angle = Draws().Range(Times::RotationAngeMin, Times::RotationAngeMax);
        time = Draws().Range(Times::MoveTimeMin, Times::MoveTimeMax) * timeFactor;
    }
    // The move starts from where the syllable is now, so one that interrupts another does not jump
    // back to the old start.
    const Vector3 start = syllable.hasPosition() ? syllable.position().Value : Vector3::zero();
    const Vector3 startRotation = syllable.hasRotation() ? syllable.rotation().Value : Vector3::zero();
    // Without a turn the angle stays 0, so the syllable straightens up while it moves.
    const Vector3 endRotation{0.0f, 0.0f, angle};
    if (moving)
        syllable.ReplaceSyllableMove(start, end, startRotation, endRotation, time, 0.0f);
    else
        syllable.AddSyllableMove(start, end, startRotation, endRotation, time, 0.0f);
}

// Stores the same containers again so that listeners hear about edits made in place. The copy is
// taken first, so the arguments do not refer to the component being replaced.
void ReplaceGrid(GameEntity& game)
{
    const ::SyllableGameGridInfo grid = game.syllableGameGridInfo();
    game.ReplaceSyllableGameGridInfo(grid.AllGridCells, grid.EmptyCells, grid.GridCellSlotsByIndex, grid.ElementSize,
                                     grid.EmptySpaceSize, grid.GridCellsSize);
}

// This replace makes SyllableCompleteSystem look at the game. It also reaches
// SyllableGameControlSystem, whose filter turns away a game that already has its grid.
void ReplaceGame(GameEntity& game)
{
    const ::SyllableGameComponent state = game.syllableGame();
    game.ReplaceSyllableGame(state.CurrentAttempts, state.Attempts, state.Source, state.AssembledParts, state.Parts);
}

void ReplaceSyllable(GameEntity& entity, const ::SyllableComponent& value)
{
    entity.ReplaceSyllable(value.GameId, value.OrderIndex, value.HomePlace, value.CurrentPlace);
}

// Returns a separate list, so callers can flag or change the syllables while looping over it. The
// group holds the syllables of all games, hence the test on GameId.
std::vector<GameEntity*> SyllablesOf(Platform::Ecs::Group<GameEntity>& syllables, std::uint64_t gameId)
{
    std::vector<GameEntity*> found;
    for (GameEntity* entity : syllables.GetEntities())
        if (entity != nullptr && entity->hasSyllable() && entity->syllable().GameId == gameId) found.push_back(entity);
    return found;
}

// The mood is not changed here: a command entity carrying the value, the parameter and the
// target's id is created instead. Without a state entity the change is dropped.
void ChangeMood(Contexts& contexts, float value, int parameter)
{
    GameEntity* vorek = contexts.game->vorekStateEntity();
    if (vorek == nullptr) return;
    const std::uint64_t vorekId = Logic::ReactionsLogicExtentions::EnsureUnsavableId(*vorek, *contexts.services);
    contexts.logicConfig->CreateEntity().AddChangeMoodParamCommand(value, parameter, vorekId);
}

// The member pointer chooses which of the points to read. Without any points the result is 0, and
// ChangeMood still sends its command with that value.
float MoodPoint(Contexts& contexts, float ::MoodPointsSet::*field)
{
    const ::MoodPointsSet* points = ::MoodExtentions::MoodPoints(contexts);
    return points != nullptr ? points->*field : 0.0f;
}

// The end of a lost game: its syllables go, its sounds stop, the story hears
// CompleteGraffitiLogic and the game entity is destroyed.
void EndLost(Contexts& contexts, Platform::Ecs::Group<GameEntity>& syllables, GameEntity& game, int hash)
{
    // SyllableCompleteSystem::Fail goes on to rewrite the game's components after this call, so
    // the game entity must still exist when it returns.
    const std::uint64_t id = Logic::ReactionsLogicExtentions::EnsureUnsavableId(game, *contexts.services);
    for (GameEntity* syllable : SyllablesOf(syllables, id)) syllable->isDestructed(true);
    AudioSystems::SoundFactory::RemoveSound(*contexts.game, id);
    // A lost game reports -1 in place of the number of the winning attempt.
    Extentions::CalculationsExtensions::SendMetricEvent(
        *contexts.calculations, std::make_shared<Metrics::Events::SyllableCompleteEvent>(KeyOf(game), -1));
    LogicConfigEntity& command = Logic::ReactionsLogicExtentions::CreateHorizontalLogicCommand(contexts, game, hash);
    command.AddTriggerGameEventAction(::GameLogicEvent::CompleteGraffitiLogic, id);
    Logic::ReactionsLogicExtentions::DestroyEntitiesWithIdCommand(contexts, game, hash,
                                                                   std::span<const std::uint64_t>(&id, 1));
}

} // namespace

SyllableGameControlSystem::SyllableGameControlSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::SyllableGame())), contexts_(contexts)
{
}

// The grid component doubles as the mark of a game already set up. Without this test each replace
// of SyllableGame would lay out the board again.
bool SyllableGameControlSystem::Filter(GameEntity& entity)
{
    return entity.hasSyllableGame() && !entity.hasSyllableGameGridInfo();
}

void SyllableGameControlSystem::Execute(std::vector<GameEntity*>& entities)
{
    ::SyllableGameService* service =
        contexts_.services->hasSyllableGameService() ? contexts_.services->syllableGameService().Value.get() : nullptr;
    auto& syllables = contexts_.game->GetGroup(GameMatcher::Syllable());
    const int hash = Logic::LogicCommandIterator::IdentityHashCode(this);
    for (GameEntity* game : entities) {
        const std::uint64_t id = Logic::ReactionsLogicExtentions::EnsureUnsavableId(*game, *contexts_.services);
        // Added before the layout is tried, so a game whose layout fails is not picked up a second
        // time.
        game->AddSyllableGameGridInfo(std::make_shared<Platform::Core::Array2D<::GridCell>>(),
                                      std::make_shared<Platform::Core::OrderedMap<int, ::GridCell>>(),
                                      std::make_shared<std::vector<::GridCell>>(), {}, {}, {});
        try {
            // A missing service is raised as a layout error, so it takes the same way out as a
            // board that cannot be laid out.
            if (service == nullptr)
                throw ::SyllableGameService::LayoutError("Syllable game '" + KeyOf(*game) + "' has no board");
            const std::vector<std::shared_ptr<::WordPart>> none;
            const auto& parts = game->syllableGame().Parts ? *game->syllableGame().Parts : none;
            // Fills the grid component in place, so the replace after it announces the result. The
            // syllables are created only once the board is known.
            service->SetGridByParts(parts, game->syllableGameGridInfo());
            ReplaceGrid(*game);
            service->CreateSyllableWithHomePositions(contexts_, *game, KeyOf(*game));
        } catch (const ::SyllableGameService::LayoutError& refused) {
            // The story must not wait for a game nobody can play: it ends as lost.
            Platform::Engine::Debug::LogError(refused.what());
            EndLost(contexts_, syllables, *game, hash);
            continue;
        }
        // Reached only when the layout succeeded. The game's id is set as the sound's owner, and
        // the same id is passed to RemoveSound when the game is won or lost.
        GameEntity& hum = AudioSystems::SoundFactory::AudioSoundComponent(
            *contexts_.game, std::string(Constants::SoundEventsMap::SyllableMinigameLoop));
        hum.AddSoundOwner(id);
    }
}

// A tap, a rub and a swipe all count as the same touch.
SyllableControlSystem::SyllableControlSystem(Contexts& contexts)
    : contexts_(contexts),
      touched_(contexts.game->GetGroup(GameMatcher::AllOf({GameComponentsLookup::Syllable})
                                           .AnyOf({GameComponentsLookup::Tapped, GameComponentsLookup::RubEvent,
                                                   GameComponentsLookup::SwipeEvent})))
{
}

void SyllableControlSystem::Execute()
{
    for (GameEntity* syllable : touched_.GetEntities()) {
        if (syllable == nullptr || !syllable->hasSyllable()) continue;
        ::SyllableComponent value = syllable->syllable();
        GameEntity* game = ContextsExtensions::GetEntityWithUnsavableId(*contexts_.game, value.GameId);
        // A won game keeps its entity but loses SyllableGame, so an entity without that component
        // counts as no game.
        if (game != nullptr && !game->hasSyllableGame()) game = nullptr;
        // Touching a syllable that is already in the row costs an attempt. Raising the flag is
        // enough, since SyllableCompleteSystem collects it.
        if (syllable->isPlacedSyllable()) {
            Platform::Engine::Debug::Log("Attempts");
            if (game != nullptr) game->isSyllableGameFailAttemp(true);
            continue;
        }
        // Placing happens before the game is checked, so even a syllable without a game stops
        // drifting and plays its animation. Removing the timer ends the drift, and a failed
        // attempt adds it again.
        syllable->isPlacedSyllable(true);
        if (syllable->hasSyllablePlaceChangeTime()) syllable->RemoveSyllablePlaceChangeTime();
        syllable->isPlayTapSyllableAnimation(true);
        syllable->isUpdateViewEvent(true);
        AudioSystems::SoundFactory::AudioSoundComponent(*contexts_.game,
                                                        std::string(Constants::SoundEventsMap::SyllableLetterMove));
        if (game == nullptr || !game->hasSyllableGameGridInfo()) {
            Platform::Engine::Debug::LogError("Empty syllable game id");
            continue;
        }
        ::SyllableGameComponent& state = game->syllableGame();
        ::SyllableGameGridInfo& grid = game->syllableGameGridInfo();
        if (!state.AssembledParts) state.AssembledParts = std::make_shared<std::vector<int>>();
        // The count before the push is the index of the next slot: with two syllables assembled, n
        // is 2 and this one goes to the third slot. Past the last slot the syllable is still
        // recorded but does not move.
        const std::size_t n = state.AssembledParts->size();
        state.AssembledParts->push_back(value.OrderIndex);
        if (grid.GridCellSlotsByIndex && n < grid.GridCellSlotsByIndex->size()) {
            const ::GridCell slot = (*grid.GridCellSlotsByIndex)[n];
            StartMove(*syllable, Flat(slot), 1.0f, false);
        }
        // The cell it leaves on the board becomes free for syllables that are still drifting.
        GiveBack(value, grid);
        ReplaceSyllable(*syllable, value);
        ReplaceGrid(*game);
        // The references to the game's state and grid point into its components, so neither is
        // used after these replaces. This last one triggers the check for a complete word.
        ReplaceGame(*game);
    }
}

// Placed syllables are left out, so those in the row keep still.
SyllablePlaceChangeSystem::SyllablePlaceChangeSystem(Contexts& contexts)
    : contexts_(contexts),
      drifting_(contexts.game->GetGroup(
          GameMatcher::AllOf({GameComponentsLookup::Syllable, GameComponentsLookup::SyllablePlaceChangeTime})
              .NoneOf({GameComponentsLookup::PlacedSyllable})))
{
}

void SyllablePlaceChangeSystem::Execute()
{
    const float dt = Platform::Engine::Engine::Current().time().deltaTime();
    for (GameEntity* syllable : drifting_.GetEntities()) {
        if (syllable == nullptr || !syllable->hasSyllablePlaceChangeTime()) continue;
        const float left = syllable->syllablePlaceChangeTime().Time - dt;
        syllable->ReplaceSyllablePlaceChangeTime(left);
        if (left > 0.0f) continue;
        ::SyllableComponent value = syllable->syllable();
        GameEntity* game = ContextsExtensions::GetEntityWithUnsavableId(*contexts_.game, value.GameId);
        // Without a game the timer is not drawn again: it keeps falling and the lookup is repeated
        // each frame.
        if (game == nullptr || !game->hasSyllableGameGridInfo()) continue;
        syllable->ReplaceSyllablePlaceChangeTime(Draws().Range(Times::ChangePlaceTimeMin, Times::ChangePlaceTimeMax));
        ::SyllableGameGridInfo& grid = game->syllableGameGridInfo();
        // A syllable that found no free cell after a failed attempt holds none, so there are no
        // neighbours to look for and it stays where it is.
        if (value.CurrentPlace.VerticalIndex < 0 || !grid.AllGridCells) continue;
        // Kept because GiveBack wipes the index in the working copy, and the cell is needed again
        // if no neighbour is free.
        const ::GridCell current = value.CurrentPlace;
        GiveBack(value, grid);
        const int columns = grid.GridCellsSize.x;
        const int rows = grid.GridCellsSize.y;
        const int column = current.Index.x;
        const int row = current.Index.y;
        // The eight cells around the current one. The syllable's own cell, just given back, is not
        // among them and so cannot be drawn.
        static constexpr std::array<std::array<int, 2>, 8> around{
            {{-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}}};
        std::array<int, 8> free{};
        int count = 0;
        for (const auto& [dx, dy] : around) {
            const int c = column + dx;
            const int r = row + dy;
            // The key alone would not reveal a cell off the board: with 4 rows, column 2 and row
            // -1 give 7, which is also column 1, row 3.
            if (c < 0 || r < 0 || c >= columns || r >= rows) continue;
            // Cells are numbered down each column: with 4 rows, column 2 and row 1 give 9. This
            // must agree with the VerticalIndex under which the free cells are stored.
            const int key = c * rows + r;
            if (grid.EmptyCells->contains(key)) free[static_cast<std::size_t>(count++)] = key;
        }
        if (count == 0) {
            // No free neighbour: keep the cell and wait for the next timer.
            grid.EmptyCells->erase(current.VerticalIndex);
            value.CurrentPlace = current;
            ReplaceSyllable(*syllable, value);
            continue;
        }
        // The index must stay below count, as the entries after it are unused zeros that would
        // pass for cell 0.
        const int key = free[static_cast<std::size_t>(Draws().Range(0, count))];
        value.CurrentPlace = grid.EmptyCells->at(key);
        grid.EmptyCells->erase(key);
        syllable->isPlacedSyllable(false);
        StartMove(*syllable, Flat(value.CurrentPlace), Times::MoveSlowModifier, true);
        ReplaceSyllable(*syllable, value);
    }
}

SyllableMoveSystem::SyllableMoveSystem(Contexts& contexts)
    : moving_(contexts.game->GetGroup(GameMatcher::AllOf(
          {GameComponentsLookup::SyllableMove, GameComponentsLookup::Position, GameComponentsLookup::Rotation})))
{
}

// Advances each move by the share of its duration that the frame took: a move of 0.5 seconds gains
// 0.2 in a frame of 0.1. A duration of 0 or less finishes at once.
void SyllableMoveSystem::Execute()
{
    const float dt = Platform::Engine::Engine::Current().time().deltaTime();
    for (GameEntity* entity : moving_.GetEntities()) {
        if (entity == nullptr || !entity->hasSyllableMove()) continue;
        ::SyllableMoveComponent move = entity->syllableMove();
        move.progress += move.time > 0.0f ? dt / move.time : 1.0f;
        if (move.progress >= 1.0f) {
            // The exact end values are set, so overshooting in the last frame leaves no error.
            entity->ReplacePosition(move.EndPosition);
            entity->ReplaceRotation(move.EndRotation);
            // The final progress is stored before the component goes, so listeners get one last
            // update with progress at 1 or more.
            entity->ReplaceSyllableMove(move.StartPosition, move.EndPosition, move.StartRotation, move.EndRotation,
                                        move.time, move.progress);
            entity->RemoveSyllableMove();
            continue;
        }
        const float t = std::clamp(move.progress, 0.0f, 1.0f);
        // Computed from the fixed start each time and not from the last position, so rounding
        // errors do not add up. From x 0 to 10, a progress of 0.3 gives 3.
        entity->ReplacePosition(move.StartPosition + (move.EndPosition - move.StartPosition) * t);
        entity->ReplaceRotation(move.StartRotation + (move.EndRotation - move.StartRotation) * t);
        entity->ReplaceSyllableMove(move.StartPosition, move.EndPosition, move.StartRotation, move.EndRotation,
                                    move.time, move.progress);
    }
}

// Collects a game when its state is added or replaced, and also when a failed touch raises the
// flag.
SyllableCompleteSystem::SyllableCompleteSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector(
          {Platform::Ecs::Added(GameMatcher::SyllableGame()), Platform::Ecs::Added(GameMatcher::SyllableGameFailAttemp())})),
      contexts_(contexts), syllables_(contexts.game->GetGroup(GameMatcher::Syllable()))
{
}

bool SyllableCompleteSystem::Filter(GameEntity& entity) { return entity.hasSyllableGame(); }

void SyllableCompleteSystem::Execute(std::vector<GameEntity*>& entities)
{
    for (GameEntity* game : entities) {
        // A game without a grid has not been set up yet and is passed over.
        if (!game->hasSyllableGame() || !game->hasSyllableGameGridInfo()) continue;
        const ::SyllableGameComponent& state = game->syllableGame();
        const std::size_t parts = state.Parts ? state.Parts->size() : 0;
        const std::size_t assembled = state.AssembledParts ? state.AssembledParts->size() : 0;
        // The order is judged only when the row is full, so a wrong syllable costs nothing until
        // the last one is placed.
        if (parts > 0 && assembled == parts) {
            bool matched = true;
            for (const auto& part : *state.Parts) {
                const auto slot = static_cast<std::size_t>(part->Index);
                const int placed = slot < assembled ? (*state.AssembledParts)[slot] : -1;
                // Texts are compared, not indices, so equal syllables can swap places. If parts 0
                // and 1 are both "ma", the order 1, 0 also matches. An index outside the list
                // counts as a mismatch.
                const bool same = placed >= 0 && static_cast<std::size_t>(placed) < parts &&
                                  (*state.Parts)[static_cast<std::size_t>(placed)]->Part == part->Part;
                if (!same) {
                    game->isSyllableGameFailAttemp(true);
                    matched = false;
                }
            }
            if (matched) {
                // The win is decided before the flag is read, so a correct full row beats a failed
                // touch in the same pass.
                Win(*game);
                continue;
            }
        }
        if (game->isSyllableGameFailAttemp()) {
            // Raising the flag can collect the game once more. Clearing it before Fail means that
            // a later pass finds nothing to do and the attempt counts once.
            game->isSyllableGameFailAttemp(false);
            Fail(*game);
        }
    }
}

void SyllableCompleteSystem::Win(GameEntity& game)
{
    const std::uint64_t id = Logic::ReactionsLogicExtentions::EnsureUnsavableId(game, *contexts_.services);
    // A copy, because the component is removed further down while the parts are still needed for
    // the text.
    const ::SyllableGameComponent state = game.syllableGame();
    // CurrentAttempts counts the failures, so a win after two of them is reported as attempt 3.
    Extentions::CalculationsExtensions::SendMetricEvent(
        *contexts_.calculations,
        std::make_shared<Metrics::Events::SyllableCompleteEvent>(KeyOf(game), state.CurrentAttempts + 1));
    // The game entity is not destroyed on a win: it becomes the view of the whole word, upright at
    // the origin, at scale one and interactable.
    if (game.hasPoolObjectSamplePath())
        game.ReplacePoolObjectSamplePath(std::string(Constants::Views::SyllableFullTextPath));
    else
        game.AddPoolObjectSamplePath(std::string(Constants::Views::SyllableFullTextPath));
    game.isInNeedView(true);
    game.isUpdateViewEvent(true);
    std::string word;
    // Joined in the order of Parts, not the order of touching.
    for (const auto& part : *state.Parts) word += part->Part;
    if (game.hasText())
        game.ReplaceText(word);
    else
        game.AddText(word);
    game.isInteractable(true);
    if (game.hasPosition()) game.ReplacePosition(Vector3::zero()); else game.AddPosition(Vector3::zero());
    if (game.hasRotation()) game.ReplaceRotation(Vector3::zero()); else game.AddRotation(Vector3::zero());
    if (game.hasScale()) game.ReplaceScale(Vector3::one()); else game.AddScale(Vector3::one());
    // With both components gone the entity no longer counts as a running game for the other
    // systems here.
    game.RemoveSyllableGame();
    game.RemoveSyllableGameGridInfo();
    for (GameEntity* syllable : SyllablesOf(syllables_, id)) syllable->isDestructed(true);
    AudioSystems::SoundFactory::RemoveSound(*contexts_.game, id);
    const int hash = Logic::LogicCommandIterator::IdentityHashCode(this);
    LogicConfigEntity& command = Logic::ReactionsLogicExtentions::CreateHorizontalLogicCommand(contexts_, game, hash);
    // A win moves the story on by one step, where a lost game sends CompleteGraffitiLogic.
    command.AddTriggerGameEventAction(::GameLogicEvent::GraffitiLogicNextStep, id);
    ChangeMood(contexts_, MoodPoint(contexts_, &::MoodPointsSet::SyllableGameComplete), GameComponentsLookup::Love);
}

void SyllableCompleteSystem::Fail(GameEntity& game)
{
    const std::uint64_t id = Logic::ReactionsLogicExtentions::EnsureUnsavableId(game, *contexts_.services);
    ::SyllableGameComponent& state = game.syllableGame();
    // Empties the row, so the next touch fills the first slot again.
    if (state.AssembledParts) state.AssembledParts->clear();
    state.CurrentAttempts += 1;
    AudioSystems::SoundFactory::AudioSoundComponent(
        *contexts_.game, std::string(Constants::SoundEventsMap::SyllableFailSound(state.CurrentAttempts)));
    // Guards the divisions below against 0 attempts. Such a game then ends at its first failure,
    // since 1 is not less than 0.
    const float attempts = state.Attempts != 0 ? static_cast<float>(state.Attempts) : 1.0f;
    // Each failure takes an equal share of the points: 6 points over 3 attempts give 2 a time.
    ChangeMood(contexts_, MoodPoint(contexts_, &::MoodPointsSet::SyllableGameInComplete) / attempts,
               GameComponentsLookup::Shark);
    if (state.CurrentAttempts >= state.Attempts) {
        EndLost(contexts_, syllables_, game, Logic::LogicCommandIterator::IdentityHashCode(this));
    } else {
        ::SyllableGameGridInfo& grid = game.syllableGameGridInfo();
        // Syllables fade as attempts run out: with 3 attempts alpha is 0.6 after the first failure
        // and 0.3 after the second.
        const float alpha = static_cast<float>(state.Attempts - state.CurrentAttempts) / attempts * 0.9f;
        bool reportedFull = false;
        for (GameEntity* syllable : SyllablesOf(syllables_, id)) {
            ::SyllableComponent value = syllable->syllable();
            // The cell it held is free again before it draws a new one.
            GiveBack(value, grid);
            syllable->isPlacedSyllable(false);
            syllable->isPlayShakeSyllableAnimation(true);
            syllable->isUpdateViewEvent(true);
            // The short fixed wait replaces the random one, so the syllables drift again half a
            // second after the failure.
            if (syllable->hasSyllablePlaceChangeTime())
                syllable->ReplaceSyllablePlaceChangeTime(0.5f);
            else
                syllable->AddSyllablePlaceChangeTime(0.5f);
            if (grid.EmptyCells && !grid.EmptyCells->empty()) {
                // Syllables draw one after another, each from the cells free at that moment, so
                // two never get the same cell. One may draw the cell it has just given back.
                value.CurrentPlace = Take(grid, Draws().Range(0, static_cast<int>(grid.EmptyCells->size())));
                StartMove(*syllable, Flat(value.CurrentPlace), 1.0f, true);
            } else if (!reportedFull) {
                Platform::Engine::Debug::LogError("Syllable game '" + KeyOf(game) + "': no free cell left");
                reportedFull = true;
            }
            if (syllable->hasColor()) {
                Platform::Engine::Color color = syllable->color().Value;
                color.a = alpha;
                syllable->ReplaceColor(color);
            }
            ReplaceSyllable(*syllable, value);
        }
    }
    if (game.hasSyllableGameGridInfo()) ReplaceGrid(game);
    // Runs after a loss as well as before a new attempt. It collects the game again, but the row
    // is empty and the flag is down, so nothing more happens.
    ReplaceGame(game);
}

SyllableGameFeature::SyllableGameFeature(Contexts& contexts) : Feature("SyllableGameFeature")
{
    // Touches come before drifting, so a syllable just placed has left the drift group. Moves
    // start before they are advanced, and completion comes last, when the touches have been
    // recorded.
    Add<SyllableGameControlSystem>(contexts);
    Add<SyllableControlSystem>(contexts);
    Add<SyllablePlaceChangeSystem>(contexts);
    Add<SyllableMoveSystem>(contexts);
    Add<SyllableCompleteSystem>(contexts);
}

} // namespace Vorek::Systems::UISystems::SyllableGame
