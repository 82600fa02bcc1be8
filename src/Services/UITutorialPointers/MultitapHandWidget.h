#pragma once

// MultitapHandWidget is one of the one-clip hand hints.
#include "Services/UITutorialPointers/ClipHandWidget.h"
