#pragma once

// An analytics event as gameplay code reports it: its name, the JSON text of its
// parameters for the first analytics service and the typed parameter list for the
// second.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Vorek::Metrics::Events {

// One parameter of the second analytics service.
struct BeaconParam {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
    bool operator==(const BeaconParam&) const = default;
};

} // namespace Vorek::Metrics::Events

class IMetricEvent {
public:
    virtual ~IMetricEvent() = default;
    virtual std::string GetName() const = 0;
    virtual std::string GetParams() const = 0;
    virtual std::vector<Vorek::Metrics::Events::BeaconParam> GetBeaconParams() const = 0;
};
