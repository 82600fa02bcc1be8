#pragma once

#include "Platform/Ecs/Systems.h"

#include <optional>
#include <string>
#include <string_view>

class Contexts;
class GameEntity;

namespace Vorek::Systems::ApplicationPauseSystems {

// On pause, while the diary reminders are on: two diary notifications, 45 and 90
// seconds after the pause, marked so that opening the game through one opens the
// diary.
class SheduleDiaryNotificationsSystem final : public Platform::Ecs::IExecuteSystem {
public:
    explicit SheduleDiaryNotificationsSystem(Contexts& contexts);

    void Execute() override;

    // `format` with every "{0}" (alignment and format part allowed) replaced by the
    // argument and "{{", "}}" by single braces; none when the format is broken or
    // names another argument.
    static std::optional<std::string> FormatWithArgument(std::string_view format, std::string_view argument);

private:
    Contexts& contexts_;
    Platform::Ecs::Group<GameEntity>& shedulers_;
};

} // namespace Vorek::Systems::ApplicationPauseSystems
