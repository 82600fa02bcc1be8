/*
 * Computes camera rectangles, each worked out as a size first and then shifted by half of it from
 * the centre to the corner.
 */
#include "Tools/CameraTools.h"

#include "Tools/ScreenResolution.h"

namespace Vorek::Tools {

using Platform::Engine::Rect;
using Platform::Engine::Vector2;

Rect CameraTools::GetCameraViewPortRect(float orthographicSize, Vector2 position)
{
    const float height = 2.0f * orthographicSize;
    // With orthographicSize 5 on a 1920 x 1080 screen, height is 10 and width about 17.8.
    const float width =
        height * static_cast<float>(ScreenResolution::Width()) / static_cast<float>(ScreenResolution::Height());
    return {position.x - width / 2.0f, position.y - height / 2.0f, width, height};
}

Rect CameraTools::GetPortaledCameraRect(Rect mainCameraRect, Rect zoomArea)
{
    const float aspect = mainCameraRect.width / mainCameraRect.height;
    float width = zoomArea.width;
    float height = zoomArea.height;
    // For a 16 x 9 main rectangle and a 4 x 4 zoom area, the first branch gives 4 x 2.25 and the
    // second about 7.1 x 4.
    if (mainCameraRect.x - zoomArea.x > mainCameraRect.y - zoomArea.y)
        height = zoomArea.width / aspect;
    else
        width = aspect * zoomArea.height;
    const Vector2 centre = zoomArea.center();
    return {centre.x - width / 2.0f, centre.y - height / 2.0f, width, height};
}

} // namespace Vorek::Tools
