/*
 * Answers touch queries for a child graphic on behalf of its owner. Identity and controller come
 * from one element built on demand, while object data and depth are read anew on each call.
 */
#include "Services/UITextHud/UITextImageRaycastTarget.h"

#include "ComponentListeners/EntityViewPoolObj.h"
#include "Platform/UI/Image.h"
#include "Services/UITextHud/UIText.h"

namespace Vorek::Services::UITextHud {

const Views::InputElement& UITextImageRaycastTarget::inputElement() const
{
    // Later changes to mainView or PoolObj do not alter an element already made, so they must be
    // set before the first request.
    if (!inputElement_) {
        if (mainView != nullptr) {
            inputElement_.emplace(mainView->View(), mainView->GetInstanceId());
        } else if (PoolObj != nullptr) {
            // A pooled view that is itself an input object gives its input identity, another its
            // object's identity.
            const auto* input = dynamic_cast<const ::InputSystem::IInputEventObject*>(PoolObj);
            inputElement_.emplace(PoolObj->View(), input != nullptr ? input->GetInstanceId() : PoolObj->GetInstanceID());
        } else {
            // With no owner the graphic's own identity and a null controller are kept just the
            // same.
            inputElement_.emplace(nullptr, GetInstanceID());
        }
    }
    return *inputElement_;
}

int UITextImageRaycastTarget::GetInstanceId() const { return inputElement().InstanceId; }

ComponentListeners::IViewController* UITextImageRaycastTarget::GetViewController() const
{
    return inputElement().View;
}

std::shared_ptr<::InputSystem::InputEventObjectData> UITextImageRaycastTarget::ObjectData() const
{
    return mainView != nullptr ? mainView->ObjectData() : nullptr;
}

int UITextImageRaycastTarget::Depth() const
{
    if (Image != nullptr) return Image->depth;
    return Graphic != nullptr ? Graphic->depth : 0;
}

} // namespace Vorek::Services::UITextHud
