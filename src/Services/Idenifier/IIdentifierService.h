#pragma once

#include "Services/Idenifier/Identity.h"

#include <cstdint>

namespace Vorek::Services::Idenifier {

// Hands out 64-bit identifiers, one increasing counter per kind. Entities refer to
// one another across contexts by these numbers.
class IIdentifierService {
public:
    virtual ~IIdentifierService() = default;

    // Advances the kind's counter and returns the new value.
    virtual std::uint64_t Next(Identity identity) = 0;
    // The last value handed out for the kind; changes nothing.
    virtual std::uint64_t Last(Identity identity) const = 0;
};

} // namespace Vorek::Services::Idenifier
