#pragma once

// The JSON documents of the data folder (preferences, notifications, the remote
// configuration) as the game reads them. A document is refused whole, with a text
// that names the field, when it is not JSON, holds a number out of range, nests
// deeper than kMaxDepth (as the save reader bounds its items) or names a key twice
// in one object (which would otherwise be settled silently by keeping the last).
// The text never quotes the file's bytes. Nothing here throws or logs.

#include "Platform/Core/Json.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Vorek::Platform::Engine::DataDocument {

inline constexpr std::size_t kMaxDepth = 64;

// The document, or nullopt with the reason in `error`, e.g. "field 'a.b[2]': the
// number is out of range" or "broken JSON at line 1, column 7: ...".
std::optional<nlohmann::json> Parse(std::string_view text, std::string& error);

} // namespace Vorek::Platform::Engine::DataDocument
