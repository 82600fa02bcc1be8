#pragma once

// How a script graph ranks against the others when their reactions compete. The
// story nodes store the enumeration; the ranking reads the number it maps to
// (Constants::LogicReactionsPriority::GetScriptGraphPriority).
enum class ScriptGraphPriority : int { Default = 0, LowPriority = 1, HightPriority = 2 };
