#pragma once

#include "Platform/Ecs/Event.h"
#include "Platform/UI/Selectable.h"

#include <functional>
#include <utility>

namespace Vorek::Platform::UI {

class Button : public Selectable {
public:
    // Handlers run in the order they were added; one added during a click first
    // runs on the next click.
    void AddOnClick(std::function<void()> handler) { onClick_.Add(std::move(handler)); }
    void RemoveAllOnClick() { onClick_.Clear(); }

    // What a tap on the button does: runs the handlers, unless the button takes no
    // taps now (see Selectable).
    void Click()
    {
        if (IsInteractable()) onClick_();
    }

private:
    Ecs::Event<> onClick_;
};

} // namespace Vorek::Platform::UI
