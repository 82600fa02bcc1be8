/*
 * Runs the initializer by itself on bare Contexts, without a world or frames. On empty contexts it
 * has to create the notification scheduler in the game context and a zeroed points set in
 * calculations, both marked savable. When a load has already put either one there, it keeps that
 * one and adds just what is absent.
 */
#include "Systems/LogicSystems/MoodSystem/InitializeMoodShudulerSystem.h"

#include "Contexts/Contexts.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

using Vorek::Systems::LogicSystems::MoodSystem::InitializeMoodShudulerSystem;

TEST(InitializeMoodShuduler, AFirstStartMakesTheSchedulerAndZeroMoodPointsOnSavableEntities)
{
    Contexts contexts;
    InitializeMoodShudulerSystem(contexts).Initialize();

    ASSERT_TRUE(contexts.game->hasMoodNotificationsSheduler());
    GameEntity* sheduler = contexts.game->moodNotificationsShedulerEntity();
    EXPECT_EQ(sheduler->moodNotificationsSheduler().NotificationsBatchId, "");
    EXPECT_TRUE(sheduler->isApplicationPauseObserver());
    EXPECT_TRUE(sheduler->isSavableEntity());
    // The three are the scheduler, the pause observer flag and the savable flag, so an extra
    // component on this entity fails the test.
    EXPECT_EQ(sheduler->componentCount(), 3);

    ASSERT_TRUE(contexts.calculations->hasMoodPoints());
    CalculationsEntity* points = contexts.calculations->moodPointsEntity();
    EXPECT_TRUE(points->isSavableEntity());
    ASSERT_TRUE(points->moodPoints().MoodPointsSet);
    const MoodPointsSet& set = *points->moodPoints().MoodPointsSet;
    // The empty braces on the expected side set all ten floats to zero, so one comparison covers
    // the whole set.
    EXPECT_EQ((std::array<float, 10>{set.LyricVorek, set.AggroVorek, set.GraffitiFound, set.GraffitiNotFound,
                                     set.NotificationInRange, set.NotificationOverdue, set.ShakeVorek,
                                     set.SyllableGameComplete, set.SyllableGameInComplete, set.ToxicPoints}),
              (std::array<float, 10>{}));
    EXPECT_EQ(contexts.game->count(), 1);
    EXPECT_EQ(contexts.calculations->count(), 1);
}

TEST(InitializeMoodShuduler, AfterALoadItKeepsWhatWasRestored)
{
    Contexts contexts;
    // Stands for the state after a load: both components exist, with recognisable values, before
    // the initializer runs.
    GameEntity& restoredSheduler = contexts.game->SetMoodNotificationsSheduler("batch-7");
    restoredSheduler.isSavableEntity(true);
    auto restoredSet = std::make_shared<MoodPointsSet>();
    restoredSet->LyricVorek = 3.0f;
    contexts.calculations->SetMoodPoints(restoredSet).isSavableEntity(true);

    InitializeMoodShudulerSystem(contexts).Initialize();

    // Compares addresses, so an entity destroyed and rebuilt with the same batch id would not
    // pass. The shared pointer comparison below likewise demands the same set and not an equal
    // copy.
    EXPECT_EQ(contexts.game->moodNotificationsShedulerEntity(), &restoredSheduler);
    EXPECT_EQ(restoredSheduler.moodNotificationsSheduler().NotificationsBatchId, "batch-7");
    EXPECT_EQ(contexts.calculations->moodPoints().MoodPointsSet, restoredSet);
    EXPECT_EQ(restoredSet->LyricVorek, 3.0f);
    EXPECT_EQ(contexts.game->count(), 1);
    EXPECT_EQ(contexts.calculations->count(), 1);

    // Only the missing half is made.
    Contexts half;
    // Points without a scheduler show that the two are checked separately. A single check for both
    // would either leave the scheduler out or overwrite the restored points.
    half.calculations->SetMoodPoints(restoredSet);
    InitializeMoodShudulerSystem(half).Initialize();
    EXPECT_TRUE(half.game->hasMoodNotificationsSheduler());
    EXPECT_EQ(half.calculations->moodPoints().MoodPointsSet, restoredSet);
    EXPECT_EQ(half.calculations->count(), 1);
}
