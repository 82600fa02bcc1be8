#include "Views/UIViewContainer.h"

#include "Platform/Engine/SceneObject.h"
#include "Platform/UI/RectTransform.h"

namespace {

using Vorek::Platform::Engine::Transform;

// Parents the view keeping its world position, then gives it back the local scale it
// had, so a view keeps the scale it was made with whatever the parent's scale is.
void ParentKeepingScale(Transform& parent, Transform& viewTransform)
{
    const Vorek::Platform::Engine::Vector3 localScale = viewTransform.localScale();
    viewTransform.SetParent(&parent, true);
    viewTransform.localScale(localScale);
}

// Fits a UI view's layout rectangle to its parent within its anchors.
void FitToParent(Transform& viewTransform)
{
    if (auto* rect = viewTransform.sceneObject().GetPart<Vorek::Platform::UI::RectTransform>()) {
        rect->offsetMin = {};
        rect->offsetMax = {};
    }
}

} // namespace

namespace Vorek::Views {

UIViewContainer::UIViewContainer(Transform& parent) : parent_(Platform::Engine::SharedPart(parent)) {}

void UIViewContainer::PushObject(const std::string& /*parentName*/, Transform& viewTransform)
{
    ParentKeepingScale(*parent_, viewTransform);
    FitToParent(viewTransform);
}

} // namespace Vorek::Views

namespace Vorek::Services::UITextHud {

UITextViewContainer::UITextViewContainer(Transform& parent) : parent_(Platform::Engine::SharedPart(parent)) {}

void UITextViewContainer::PushObject(const std::string& /*parentName*/, Transform& viewTransform)
{
    ParentKeepingScale(*parent_, viewTransform);
}

UIZoomFrameContainer::UIZoomFrameContainer(Transform& parent) : parent_(Platform::Engine::SharedPart(parent)) {}

void UIZoomFrameContainer::PushObject(const std::string& /*parentName*/, Transform& viewTransform)
{
    ParentKeepingScale(*parent_, viewTransform);
    FitToParent(viewTransform);
}

} // namespace Vorek::Services::UITextHud
