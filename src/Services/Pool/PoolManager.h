#pragma once

#include "Platform/Engine/Scenes.h"
#include "Services/Pool/IPoolManager.h"

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class PoolObjectInstantiater;

// The object pool of the game scene. Its own object is the parent of every idle
// instance. Instances of one template class are interchangeable only within one
// pool group: a template without a group gets its own (its instance identity) at
// its first registration, and templates that carry the same group share a stack.
// Objects are never destroyed by the pool, and its stacks only grow.
class PoolManager : public ::Vorek::Platform::Engine::Behaviour, public ::IPoolManager {
public:
    // What makes the new instances; the pool cannot make any before it has one.
    void InjectTest(std::shared_ptr<PoolObjectInstantiater> instantiater);

    // Fails, leaving the object as it was, when its class and group were never
    // registered by a Pull or Prewarm, or when it already waits in the pool (handing
    // it out twice would give two users one object).
    void Push(IPoolObject& obj) override;

    // The number of idle instances of `type` in `poolGroupId`.
    int IdleCount(const std::type_info& type, int poolGroupId) const;

protected:
    ::Vorek::Platform::Engine::ScenePart* PullPart(IPoolObject& sample,
                                                   ::Vorek::Platform::Engine::ScenePart* samplePart) override;
    void PrewarmPart(IPoolObject& sample, ::Vorek::Platform::Engine::ScenePart* samplePart, int count) override;

private:
    // Idle instances, the most recently pushed last. They are kept by shared
    // ownership so that one whose object was destroyed meanwhile is recognised.
    using Stack = std::vector<std::shared_ptr<::Vorek::Platform::Engine::ScenePart>>;

    // Checks the template, gives it its group when it has none and makes sure its
    // stack exists.
    Stack& Register(IPoolObject& sample, ::Vorek::Platform::Engine::ScenePart* samplePart);
    // A new instance in the template's group.
    ::Vorek::Platform::Engine::ScenePart& Create(IPoolObject& sample);
    Stack* FindStack(const std::type_info& type, int poolGroupId);

    std::unordered_map<std::type_index, std::unordered_map<int, Stack>> objects_;
    using IdleSet = std::unordered_set<const ::Vorek::Platform::Engine::ScenePart*>;
    IdleSet idle_;
    // The set's nodes of instances handed out, reused when instances come back: no
    // more of them than instances ever made.
    std::vector<IdleSet::node_type> spareIdle_;
    std::shared_ptr<PoolObjectInstantiater> instantiater_;
};
