/*
 * Runs the system that moves a restored main script off an old node, in a small world with one
 * scripted entity. Each test places the script at some node, runs the migration or its static
 * helper, then reads the component back along with a count of update events. The count matters
 * because the component is changed in place: it tells a rewrite from no write at all, even where
 * the text would read the same. The cases cover the table, nodes outside it, and entities that
 * lack the main-container mark or the script itself.
 */
#include "Systems/InitializeMigrationsSystem.h"

#include "Contexts/Contexts.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using Vorek::Platform::Ecs::Entity;
using Vorek::Platform::Ecs::GroupBase;
using Vorek::Platform::Ecs::IComponent;
using Vorek::Systems::InitializeMigrationsSystem;

namespace {

// The migrations a restored main script goes through: old node, replacement node.
const std::vector<std::pair<std::string, std::string>> migrationRows{
    {"e95c3d64-913b-4369-84c5-1e22443cc5e7", "7289bcc7-3e31-479b-a407-fae336d8534d"},
    {"8d964cd0-fddb-4a0e-b365-3f8037b92870", "7289bcc7-3e31-479b-a407-fae336d8534d"},
    {"d3ae6266-b507-4248-9b14-278a82a5c35b", "7289bcc7-3e31-479b-a407-fae336d8534d"},
    {"c229f0cf-5e19-4f26-8e7a-bbf55ba9d679", "dd5e9483-1d12-4605-adf7-7da3f5545ba8"},
    {"56d683f0-498e-46d1-ad61-fb62613bf9f6", "dd5e9483-1d12-4605-adf7-7da3f5545ba8"},
    {"607c1aa4-1748-4e23-a246-e37675f4575b", "dd5e9483-1d12-4605-adf7-7da3f5545ba8"},
    {"b16f47f0-448f-4c22-98d6-ad2a2fc2246a", "a563bcc3-3f70-4a25-b19b-2e9ce5464fb5"},
    {"9a59fa1a9fa6d-4c08-ac03-5669a59fa1a9", "a563bcc3-3f70-4a25-b19b-2e9ce5464fb5"},
    {"9eab591b-8a11-436d-a3b0-01fcafccae09", "a563bcc3-3f70-4a25-b19b-2e9ce5464fb5"},
    {"aabbc524-cc14-4682-9660-2fb41b85c9d3", "a563bcc3-3f70-4a25-b19b-2e9ce5464fb5"},
    {"eeeeddbc-0fa6-4b4b-9484-5e3985d8c290", "a563bcc3-3f70-4a25-b19b-2e9ce5464fb5"},
    {"35f3e01e-fa6d-4c08-ac03-5669a59fa1a9", "1916bf4e-cc2e-4742-8e57-282e4db17e7f"},
    {"c293c24a-a5d8-410a-a501-b65372dd083e", "1916bf4e-cc2e-4742-8e57-282e4db17e7f"},
};

// A restored world with a main script standing at one node, counting the replace
// events of LogicScriptMode.
class RestoredMainScript {
public:
    explicit RestoredMainScript(const std::string& nodeId, bool mainContainer = true)
    {
        script = &contexts.game->CreateEntity();
        // Without the mark the entity still carries a script mode, so a test can show that the
        // mark decides what is moved, not the component.
        if (mainContainer) script->isLogicMainScriptContainer(true);
        script->AddLogicScriptMode("MainScript", nodeId, 7);
        // Subscribed only after the component is in place, so nothing from the set-up is counted
        // and replaced reflects just what the test runs. The handler captures this, so the object
        // has to stay where it was built.
        contexts.game->GetGroup(GameMatcher::LogicScriptMode())
            .OnEntityUpdated.Add([this](GroupBase&, Entity& entity, int index, IComponent* previous,
                                        IComponent* replacement) {
                EXPECT_EQ(&entity, script);
                EXPECT_EQ(index, GameComponentsLookup::LogicScriptMode);
                // The component is replaced with itself.
                EXPECT_EQ(previous, replacement);
                ++replaced;
            });
    }

    void Migrate() { InitializeMigrationsSystem(contexts).Initialize(); }
    const LogicScriptMode& mode() const { return script->logicScriptMode(); }

    Contexts contexts;
    // Not owned here: the entity is created by contexts.game and belongs to that context.
    GameEntity* script = nullptr;
    int replaced = 0;
};

} // namespace

TEST(InitializeMigrationsSystem, EveryOldNodeMovesToItsReplacementOnce)
{
    // The loop would pass just as well over a shorter table, even an empty one, so the number of
    // rows is pinned first.
    ASSERT_EQ(migrationRows.size(), 13u);
    for (const auto& [oldNode, newNode] : migrationRows) {
        SCOPED_TRACE(oldNode);
        RestoredMainScript world(oldNode);
        // Taken before the migration: an equal address afterwards shows that the component was
        // edited in place, which equal field values alone could not tell.
        const LogicScriptMode* before = &world.mode();

        world.Migrate();

        EXPECT_EQ(world.mode().ScriptNodeId, newNode);
        EXPECT_EQ(world.mode().ScriptId, "MainScript");
        EXPECT_EQ(world.mode().Prioriy, 7);
        EXPECT_EQ(&world.mode(), before);
        // An in-place edit reaches group listeners only through a replace event, so one migration
        // has to raise exactly one.
        EXPECT_EQ(world.replaced, 1);
    }
}

TEST(InitializeMigrationsSystem, NodesOutsideTheTableAreLeftAlone)
{
    // Matching is by exact text, so one capital letter or a leading space is enough to miss the
    // table. Replacement nodes must miss it too, or a script that has already moved would be moved
    // again at the next start.
    const std::vector<std::string> untouched{
        // Letter case differs from the table.
        "C293C24A-A5D8-410A-A501-B65372DD083E",
        "E95c3d64-913b-4369-84c5-1e22443cc5e7",
        // The malformed eighth identifier, as a well-formed one would read.
        "9a59fa1a-fa6d-4c08-ac03-5669a59fa1a9",
        // A replacement node is where the script belongs already.
        "1916bf4e-cc2e-4742-8e57-282e4db17e7f",
        " c293c24a-a5d8-410a-a501-b65372dd083e",
        "",
        "some-other-node",
    };
    for (const std::string& node : untouched) {
        SCOPED_TRACE(node);
        RestoredMainScript world(node);
        world.Migrate();
        EXPECT_EQ(world.mode().ScriptNodeId, node);
        // An unchanged node is not proof enough, since a component replaced with the same text
        // would read alike; the zero count rules that out.
        EXPECT_EQ(world.replaced, 0);
    }
}

TEST(InitializeMigrationsSystem, OnlyTheMainScriptIsMoved)
{
    // The node is taken from the table, so the absent main-container mark is the only reason left
    // for the script to stay.
    RestoredMainScript world(migrationRows.front().first, /*mainContainer=*/false);
    world.Migrate();
    EXPECT_EQ(world.mode().ScriptNodeId, migrationRows.front().first);
    EXPECT_EQ(world.replaced, 0);

    // A main container that stands on no node is left as it is.
    GameEntity& main = world.contexts.game->CreateEntity();
    main.isLogicMainScriptContainer(true);
    // Mark and script mode now sit on two different entities. The system must neither give the
    // marked one a mode nor fall back to the unmarked one.
    world.Migrate();
    EXPECT_FALSE(main.hasLogicScriptMode());
    EXPECT_EQ(world.mode().ScriptNodeId, migrationRows.front().first);
}

TEST(InitializeMigrationsSystem, ReplaceCurrentNodeIdToMovesTheMainScriptAnywhere)
{
    RestoredMainScript world("some-node");
    // Neither node is in the table: the helper writes the node it is given, and only the node, so
    // id and priority carry over.
    InitializeMigrationsSystem::ReplaceCurrentNodeIdTo(world.contexts, "another-node");
    EXPECT_EQ(world.mode().ScriptNodeId, "another-node");
    EXPECT_EQ(world.mode().ScriptId, "MainScript");
    EXPECT_EQ(world.mode().Prioriy, 7);
    EXPECT_EQ(world.replaced, 1);

    // Without a main script it does nothing.
    world.script->isLogicMainScriptContainer(false);
    // The entity still has its script mode but no longer the mark, so the helper finds no main
    // script and the count stays at 1.
    InitializeMigrationsSystem::ReplaceCurrentNodeIdTo(world.contexts, "third-node");
    EXPECT_EQ(world.mode().ScriptNodeId, "another-node");
    EXPECT_EQ(world.replaced, 1);
}
