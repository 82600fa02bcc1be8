#pragma once

// A screen of 1080 x 1920 pixels at 400 dpi seen by an orthographic camera of half
// height 5 at (0, 0, -10): one world unit is 192 pixels and the screen's centre
// (540, 960) is the world's origin. Helpers make UI graphics and colliders on it.

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Input/EventSystem.h"
#include "Platform/Input/RaycastResult.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Physics/PolygonCollider2D.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/RectTransform.h"
#include "Services/TestEngine.h"

#include <memory>
#include <string>
#include <vector>

namespace Vorek::Testing {

class PickingScene {
public:
    PickingScene()
    {
        camera = &Make("Main Camera").AddPart<Platform::Engine::Camera>();
        camera->transform().localPosition({0.0f, 0.0f, -10.0f});
        camera->orthographicSize = 5.0f;
    }

    Platform::Engine::SceneObject& Make(const std::string& name, Platform::Engine::SceneObject* parent = nullptr)
    {
        objects_.push_back(std::make_unique<Platform::Engine::SceneObject>(name));
        if (parent != nullptr) objects_.back()->transform().SetParent(&parent->transform(), false);
        return *objects_.back();
    }

    // Destroys the object made with this name (and leaves its children at the root).
    void Destroy(const std::string& name)
    {
        for (auto& object : objects_)
            if (object && object->name() == name) object.reset();
    }

    Platform::Engine::SceneObject& Canvas(const std::string& name, int sortingOrder,
                                          Platform::Engine::SceneObject* parent = nullptr)
    {
        Platform::Engine::SceneObject& object = Make(name, parent);
        object.AddPart<Platform::UI::Canvas>().sortingOrder = sortingOrder;
        object.AddPart<Platform::Input::GraphicRaycaster>();
        return object;
    }

    // A graphic filling the pixel rectangle (x, y, width, height) of the screen, on a
    // direct child of a canvas.
    Platform::UI::Graphic& Graphic(const std::string& name, Platform::Engine::SceneObject& canvas,
                                   Platform::Engine::Rect pixels, int depth)
    {
        Platform::Engine::SceneObject& object = Make(name, &canvas);
        auto& rect = object.AddPart<Platform::UI::RectTransform>();
        rect.anchorMin = rect.anchorMax = {0.0f, 0.0f};
        rect.offsetMin = {pixels.x, pixels.y};
        rect.offsetMax = {pixels.x + pixels.width, pixels.y + pixels.height};
        auto& graphic = object.AddPart<Platform::UI::Graphic>();
        graphic.depth = depth;
        return graphic;
    }

    // A 2D square of this half size around (x, y) at depth z.
    Platform::Physics::PolygonCollider2D& Square2D(const std::string& name, float x, float y, float z, float half)
    {
        Platform::Engine::SceneObject& object = Make(name);
        object.transform().localPosition({x, y, z});
        auto& collider = object.AddPart<Platform::Physics::PolygonCollider2D>();
        collider.points = {{-half, -half}, {-half, half}, {half, half}, {half, -half}};
        return collider;
    }

    Platform::Physics::BoxCollider& Box(const std::string& name, Platform::Engine::Vector3 at, float size = 1.0f)
    {
        Platform::Engine::SceneObject& object = Make(name);
        object.transform().localPosition(at);
        auto& box = object.AddPart<Platform::Physics::BoxCollider>();
        box.size = {size, size, size};
        return box;
    }

    // The casters that see the world through the camera, 2D first.
    void WorldCasters()
    {
        Platform::Engine::SceneObject& object = *objects_.front();
        object.AddPart<Platform::Input::Physics2DRaycaster>().eventCamera = camera;
        object.AddPart<Platform::Input::PhysicsRaycaster>().eventCamera = camera;
    }

    static std::vector<std::string> Names(const std::vector<Platform::Input::RaycastResult>& results)
    {
        std::vector<std::string> names;
        for (const auto& result : results) names.push_back(result.gameObject->name());
        return names;
    }

    Platform::Engine::Screen::Scope screen{{1080, 1920, 400.0f}};
    TestEngine engine;
    Platform::Engine::Camera* camera = nullptr;

private:
    std::vector<std::unique_ptr<Platform::Engine::SceneObject>> objects_;
};

} // namespace Vorek::Testing
