#pragma once

#include "Configs/EditorConstants/SOValue.h"

namespace Vorek::Configs::EditorConstants {

class TimerValueConstantExtentions {
public:
    // The constant's value (even 0), or defaultTime when no constant is given.
    static float GetTime(const TimerValueConstant* timeConstant, float defaultTime)
    {
        return timeConstant != nullptr ? timeConstant->Value() : defaultTime;
    }
};

} // namespace Vorek::Configs::EditorConstants
