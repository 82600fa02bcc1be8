#pragma once

// The texts the player reads, by key and language. The value of the services
// context's Localization component; callers pass the language of the settings.

#include "Services/Localization/Language.h"
#include "Services/Localization/LocalizationData.h"

#include <string>
#include <vector>

class ILocalization {
public:
    virtual ~ILocalization() = default;

    // The text of `key` in `language`, gendered variants resolved; "null" for an
    // empty key, the key itself when the table has no such key. The text is the
    // localization's own and stays as it is until its table is built again; for a
    // missing key it is `key`, so it lives as long as the caller's key. Copy it to
    // keep it longer.
    virtual const std::string& Get(const std::string& key, ::Vorek::Language language) const = 0;

    // The languages that have a table, in the order of the tables. A localization
    // that answers every key with itself has none.
    virtual std::vector<::Vorek::Language> GetLangs() const { return {}; }

    // The texts of `language` in table order; none when the language has no table.
    virtual std::vector<::Vorek::CueData> GetCues(::Vorek::Language /*language*/) const { return {}; }
};
