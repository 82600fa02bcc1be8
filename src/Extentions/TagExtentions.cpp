/*
 * Moves a unique tag value from its present holder to another entity, for two kinds of tag that
 * follow the same steps: look up the holder, log and strip it, then set the value.
 */
#include "Extentions/TagExtentions.h"

#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "Platform/Engine/Engine.h"

namespace Vorek::Extentions {

namespace {

std::string Named(const GameEntity& entity)
{
    return entity.hasUnsavableId() ? std::to_string(entity.unsavableId().Value) : entity.ToString();
}

void LogTakeOver(const char* kind, const std::string& value, const GameEntity& from, const GameEntity& to)
{
    Platform::Engine::Debug::Log(std::string(kind) + " \"" + value + "\" moves from entity " + Named(from) +
                                 " to entity " + Named(to));
}

} // namespace

void TagExtentions::TakeOverTag(GameContext& game, GameEntity& entity, const std::string& value)
{
    GameEntity* holder = ContextsExtensions::GetEntityWithTag(game, value);
    // An entity that already holds the value is left untouched, so no component is replaced and
    // nothing is logged.
    if (holder == &entity) return;
    if (holder != nullptr) {
        LogTakeOver("Tag", value, *holder, entity);
        // Removed before the new entity gets the value, so two entities never hold it at once.
        holder->RemoveTag();
    }
    entity.ReplaceTag(value);
}

void TagExtentions::TakeOverActionProcessingTag(GameContext& game, GameEntity& entity, const std::string& value)
{
    GameEntity* holder = ContextsExtensions::GetEntityWithActionProcessingTag(game, value);
    if (holder == &entity) return;
    if (holder != nullptr) {
        LogTakeOver("ActionProcessingTag", value, *holder, entity);
        holder->RemoveActionProcessingTag();
    }
    entity.ReplaceActionProcessingTag(value);
}

} // namespace Vorek::Extentions
