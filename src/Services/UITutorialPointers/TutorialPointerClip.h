#pragma once

#include "Services/Pool/PoolObjBase.h"

namespace Vorek::Platform::Clips {
class ClipController;
}

namespace Vorek::Services::UITutorialPointers {

// A pooled clip that is not bound to an entity: the hint that marks an inscription
// to tap.
class TutorialPointerClip : public ::PoolObjBase {
public:
    // Set in the template.
    Platform::Clips::ClipController* clipController = nullptr;

    // Leaving the pool: the clip plays from its first frame.
    void InitPoolObj() override;

    // The sorting order of the controller's clip; 0 without one, and a set is then
    // ignored.
    int OrderInLayer() const;
    void OrderInLayer(int value);
};

} // namespace Vorek::Services::UITutorialPointers
