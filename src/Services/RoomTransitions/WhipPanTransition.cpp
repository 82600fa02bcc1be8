/*
 * Keeps shared ownership of the two effect settings and refuses to exist without both, while Play
 * and Stop leave them untouched.
 */
#include "Services/RoomTransitions/WhipPanTransition.h"

#include <stdexcept>
#include <utility>

namespace Vorek::Services::RoomTransitions {

WhipPanTransition::WhipPanTransition(std::shared_ptr<Stretch> stretch,
                                     std::shared_ptr<Platform::Render::DepthOfField> depthOfField)
    : stretch_(std::move(stretch)), depthOfField_(std::move(depthOfField))
{
    // Tests the members because the initialisers have already moved from the parameters, which are
    // null by now.
    if (!stretch_ || !depthOfField_)
        throw std::invalid_argument("WhipPanTransition: the transition needs both its stretch and its depth of field.");
}

void WhipPanTransition::Play(GameEntity& /*roomState*/, SwitchDirection /*direction*/, float /*time*/,
                             Action /*onTransition*/, Action /*onComplete*/)
{
}

void WhipPanTransition::Stop() {}

} // namespace Vorek::Services::RoomTransitions
