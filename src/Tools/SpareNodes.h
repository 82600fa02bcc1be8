#pragma once

// Hash tables whose entries come and go every frame keep the nodes they give up
// (`extract`) in a list of spares, and put keys back in with those nodes: once warm,
// such a table allocates nothing.

#include <utility>
#include <vector>

namespace Vorek::Tools {

// Inserts a key the map lacks, in a spare node when there is one. A spare node keeps
// the value it left with, for the caller to set.
template <class Map>
    requires requires { typename Map::mapped_type; }
typename Map::iterator InsertWithSpare(Map& map, std::vector<typename Map::node_type>& spares,
                                       const typename Map::key_type& key)
{
    if (spares.empty()) return map.try_emplace(key).first;
    typename Map::node_type node = std::move(spares.back());
    spares.pop_back();
    node.key() = key;
    return map.insert(std::move(node)).position;
}

// Inserts a value into a set, in a spare node when there is one; a node the set does
// not take (the value was there already) stays a spare.
template <class Set>
    requires(!requires { typename Set::mapped_type; })
void InsertWithSpare(Set& set, std::vector<typename Set::node_type>& spares, const typename Set::value_type& value)
{
    if (spares.empty()) {
        set.insert(value);
        return;
    }
    typename Set::node_type node = std::move(spares.back());
    spares.pop_back();
    node.value() = value;
    auto inserted = set.insert(std::move(node));
    if (!inserted.inserted) spares.push_back(std::move(inserted.node));
}

} // namespace Vorek::Tools
