#pragma once

#include "Platform/Ecs/Entity.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

namespace Vorek::Platform::Ecs {

template <class E, class K>
class EntityIndex;

// The entities under one key of a multi-valued index, in the order they joined
// it. The index keeps it live: a held reference sees later joins and departures,
// and stays readable for the index's life (an empty set may be given to a later key,
// see EntityIndex). Read it like a vector (walk, size, compare with a vector); copy
// it before changing keys or destroying entities while walking it.
template <class E>
class EntitySet {
public:
    using value_type = E*;
    using size_type = std::size_t;

    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = E*;
        using difference_type = std::ptrdiff_t;
        using pointer = E* const*;
        using reference = E*;

        iterator() = default;
        iterator(E* const* at, E* const* end) : at_(at), end_(end) { Skip(); }
        E* operator*() const { return *at_; }
        iterator& operator++()
        {
            ++at_;
            Skip();
            return *this;
        }
        iterator operator++(int)
        {
            iterator before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(const iterator& a, const iterator& b) { return a.at_ == b.at_; }

    private:
        void Skip()
        {
            while (at_ != end_ && *at_ == nullptr) ++at_;
        }

        E* const* at_ = nullptr;
        E* const* end_ = nullptr;
    };
    using const_iterator = iterator;

    size_type size() const { return count_; }
    bool empty() const { return count_ == 0; }
    iterator begin() const { return iterator(slots_.data() + first_, slots_.data() + slots_.size()); }
    iterator end() const
    {
        E* const* last = slots_.data() + slots_.size();
        return iterator(last, last);
    }
    std::vector<E*> ToVector() const { return std::vector<E*>(begin(), end()); }

    friend bool operator==(const EntitySet& a, const EntitySet& b)
    {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), b.end());
    }
    friend bool operator==(const EntitySet& a, const std::vector<E*>& b)
    {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    template <class, class>
    friend class EntityIndex;

    // Null where an entity left; compacted, order kept, once the gaps outnumber
    // the entities. `first_` is at or before the first entity.
    std::vector<E*> slots_;
    size_type count_ = 0;
    size_type first_ = 0;
};

} // namespace Vorek::Platform::Ecs
