#pragma once

class Contexts;

namespace Vorek::Views {

// A view part that works on the shared contexts: the pool's injection hands them over
// when it makes the object.
class IContextsInjectable {
public:
    virtual ~IContextsInjectable() = default;
    virtual void Inject(::Contexts& contexts) = 0;
};

} // namespace Vorek::Views
