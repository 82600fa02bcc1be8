#pragma once

#include "Platform/Ecs/Systems.h"

#include <functional>
#include <memory>
#include <utility>

namespace Vorek::Services {

// Puts one service into the services context during Initialize: the callback is the
// replace accessor of the service's unique component, so the component is replaced
// when some entity holds it already and lands on a new entity otherwise. An empty
// service is registered as an empty value.
template <class TService>
class RegisterServiceSystem final : public Platform::Ecs::IInitializeSystem {
public:
    using InitServiceComponent = std::function<void(const std::shared_ptr<TService>&)>;

    RegisterServiceSystem(std::shared_ptr<TService> service, InitServiceComponent initServiceComponent)
        : _service(std::move(service)), _initServiceComponent(std::move(initServiceComponent))
    {
    }

    void Initialize() override { _initServiceComponent(_service); }

private:
    std::shared_ptr<TService> _service;
    InitServiceComponent _initServiceComponent;
};

} // namespace Vorek::Services
