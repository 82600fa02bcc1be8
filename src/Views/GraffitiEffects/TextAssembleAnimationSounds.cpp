#include "Views/GraffitiEffects/TextAssembleAnimationSounds.h"

#include "Systems/AudioSystems/SoundFactory.h"

#include <algorithm>

namespace Vorek::Views::GraffitiEffects {

void TextAssembleAnimationSounds::InitTris(std::span<const Tools::Math::Range<float>> points)
{
    soundTrisQueue_.clear();
    soundTrisTimers_.clear();
    for (const auto& point : points) soundTrisTimers_.push_back(point.Max);
    std::sort(soundTrisTimers_.begin(), soundTrisTimers_.end());
    soundTrisQueue_.assign(soundTrisTimers_.begin(), soundTrisTimers_.end());
}

void TextAssembleAnimationSounds::InitChar(std::span<const Tools::Math::Range<float>> points)
{
    soundCharQueue_.clear();
    soundCharTimers_.clear();
    for (const auto& point : points) soundCharTimers_.push_back(point.Min);
    std::sort(soundCharTimers_.begin(), soundCharTimers_.end());
    soundCharQueue_.assign(soundCharTimers_.begin(), soundCharTimers_.end());
}

void TextAssembleAnimationSounds::TrySpawnTrisSound(float p) { TrySpawn(soundTrisQueue_, p, TriangleCue); }

void TextAssembleAnimationSounds::TrySpawnCharSound(float p) { TrySpawn(soundCharQueue_, p, CharCue); }

void TextAssembleAnimationSounds::TrySpawn(std::deque<float>& queue, float p, const char* path)
{
    if (queue.empty() || queue.front() > 1.0f - p) return;
    queue.pop_front();
    if (game_ != nullptr) Systems::AudioSystems::SoundFactory::AudioSoundComponent(*game_, path);
}

} // namespace Vorek::Views::GraffitiEffects
