#pragma once

#include <chrono>
#include <cstdint>
#include <ratio>

namespace Vorek::Extentions {

// A span of time counted in whole ticks of 100 nanoseconds, ten million to the
// second, held in a signed 64-bit count: the resolution and range the game's
// durations have always had. It is a std::chrono duration, so it converts to and
// from the other chrono units (std::chrono::minutes{10} is 6'000'000'000 ticks).
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

class TimeSpanExtentions {
public:
    // The tick count of `multiplicand` times `multiplier`, truncated toward zero to a
    // whole tick count. Throws std::overflow_error when the product is not finite or
    // does not fit a tick count.
    static TimeSpan Multiply(TimeSpan multiplicand, double multiplier);
};

} // namespace Vorek::Extentions
