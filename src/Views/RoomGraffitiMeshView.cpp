#include "Views/RoomGraffitiMeshView.h"

namespace Vorek::Views {

RoomGraffitiMeshView::RoomGraffitiMeshView() : objectData_(std::make_shared<::InputSystem::InputEventObjectData>()) {}

ComponentListeners::IViewController* RoomGraffitiMeshView::GetViewController() const
{
    // The controller is looked up once and kept by the pooled view.
    return const_cast<RoomGraffitiMeshView*>(this)->View();
}

} // namespace Vorek::Views
