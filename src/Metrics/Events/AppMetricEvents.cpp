/*
 * Gives the application events their two payloads: a JSON text filled into a fixed template for
 * the events service, and a typed parameter list for Beacon. Strings are escaped only for the JSON
 * text, because Beacon receives them as values and not pasted between quotes. Flags reach both
 * services as the strings "True" and "False", while numbers stay typed in the Beacon list.
 */
#include "Metrics/Events/AppMetricEvents.h"

#include "Metrics/Events/MetricJson.h"
#include "Tools/Math/RoundTools.h"

namespace Vorek::Metrics::Events {

using namespace MetricJson;

std::string AdButtonEvent::GetParams() const { return Format(R"({"isDisabled":"{0}"})", {Flag(isDisabled)}); }

std::vector<BeaconParam> AdButtonEvent::GetBeaconParams() const { return {{"isDisabled", Flag(isDisabled)}}; }

std::string AdClickedEvent::GetParams() const { return Format(R"({"isClicked":"{0}"})", {Flag(true)}); }

std::vector<BeaconParam> AdClickedEvent::GetBeaconParams() const { return {{"isClicked", Flag(true)}}; }

std::string AdRequestStatusEvent::GetParams() const { return Format(R"({"isLoaded":"{0}"})", {Flag(isLoaded)}); }

std::vector<BeaconParam> AdRequestStatusEvent::GetBeaconParams() const { return {{"isLoaded", Flag(isLoaded)}}; }

std::string StartMessageBatteryEvent::GetParams() const
{
    return Format(R"({"startMessageId":"{0}"})", {Escaped(startMessageId)});
}

std::vector<BeaconParam> StartMessageBatteryEvent::GetBeaconParams() const
{
    return {{"startMessageId", startMessageId}};
}

std::string StartMessageEvent::GetParams() const
{
    return Format(R"({"startMessageId":"{0}", "adsPersonalized":"{1}"})", {Escaped(startMessageId), Flag(adsPersonalized)});
}

std::vector<BeaconParam> StartMessageEvent::GetBeaconParams() const
{
    return {{"startMessageId", startMessageId}, {"adsPersonalized", Flag(adsPersonalized)}};
}

std::string RateUsMetricEvent::ReviewCloseType() const { return isComment ? "comment" : "closeButton"; }

std::string RateUsMetricEvent::GetParams() const
{
    // The cast selects the std::int64_t overload of Number; a plain int would be ambiguous between
    // that one and double.
    const std::string rateText = Number(static_cast<std::int64_t>(rate));
    if (isGood) return Format(R"({"rate": "{0}", "rateType":"good"})", {rateText});
    // Only a bad rating tells how it was closed: rate 2 with isComment set gives {"rate": "2",
    // "rateType":"bad", "reviewCloseType":"comment"}.
    return Format(R"({"rate": "{0}", "rateType":"bad", "reviewCloseType":"{1}"})", {rateText, ReviewCloseType()});
}

std::vector<BeaconParam> RateUsMetricEvent::GetBeaconParams() const
{
    if (isGood) return {{"rate", static_cast<std::int64_t>(rate)}, {"rateType", std::string("good")}};
    return {{"rate", static_cast<std::int64_t>(rate)},
            {"rateType", std::string("bad")},
            {"reviewCloseType", ReviewCloseType()}};
}

std::string EnterTimeAfterNotificationSheduledEvent::GetParams() const
{
    // A time of 34.2 gives {"time": 30}, a bare JSON number; the field itself keeps 34.2.
    return Format(R"({"time": {0}})", {Number(Tools::Math::RoundTools::RoundToNearestMultiplier(time, 10.0))});
}

std::vector<BeaconParam> EnterTimeAfterNotificationSheduledEvent::GetBeaconParams() const { return {{"time", time}}; }

} // namespace Vorek::Metrics::Events
