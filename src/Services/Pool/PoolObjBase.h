#pragma once

#include "Platform/Ecs/Event.h"
#include "Platform/Engine/Scenes.h"
#include "Services/Pool/IPoolObject.h"

// The base of every pooled scene object: a behaviour that is its own pooled part.
class PoolObjBase : public ::Vorek::Platform::Engine::Behaviour, public ::IPoolObject {
public:
    // A template may come with a preset group, shared by the templates whose
    // instances are interchangeable.
    explicit PoolObjBase(int poolGroupId = 0) : poolGroupId_(poolGroupId) {}

    // Raised with the object each time it returns to the pool.
    ::Vorek::Platform::Ecs::Event<PoolObjBase&> OnUninitPoolObjAction;

    void InitPoolObj() override {}
    void UninitPoolObj() override { OnUninitPoolObjAction(*this); }
    int PoolGroupId() const override { return poolGroupId_; }
    void PoolGroupId(int value) override { poolGroupId_ = value; }

protected:
    ::Vorek::Platform::Engine::ScenePart* PoolObjectPart() override { return this; }

private:
    int poolGroupId_;
};
