// The one copy of nlohmann::json's classes (see Json.h).

#include "Platform/Core/Json.h"

VOREK_JSON_INSTANCES(, std::map, nlohmann::json)
