#pragma once

namespace Vorek {

// The languages of the localization tables. The value is what the language
// preference stores.
enum class Language : int {
    Unknown = 0,
    Russian = 1,
    English = 2,
};

} // namespace Vorek
