#pragma once

#include <cstdint>

class LogicConfigContext;
class LogicConfigEntity;

namespace Vorek::Systems::LogicSystems {

struct ReactionSystemsHelper {
    // The triggered object of a condition request: the TriggeredObjectId of the event
    // data container named by the request's EventDataContainerId. False (and 0) with an
    // error in the log when there is no such container or it names no object.
    static bool GetTriggeredObjectId(LogicConfigEntity& request, LogicConfigContext& logicConfig,
                                     std::uint64_t& triggeredObjectId);
};

} // namespace Vorek::Systems::LogicSystems
