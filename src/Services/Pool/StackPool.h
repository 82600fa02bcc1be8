#pragma once

#include "Services/Pool/CollectionPool.h"

#include <stack>

namespace Vorek::Services::Pool {

// A pool of stacks. Instance is shared by the whole process; private ones can be made.
template <class T>
class StackPool final : public CollectionPool<std::stack<T>> {
public:
    static StackPool& Instance()
    {
        static StackPool instance;
        return instance;
    }
};

} // namespace Vorek::Services::Pool
