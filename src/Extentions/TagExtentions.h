#pragma once

// One policy for the story's tags. Tag and ActionProcessingTag are unique: at most one
// live game entity holds a value. A story action that gives an entity a value another
// entity holds takes the value over: the old holder loses that component and keeps
// everything else, and an information line names the value and both entities.

#include <string>

class GameContext;
class GameEntity;

namespace Vorek::Extentions {

class TagExtentions {
public:
    // Adds or replaces the entity's Tag with the value, taking it from its holder.
    static void TakeOverTag(GameContext& game, GameEntity& entity, const std::string& value);
    // The same for ActionProcessingTag.
    static void TakeOverActionProcessingTag(GameContext& game, GameEntity& entity, const std::string& value);
};

} // namespace Vorek::Extentions
