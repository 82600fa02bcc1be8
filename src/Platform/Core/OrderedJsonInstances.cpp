// The one copy of nlohmann::ordered_json's classes (see Json.h).

#include "Platform/Core/Json.h"

VOREK_JSON_INSTANCES(, nlohmann::ordered_map, nlohmann::ordered_json)
