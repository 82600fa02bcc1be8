/*
 * Lays out the board of a word puzzle in two steps. SetGridByParts measures the word's text,
 * derives a cell size from it and fills the grid with cells centred on the board.
 * CreateSyllableWithHomePositions then needs that grid: it creates one entity per word part, gives
 * each a home slot in the answer rows, and puts it either on a random free cell or on the slot
 * where it was already assembled. EmptyCells is the shared record of what is still free, so each
 * cell handed out must be erased from it.
 */
#include "Services/SyllableGame/SyllableGameService.h"

#include "Contexts/Contexts.h"
#include "Game/GameEntity.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Objects.h"
#include "Platform/Engine/Scenes.h"
#include "Platform/Text/TextComponent.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/RectTransform.h"
#include "Services/Camera/IEngineCamera.h"

#include <cmath>
#include <limits>

using ::Vorek::Platform::Engine::Vector2;
using ::Vorek::Platform::Engine::Vector3;

SyllableGameService& SyllableGameService::Create(::Vorek::Platform::Engine::Scene& scene, ::IEngineCamera* camera,
                                                Vector2 size)
{
    auto& object = scene.CreateObject("SyllableGameService");
    object.AddPart<::Vorek::Platform::UI::RectTransform>().sizeDelta(size);
    auto& service = object.AddPart<SyllableGameService>();
    auto& measuring = ::Vorek::Platform::Engine::Objects().CreateChild(object.transform(), "MeasuringText");
    service.textMesh = &measuring.AddPart<::Vorek::Platform::Text::TextComponent>();
    service.textMesh->rectSize({100000.0f, 1000.0f});
    // The text is there for measuring only: SetGridByParts switches it on, reads the line sizes
    // and switches it off again.
    measuring.SetActive(false);
    service.Camera = camera;
    return service;
}

void SyllableGameService::Start()
{
    // Create sets Camera but not canvas, so this does nothing unless a canvas has been assigned by
    // the time Start runs.
    if (canvas != nullptr && Camera != nullptr) canvas->worldCamera = &Camera->Camera();
}

Vector2 SyllableGameService::BoardSize() const
{
    // The size of the scene object's rect wins over the boardSize field, which serves only when
    // there is no object or no rect.
    if (hasSceneObject())
        if (const auto* rect = sceneObject().GetPart<::Vorek::Platform::UI::RectTransform>()) return rect->sizeDelta();
    return boardSize;
}

Vector2 SyllableGameService::ToWorld(float x, float y) const
{
    // Without a scene object there is no transform to apply, so board coordinates are returned as
    // they are.
    if (!hasSceneObject()) return {x, y};
    const Vector3 world = transform().TransformPoint({x, y, 0.0f});
    return {world.x, world.y};
}

void SyllableGameService::SetGridByParts(const std::vector<std::shared_ptr<::WordPart>>& parts,
                                         ::SyllableGameGridInfo& grid)
{
    std::string word;
    for (const auto& part : parts)
        if (part) word += part->Part;
    float length = 0.0f;
    // Starts at the lowest float so that any measured line replaces it. If no line is measured it
    // stays negative, and the row count below becomes 0.
    float height = std::numeric_limits<float>::lowest();
    if (textMesh != nullptr) {
        if (textMesh->hasSceneObject()) textMesh->sceneObject().SetActive(true);
        textMesh->text(word);
        textMesh->ForceMeshUpdate();
        for (const auto& line : textMesh->lineInfo()) {
            length += line.length;
            height = std::max(height, line.lineHeight);
        }
        if (textMesh->hasSceneObject()) textMesh->sceneObject().SetActive(false);
    }
    // Every cell gets the average width of a part: a word 300 long in 3 parts gives cells 100
    // wide, so a board 1000 wide has 10 columns.
    const float w = parts.empty() ? 0.0f : length / static_cast<float>(parts.size());
    const float h = height;
    const Vector2 board = BoardSize();
    const auto count = [](float total, float size) {
        // Written as a negation so that NaN is refused along with zero and negative sizes. The
        // limits in the return line keep the cast to int in range; a count outside them becomes 0.
        if (!(size > 0.0f)) return 0;
        const float cells = std::floor(total / size);
        return cells > 0.0f && cells < 100000.0f ? static_cast<int>(cells) : 0;
    };
    const int columns = count(board.x, w);
    const int rows = count(board.y, h);

    grid.AllGridCells = std::make_shared<::Vorek::Platform::Core::Array2D<::GridCell>>(
        static_cast<std::size_t>(columns), static_cast<std::size_t>(rows));
    grid.EmptyCells = std::make_shared<::Vorek::Platform::Core::OrderedMap<int, ::GridCell>>();
    if (!grid.GridCellSlotsByIndex) grid.GridCellSlotsByIndex = std::make_shared<std::vector<::GridCell>>();
    for (int i = 0; i < columns; ++i) {
        for (int j = 0; j < rows; ++j) {
            ::GridCell cell;
            // Gives cell centres around the board's middle. With 4 columns of width 10, x runs
            // -15, -5, 5, 15. In y the sign is turned, so row 0 is the top one: 3 rows of height
            // 10 give 10, 0, -10.
            const float x = (static_cast<float>(i) + 0.5f - static_cast<float>(columns) / 2.0f) * w;
            const float y = (static_cast<float>(rows) / 2.0f - static_cast<float>(j) - 0.5f) * h;
            cell.Position = ToWorld(x, y);
            cell.Index = {i, j};
            // Numbers the cells down each column: with 5 rows, column 2 and row 3 give 13. This is
            // the key of EmptyCells, and the erase in CreateSyllableWithHomePositions computes it
            // by the same formula.
            cell.VerticalIndex = i * rows + j;
            grid.AllGridCells->at(static_cast<std::size_t>(i), static_cast<std::size_t>(j)) = cell;
            grid.EmptyCells->insert_or_assign(cell.VerticalIndex, cell);
        }
    }
    grid.ElementSize = {w, h};
    grid.EmptySpaceSize = board;
    grid.GridCellsSize = {columns, rows};
}

::Vorek::Tools::Math::Range<int> SyllableGameService::GetCenterSubRange(int n, int k)
{
    // Both ends are inclusive: n = 10 and k = 4 give 4 to 7, n = 4 and k = 3 give 1 to 3. The end
    // stays below n only while k is less than n, so callers using it as a zero-based index must
    // ensure that.
    const int start = static_cast<int>(std::floor(static_cast<double>(n - k) / 2.0)) + 1;
    return {start, start + k - 1};
}

void SyllableGameService::CreateSyllableWithHomePositions(::Contexts& contexts, ::GameEntity& game,
                                                          const std::string& key)
{
    ::SyllableGameComponent& state = game.syllableGame();
    ::SyllableGameGridInfo& grid = game.syllableGameGridInfo();
    const std::vector<std::shared_ptr<::WordPart>> none;
    const auto& parts = state.Parts ? *state.Parts : none;
    const int columns = grid.GridCellsSize.x;
    const int rows = grid.GridCellsSize.y;
    // Throws, so no line after a failed check runs. All checks come before the first change to the
    // grid or the contexts, so a refused layout leaves both as they were.
    const auto refuse = [&](const std::string& why) {
        throw LayoutError("Syllable game '" + key + "' cannot be laid out on " + std::to_string(columns) +
                          " columns and " + std::to_string(rows) + " rows: " + why);
    };
    if (parts.empty()) refuse("the word has no parts");
    // Must precede the division below: a single column would make perRow 0, while two columns give
    // 1.
    if (columns < 2) refuse("fewer than two columns");
    const int perRow = static_cast<int>(std::floor(static_cast<float>(columns) * 0.75f));
    // Rounds up: 8 columns give 6 parts per row, so 7 parts need (7 + 5) / 6 = 2 rows.
    const int answerRows = (static_cast<int>(parts.size()) + perRow - 1) / perRow;
    const auto answer = GetCenterSubRange(rows, answerRows);
    // Asking for fewer answer rows than rows leaves at least one row for the loose syllables.
    if (answerRows >= rows || answer.Min < 0 || answer.Max >= rows) refuse("the answer rows do not fit");

    if (!grid.GridCellSlotsByIndex) grid.GridCellSlotsByIndex = std::make_shared<std::vector<::GridCell>>();
    grid.GridCellSlotsByIndex->clear();
    const std::uint64_t gameId = game.unsavableId().Value;
    std::vector<::GameEntity*> created;
    created.reserve(parts.size());
    for (int f = 0; f < answerRows; ++f) {
        const int row = answer.Min + f;
        const int first = perRow * f;
        const int count = std::min(perRow, static_cast<int>(parts.size()) - first);
        const auto cols = GetCenterSubRange(columns, count);
        // Takes the whole row out of the free cells, not only the columns used, so no loose
        // syllable starts beside the answer slots.
        for (int c = 0; c < columns; ++c) grid.EmptyCells->erase(c * rows + row);
        for (int k = 0; k < count; ++k) {
            const ::WordPart& part = *parts[static_cast<std::size_t>(first + k)];
            const ::GridCell& cell =
                grid.AllGridCells->at(static_cast<std::size_t>(cols.Min + k), static_cast<std::size_t>(row));
            ::GameEntity& syllable = contexts.game->CreateEntity();
            syllable.AddText(part.Part);
            syllable.AddSyllable(gameId, part.Index, cell, ::GridCell{});
            syllable.AddPosition(Vector3{cell.Position.x, cell.Position.y, 0.0f});
            syllable.AddPoolObjectSamplePath(std::string(SyllablePath));
            syllable.AddMeshProSize(grid.ElementSize, ::Vorek::Platform::Engine::Vector4{});
            syllable.AddRotation(Vector3::zero());
            syllable.AddScale(Vector3::one());
            syllable.isInteractable(true);
            syllable.AddColor(::Vorek::Platform::Engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
            syllable.AddColorMapUnit(::ColorUnit::Text, false);
            // Slots are stored in part order, row after row, and the second pass finds an
            // assembled syllable's slot by its index here.
            grid.GridCellSlotsByIndex->push_back(cell);
            created.push_back(&syllable);
        }
    }

    const std::vector<int> noneAssembled;
    const auto& assembled = state.AssembledParts ? *state.AssembledParts : noneAssembled;
    bool reportedFull = false;
    // A second pass is needed because only now are all answer rows gone from EmptyCells; placing
    // syllables earlier could put one on a later answer row. Each round edits a copy of the
    // component, which takes effect through ReplaceSyllable.
    for (::GameEntity* syllable : created) {
        ::SyllableComponent placed = syllable->syllable();
        const auto found = std::find(assembled.begin(), assembled.end(), placed.OrderIndex);
        if (found == assembled.end()) {
            if (grid.EmptyCells->empty()) {
                // Nowhere to go: the syllable stays on its home slot.
                if (!reportedFull)
                    ::Vorek::Platform::Engine::Debug::LogError("Syllable game '" + key + "': no free cell left");
                reportedFull = true;
                placed.CurrentPlace = placed.HomePlace;
                // Overrides the index just copied from the home cell, so the syllable keeps the
                // home position but names no grid cell as its place.
                placed.CurrentPlace.VerticalIndex = NoCell;
                syllable->ReplaceSyllable(placed.GameId, placed.OrderIndex, placed.HomePlace, placed.CurrentPlace);
                continue;
            }
            // The index has to stay below the map's size, since advancing to end() would leave
            // nothing to read. The map is known not to be empty here.
            const int at = ::Vorek::Platform::Engine::Engine::Current().random().Range(
                0, static_cast<int>(grid.EmptyCells->size()));
            auto cell = grid.EmptyCells->begin();
            std::advance(cell, at);
            placed.CurrentPlace = cell->second;
            // Erased once the cell has been copied, so that no later syllable can draw it too.
            grid.EmptyCells->erase(cell->first);
            syllable->ReplacePosition(Vector3{placed.CurrentPlace.Position.x, placed.CurrentPlace.Position.y, 0.0f});
            syllable->ReplaceSyllable(placed.GameId, placed.OrderIndex, placed.HomePlace, placed.CurrentPlace);
            syllable->AddSyllablePlaceChangeTime(0.01f);
        } else {
            // The slot follows the order of assembly, not the home place: with AssembledParts {2,
            // 0}, the syllable with OrderIndex 0 goes to slot 1. The check below keeps a list
            // longer than the slots from reading past their end.
            const auto slot = static_cast<std::size_t>(found - assembled.begin());
            if (slot < grid.GridCellSlotsByIndex->size()) placed.CurrentPlace = (*grid.GridCellSlotsByIndex)[slot];
            syllable->ReplacePosition(Vector3{placed.CurrentPlace.Position.x, placed.CurrentPlace.Position.y, 0.0f});
            syllable->isPlacedSyllable(true);
            syllable->ReplaceSyllable(placed.GameId, placed.OrderIndex, placed.HomePlace, placed.CurrentPlace);
        }
    }
    // These are the values the component already holds; the cells and slots behind the pointers
    // were edited in place above. Replacing the component passes that result through the entity as
    // well.
    game.ReplaceSyllableGameGridInfo(grid.AllGridCells, grid.EmptyCells, grid.GridCellSlotsByIndex, grid.ElementSize,
                                     grid.EmptySpaceSize, grid.GridCellsSize);
}
