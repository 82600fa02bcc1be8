#include "Views/RoomGraffitiImageView.h"

namespace Vorek::Views {

RoomGraffitiImageView::RoomGraffitiImageView() : objectData_(std::make_shared<::InputSystem::InputEventObjectData>()) {}

ComponentListeners::IViewController* RoomGraffitiImageView::GetViewController() const
{
    // The controller is looked up once and kept by the pooled view.
    return const_cast<RoomGraffitiImageView*>(this)->View();
}

} // namespace Vorek::Views
