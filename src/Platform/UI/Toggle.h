#pragma once

#include "Platform/Ecs/Event.h"
#include "Platform/UI/Selectable.h"

#include <functional>
#include <utility>

namespace Vorek::Platform::UI {

// A checkbox. `isOn` is its state; writing it directly (as authored data does)
// tells nobody, SetIsOn tells the handlers when the state changes.
class Toggle : public Selectable {
public:
    bool isOn = false;

    // Handlers get the new state, in the order they were added.
    void AddOnValueChanged(std::function<void(bool)> handler) { onValueChanged_.Add(std::move(handler)); }
    void RemoveAllOnValueChanged() { onValueChanged_.Clear(); }

    void SetIsOn(bool value)
    {
        if (value == isOn) return;
        isOn = value;
        onValueChanged_(isOn);
    }
    void SetIsOnWithoutNotify(bool value) { isOn = value; }

    // What a tap on the checkbox does: flips it, unless it takes no taps now.
    void Click()
    {
        if (IsInteractable()) SetIsOn(!isOn);
    }

private:
    Ecs::Event<bool> onValueChanged_;
};

} // namespace Vorek::Platform::UI
