#pragma once

// The sound cues of one assembling-letters run: the thresholds of the triangle
// and the glyph cues, each played once when the elapsed share of its phase passes it,
// at most one cue a tween step.

#include "Tools/Math/Range.h"

#include <deque>
#include <span>
#include <vector>

class GameContext;

namespace Vorek::Views::GraffitiEffects {

class TextAssembleAnimationSounds {
public:
    static constexpr const char* TriangleCue = "event:/Inscriptions/Letter_Assembling";
    static constexpr const char* CharCue = "event:/Inscriptions/Letter_Rotate";

    // Null: the cues are checked but nothing is spawned.
    explicit TextAssembleAnimationSounds(GameContext* game) : game_(game) {}

    // The upper bounds of the triangle ranges, ascending.
    void InitTris(std::span<const Tools::Math::Range<float>> points);
    // The lower bounds of the glyph ranges, ascending.
    void InitChar(std::span<const Tools::Math::Range<float>> points);
    // With the tweened value p: one cue when the first threshold is at most 1 - p.
    void TrySpawnTrisSound(float p);
    void TrySpawnCharSound(float p);

    const std::deque<float>& soundTrisQueue() const { return soundTrisQueue_; }
    const std::deque<float>& soundCharQueue() const { return soundCharQueue_; }

private:
    void TrySpawn(std::deque<float>& queue, float p, const char* path);

    GameContext* game_;
    std::deque<float> soundTrisQueue_;
    std::vector<float> soundTrisTimers;
    std::deque<float> soundCharQueue_;
    std::vector<float> soundCharTimers;
};

} // namespace Vorek::Views::GraffitiEffects
