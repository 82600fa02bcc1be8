#pragma once

// Entries of the main list whose systems have not been written yet. Each is the
// named, empty feature the controller adds in its place; the entry's own systems
// replace it here one by one.

#include "Systems/PendingFeature.h"

VOREK_PENDING_ENTRY(GraffitiLogicFeature);
VOREK_PENDING_ENTRY(PartialGraffitiViewSystem);
VOREK_PENDING_ENTRY(CameraControlFeature);

