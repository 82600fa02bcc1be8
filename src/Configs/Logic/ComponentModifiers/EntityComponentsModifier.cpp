/*
 * Ties an inscription's phase modifiers to the entity they are attached to, and builds the command
 * that leads from the initialize phase to the step. Attaching runs no phase logic: each
 * ModifyEntity only stores the modifier itself in the component of its phase, with the flag false.
 * PushNextStepCommand creates a logic command for the inscription, has ExecuteInitializeCommands
 * move the queued commands into it, and hands it to the executor. The inscription's unsavable id
 * ties the event, the triggered object and the push together.
 */
#include "Configs/Logic/ComponentModifiers/EntityComponentsModifier.h"

#include "Contexts/Contexts.h"
#include "EcsExtentions/ServicesExtentions.h"
#include "Logic/LogicCommandsExecutor/GameLogicCommandsExecutor.h"
#include "Logic/ReactionsLogicExtentions.h"
#include "Systems/LogicSystems/GameLogicPassSystems.h"

#include <memory>
#include <type_traits>
#include <typeinfo>

namespace {

template <class Phase>
std::shared_ptr<Phase> Shared(Phase& modifier)
{
    // The modifier must already be owned by a shared pointer, or shared_from_this throws. The
    // component then shares that ownership, so the modifier lives at least as long as the
    // component holds it.
    return std::static_pointer_cast<Phase>(modifier.shared_from_this());
}

// The entity as a game entity; null for an entity of another context. The game's
// entity class is final, so its dynamic type alone decides, without the search
// of a cast through the class graph (every attach runs three of these).
GameEntity* AsGameEntity(Vorek::Platform::Ecs::Entity& entity)
{
    static_assert(std::is_final_v<GameEntity>, "a subclass of the game entity would fail the type check");
    return typeid(entity) == typeid(GameEntity) ? static_cast<GameEntity*>(&entity) : nullptr;
}

} // namespace

void InscriptionInitializeLogicModifier::ModifyEntity(Vorek::Platform::Ecs::Entity& entity, Contexts&)
{
    GameEntity* game = AsGameEntity(entity);
    if (game == nullptr) return;
    // Attaching again replaces the stored modifier, so the last one attached wins and the flag is
    // false again.
    if (game->hasExecuteGraffitiInitializeLogicAction())
        game->ReplaceExecuteGraffitiInitializeLogicAction(Shared(*this), false);
    else
        game->AddExecuteGraffitiInitializeLogicAction(Shared(*this), false);
}

void InscriptionLogicModifier::ModifyEntity(Vorek::Platform::Ecs::Entity& entity, Contexts&)
{
    GameEntity* game = AsGameEntity(entity);
    if (game == nullptr) return;
    if (game->hasExecuteGraffitiLogicAction())
        game->ReplaceExecuteGraffitiLogicAction(Shared(*this), false);
    else
        game->AddExecuteGraffitiLogicAction(Shared(*this), false);
}

void InscriptionEndLogicModifier::ModifyEntity(Vorek::Platform::Ecs::Entity& entity, Contexts&)
{
    GameEntity* game = AsGameEntity(entity);
    if (game == nullptr) return;
    if (game->hasExecuteGraffitiEndLogicAction())
        game->ReplaceExecuteGraffitiEndLogicAction(Shared(*this), false);
    else
        game->AddExecuteGraffitiEndLogicAction(Shared(*this), false);
}

void InscriptionInitializeLogicModifier::ExecuteInitializeCommands(GameEntity& graffiti, LogicConfigEntity& command)
{
    if (!graffiti.hasGraffitiInitializeActions()) return;
    // Taken before the component is removed, since the list is still needed for the despawn below.
    // It may be null; the component is removed all the same.
    auto list = graffiti.graffitiInitializeActions().LogicCommands;
    if (list)
        for (const auto& queued : *list) Vorek::Logic::ReactionsLogicExtentions::AddVerticalLogicCommand(command, queued);
    // The component goes first, so the inscription no longer refers to the list once the pool has
    // it back.
    graffiti.RemoveGraffitiInitializeActions();
    if (list) Vorek::Logic::ReactionsLogicExtentions::VerticalCommandListPool().Despawn(list);
}

void InscriptionInitializeLogicModifier::PushNextStepCommand(GameEntity& graffiti, Contexts& contexts, int orderHash)
{
    ServicesContext& services = *contexts.services;
    const std::uint64_t id = Vorek::Logic::ReactionsLogicExtentions::EnsureUnsavableId(graffiti, services);
    LogicConfigEntity& command = contexts.logicConfig->CreateEntity();
    // The command gets an id of its own; the inscription's id goes into the event and the
    // triggered object.
    command.AddUnsavableId(Vorek::EcsExtentions::ServicesExtentions::NextUnsavableId(services));
    command.AddTriggerGameEventAction(::GameLogicEvent::GraffitiLogicNextStep, id);
    command.isLogicCommand(true);
    command.AddTriggeredObjectId(id);
    // Filled before the push, so the executor receives the command with its queued commands
    // already in it.
    ExecuteInitializeCommands(graffiti, command);
    auto& executor = Vorek::Systems::LogicSystems::Executor(services);
    executor.RegisterTriggeredObject(id);
    executor.PushCommand(command, id, orderHash);
}
