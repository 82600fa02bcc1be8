/*
 * Owns the post-processing volumes of the process in one list. QuickVolume creates a volume and
 * lends it out by reference; DestroyVolume ends its life, and both it and Contains recognise a
 * volume by address, not by content.
 */
#include "Platform/Render/PostProcessing.h"

#include <algorithm>
#include <stdexcept>

namespace Vorek::Platform::Render {

PostProcessManager& PostProcessManager::instance()
{
    static PostProcessManager manager;
    return manager;
}

PostProcessVolume& PostProcessManager::QuickVolume(const std::string& layer, float priority,
                                                   EffectSettingsList settings)
{
    if (layer.empty()) throw std::invalid_argument("PostProcessManager: a volume needs a layer name.");
    // All settings are checked before the volume is made, so a failed call leaves the list
    // unchanged. Places count from zero.
    for (std::size_t i = 0; i < settings.size(); ++i)
        if (!settings[i])
            throw std::invalid_argument("PostProcessManager: the settings object at place " + std::to_string(i) +
                                        " of a volume on layer \"" + layer + "\" is missing.");
    // Each volume has its own allocation, so references handed out earlier survive the growth of
    // the vector.
    volumes_.push_back(std::make_unique<PostProcessVolume>(layer, priority, std::move(settings)));
    return *volumes_.back();
}

void PostProcessManager::DestroyVolume(const PostProcessVolume& volume)
{
    const auto found = std::find_if(volumes_.begin(), volumes_.end(),
                                    [&volume](const auto& held) { return held.get() == &volume; });
    if (found == volumes_.end())
        throw std::invalid_argument("PostProcessManager: the volume to destroy is not one of this manager's.");
    // Destroys the volume, so the caller's reference dangles from here on; other volumes stay
    // where they are.
    volumes_.erase(found);
}

bool PostProcessManager::Contains(const PostProcessVolume& volume) const
{
    return std::any_of(volumes_.begin(), volumes_.end(), [&volume](const auto& held) { return held.get() == &volume; });
}

} // namespace Vorek::Platform::Render
