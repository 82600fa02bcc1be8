/*
 * Checks that a blackout is marked as destructed when the pause state changes, whatever the change
 * is, and not merely because a state exists. The fixture runs ClearBlackoutOnPause by hand on bare
 * contexts, so each Execute handles the changes made since the one before. Tests therefore run the
 * system once to use up earlier changes, then make one change and look at the blackout.
 */
#include "Systems/ApplicationPauseSystems/ClearBlackoutOnPause.h"

#include "Contexts/Contexts.h"
#include "Game/GameContext.h"
#include "Game/GameEntity.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using Vorek::Systems::ApplicationPauseSystems::ClearBlackoutOnPause;

namespace {

class ClearBlackoutOnPauseTest : public ::testing::Test {
protected:
    GameEntity& Blackout()
    {
        GameEntity& entity = contexts.game->CreateEntity();
        entity.AddBlackout(1.5f, 1.5f, false);
        entity.AddColor({0.0f, 0.0f, 0.0f, 1.0f});
        entity.isIsCompleteBlackout(true);
        return entity;
    }

    Contexts contexts;
    ClearBlackoutOnPause system{contexts};
};

TEST_F(ClearBlackoutOnPauseTest, EveryChangeOfThePauseStateClearsTheBlackout)
{
    struct Case {
        const char* what;
        bool stateBefore;
        std::function<void(GameContext&)> change;
    };
    const std::vector<Case> cases = {
        {"the resume at start", false, [](GameContext& game) { game.SetApplicationPauseState(false); }},
        {"a pause", true, [](GameContext& game) { game.ReplaceApplicationPauseState(true); }},
        {"a resume", true, [](GameContext& game) { game.ReplaceApplicationPauseState(false); }},
        {"the state going away", true, [](GameContext& game) { game.RemoveApplicationPauseState(); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // Brings the state to the starting point the case needs: the Set case must find none,
        // while the Remove case must find one.
        if (test.stateBefore && !contexts.game->hasApplicationPauseState())
            contexts.game->SetApplicationPauseState(false);
        if (!test.stateBefore && contexts.game->hasApplicationPauseState())
            contexts.game->RemoveApplicationPauseState();
        // Uses up the changes made by the setup, so that they cannot hit the blackout created
        // next.
        system.Execute();
        GameEntity& blackout = Blackout();
        system.Execute();
        EXPECT_FALSE(blackout.isDestructed()) << "nothing changed yet";

        test.change(*contexts.game);
        system.Execute();
        EXPECT_TRUE(blackout.isDestructed());
        // The system only marks the entity, so the test destroys it to leave the next case with a
        // single blackout.
        blackout.Destroy();
    }
}

TEST_F(ClearBlackoutOnPauseTest, WithoutABlackoutAPauseChangesNothing)
{
    contexts.game->SetApplicationPauseState(false);
    // Has a colour but no Blackout component, so it would be marked if the system matched on
    // colour.
    GameEntity& other = contexts.game->CreateEntity();
    other.AddColor({0.0f, 0.0f, 0.0f, 1.0f});
    contexts.game->ReplaceApplicationPauseState(true);
    system.Execute();
    EXPECT_FALSE(other.isDestructed());
    EXPECT_FALSE(contexts.game->applicationPauseStateEntity()->isDestructed());

    // A blackout made after the change is not touched by the change already handled.
    GameEntity& blackout = Blackout();
    // No change has happened since the last run, so this one has nothing to react to.
    system.Execute();
    EXPECT_FALSE(blackout.isDestructed());
}

} // namespace
