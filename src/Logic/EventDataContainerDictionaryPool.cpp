/*
 * Recycles event data maps, last returned first. Ownership is shared, so a caller that keeps its
 * pointer after PushDictionary still refers to the map that the next PopDictionary may hand to
 * someone else.
 */
#include "Logic/EventDataContainerDictionaryPool.h"

#include <utility>

namespace Vorek::Logic {

std::shared_ptr<EventDataContainerDictionaryPool::Dictionary> EventDataContainerDictionaryPool::PopDictionary()
{
    if (pool.empty()) return std::make_shared<Dictionary>();
    std::shared_ptr<Dictionary> dictionary = std::move(pool.back());
    pool.pop_back();
    dictionary->clear();
    return dictionary;
}

void EventDataContainerDictionaryPool::PushDictionary(std::shared_ptr<Dictionary> dictionary)
{
    if (!dictionary) return;
    dictionary->clear();
    pool.push_back(std::move(dictionary));
}

} // namespace Vorek::Logic
