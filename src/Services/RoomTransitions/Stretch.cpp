/*
 * Draws the stretch with one full-screen blit, reading the scale and offset afresh at each render.
 */
#include "Services/RoomTransitions/Stretch.h"

namespace Vorek::Services::RoomTransitions {

void StretchRenderer::Render(Platform::Render::PostProcessRenderContext& context)
{
    context.BlitFullscreen(context.source, context.destination, settings().Scale, settings().Offset);
}

} // namespace Vorek::Services::RoomTransitions
