#pragma once

#include <memory>

namespace Vorek::Views::Grades {

class BotRequests;

// A view part that sends requests to the messaging bot: the pool's injection hands it
// the game's bot requests when it makes the object.
class IBotRequestsInjectable {
public:
    virtual ~IBotRequestsInjectable() = default;
    virtual void InjectBot(std::shared_ptr<BotRequests> bot) = 0;
};

} // namespace Vorek::Views::Grades
