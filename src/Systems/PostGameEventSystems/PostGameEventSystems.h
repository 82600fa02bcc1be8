#pragma once

#include "Feature.h"

class Contexts;

namespace Vorek::Systems::PostGameEventSystems {

// The work placed after the generated view events: the text pulse, the view
// offset, opening links and closing the application, in this order.
class PostGameEventSystems final : public Feature {
public:
    explicit PostGameEventSystems(Contexts& contexts);
};

} // namespace Vorek::Systems::PostGameEventSystems
