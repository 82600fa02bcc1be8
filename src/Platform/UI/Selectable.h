#pragma once

// The base of the UI controls a tap works: a control takes taps while it is
// interactable and its object is active in the hierarchy.

#include "Platform/Engine/SceneObject.h"

namespace Vorek::Platform::UI {

class Selectable : public Engine::ScenePart {
public:
    bool interactable = true;

    bool IsInteractable() const
    {
        return interactable && hasSceneObject() && sceneObject().activeInHierarchy();
    }
};

} // namespace Vorek::Platform::UI
