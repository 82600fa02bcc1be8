#include "Platform/Ecs/Systems.h"

namespace Vorek::Platform::Ecs {

Systems& Systems::Add(std::unique_ptr<ISystem> system)
{
    ISystem* added = system.get();
    owned_.push_back(std::move(system));
    if (auto* s = dynamic_cast<IInitializeSystem*>(added)) initializeSystems_.push_back(s);
    if (auto* s = dynamic_cast<IExecuteSystem*>(added)) executeSystems_.push_back(s);
    if (auto* s = dynamic_cast<ICleanupSystem*>(added)) cleanupSystems_.push_back(s);
    if (auto* s = dynamic_cast<ITearDownSystem*>(added)) tearDownSystems_.push_back(s);
    return *this;
}

void Systems::Initialize()
{
    for (auto* system : initializeSystems_) system->Initialize();
}

void Systems::Execute()
{
    for (auto* system : executeSystems_) system->Execute();
}

void Systems::Cleanup()
{
    for (auto* system : cleanupSystems_) system->Cleanup();
}

void Systems::TearDown()
{
    for (auto* system : tearDownSystems_) system->TearDown();
}

void Systems::ActivateReactiveSystems()
{
    for (auto* system : executeSystems_) {
        if (auto* reactive = dynamic_cast<IReactiveSystem*>(system)) reactive->Activate();
        if (auto* nested = dynamic_cast<Systems*>(system)) nested->ActivateReactiveSystems();
    }
}

void Systems::DeactivateReactiveSystems()
{
    for (auto* system : executeSystems_) {
        if (auto* reactive = dynamic_cast<IReactiveSystem*>(system)) reactive->Deactivate();
        if (auto* nested = dynamic_cast<Systems*>(system)) nested->DeactivateReactiveSystems();
    }
}

void Systems::ClearReactiveSystems()
{
    for (auto* system : executeSystems_) {
        if (auto* reactive = dynamic_cast<IReactiveSystem*>(system)) reactive->Clear();
        if (auto* nested = dynamic_cast<Systems*>(system)) nested->ClearReactiveSystems();
    }
}

} // namespace Vorek::Platform::Ecs
