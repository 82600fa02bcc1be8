#pragma once

namespace Vorek::Platform::Ecs {
class Entity;
}
namespace Vorek::Platform::Engine {
class SceneObject;
}
namespace Vorek::ComponentListeners {
class IViewController;
}

namespace Vorek::EcsExtentions {

// Binding a view object's listener parts to an entity. Only the parts of the object
// itself take part, not those of its children.
class SceneObjectExtentions {
public:
    // For every IEventListener part, in part order: RegisterListeners with the entity,
    // then at once UpdateListeners, so the part shows the entity's present values.
    static ::Vorek::Platform::Engine::SceneObject& RegisterListeners(::Vorek::Platform::Engine::SceneObject& view,
                                                                     ::Vorek::Platform::Ecs::Entity& entity);
    // UnregisterListeners with the entity on every IEventListener part, in part order.
    static void UnregisterListeners(::Vorek::Platform::Engine::SceneObject& view,
                                    ::Vorek::Platform::Ecs::Entity& entity);
    // The object's IViewController part, or a ViewController added when it has none.
    static ::Vorek::ComponentListeners::IViewController&
    GetOrCreateViewController(::Vorek::Platform::Engine::SceneObject& view);
};

} // namespace Vorek::EcsExtentions
