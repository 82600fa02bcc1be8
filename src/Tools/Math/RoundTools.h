#pragma once

#include <cmath>

namespace Vorek::Tools::Math {

class RoundTools {
public:
    // value rounded to the nearest whole multiple of multipleOf: value / multipleOf is
    // rounded to the nearest integer, a tie going to the even neighbour, and
    // multiplied back. So with 1, 2.5 gives 2 and 3.5 gives 4; with 5, 7.5 gives 10.
    // The single-precision form divides and multiplies in float.
    static float RoundToNearestMultiplier(float value, float multipleOf)
    {
        return RoundHalfToEven(value / multipleOf) * multipleOf;
    }
    static double RoundToNearestMultiplier(double value, double multipleOf)
    {
        return RoundHalfToEven(value / multipleOf) * multipleOf;
    }

private:
    // Independent of the floating-point rounding mode in force.
    template <class F>
    static F RoundHalfToEven(F q)
    {
        if (!std::isfinite(q)) return q;
        const F down = std::floor(q);
        const F fraction = q - down;
        if (fraction > F(0.5)) return down + F(1);
        if (fraction < F(0.5)) return down;
        return std::fmod(down, F(2)) == F(0) ? down : down + F(1);
    }
};

} // namespace Vorek::Tools::Math
