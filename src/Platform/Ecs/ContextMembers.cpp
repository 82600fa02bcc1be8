#include "Platform/Ecs/ContextMembers.h"

namespace Vorek::Platform::Ecs {

void ContextMembers::GrowEntries() { entries_.push_back(std::make_unique_for_overwrite<std::uint32_t[]>(pageSize)); }

std::shared_ptr<const std::vector<Entity*>> ContextMembers::Snapshot()
{
    if (!snapshotValid_) {
        // Somebody may still be walking the last snapshot: give them their copy.
        if (!snapshot_ || snapshot_.use_count() > 1) snapshot_ = std::make_shared<std::vector<Entity*>>();
        snapshot_->resize(size_);
        for (std::size_t at = 0; at < size_; ++at) (*snapshot_)[at] = EntityAt(EntryAt(at));
        snapshotValid_ = true;
    }
    return snapshot_;
}

} // namespace Vorek::Platform::Ecs
