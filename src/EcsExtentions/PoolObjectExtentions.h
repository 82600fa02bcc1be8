#pragma once

#include <memory>

class GameContext;
class GameEntity;
class IPoolObject;

namespace Vorek::EcsExtentions {

class PoolObjectExtentions {
public:
    // Binds a pooled view to a game entity and returns it: switches its scene object
    // on, initialises the object's view controller (adding a ViewController when it has
    // none) with the context and the entity, registers the object's listener parts and
    // brings them up to date, adds PoolObject holding `poolObj` to the entity and, for
    // an EntityViewPoolObj, calls BindPullObjComponentsToEntity with the controller's
    // entity. An entity that already has View or PoolObject fails with the entity
    // layer's exception. An entity flagged Destructed already has its view unbound
    // again during registration (by the view's DestructedListener) and keeps only
    // PoolObject.
    static const std::shared_ptr<IPoolObject>& InitViewWithPoolObj(const std::shared_ptr<IPoolObject>& poolObj,
                                                                   GameContext& context, GameEntity& entity);
};

} // namespace Vorek::EcsExtentions
