/*
 * Turns time ranges into ascending cue thresholds and releases them one by one as a tweened value
 * falls from 1 towards 0. Each Init call replaces the queue of its kind, so it has to come before
 * the TrySpawn calls of a run.
 */
#include "Views/GraffitiEffects/TextAssembleAnimationSounds.h"

#include "Systems/AudioSystems/SoundFactory.h"

#include <algorithm>

namespace Vorek::Views::GraffitiEffects {

void TextAssembleAnimationSounds::InitTris(std::span<const Tools::Math::Range<float>> points)
{
    soundTrisQueue_.clear();
    soundTrisTimers.clear();
    for (const auto& point : points) soundTrisTimers.push_back(point.Max);
    std::sort(soundTrisTimers.begin(), soundTrisTimers.end());
    soundTrisQueue_.assign(soundTrisTimers.begin(), soundTrisTimers.end());
}

void TextAssembleAnimationSounds::InitChar(std::span<const Tools::Math::Range<float>> points)
{
    soundCharQueue_.clear();
    soundCharTimers.clear();
    for (const auto& point : points) soundCharTimers.push_back(point.Min);
    std::sort(soundCharTimers.begin(), soundCharTimers.end());
    soundCharQueue_.assign(soundCharTimers.begin(), soundCharTimers.end());
}

void TextAssembleAnimationSounds::TrySpawnTrisSound(float p) { TrySpawn(soundTrisQueue_, p, TriangleCue); }

void TextAssembleAnimationSounds::TrySpawnCharSound(float p) { TrySpawn(soundCharQueue_, p, CharCue); }

void TextAssembleAnimationSounds::TrySpawn(std::deque<float>& queue, float p, const char* path)
{
    // The queue is sorted, so its front alone decides. With thresholds 0.2 and 0.5, p = 0.7 gives
    // 1 - p = 0.3: 0.2 is taken, 0.5 waits.
    if (queue.empty() || queue.front() > 1.0f - p) return;
    // Taken before the null check, so the queue advances without a game too.
    queue.pop_front();
    if (game_ != nullptr) Systems::AudioSystems::SoundFactory::AudioSoundComponent(*game_, path);
}

} // namespace Vorek::Views::GraffitiEffects
