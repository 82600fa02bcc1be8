#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Vorek::ReactionConditionsEditor {

// One reaction's wiring while it is compiled: for every input port that a compiled
// node feeds, the key "<target UID>_<target port>" and the CommonId of the entity
// compiled from the feeding node.
class NodeConnectionsMap {
public:
    // Adds the key once; a second add of the same key keeps the first value.
    void Add(std::string key, std::uint64_t commonId) { inputs.try_emplace(std::move(key), commonId); }
    std::optional<std::uint64_t> Find(const std::string& key) const
    {
        const auto found = inputs.find(key);
        if (found == inputs.end()) return std::nullopt;
        return found->second;
    }

    std::unordered_map<std::string, std::uint64_t> inputs;
};

} // namespace Vorek::ReactionConditionsEditor
