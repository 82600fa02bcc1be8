#pragma once

#include "Platform/Ecs/Collector.h"
#include "Platform/Ecs/Context.h"

#include <algorithm>

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace Vorek::Platform::Ecs {

struct ISystem {
    virtual ~ISystem() = default;
};
struct IInitializeSystem : virtual ISystem {
    virtual void Initialize() = 0;
};
struct IExecuteSystem : virtual ISystem {
    virtual void Execute() = 0;
};
struct ICleanupSystem : virtual ISystem {
    virtual void Cleanup() = 0;
};
struct ITearDownSystem : virtual ISystem {
    virtual void TearDown() = 0;
};
struct IReactiveSystem : IExecuteSystem {
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    virtual void Clear() = 0;
};

// An execute system whose Execute does nothing at all while one entity list is
// empty: a reactive system's collector, or the one group a system walks. A list of
// systems reads that list in its own loop and calls Execute only while it holds an
// entity, so an idle system costs the list one test instead of a call. Asked once,
// when the system is added; the list must live as long as the system.
struct IIdleWhileEmpty {
    virtual ~IIdleWhileEmpty() = default;
    virtual const EntityList& WorkList() const = 0;
};

// An ordered list of systems; itself a system of every kind, so lists nest. Each
// phase runs the systems that take part in it, depth first, in order of adding.
class Systems : public IInitializeSystem, public IExecuteSystem, public ICleanupSystem, public ITearDownSystem {
public:
    Systems() = default;

    Systems& Add(std::unique_ptr<ISystem> system);
    template <class T, class... Args>
    T& Add(Args&&... args)
    {
        auto system = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *system;
        Add(std::unique_ptr<ISystem>(std::move(system)));
        return added;
    }

    void Initialize() override;
    void Execute() override;
    void Cleanup() override;
    void TearDown() override;

    // The entries in the order they were added.
    const std::vector<std::unique_ptr<ISystem>>& entries() const { return owned_; }

    void ActivateReactiveSystems();
    void DeactivateReactiveSystems();
    void ClearReactiveSystems();

private:
    // An execute system and, for one that is idle while a list is empty, that list.
    struct ExecuteEntry {
        IExecuteSystem* system;
        const EntityList* work;
    };

    std::vector<std::unique_ptr<ISystem>> owned_;
    std::vector<IInitializeSystem*> initializeSystems_;
    std::vector<ExecuteEntry> executeSystems_;
    std::vector<ICleanupSystem*> cleanupSystems_;
    std::vector<ITearDownSystem*> tearDownSystems_;
};

// Runs Execute(entities) with what its collector gathered since the last run, each
// entity once and only when the filter keeps it. Changes made during that run are
// collected for the next one. The run takes the collector's holds of the entities
// the filter keeps over (and lets the others go), so it retains nothing itself.
template <class E>
class ReactiveSystem : public IReactiveSystem, public IIdleWhileEmpty, private EntityHolder {
public:
    explicit ReactiveSystem(std::unique_ptr<Collector<E>> collector) : collector_(std::move(collector))
    {
        if (ContextBase* context = collector_->context()) context->AddHolder(OwnerKey(), *this);
    }
    ~ReactiveSystem() override
    {
        ReleaseBuffer();
        if (ContextBase* context = collector_->context()) context->RemoveHolder(OwnerKey());
    }

    void Activate() override { collector_->Activate(); }
    void Deactivate() override { collector_->Deactivate(); }
    void Clear() override { collector_->ClearCollectedEntities(); }
    // Execute returns at once while the collector is empty.
    const EntityList& WorkList() const final { return collector_->collectedList(); }

    void Execute() final
    {
        if (collector_->count() == 0) return;
        try {
            collector_->HandOver([this](Entity& entity) {
                E& typed = static_cast<E&>(entity);
                if (!Filter(typed)) return false;
                buffer_.push_back(&typed);
                return true;
            });
        } catch (...) {
            ReleaseBuffer();
            throw;
        }
        if (buffer_.empty()) return;
        struct Release {
            ReactiveSystem* system;
            ~Release() { system->ReleaseBuffer(); }
        } release{this};
        Execute(buffer_);
    }

protected:
    virtual bool Filter(E& entity) = 0;
    virtual void Execute(std::vector<E*>& entities) = 0;

    Collector<E>& collector() { return *collector_; }

private:
    // The address the system is known by as an owner.
    const void* OwnerKey() const { return this; }
    bool Holds(const Entity& entity) const override
    {
        return std::find(buffer_.begin(), buffer_.end(), &static_cast<const E&>(entity)) != buffer_.end();
    }

    void ReleaseBuffer()
    {
        for (E* entity : buffer_) static_cast<Entity*>(entity)->LetGo();
        buffer_.clear();
    }

    std::unique_ptr<Collector<E>> collector_;
    std::vector<E*> buffer_;
};

} // namespace Vorek::Platform::Ecs
