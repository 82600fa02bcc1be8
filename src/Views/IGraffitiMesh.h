#pragma once

namespace Vorek::Views {

// Marks the inscription mesh views: they show the picture of the inscription camera,
// so a touch on one is cast again into the inscription world behind it.
class IGraffitiMesh {
public:
    virtual ~IGraffitiMesh() = default;
};

} // namespace Vorek::Views
