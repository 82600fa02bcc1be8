/*
 * Carries the handles of destroyed sound instances from the middleware's callback to the code that
 * drains them, under one mutex. The map of live entities has no lock, so the callback must not
 * touch it.
 */
#include "Systems/AudioSystems/AudioEventsStatic.h"

#include <iterator>

namespace Vorek::Systems::AudioSystems {

using Platform::Audio::InstanceHandle;

void DestructedEntitiesQueue::Enqueue(InstanceHandle key)
{
    std::lock_guard lock(mutex_);
    keys_.push_back(key);
}

void DestructedEntitiesQueue::TakeAll(std::vector<InstanceHandle>& keys)
{
    keys.clear();
    std::lock_guard lock(mutex_);
    keys.insert(keys.end(), keys_.begin(), keys_.end());
    keys_.clear();
}

bool DestructedEntitiesQueue::empty() const
{
    std::lock_guard lock(mutex_);
    return keys_.empty();
}

AudioEventsStatic& AudioEventsStatic::Instance()
{
    static AudioEventsStatic* instance = new AudioEventsStatic();
    return *instance;
}

// The lambda holds its own share of the queue and no pointer to this object, so the queue lives as
// long as any copy of the callback.
Platform::Audio::EventCallback AudioEventsStatic::DestroyedCallback() const
{
    return [queue = DestructedEntities](Platform::Audio::CallbackType, InstanceHandle instance, void*) {
        queue->Enqueue(instance);
        return Platform::Audio::Result::Ok;
    };
}

void AudioEventsStatic::Forget(const GameContext& context)
{
    std::erase_if(EntitiesByEvent, [&context](const auto& entry) { return entry.second.context == &context; });
}

} // namespace Vorek::Systems::AudioSystems
