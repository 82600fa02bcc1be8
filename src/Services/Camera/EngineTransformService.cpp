/*
 * Resets the shared transform on hand-out rather than after use, so callers need no clean-up but
 * must finish before the next call.
 */
#include "Services/Camera/EngineTransformService.h"

#include <stdexcept>

::Vorek::Platform::Engine::Transform& EngineTransformService::EmptyTransform()
{
    if (scratchTransform == nullptr) throw std::logic_error("EngineTransformService: no scratch transform is set.");
    scratchTransform->position({0.0f, 0.0f, 0.0f});
    scratchTransform->eulerAngles({0.0f, 0.0f, 0.0f});
    scratchTransform->localScale({1.0f, 1.0f, 1.0f});
    return *scratchTransform;
}
