/*
 * Checks the text that GetScriptState builds from a game context: a heading, then one line with id
 * and node for each entity that has a script mode.
 */
#include "Tools/DebugTools.h"

#include "Contexts/Contexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Vorek::Tools::DebugTools;

TEST(DebugTools, GetScriptStateWithoutRunningScriptsIsTheHeadingAlone)
{
    Contexts contexts;
    // An entity without a script mode is present, so the bare heading shows filtering and not just
    // an empty context.
    contexts.game->CreateEntity().AddTag("not a script");
    EXPECT_EQ(DebugTools::GetScriptState(*contexts.game), "State: \n");
}

TEST(DebugTools, GetScriptStateListsEveryRunningScriptInGroupOrder)
{
    struct Script {
        std::string id, node;
    };
    // The last script has an empty node and still gets its line, ending in the separator and a
    // space.
    const std::vector<Script> scripts{{"MainScript", "node_14"}, {"Diary", "start"}, {"Room1_3", ""}};
    Contexts contexts;
    std::string expected = "State: \n";
    for (const Script& script : scripts) {
        contexts.game->CreateEntity().AddLogicScriptMode(script.id, script.node, 0);
        contexts.game->CreateEntity().AddTag("between " + script.id);
        expected += script.id + "; " + script.node + "\n";
    }
    EXPECT_EQ(DebugTools::GetScriptState(*contexts.game), expected);
}

TEST(DebugTools, GetScriptStateFollowsTheScriptsAsTheyMove)
{
    Contexts contexts;
    GameEntity& script = contexts.game->CreateEntity();
    script.AddLogicScriptMode("MainScript", "a", 0);
    // Replacing the mode must leave a single line with the new node b.
    script.ReplaceLogicScriptMode("MainScript", "b", 0);
    EXPECT_EQ(DebugTools::GetScriptState(*contexts.game), "State: \nMainScript; b\n");
    script.RemoveLogicScriptMode();
    EXPECT_EQ(DebugTools::GetScriptState(*contexts.game), "State: \n");
}
