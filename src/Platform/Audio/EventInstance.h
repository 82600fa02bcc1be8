#pragma once

// The handle of one event instance of the audio middleware, as a component holds it.

#include <cstdint>

namespace Vorek::Platform::Audio {

// The middleware's own 64-bit name of an event instance; 0 names none.
using InstanceHandle = std::uint64_t;

class EventInstance {
public:
    EventInstance() = default;
    explicit EventInstance(InstanceHandle handle) : handle_(handle) {}

    InstanceHandle handle() const { return handle_; }
    bool isValid() const { return handle_ != 0; }

    friend bool operator==(const EventInstance&, const EventInstance&) = default;

private:
    InstanceHandle handle_ = 0;
};

} // namespace Vorek::Platform::Audio
