#pragma once

// A view template that stands for a room's image or mesh view in the rooms
// benchmarks: the pool needs a template object, the benchmarks never show it.

#include "Services/Pool/IPoolObject.h"

namespace Vorek::Bench {

class TemplateStub final : public IPoolObject {
public:
    void InitPoolObj() override {}
    void UninitPoolObj() override {}
    int PoolGroupId() const override { return 0; }
    void PoolGroupId(int) override {}

protected:
    Platform::Engine::ScenePart* PoolObjectPart() override { return nullptr; }
};

} // namespace Vorek::Bench
