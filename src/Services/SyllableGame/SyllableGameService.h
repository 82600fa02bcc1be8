#pragma once

// The board of the syllable mini-game: a scene object whose rectangle is the board
// (pivot at its centre, y up). It measures a word with its measuring text, divides
// the board into cells as wide as the word's mean syllable and as high as its
// tallest line, reserves the centred answer rows and creates one entity per
// syllable. The game installer makes it and the service registry stores it as the
// services context's unique SyllableGameService.
//
// Random draws: one integer per scattered syllable (its free cell), in creation order.
//
// A syllable that finds no free cell stays on its home slot without a drift timer and
// holds no board cell: its CurrentPlace has the key -1 (NoCell), which nothing gives
// back to the free cells; the error is logged once per layout.

#include "Components/FieldTypes.h"
#include "Platform/Engine/Scenes.h"
#include "Platform/Engine/ValueTypes.h"
#include "Tools/Math/Range.h"

#include <stdexcept>
#include <string>
#include <vector>

class Contexts;
class GameEntity;
namespace Vorek::Platform::Engine {
class Scene;
}
struct SyllableGameGridInfo;
class IEngineCamera;

namespace Vorek::Platform::Text {
class TextComponent;
}
namespace Vorek::Platform::UI {
class Canvas;
}

class SyllableGameService final : public ::Vorek::Platform::Engine::Behaviour {
public:
    // A word the board cannot hold; the message names the key, the columns and rows.
    class LayoutError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    static constexpr std::string_view SyllablePath = "SyllableGame/Syllable";
    // The key of a CurrentPlace that holds no board cell.
    static constexpr int NoCell = -1;

    // Set in the scene.
    ::Vorek::Platform::UI::Canvas* canvas = nullptr;
    ::Vorek::Platform::Text::TextComponent* textMesh = nullptr;
    // Injected.
    ::IEngineCamera* Camera = nullptr;
    // The board's size when the object has no RectTransform.
    ::Vorek::Platform::Engine::Vector2 boardSize{900.0f, 1400.0f};

    // The board object of the scene: a rectangle of `size` with its measuring text
    // (switched off), seeing through `camera`.
    static SyllableGameService& Create(::Vorek::Platform::Engine::Scene& scene, ::IEngineCamera* camera,
                                       ::Vorek::Platform::Engine::Vector2 size = {900.0f, 1400.0f});

    // Gives the canvas the scene camera.
    void Start() override;

    // Measures the word of `parts` and fills the board fields of `grid`.
    void SetGridByParts(const std::vector<std::shared_ptr<::WordPart>>& parts, ::SyllableGameGridInfo& grid);
    // The first and last index of a centred sub-range of k indices among n, one past
    // the centre.
    static ::Vorek::Tools::Math::Range<int> GetCenterSubRange(int n, int k);
    // Creates the syllables of the game entity, scattered over free cells or, for
    // those in AssembledParts, in their slots, and replaces its grid. Fails with
    // LayoutError, creating nothing, when the word has no parts, the board has fewer
    // than two columns, or the answer rows do not fit; `key` names the word.
    void CreateSyllableWithHomePositions(::Contexts& contexts, ::GameEntity& game, const std::string& key = "");

    ::Vorek::Platform::Engine::Vector2 BoardSize() const;

private:
    // The point of the board's local space in the world.
    ::Vorek::Platform::Engine::Vector2 ToWorld(float x, float y) const;
};
