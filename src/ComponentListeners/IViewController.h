#pragma once

// Included by the generated component code: names the generated classes only.
class GameContext;
class GameEntity;

namespace Vorek::Platform::Engine {
class Transform;
}

namespace Vorek::ComponentListeners {

// The part of a view object that ties it to its game entity.
class IViewController {
public:
    virtual ~IViewController() = default;

    // Binds the controller to the entity; returns the controller.
    virtual IViewController& InitializeView(::GameContext& game, ::GameEntity& entity) = 0;
    // Unbinds the view from its entity.
    virtual void Destroy() = 0;
    // The bound entity; null before binding.
    virtual ::GameEntity* Entity() const = 0;
    // The view object's transform.
    virtual ::Vorek::Platform::Engine::Transform& Transform() const = 0;
};

} // namespace Vorek::ComponentListeners
