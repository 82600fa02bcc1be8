#pragma once

#include <cstdint>

namespace Vorek::ComponentListeners {

// An entity a view part holds on to across frames without owning it. Entity objects
// are reused once destroyed: the creation index tells the held entity from a later
// occupant of the same object, so a destroyed entity reads as gone.
template <class TEntity>
class TrackedEntity {
public:
    void Set(TEntity& entity)
    {
        entity_ = &entity;
        creationIndex_ = entity.creationIndex();
    }
    void Reset()
    {
        entity_ = nullptr;
        creationIndex_ = -1;
    }
    // Null when nothing is held or the held entity was destroyed.
    TEntity* Get() const
    {
        if (entity_ == nullptr || !entity_->isEnabled() || entity_->creationIndex() != creationIndex_) return nullptr;
        return entity_;
    }

private:
    TEntity* entity_ = nullptr;
    std::int64_t creationIndex_ = -1;
};

} // namespace Vorek::ComponentListeners
