#pragma once

// What the touch pipeline tests share: an input service that answers from tables the
// test writes, touchable parts of each kind, and a world that runs the pipeline a
// frame at a time over the device's touches.

#include "ComponentListeners/ViewTesting.h"
#include "Contexts/Contexts.h"
#include "InputSystem/IInputEventObject.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Input/Input.h"
#include "Services/InputService/IInputService.h"
#include "Services/UITextHud/IInputUIElement.h"
#include "Systems/CleanupSystems/FrameFlagCleanups.h"
#include "Input/InputMatcher.h"
#include "Systems/InputSystems/InputFeature.h"
#include "Views/IGraffitiMesh.h"
#include "support/FrameTestWorld.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace InputPipelineTesting {

using Vorek::Platform::Engine::SceneObject;
using Vorek::Platform::Input::RaycastResult;
using Vorek::Platform::Input::Touch;
using Vorek::Platform::Input::TouchPhase;

// Answers picking from what the test put in its tables, and notes what was asked.
class ScriptedInputService final : public Vorek::Services::InputService::IInputService {
public:
    SceneObject* ObjectUnderPointer(int pointerId) override
    {
        pointerQueries.push_back(pointerId);
        const auto found = under.find(pointerId);
        return found != under.end() ? found->second : nullptr;
    }
    SceneObject* ObjectUnderUpTouch(const Touch& touch) override
    {
        upQueries.push_back(touch);
        const auto found = underUp.find(touch.fingerId);
        return found != underUp.end() ? found->second : nullptr;
    }
    void RaycastAll(int pointerId, std::vector<RaycastResult>& results) override
    {
        results.clear();
        const auto found = hits.find(pointerId);
        if (found == hits.end()) return;
        for (SceneObject* object : found->second) results.push_back(RaycastResult{.gameObject = object});
    }
    bool GetRaycastHit(int pointerId, Vorek::Platform::Physics::RaycastHit& hit) override
    {
        hit = {};
        const auto found = meshHits.find(pointerId);
        if (found == meshHits.end()) return false;
        hit = found->second;
        return hit.collider != nullptr;
    }

    std::map<int, SceneObject*> under;
    std::map<int, SceneObject*> underUp;
    std::map<int, std::vector<SceneObject*>> hits;
    std::map<int, Vorek::Platform::Physics::RaycastHit> meshHits;
    std::vector<int> pointerQueries;
    std::vector<Touch> upQueries;
};

// A touchable UI element with a drawing depth.
class UiTouchable final : public Vorek::Platform::Engine::ScenePart,
                          public InputSystem::IInputEventObject,
                          public Vorek::Services::UITextHud::IInputUIElement {
public:
    explicit UiTouchable(int depth) : depth_(depth) {}
    int Depth() const override { return depth_; }
    int GetInstanceId() const override { return GetInstanceID(); }
    Vorek::ComponentListeners::IViewController* GetViewController() const override
    {
        return sceneObject().GetPart<Vorek::ComponentListeners::IViewController>();
    }
    std::shared_ptr<InputSystem::InputEventObjectData> ObjectData() const override { return nullptr; }

private:
    int depth_;
};

// A touchable inscription mesh.
class MeshTouchable final : public Vorek::Platform::Engine::ScenePart,
                            public InputSystem::IInputEventObject,
                            public Vorek::Views::IGraffitiMesh {
public:
    int GetInstanceId() const override { return GetInstanceID(); }
    Vorek::ComponentListeners::IViewController* GetViewController() const override
    {
        return sceneObject().GetPart<Vorek::ComponentListeners::IViewController>();
    }
    std::shared_ptr<InputSystem::InputEventObjectData> ObjectData() const override { return nullptr; }
};

inline Touch MakeTouch(int finger, TouchPhase phase, float x, float y, float dx = 0.0f, float dy = 0.0f,
                       float dt = 0.0f)
{
    return Touch{.fingerId = finger, .position = {x, y}, .deltaPosition = {dx, dy}, .deltaTime = dt, .phase = phase};
}

// The pipeline over a frame test world, with the end-of-frame touch cleanup.
class PipelineWorld {
public:
    PipelineWorld()
    {
        world.contexts.services->ReplaceInputService(service);
        feature.Initialize();
    }

    GameContext& game() { return *world.contexts.game; }
    InputContext& input() { return *world.contexts.input; }

    // Starts a frame of `seconds` with these touches and runs the pipeline's Execute;
    // returns the frame's touch entities in the order they were made.
    std::vector<InputEntity*> Frame(std::vector<Touch> touches, float seconds = 1.0f / 60.0f)
    {
        world.Advance(seconds);
        world.engine().input().SetTouches(std::move(touches));
        made.clear();
        auto& group = input().GetGroup(InputMatcher::Touch());
        struct Listening {
            Vorek::Platform::Ecs::Group<InputEntity>& group;
            int token;
            ~Listening() { group.OnEntityAdded.Remove(token); }
        } listening{group, group.OnEntityAdded.Add([this](Vorek::Platform::Ecs::GroupBase&,
                                                          Vorek::Platform::Ecs::Entity& entity, int,
                                                          Vorek::Platform::Ecs::IComponent*) {
                        made.push_back(static_cast<InputEntity*>(&entity));
                    })};
        feature.Execute();
        return made;
    }
    // The Cleanup phase: the pipeline's, then the end-of-frame touch cleanup.
    void EndFrame()
    {
        feature.Cleanup();
        touchCleanup.Cleanup();
    }
    void FullFrame(std::vector<Touch> touches)
    {
        Frame(std::move(touches));
        EndFrame();
    }

    // A scene object bound to a new game entity, with a touchable part of kind T.
    template <class T = ViewTesting::Touchable, class... Args>
    SceneObject& Touchable(const std::string& name, GameEntity** entity = nullptr, Args&&... args)
    {
        SceneObject& object = objects.emplace_back(name);
        GameEntity& bound = game().CreateEntity();
        object.AddPart<T>(std::forward<Args>(args)...);
        ViewTesting::Bind(object, game(), bound);
        if (entity != nullptr) *entity = &bound;
        return object;
    }
    // A touchable game object drawn at `order`.
    SceneObject& Ordered(const std::string& name, int order)
    {
        GameEntity* entity = nullptr;
        SceneObject& object = Touchable(name, &entity);
        entity->AddOrderInLayer(order, order);
        return object;
    }

    Vorek::Testing::FrameTestWorld world;
    std::shared_ptr<ScriptedInputService> service = std::make_shared<ScriptedInputService>();
    Vorek::Systems::InputSystems::InputFeature feature{world.contexts};
    Vorek::Systems::CleanupInputTouchesSystem touchCleanup{*world.contexts.input};
    // Made after the world, so they go before it.
    std::deque<SceneObject> objects;

private:
    std::vector<InputEntity*> made;
};

// The touchable part on an object, as a touch's EventObject holds it.
inline const InputSystem::IInputEventObject* PartOf(const SceneObject& object)
{
    return object.GetPart<InputSystem::IInputEventObject>();
}

inline const InputSystem::IInputEventObject* ObjectOf(const InputEntity& touch)
{
    return touch.hasEventObject() ? touch.eventObject().Value.get() : nullptr;
}

} // namespace InputPipelineTesting
