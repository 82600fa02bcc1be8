#include "Views/UIViewContainer.h"

#include "Platform/Engine/SceneObject.h"
#include "Platform/UI/RectTransform.h"

namespace Vorek::Views {

using Platform::Engine::Transform;

UIViewContainer::UIViewContainer(Transform& parent) : parent_(Platform::Engine::SharedPart(parent)) {}

void UIViewContainer::PushObject(const std::string& /*parentName*/, Transform& viewTransform)
{
    const Platform::Engine::Vector3 localScale = viewTransform.localScale();
    viewTransform.SetParent(parent_.get(), true);
    viewTransform.localScale(localScale);
    if (auto* rect = viewTransform.sceneObject().GetPart<Platform::UI::RectTransform>()) {
        rect->offsetMin = {};
        rect->offsetMax = {};
    }
}

} // namespace Vorek::Views
