/*
 * Schedules the repeated diary reminders for each active, backgrounded scheduler entity. Execute
 * looks up the title and body for the current language, puts the nickname into the body through
 * FormatWithArgument and hands the finished notification to the platform. It then flags the
 * scheduler, and the interstitial system reads that flag to stay silent, so this system has to run
 * before that one in a pass.
 */
#include "Systems/ApplicationPauseSystems/SheduleDiaryNotificationsSystem.h"

#include "Constants.h"
#include "Contexts/Contexts.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Text/Unicode.h"
#include "Services/Localization/ILocalization.h"
#include "Services/Notifications/IGameNotificationsPlatform.h"
#include "Services/Settings.h"

#include <cstdlib>

namespace Vorek::Systems::ApplicationPauseSystems {

SheduleDiaryNotificationsSystem::SheduleDiaryNotificationsSystem(Contexts& contexts)
    : contexts_(contexts),
      shedulers_(contexts.game->GetGroup(GameMatcher::AllOf({&GameMatcher::DiaryNotificationSheduler(),
                                                             &GameMatcher::Backgrounded(),
                                                             &GameMatcher::ActiveSheduler()})))
{
}

// Makes one pass over the format, copying plain characters and expanding items as they come. Any
// malformed part ends the whole call with none, so a half-built text never gets out. For example,
// "Hi {0}!" with "Ann" gives "Hi Ann!", while "Hi {1}!" gives none.
std::optional<std::string> SheduleDiaryNotificationsSystem::FormatWithArgument(std::string_view format,
                                                                               std::string_view argument)
{
    std::string result;
    result.reserve(format.size() + argument.size());
    for (std::size_t at = 0; at < format.size(); ++at) {
        const char c = format[at];
        if (c == '}') {
            // A closing brace reached here belongs to no item, so it is valid only when doubled:
            // "a}}b" gives "a}b" and "a}b" gives none.
            if (at + 1 < format.size() && format[at + 1] == '}') {
                result += '}';
                ++at;
                continue;
            }
            return std::nullopt;
        }
        if (c != '{') {
            result += c;
            continue;
        }
        // This must be tested before looking for an item, or "{{0}}" would be read as one instead
        // of giving the literal "{0}".
        if (at + 1 < format.size() && format[at + 1] == '{') {
            result += '{';
            ++at;
            continue;
        }
        const std::size_t close = format.find('}', at);
        if (close == std::string_view::npos) return std::nullopt;
        std::string_view item = format.substr(at + 1, close - at - 1);
        // Index, then an optional ",alignment", then an optional ":format".
        const std::size_t colon = item.find(':');
        // The format part is cut off and has no effect, since the argument is already text.
        // Cutting it before the search for a comma keeps a comma inside it from being taken for an
        // alignment: "{0:a,b}" is simply item 0.
        if (colon != std::string_view::npos) item = item.substr(0, colon);
        std::string_view index = item;
        std::string_view alignment;
        if (const std::size_t comma = item.find(','); comma != std::string_view::npos) {
            index = item.substr(0, comma);
            alignment = item.substr(comma + 1);
        }
        while (!index.empty() && index.back() == ' ') index.remove_suffix(1);
        // Trailing spaces were stripped above but leading ones were not, so "{0 ,5}" is accepted
        // and "{ 0}" is rejected.
        if (index != "0") return std::nullopt;
        int width = 0;
        if (!alignment.empty()) {
            while (!alignment.empty() && alignment.front() == ' ') alignment.remove_prefix(1);
            while (!alignment.empty() && alignment.back() == ' ') alignment.remove_suffix(1);
            const bool left = !alignment.empty() && alignment.front() == '-';
            if (left) alignment.remove_prefix(1);
            // The sign is already gone here, so at most six digits remain. The largest width is
            // 999999, which fits an int and keeps atoi within range.
            if (alignment.empty() || alignment.size() > 6) return std::nullopt;
            for (const char digit : alignment)
                if (digit < '0' || digit > '9') return std::nullopt;
            width = std::atoi(std::string(alignment).c_str()) * (left ? -1 : 1);
        }
        // The width counts UTF-16 code units, as the body's format strings always have.
        const std::size_t length = Platform::Text::Utf16Length(argument);
        // A width no larger than the text adds no padding, and the comparison also keeps the
        // unsigned subtraction from wrapping. With "Anna" and "{0,-6}" the width is -6, the length
        // 4 and the pad 2, giving "Anna" and two spaces; "{0,6}" puts the spaces in front.
        const std::size_t pad = static_cast<std::size_t>(std::abs(width)) > length
                                    ? static_cast<std::size_t>(std::abs(width)) - length
                                    : 0;
        if (width > 0) result.append(pad, ' ');
        result += argument;
        if (width < 0) result.append(pad, ' ');
        // Stops on the closing brace; the loop's own increment then steps past it.
        at = close;
    }
    return result;
}

void SheduleDiaryNotificationsSystem::Execute()
{
    ServicesContext& services = *contexts_.services;
    for (GameEntity* sheduler : shedulers_.GetEntities()) {
        const std::shared_ptr<::ILocalization> localization =
            services.hasLocalization() ? services.localization().Value : nullptr;
        const std::shared_ptr<::IGameNotificationsPlatform> platform =
            services.hasNotificationsService() ? services.notificationsService().Value : nullptr;
        // Without both services nothing can be built or sent, and the scheduler's flag is left as
        // it was.
        if (!localization || !platform) continue;
        const std::shared_ptr<::DiaryNotificationsConfig> config = sheduler->diaryNotificationSheduler().config;
        const ::DiaryNotificationsConfig texts = config ? *config : ::DiaryNotificationsConfig{};
        const ::Vorek::Language language = ::Vorek::Settings::Language();

        Platform::Core::DateTime time = Platform::Engine::Engine::Current().clock().Now();
        for (int repeat = 0; repeat < static_cast<int>(Constants::Notifications::DiaryNotificationRepeats); ++repeat) {
            // The step adds to the previous time, not to the start, so a 45 second step gives 45
            // and then 90 seconds.
            time = time.AddSeconds(Constants::Notifications::DiaryNotificationTime);
            const std::string body = localization->Get(texts.BodyKey, language);
            std::shared_ptr<::IGameNotification> notification = platform->CreateNotification();
            notification->Title(localization->Get(texts.TitleKey, language));
            // A translation with a broken format is still sent, as the raw text with its
            // placeholders showing, rather than dropping the reminder.
            notification->Body(FormatWithArgument(body, texts.Nickname).value_or(body));
            notification->DeliveryTime(time);
            notification->DeliveredChannel(std::string(Constants::Notifications::MainChannel));
            notification->Data(std::string(Constants::Notifications::DiaryNotificationTag));
            platform->ScheduleNotification(notification);
            // Set only once a notification has been handed over, so a scheduler that was skipped
            // does not hold back the interstitial ones.
            sheduler->isShedulerHasNotifications(true);
        }
    }
}

} // namespace Vorek::Systems::ApplicationPauseSystems
