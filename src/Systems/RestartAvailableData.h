#pragma once

#include "Platform/Core/DateTime.h"

#include <optional>
#include <string_view>

namespace Vorek::Systems {

// The remote record that says from when the story may offer a restart. Its JSON
// text is one object whose member names are the field names, e.g.
// {"RestartAvailable": true, "RestartAvailableAt": "2024-05-01T10:00:00Z"}.
struct RestartAvailableData {
    bool RestartAvailable = false;
    // Local time.
    Platform::Core::DateTime RestartAvailableAt{};

    // Reads the record from its JSON text; nullopt when the text is not such an
    // object, or a member is missing or of the wrong kind. The time is ISO 8601
    // ("yyyy-MM-ddTHH:mm:ss", optional fraction, then "Z", an offset "+HH:mm" or
    // nothing) or "MM/dd/yyyy HH:mm:ss"; a time without a zone counts as UTC. It is
    // converted to the machine's local time.
    static std::optional<RestartAvailableData> FromJson(std::string_view text);

    // A UTC time written as text (the forms above), read as the instant it names.
    // Without a zone it counts as UTC. nullopt when it is not such a time.
    static std::optional<Platform::Core::DateTime> ParseUtc(std::string_view text);
    // The local time of the machine at a UTC instant.
    static Platform::Core::DateTime ToLocalTime(const Platform::Core::DateTime& utc);
};

} // namespace Vorek::Systems
