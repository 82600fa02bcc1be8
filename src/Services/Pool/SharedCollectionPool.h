#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace Vorek::Services::Pool {

// A pool of collections that components hold by shared pointer (the vertical command
// lists, the id sets of destroy actions). Spawn hands out an empty collection,
// reusing a returned one when there is one. Despawn takes the holder's pointer and
// leaves it null, so whoever handed the collection back no longer reaches it; the
// collection is emptied and kept with its storage for the next Spawn. A collection
// that someone else still holds is not taken back: the pool lets go of it instead,
// so a pooled collection is never reachable from anything outside the pool.
template <class Collection>
class SharedCollectionPool {
public:
    SharedCollectionPool() = default;
    SharedCollectionPool(const SharedCollectionPool&) = delete;
    SharedCollectionPool& operator=(const SharedCollectionPool&) = delete;

    std::shared_ptr<Collection> Spawn()
    {
        if (free_.empty()) {
            ++created_;
            return std::make_shared<Collection>();
        }
        std::shared_ptr<Collection> collection = std::move(free_.back());
        free_.pop_back();
        return collection;
    }

    // Takes the collection out of `holder` (null afterwards). Null holders are ignored.
    void Despawn(std::shared_ptr<Collection>& holder)
    {
        std::shared_ptr<Collection> collection = std::move(holder);
        holder.reset();
        if (!collection) return;
        if (collection.use_count() != 1) {
            ++refused_;
            return;
        }
        // Clearing lets go of the elements and keeps the storage.
        collection->clear();
        free_.push_back(std::move(collection));
    }

    // Collections made since the pool was made (each Spawn that found none to reuse).
    std::size_t created() const { return created_; }
    // Collections handed back while still held elsewhere, and therefore not reused.
    std::size_t refused() const { return refused_; }
    // Collections waiting to be spawned again.
    std::size_t idle() const { return free_.size(); }

private:
    std::vector<std::shared_ptr<Collection>> free_;
    std::size_t created_ = 0;
    std::size_t refused_ = 0;
};

} // namespace Vorek::Services::Pool
