#pragma once

// The UI event system: ray casters that find what lies under a pointer (UI graphics
// under a canvas, 2D colliders and 3D colliders seen through a camera), the input
// module that keeps one record per pointer, and the event system behaviour that
// runs the module once a frame and orders the casters' hits front-most first.

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Scenes.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Input/RaycastResult.h"
#include "Platform/Physics/Physics.h"

#include <vector>

namespace Vorek::Platform::UI {
class Graphic;
}

namespace Vorek::Platform::Input {

// A scene part that finds hits under a pointer. It takes part in the event system's
// casts while it lives, is enabled and its object is active in the hierarchy.
class BaseRaycaster : public Engine::ScenePart {
public:
    ~BaseRaycaster() override;

    bool enabled = true;
    // The camera the caster sees through; a caster that needs one and has none hits nothing.
    Engine::Camera* eventCamera = nullptr;

    bool Active() const;
    // Appends the hits at the pointer's position, in the caster's own order, with
    // `index` their place in that order. Leaves what `results` held before.
    virtual void Raycast(const PointerEventData& pointer, std::vector<RaycastResult>& results) const = 0;
    // Screen-space UI hits come before every other hit.
    virtual bool screenSpace() const { return false; }

    // Every live caster, in the order they were made.
    static const std::vector<BaseRaycaster*>& All();

protected:
    BaseRaycaster();
};

// On a Canvas object: the enabled raycast-target graphics of that canvas (not of a
// canvas nested in it) whose rectangle holds the point, front-most (highest depth)
// first; each hit carries its graphic's depth and the canvas's sorting order. The
// event camera, when not set, is the canvas's world camera.
class GraphicRaycaster final : public BaseRaycaster {
public:
    void Raycast(const PointerEventData& pointer, std::vector<RaycastResult>& results) const override;
    bool screenSpace() const override { return true; }

private:
    mutable std::vector<UI::Graphic*> graphics_;
};

// The 2D polygon colliders, on layers in `eventMask`, that hold the event camera's
// world point under the pointer, nearest first; the distance is the collider's z in
// front of the camera (colliders behind it are not hit), and the sorting order that
// of a renderer on the collider's object.
class Physics2DRaycaster final : public BaseRaycaster {
public:
    int eventMask = Physics::Physics::AllLayers;

    void Raycast(const PointerEventData& pointer, std::vector<RaycastResult>& results) const override;
};

// The 3D colliders, on layers in `eventMask`, along the event camera's ray through
// the pointer (from the camera's plane along +z, up to `maxDistance`), nearest
// first, triggers included.
class PhysicsRaycaster final : public BaseRaycaster {
public:
    int eventMask = Physics::Physics::AllLayers;
    float maxDistance = 1000.0f;

    void Raycast(const PointerEventData& pointer, std::vector<RaycastResult>& results) const override;

private:
    mutable std::vector<Physics::RaycastHit> hits_;
};

class EventSystem;

// What turns the device's input into pointer records; it sits on the event system's object.
class BaseInputModule : public Engine::ScenePart {
public:
    // The event system on the module's object; null when there is none.
    EventSystem* eventSystem() const;
    // Runs once a frame, from the event system.
    virtual void Process() = 0;
};

// A scene object's event system: each frame it runs the input module on its object.
class EventSystem : public Engine::Behaviour {
public:
    void Update() override;

    // Clears `results` and fills it with the hits of every active caster at the
    // pointer's position, front-most first: screen-space UI hits first (higher canvas
    // sorting order, then higher depth, first), then the others nearest first;
    // equal hits stay in caster order, then in each caster's own order.
    void RaycastAll(const PointerEventData& pointer, std::vector<RaycastResult>& results) const;
};

} // namespace Vorek::Platform::Input
