/*
 * Each command looks up its target by tag when it runs, so the entity has to be spawned and tagged
 * before the command's turn comes. From there it writes one component or flag on that entity.
 * Event data is written once and then kept, initialize actions accumulate, and the other commands
 * overwrite what was there.
 */
#include "Logic/Actions/Graffiti/InscriptionCommands.h"

#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "Logic/ReactionsLogicExtentions.h"
#include "Platform/Engine/Engine.h"

namespace Vorek::Logic::Actions::Graffiti {

namespace {

GameEntity* Tagged(Contexts& contexts, const std::string& tag)
{
    return ::ContextsExtensions::GetEntityWithTag(*contexts.game, tag);
}

float Draw(const Tools::Math::Range<float>& range)
{
    return Platform::Engine::Engine::Current().random().Range(range.Min, range.Max);
}

} // namespace

void SetEventDataToEntity::ExecuteCommand(Contexts& contexts, LogicConfigEntity&)
{
    GameEntity* entity = Tagged(contexts, tagId);
    if (entity == nullptr) return;
    if (entity->hasEventStringData()) {
        Platform::Engine::Debug::LogError("The entity with tag " + tagId + " has its event data already: " +
                                          eventData + " is not set");
        return;
    }
    entity->AddEventStringData(eventData);
}

void SetKey25ToEntityAction::ExecuteCommand(Contexts& contexts, LogicConfigEntity&)
{
    GameEntity* entity = Tagged(contexts, tag);
    if (entity == nullptr) return;
    const Tools::Math::Range<float> timeRange{1.0f, 5.0f};
    const Tools::Math::Range<float> time25Range{1.0f, 2.0f};
    // The two draws are separate, so for example 3.2 for the original can go with 1.4 for the 25th
    // frame. Both ranges go into the component beside the drawn values.
    const float time = Draw(timeRange);
    const float time25 = Draw(time25Range);
    entity->ReplaceText25Frame(keyOriginal, key25, time, timeRange, time25, time25Range, false);
}

void SetEntityInteractableCommand::ExecuteCommand(Contexts& contexts, LogicConfigEntity&)
{
    if (GameEntity* entity = Tagged(contexts, tagId)) entity->isInteractable(isActive);
}

void SetHudTutorPointer::ExecuteCommand(Contexts& contexts, LogicConfigEntity&)
{
    if (GameEntity* entity = Tagged(contexts, tagId)) entity->ReplaceTutorialGraffitiPointer(type);
}

void AddInscriptionInitializeActions::ExecuteCommand(Contexts& contexts, LogicConfigEntity&)
{
    GameEntity* entity = Tagged(contexts, targetTag);
    if (entity == nullptr) return;
    if (!entity->hasGraffitiInitializeActions()) {
        // The entity's own list, from the pool: the phase that runs it hands it back,
        // while this command may serve further inscriptions.
        std::shared_ptr<Commands> list = ReactionsLogicExtentions::VerticalCommandListPool().Spawn();
        // With null commands the pooled list stays as Spawn returned it but is still added, so a
        // later command for the same entity takes the append path below.
        if (commands) list->assign(commands->begin(), commands->end());
        entity->AddGraffitiInitializeActions(list);
        return;
    }
    Platform::Engine::Debug::LogError("The entity with tag " + targetTag +
                                      " has initialize actions already: these join them");
    // The append goes into the list the entity already holds, behind its earlier commands: a
    // waiting list of A, B joined by C runs as A, B, C. When either list is null nothing is added.
    const auto& waiting = entity->graffitiInitializeActions().LogicCommands;
    if (waiting && commands) waiting->insert(waiting->end(), commands->begin(), commands->end());
}

} // namespace Vorek::Logic::Actions::Graffiti
