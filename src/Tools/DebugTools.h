#pragma once

#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/ValueTypes.h"

#include <string>

class GameContext;

namespace Vorek::Tools {

class DebugTools {
public:
    // Drawing hooks for looking at rectangles while debugging; they draw nothing in the game.
    static void DrawRect(Platform::Engine::Rect rect, Platform::Engine::Color color, float zPosition);
    static void DrawRect(Platform::Engine::Rect rect, Platform::Engine::Color color, float zPosition,
                         Platform::Engine::Detail::Quaternion rotation);

    // The running scripts, for error reports: "State: " and a line break, then one
    // line per game entity with LogicScriptMode, in the group's order, of its ScriptId,
    // "; ", its ScriptNodeId and a line break. An entity whose line cannot be built
    // gets the failure's text and a line break in its place, and the walk goes on.
    static std::string GetScriptState(GameContext& game);
};

} // namespace Vorek::Tools
