#pragma once

// The texts the player reads, by key and language. The value of the services
// context's Localization component; callers pass the language of the settings.

#include "Services/Localization/Language.h"

#include <string>

class ILocalization {
public:
    virtual ~ILocalization() = default;

    // The text of `key` in `language`, gendered variants resolved; "null" for an
    // empty key, the key itself when the table has no such key.
    virtual std::string Get(const std::string& key, ::Vorek::Language language) const = 0;
};
