/*
 * Keeps the stretch factor in the engine's preferences; it is read again for each span, so a
 * change affects spans computed later.
 */
#include "Configs/Notifications/NotificationTime.h"

#include "Platform/Engine/Engine.h"

#include <string>

namespace Vorek::Configs::Notifications {

float NotificationTime::Modifier()
{
    return Platform::Engine::Engine::Current().preferences().GetFloat(std::string(ModifierKey), 1.0f);
}

void NotificationTime::Modifier(float value)
{
    Platform::Engine::Engine::Current().preferences().SetFloat(std::string(ModifierKey), value);
}

} // namespace Vorek::Configs::Notifications
