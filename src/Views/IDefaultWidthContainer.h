#pragma once

namespace Vorek::Views {

// A view laid out for a design width: the width in world units of the main camera's
// visible rectangle when it was made. Its creator scales it to the camera's width.
class IDefaultWidthContainer {
public:
    virtual ~IDefaultWidthContainer() = default;
    virtual float DefaultWidth() const = 0;
};

} // namespace Vorek::Views
