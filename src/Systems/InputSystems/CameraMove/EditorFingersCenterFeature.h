#pragma once

#include "Feature.h"

class Contexts;

namespace Vorek::Systems::InputSystems::CameraMove {

// The editor's mouse drag: EditorFingersCenterSystem, then EditorFingersCenterFirst.
// No list adds it.
class EditorFingersCenterFeature final : public Feature {
public:
    explicit EditorFingersCenterFeature(Contexts& contexts);
};

} // namespace Vorek::Systems::InputSystems::CameraMove
