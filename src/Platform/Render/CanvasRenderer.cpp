#include "Platform/Render/CanvasRenderer.h"

// CanvasRenderer keeps its values inline; this unit anchors the header in the build.
