#include "Views/RoomImageObjectViewPoolObj.h"

namespace Vorek::Views {

RoomImageObjectViewPoolObj::RoomImageObjectViewPoolObj() : objectData_(std::make_shared<::InputSystem::InputEventObjectData>()) {}

ComponentListeners::IViewController* RoomImageObjectViewPoolObj::GetViewController() const
{
    // The controller is looked up once and kept by the pooled view.
    return const_cast<RoomImageObjectViewPoolObj*>(this)->View();
}

} // namespace Vorek::Views
