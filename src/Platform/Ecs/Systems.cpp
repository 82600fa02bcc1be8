/*
 * Sorts each added system into one list per phase by the interfaces it implements, then runs a
 * phase by walking its list. The phase lists hold plain pointers to systems that owned_ keeps
 * alive. A nested list is an ordinary entry in the phases, while the three reactive calls descend
 * into it explicitly.
 */
#include "Platform/Ecs/Systems.h"

namespace Vorek::Platform::Ecs {

Systems& Systems::Add(std::unique_ptr<ISystem> system)
{
    // Taken before the move, which leaves the unique_ptr null.
    ISystem* added = system.get();
    owned_.push_back(std::move(system));
    if (auto* s = dynamic_cast<IInitializeSystem*>(added)) initializeSystems_.push_back(s);
    if (auto* s = dynamic_cast<IExecuteSystem*>(added)) {
        // A null work list marks a system that runs on every Execute.
        const auto* idle = dynamic_cast<const IIdleWhileEmpty*>(added);
        executeSystems_.push_back({s, idle != nullptr ? &idle->WorkList() : nullptr});
    }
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
    // Each list is tested just before its system's turn, so entities gathered by an earlier system
    // in this pass still let a later one run.
    for (const ExecuteEntry& entry : executeSystems_)
        if (entry.work == nullptr || !entry.work->empty()) entry.system->Execute();
}

void Systems::Cleanup()
{
    for (auto* system : cleanupSystems_) system->Cleanup();
}

void Systems::TearDown()
{
    for (auto* system : tearDownSystems_) system->TearDown();
}

// Searching the execute entries is enough, as both IReactiveSystem and Systems derive from
// IExecuteSystem. Work lists are ignored here, so idle systems are reached too.
void Systems::ActivateReactiveSystems()
{
    for (const ExecuteEntry& entry : executeSystems_) {
        IExecuteSystem* system = entry.system;
        if (auto* reactive = dynamic_cast<IReactiveSystem*>(system)) reactive->Activate();
        if (auto* nested = dynamic_cast<Systems*>(system)) nested->ActivateReactiveSystems();
    }
}

void Systems::DeactivateReactiveSystems()
{
    for (const ExecuteEntry& entry : executeSystems_) {
        IExecuteSystem* system = entry.system;
        if (auto* reactive = dynamic_cast<IReactiveSystem*>(system)) reactive->Deactivate();
        if (auto* nested = dynamic_cast<Systems*>(system)) nested->DeactivateReactiveSystems();
    }
}

void Systems::ClearReactiveSystems()
{
    for (const ExecuteEntry& entry : executeSystems_) {
        IExecuteSystem* system = entry.system;
        if (auto* reactive = dynamic_cast<IReactiveSystem*>(system)) reactive->Clear();
        if (auto* nested = dynamic_cast<Systems*>(system)) nested->ClearReactiveSystems();
    }
}

} // namespace Vorek::Platform::Ecs
