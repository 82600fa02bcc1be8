#pragma once

#include "Configs/ConfigurableScriptableObject.h"
#include "Platform/Core/OrderedMap.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Vorek::Configs {

// The localization table as read from its tab-separated source: one row per key,
// one text per language column (Russian, then English).
struct LocalizationTable {
    // The names of the language columns, from the header line, in column order.
    std::vector<std::string> languages;
    // Every key with its texts, one per language column, in the order of the table.
    Platform::Core::OrderedMap<std::string, std::vector<std::string>> texts;

    // The text of `key` in language column `column` (0 is the first language), or
    // null when the table has no such key or column.
    const std::string* Find(const std::string& key, std::size_t column) const
    {
        const auto found = texts.find(key);
        if (found == texts.end() || column >= found->second.size()) return nullptr;
        return &found->second[column];
    }
};

// The texts the player reads, by key and language. The lookups, the gendered
// variants and the preparation step come with the localization service.
class Localization : public ConfigurableScriptableObject {
public:
    // The source table, as the content folder holds it.
    std::string textAsset;
    // The rows read from it.
    LocalizationTable table;

    void Configure() override {}
};

} // namespace Vorek::Configs
