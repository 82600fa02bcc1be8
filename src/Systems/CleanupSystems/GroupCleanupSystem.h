#pragma once

#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/Systems.h"

namespace Vorek::Systems {

// A cleanup step over one group. It walks a snapshot of the group taken when the
// step starts, so handling an entity may take it (or others) out of the group;
// each entity of the snapshot is handled once, unless an earlier one's handling
// has already taken it out of the group (destroyed it, say).
template <class E>
class GroupCleanupSystem : public Platform::Ecs::ICleanupSystem {
public:
    void Cleanup() final
    {
        for (E* entity : group_.GetEntities()) {
            if (group_.ContainsEntity(*entity)) Clean(*entity);
        }
    }

protected:
    explicit GroupCleanupSystem(Platform::Ecs::Group<E>& group) : group_(group) {}

    virtual void Clean(E& entity) = 0;

private:
    Platform::Ecs::Group<E>& group_;
};

} // namespace Vorek::Systems
