#pragma once

// Dates written as the platform culture of each of the game's two languages writes
// its general format (short date and long time):
// - English (en-US): "M/d/yyyy h:mm:ss tt", as "12/30/2026 1:05:07 PM";
// - Russian (ru-RU): "dd.MM.yyyy H:mm:ss", as "30.12.2026 13:05:07".

#include "Platform/Core/DateTime.h"

#include <string>

namespace Vorek::Platform::Core {

enum class DateCulture { English, Russian };

std::string GeneralDateLongTime(const DateTime& value, DateCulture culture);

} // namespace Vorek::Platform::Core
