#pragma once

#include <memory>
#include <stdexcept>
#include <unordered_set>
#include <vector>

namespace Vorek::Services::Pool {

// A memory pool of collections: Spawn hands out an empty collection, reusing a
// despawned one when there is one; Despawn empties the collection and takes it back.
// The pool owns every collection it made, so a collection stays valid while the
// pool lives; a despawned one must not be used until it is spawned again.
template <class Collection>
class CollectionPool {
public:
    CollectionPool() = default;
    CollectionPool(const CollectionPool&) = delete;
    CollectionPool& operator=(const CollectionPool&) = delete;

    // Fails (std::logic_error) when the collection to hand out is not empty: someone
    // filled it after despawning it.
    Collection& Spawn()
    {
        if (free_.empty()) {
            all_.push_back(std::make_unique<Collection>());
            return *all_.back();
        }
        Collection& collection = *free_.back();
        if (!collection.empty())
            throw std::logic_error("CollectionPool: the spawned collection is not empty; it was used after Despawn.");
        free_.pop_back();
        freeSet_.erase(&collection);
        return collection;
    }

    // Fails (std::logic_error) for a collection this pool did not make or one it already holds.
    void Despawn(Collection& collection)
    {
        if (freeSet_.count(&collection) != 0)
            throw std::logic_error("CollectionPool: the collection was despawned already.");
        if (!Owns(collection)) throw std::logic_error("CollectionPool: the collection was not spawned by this pool.");
        // Assigning an empty one also lets go of what the collection held.
        collection = Collection{};
        free_.push_back(&collection);
        freeSet_.insert(&collection);
    }

    int NumTotal() const { return static_cast<int>(all_.size()); }
    int NumInactive() const { return static_cast<int>(free_.size()); }
    int NumActive() const { return NumTotal() - NumInactive(); }

private:
    bool Owns(const Collection& collection) const
    {
        for (const auto& owned : all_)
            if (owned.get() == &collection) return true;
        return false;
    }

    std::vector<std::unique_ptr<Collection>> all_;
    // The despawned ones, the most recent last.
    std::vector<Collection*> free_;
    std::unordered_set<const Collection*> freeSet_;
};

} // namespace Vorek::Services::Pool
