/*
 * Builds a text report of the running scripts from the LogicScriptMode group; the rectangle hooks
 * have empty bodies.
 */
#include "Tools/DebugTools.h"

#include "Game/GameContext.h"

#include <exception>

namespace Vorek::Tools {

void DebugTools::DrawRect(Platform::Engine::Rect, Platform::Engine::Color, float) {}

void DebugTools::DrawRect(Platform::Engine::Rect, Platform::Engine::Color, float, Platform::Engine::Detail::Quaternion)
{
}

std::string DebugTools::GetScriptState(GameContext& game)
{
    std::string state = "State: \n";
    for (GameEntity* entity : game.GetGroup(GameMatcher::LogicScriptMode()).GetEntities()) {
        try {
            const auto& mode = entity->logicScriptMode();
            // The whole line is built before it is appended, so a failure while building it leaves
            // no partial line ahead of the failure's text.
            state += mode.ScriptId + "; " + mode.ScriptNodeId + "\n";
        } catch (const std::exception& failure) {
            state += failure.what();
            state += "\n";
        }
    }
    return state;
}

} // namespace Vorek::Tools
