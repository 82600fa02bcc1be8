#include "Extentions/TimeSpanExtentions.h"

#include <cmath>
#include <stdexcept>

namespace Vorek::Extentions {

TimeSpan TimeSpanExtentions::Multiply(TimeSpan multiplicand, double multiplier)
{
    const double ticks = std::trunc(static_cast<double>(multiplicand.count()) * multiplier);
    // 2^63 is exactly representable; every double below it in magnitude fits the count.
    constexpr double limit = 9223372036854775808.0;
    if (!std::isfinite(ticks) || ticks >= limit || ticks < -limit)
        throw std::overflow_error("TimeSpanExtentions::Multiply: the product does not fit a time span");
    return TimeSpan(static_cast<TimeSpan::rep>(ticks));
}

} // namespace Vorek::Extentions
