/*
 * Builds a scene object's view container on demand and gives later callers the same one.
 */
#include "Services/ViewParentContainerBase.h"

#include "Views/UIViewContainer.h"

namespace Vorek::Services {

std::shared_ptr<::IViewParentContainer> ViewParentContainerBase::Container()
{
    // A null from InitContainer is not remembered: the next call asks again.
    if (!container_) container_ = InitContainer();
    return container_;
}

std::shared_ptr<::IViewParentContainer> UIViewContainerScene::InitContainer()
{
    return std::make_shared<Views::UIViewContainer>(transform());
}

} // namespace Vorek::Services
