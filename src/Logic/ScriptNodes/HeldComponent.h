#pragma once

// The component an entity holds at an index, or null, in one read of the index's
// column: a has-then-get pair of the generated accessors reads the column twice, and
// the walk asks several such pairs at every step. A component added as null itself
// reads as absent here, where the pair would answer a null reference.

#include "Platform/Ecs/Entity.h"

namespace Vorek::Logic {

template <class T>
[[gnu::always_inline]] inline T* HeldComponent(const Platform::Ecs::Entity& entity, int index)
{
    const Platform::Ecs::EntityBlock& block = Platform::Ecs::EntityBlock::Of(&entity);
    return static_cast<T*>(block.columns[index].Find(entity.slot()));
}

} // namespace Vorek::Logic
