#pragma once

// The maps of event data containers (game component index -> UnsavableId of the
// lookup entity), reused from pass to pass instead of allocated per event.

#include "Platform/Core/OrderedMap.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Vorek::Logic {

class EventDataContainerDictionaryPool {
public:
    using Dictionary = Platform::Core::OrderedMap<int, std::uint64_t>;

    // The most recently returned map, cleared; a new one when the pool is empty.
    std::shared_ptr<Dictionary> PopDictionary();
    // Clears the map and keeps it for reuse. A null map is ignored.
    void PushDictionary(std::shared_ptr<Dictionary> dictionary);

    // The maps waiting for reuse.
    std::size_t count() const { return pool.size(); }

private:
    std::vector<std::shared_ptr<Dictionary>> pool;
};

} // namespace Vorek::Logic
