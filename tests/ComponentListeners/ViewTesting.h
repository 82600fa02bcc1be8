#pragma once

// What the view listener tests share: a pooled view to bind, and a touchable part.

#include "ComponentListeners/EntityViewPoolObj.h"
#include "ComponentListeners/IViewController.h"
#include "EcsExtentions/PoolObjectExtentions.h"
#include "Game/GameContext.h"
#include "Game/GameEntity.h"
#include "InputSystem/IInputEventObject.h"
#include "Platform/Engine/SceneObject.h"

#include <memory>

namespace ViewTesting {

// A pooled view that notes the entity its bind hook was given.
class TestView final : public Vorek::ComponentListeners::EntityViewPoolObj {
public:
    void BindPullObjComponentsToEntity(GameEntity* entity) override
    {
        ++bindCalls;
        boundTo = entity;
    }

    int bindCalls = 0;
    GameEntity* boundTo = nullptr;
};

// Binds `object` to `entity` as view loading does; the object gets a TestView first
// when it has none.
inline TestView& Bind(Vorek::Platform::Engine::SceneObject& object, GameContext& game, GameEntity& entity)
{
    auto* view = object.GetPart<TestView>();
    if (view == nullptr) view = &object.AddPart<TestView>();
    Vorek::EcsExtentions::PoolObjectExtentions::InitViewWithPoolObj(
        Vorek::Platform::Engine::SharedPart<IPoolObject>(*view), game, entity);
    return *view;
}

// A touchable part of a view: its identity is its own, its controller the view's.
class Touchable final : public Vorek::Platform::Engine::ScenePart, public InputSystem::IInputEventObject {
public:
    int GetInstanceId() const override { return GetInstanceID(); }
    Vorek::ComponentListeners::IViewController* GetViewController() const override
    {
        return sceneObject().GetPart<Vorek::ComponentListeners::IViewController>();
    }
    std::shared_ptr<InputSystem::InputEventObjectData> ObjectData() const override { return data; }

    std::shared_ptr<InputSystem::InputEventObjectData> data = std::make_shared<InputSystem::InputEventObjectData>();
};

} // namespace ViewTesting
