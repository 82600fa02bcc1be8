#pragma once

// A world for the gesture systems without the touch layer: each frame the test
// puts down the input entities the touch pipeline would make (and the platform
// touches behind them), then one frame runs the gesture systems in their order, the
// end-of-frame cleanups, and the cleanup phase. Screen 1080 x 1920 at 400 dpi.

#include "ComponentListeners/IViewController.h"
#include "Configs/Reactions/ReactionsConfig.h"
#include "Contexts/ContextsExtensions.h"
#include "Extentions/ReactionExtentions.h"
#include "InputSystem/IInputEventObject.h"
#include "Platform/Ecs/Systems.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Input/Input.h"
#include "Systems/CleanupSystems/CleanupSystems.h"
#include "Systems/ReactionSystems/MultiswipeSystems/MultiswipeFeature.h"
#include "Systems/ReactionSystems/MultitapSystems/MultitapFeature.h"
#include "Systems/ReactionSystems/RubSystems/CalculateRubSpeed.h"
#include "Systems/ReactionSystems/RubSystems/RubReactionFeature.h"
#include "Systems/ReactionSystems/RubSystems/RubSpeedPathHoggerSystem.h"
#include "Systems/ReactionSystems/SetPointerEventToPointedEntitiesSystem.h"
#include "Systems/ReactionSystems/Swipe/SwipeFeature.h"
#include "Systems/ReactionSystems/TapEntitySystem.h"
#include "support/FrameTestWorld.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Vorek::Testing::Gestures {

using Platform::Engine::Vector2;
using Platform::Input::TouchPhase;

// A view controller bound to one entity.
class FakeController final : public ComponentListeners::IViewController {
public:
    explicit FakeController(GameEntity* entity) : entity_(entity) {}
    IViewController& InitializeView(::GameContext&, ::GameEntity& entity) override
    {
        entity_ = &entity;
        return *this;
    }
    void Destroy() override { entity_ = nullptr; }
    ::GameEntity* Entity() const override { return entity_; }
    Platform::Engine::Transform& Transform() const override { return transform_; }

private:
    GameEntity* entity_;
    mutable Platform::Engine::Transform transform_;
};

// The touchable part of an object; its controller may be null.
class FakeTouchable final : public ::InputSystem::IInputEventObject {
public:
    explicit FakeTouchable(GameEntity* entity) : controller_(entity ? std::make_unique<FakeController>(entity) : nullptr) {}
    int GetInstanceId() const override { return 1; }
    ComponentListeners::IViewController* GetViewController() const override { return controller_.get(); }
    std::shared_ptr<::InputSystem::InputEventObjectData> ObjectData() const override { return nullptr; }

private:
    std::unique_ptr<FakeController> controller_;
};

// Runs the test's look at the frame: after the gesture systems, before the
// end-of-frame systems.
class Probe final : public Platform::Ecs::IExecuteSystem {
public:
    explicit Probe(std::function<void()>& look) : look_(look) {}
    void Execute() override
    {
        if (look_) look_();
    }

private:
    std::function<void()>& look_;
};

class GestureWorld {
public:
    GestureWorld()
    {
        config.MultitapMaximumTime = 0.4f;
        auto& contexts = world.contexts;
        systems.Add<Systems::ReactionSystems::SetPointerEventToPointedEntitiesSystem>(*contexts.game, *contexts.input,
                                                                                      *contexts.services);
        systems.Add<Systems::ReactionSystems::TapEntitySystem>(*contexts.game);
        systems.Add<Systems::ReactionSystems::MultitapFeature>(contexts, config);
        systems.Add<Systems::ReactionSystems::Swipe::SwipeFeature>(contexts, config);
        systems.Add<Systems::ReactionSystems::RubReactionFeature>(*contexts.game, *contexts.input);
        systems.Add<Systems::ReactionSystems::CalculateRubSpeed>(*contexts.game, *contexts.input);
        systems.Add<Systems::ReactionSystems::RubSpeedPathHoggerSystem>(*contexts.game, config);
        systems.Add<Systems::ReactionSystems::MultiswipeSystems::MultiswipeFeature>(contexts, config);
        systems.Add<Probe>(look);
        systems.Add<Systems::CleanupSystems>(contexts);
    }

    GameContext& game() { return *world.contexts.game; }
    InputContext& input() { return *world.contexts.input; }

    // A game entity that touches can hit.
    GameEntity& Touchable()
    {
        GameEntity& entity = game().CreateEntity();
        objects_[&entity] = std::make_shared<FakeTouchable>(&entity);
        return entity;
    }
    std::shared_ptr<::InputSystem::IInputEventObject> ObjectOf(GameEntity* entity)
    {
        if (entity == nullptr) return nullptr;
        auto& object = objects_[entity];
        if (!object) object = std::make_shared<FakeTouchable>(entity);
        return object;
    }

    // A finger's touch of this frame, as the pipeline makes it, over `target` (null:
    // over nothing). `platformOnly` leaves out the input entity, as for a finger on
    // an entity the input ignores.
    InputEntity* Put(int finger, TouchPhase phase, Vector2 position, GameEntity* target, Vector2 delta = {},
                     float deltaTime = 1.0f / 60.0f, bool platformOnly = false)
    {
        const Vector2 step = phase == TouchPhase::Began ? Vector2{} : delta;
        const float stepTime = phase == TouchPhase::Began ? 0.0f : deltaTime;
        platform_.push_back({finger, position, step, stepTime, phase});
        if (platformOnly) return nullptr;
        InputEntity& touch = input().CreateEntity();
        touch.isTouch(true);
        touch.AddEventId(finger);
        touch.AddEventPosition(position);
        touch.AddEventDeltaPosition(step);
        touch.AddEventDeltaTime(stepTime);
        switch (phase) {
        case TouchPhase::Began:
            touch.AddEventType(::InputEventType::FingerAdd);
            touch.isPointerDownEvent(true);
            break;
        case TouchPhase::Moved:
            touch.AddEventType(::InputEventType::FingerMove);
            touch.isPointerMoveEvent(true);
            break;
        case TouchPhase::Stationary:
            touch.AddEventType(::InputEventType::FingerHold);
            touch.isPointerHoldEvent(true);
            break;
        case TouchPhase::Ended:
            touch.AddEventType(::InputEventType::FingerRemove);
            touch.isPointerUpEvent(true);
            break;
        case TouchPhase::Canceled:
            touch.AddEventType(::InputEventType::FingerCanceled);
            touch.isPointerCanceledEvent(true);
            break;
        }
        if (auto object = ObjectOf(target)) touch.AddEventObject(object);
        return &touch;
    }

    // Runs one frame of `seconds` over the touches put down since the last one.
    void Frame(float seconds = 1.0f / 60.0f)
    {
        world.Advance(seconds);
        world.engine().input().SetTouches(std::move(platform_));
        platform_.clear();
        systems.Execute();
        systems.Cleanup();
    }

    // The stored touch a pointer id names.
    InputEntity* Stored(std::uint64_t id) { return ContextsExtensions::GetEntityWithStorageTouch(input(), id); }
    int StoredCount() { return input().GetGroup(InputMatcher::StorageTouch()).count(); }

    Platform::Engine::Screen::Scope screen{{1080, 1920, 400.0f}};
    FrameTestWorld world;
    ReactionsConfig config;
    // Called in every frame after the gesture systems' execute.
    std::function<void()> look;
    Platform::Ecs::Systems systems;

private:
    std::map<GameEntity*, std::shared_ptr<::InputSystem::IInputEventObject>> objects_;
    std::vector<Platform::Input::Touch> platform_;
};

} // namespace Vorek::Testing::Gestures
