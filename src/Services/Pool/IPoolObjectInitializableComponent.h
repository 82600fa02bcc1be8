#pragma once

// A part of a pooled view that resets itself each time the view leaves the pool.
class IPoolObjectInitializableComponent {
public:
    virtual ~IPoolObjectInitializableComponent() = default;

    // Called on every such part of a view when the view is taken from the pool.
    virtual void InitializeObj() = 0;
};
