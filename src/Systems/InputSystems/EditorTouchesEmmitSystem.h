#pragma once

#include "Platform/Ecs/Systems.h"
#include "Platform/Engine/ValueTypes.h"

class InputContext;
class InputEntity;
class ServicesContext;

namespace Vorek::Systems::InputSystems {

// One finger emulated with the left mouse button, for the editor: while the button
// is held, one touch per frame at the mouse position with finger id -1 (down in the
// first frame, then holding while the mouse stays put or moving with the mouse
// delta), and one lift when it is released. The object under pointer -1 is the
// touch's object; ignored entities are not tested.
class EditorTouchesEmmitSystem final : public Platform::Ecs::IExecuteSystem {
public:
    static constexpr int PointerId = -1;

    EditorTouchesEmmitSystem(InputContext& inputContext, ServicesContext& servicesContext);

    void Execute() override;

private:
    InputEntity& CreateTouch(Platform::Engine::Vector2 position, Platform::Engine::Vector2 delta);

    InputContext& input_;
    ServicesContext& services_;
    bool pressed_ = false;
    Platform::Engine::Vector2 lastPosition_{};
};

} // namespace Vorek::Systems::InputSystems
