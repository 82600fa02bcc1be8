#pragma once

namespace Vorek::ComponentListeners {
class IViewController;
}

namespace Vorek::Views {

// What a touch on a stand-in graphic reports: the view it stands for and that view's
// identity.
class InputElement {
public:
    InputElement() = default;
    InputElement(ComponentListeners::IViewController* view, int instanceId) : View(view), InstanceId(instanceId) {}

    ComponentListeners::IViewController* View = nullptr;
    int InstanceId = 0;
};

} // namespace Vorek::Views
