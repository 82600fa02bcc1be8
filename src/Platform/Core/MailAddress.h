#pragma once

// A mail-address parser: an address in the standard mail syntax (local part "@" domain,
// the local part a dot-atom or a quoted string, the domain a dot-atom or a bracketed
// literal), optionally with a display name before it in angle brackets:
//     ann@example.org    Ann Lee <ann@example.org>    "Lee, Ann" <ann@example.org>

#include <optional>
#include <string>
#include <string_view>

namespace Vorek::Platform::Core {

struct MailAddress {
    std::string displayName;
    std::string address; // local@domain

    // Empty when the text is not one address.
    static std::optional<MailAddress> TryParse(std::string_view text);
};

} // namespace Vorek::Platform::Core
