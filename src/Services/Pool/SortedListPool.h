#pragma once

#include "Services/Pool/CollectionPool.h"

#include <map>

namespace Vorek::Services::Pool {

// A pool of sorted lists (maps ordered by key). Instance is shared by the whole
// process; private ones can be made.
template <class TKey, class TValue>
class SortedListPool final : public CollectionPool<std::map<TKey, TValue>> {
public:
    static SortedListPool& Instance()
    {
        static SortedListPool instance;
        return instance;
    }
};

} // namespace Vorek::Services::Pool
