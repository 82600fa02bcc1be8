#pragma once

// The modifiers that set up a game entity for the script it runs (an inscription's
// initialize, step and end logic among them). Configuration assets hold them and
// hand out clones, so a modifier held by an asset never changes while the game runs.

#include <memory>

class Contexts;
class GameEntity;

class EntityComponentsModifier {
public:
    virtual ~EntityComponentsModifier() = default;
    // A fresh copy, with its own state.
    virtual std::shared_ptr<EntityComponentsModifier> Clone() const = 0;
    // Sets the entity up for its phase; orderHash orders the logic commands it
    // queues. A modifier without a set-up of its own changes nothing.
    virtual void ExecuteLogic(GameEntity& entity, Contexts& contexts, int orderHash)
    {
        (void)entity;
        (void)contexts;
        (void)orderHash;
    }

protected:
    EntityComponentsModifier() = default;
    EntityComponentsModifier(const EntityComponentsModifier&) = default;
    EntityComponentsModifier& operator=(const EntityComponentsModifier&) = default;
};

// The modifier of an inscription's initialize phase.
class InscriptionInitializeLogicModifier : public EntityComponentsModifier {};
// The modifier of an inscription's step phase.
class InscriptionLogicModifier : public EntityComponentsModifier {};
// The modifier of an inscription's end phase.
class InscriptionEndLogicModifier : public EntityComponentsModifier {};
