#pragma once

// The modifiers that set up a game entity for the script it runs (an inscription's
// initialize, step and end logic among them). Configuration assets hold them and
// hand out clones, so a modifier held by an asset never changes while the game runs.
//
// Several entities attached from one runtime share its modifier objects, so a
// modifier keeps no state of the entity it runs on: everything it learns goes into
// the entity's components.

#include <memory>

class Contexts;
class GameEntity;
class LogicConfigEntity;

namespace Vorek::Platform::Ecs {
class Entity;
}

// The parameter record of a modifier, set in the configuration assets.
class EntityLogicModifierParams {
public:
    virtual ~EntityLogicModifierParams() = default;
    // A copy of every value.
    virtual std::shared_ptr<EntityLogicModifierParams> Clone() const = 0;

protected:
    EntityLogicModifierParams() = default;
    EntityLogicModifierParams(const EntityLogicModifierParams&) = default;
    EntityLogicModifierParams& operator=(const EntityLogicModifierParams&) = default;
};

// Modifiers live in shared pointers: the phase components share them with the runtime.
class EntityComponentsModifier : public std::enable_shared_from_this<EntityComponentsModifier> {
public:
    virtual ~EntityComponentsModifier() = default;
    // The parameter record; none for a modifier without parameters.
    virtual std::shared_ptr<EntityLogicModifierParams> ModifierParams() const { return nullptr; }
    // Stores the record when it is of the modifier's own params class, none otherwise.
    virtual void ModifierParams(std::shared_ptr<EntityLogicModifierParams> params) { (void)params; }
    // A fresh copy, with its own state and a copy of its parameters.
    virtual std::shared_ptr<EntityComponentsModifier> Clone() const = 0;
    // Runs the modifier's phase on the entity; orderHash orders the logic commands it
    // queues. A modifier without a phase of its own changes nothing.
    virtual void ExecuteLogic(GameEntity& entity, Contexts& contexts, int orderHash)
    {
        (void)entity;
        (void)contexts;
        (void)orderHash;
    }
    // Prepares the entity when the script is attached to it.
    virtual void ModifyEntity(::Vorek::Platform::Ecs::Entity& entity, Contexts& contexts)
    {
        (void)entity;
        (void)contexts;
    }

protected:
    EntityComponentsModifier() = default;
    EntityComponentsModifier(const EntityComponentsModifier&) = default;
    EntityComponentsModifier& operator=(const EntityComponentsModifier&) = default;
};

// The modifier of an inscription's initialize phase. At attachment a game entity gets
// ExecuteGraffitiInitializeLogicAction with this modifier (Execute false).
class InscriptionInitializeLogicModifier : public EntityComponentsModifier {
public:
    void ModifyEntity(::Vorek::Platform::Ecs::Entity& entity, Contexts& contexts) override;

    // Moves the inscription's queued initialize commands (GraffitiInitializeActions),
    // in order, into the command's vertical list and removes the component.
    static void ExecuteInitializeCommands(GameEntity& graffiti, LogicConfigEntity& command);
    // The command that raises GraffitiLogicNextStep for the inscription in the next
    // pass, carrying its queued initialize commands; pushed under the inscription's
    // id and orderHash.
    static void PushNextStepCommand(GameEntity& graffiti, Contexts& contexts, int orderHash);
};

// The modifier of an inscription's step phase (ExecuteGraffitiLogicAction).
class InscriptionLogicModifier : public EntityComponentsModifier {
public:
    void ModifyEntity(::Vorek::Platform::Ecs::Entity& entity, Contexts& contexts) override;
};

// The modifier of an inscription's end phase (ExecuteGraffitiEndLogicAction).
class InscriptionEndLogicModifier : public EntityComponentsModifier {
public:
    void ModifyEntity(::Vorek::Platform::Ecs::Entity& entity, Contexts& contexts) override;
};

// A modifier whose parameters are one record of its own params class, in the field
// "Params". The record is copied by Clone; a record of another class is refused.
template <class Self, class Base, class ParamsType>
class ModifierWithParams : public Base {
public:
    using Params_t = ParamsType;

    std::shared_ptr<EntityLogicModifierParams> ModifierParams() const override { return Params; }
    void ModifierParams(std::shared_ptr<EntityLogicModifierParams> params) override
    {
        Params = std::dynamic_pointer_cast<ParamsType>(std::move(params));
    }
    std::shared_ptr<EntityComponentsModifier> Clone() const override
    {
        auto copy = std::make_shared<Self>(static_cast<const Self&>(*this));
        if (Params) copy->Params = std::static_pointer_cast<ParamsType>(Params->Clone());
        return copy;
    }
    template <class V>
    void VisitFields(V&& visit)
    {
        visit("Params", Params);
    }
    template <class V>
    void VisitFields(V&& visit) const
    {
        visit("Params", Params);
    }

    std::shared_ptr<ParamsType> Params = std::make_shared<ParamsType>();
};

// A modifier without parameters or fields.
template <class Self, class Base>
class ModifierWithoutParams : public Base {
public:
    std::shared_ptr<EntityComponentsModifier> Clone() const override { return std::make_shared<Self>(); }
    template <class V>
    void VisitFields(V&&) const
    {
    }
};

// A params record copied field by field.
template <class Self>
class ModifierParamsRecord : public EntityLogicModifierParams {
public:
    std::shared_ptr<EntityLogicModifierParams> Clone() const override
    {
        return std::make_shared<Self>(static_cast<const Self&>(*this));
    }
};
