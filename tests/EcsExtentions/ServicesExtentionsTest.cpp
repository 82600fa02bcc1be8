/*
 * Checks how vibration is started and stopped through a services entity. The fake vibrator logs
 * its calls in order, while the VibratorActive flag is read on the entity, on the context and
 * through a group. Starting cancels what runs, vibrates and raises the flag; stopping cancels and
 * clears it. Without an entity or a vibrator the calls must do nothing.
 */
#include "EcsExtentions/ServicesExtentions.h"

#include "EcsExtentions/EcsExtentionsFakes.h"

#include "Contexts/Contexts.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using EcsExtentionsTesting::FakeVibrator;
using Vorek::EcsExtentions::ServicesExtentions;

namespace {

class Vibration : public ::testing::Test {
protected:
    Vibration()
    {
        // Registering comes first, because the entity fetched next is the one that carries the
        // Vibrator component.
        contexts.services->ReplaceVibrator(vibrator);
        entity = contexts.services->vibratorEntity();
    }

    Contexts contexts;
    std::shared_ptr<FakeVibrator> vibrator = std::make_shared<FakeVibrator>();
    ServicesEntity* entity = nullptr;
};

using Strings = std::vector<std::string>;

} // namespace

TEST_F(Vibration, StartingCancelsFirstThenVibratesAndRaisesTheFlag)
{
    ServicesExtentions::StartVibration(entity, 50);
    EXPECT_EQ(vibrator->calls, (Strings{"Cancel", "Vibrate 50"}));
    EXPECT_TRUE(entity->isVibratorActive());
    // The context reports the same flag as the entity, so code without the entity at hand can ask
    // there.
    EXPECT_TRUE(contexts.services->isVibratorActive());

    vibrator->calls.clear();
    ServicesExtentions::StartVibration(entity, std::vector<std::int64_t>{30, 60, 90});
    EXPECT_EQ(vibrator->calls, (Strings{"Cancel", "Vibrate [30,60,90]"}));
    EXPECT_TRUE(entity->isVibratorActive());
}

TEST_F(Vibration, StoppingCancelsAndClearsTheFlag)
{
    ServicesExtentions::StartVibration(entity, std::vector<std::int64_t>{10, 20});
    vibrator->calls.clear();

    ServicesExtentions::StopVibration(entity);
    EXPECT_EQ(vibrator->calls, Strings{"Cancel"});
    EXPECT_FALSE(entity->isVibratorActive());

    // Restarting after a stop raises the flag again.
    ServicesExtentions::StartVibration(entity, 5);
    EXPECT_TRUE(entity->isVibratorActive());
    // The log was last cleared before the stop, so the first Cancel belongs to it and the second
    // to the restart.
    EXPECT_EQ(vibrator->calls, (Strings{"Cancel", "Cancel", "Vibrate 5"}));
}

TEST_F(Vibration, TheFlagIsSeenByGroupsWatchingIt)
{
    auto& active = contexts.services->GetGroup(ServicesMatcher::VibratorActive());
    ServicesExtentions::StartVibration(entity, 50);
    EXPECT_EQ(active.GetSingleEntity(), entity);
    ServicesExtentions::StartVibration(entity, 60);
    // A restart while vibrating keeps the entity in the group once.
    EXPECT_EQ(active.count(), 1);
    ServicesExtentions::StopVibration(entity);
    EXPECT_EQ(active.count(), 0);
}

TEST(VibrationWithoutVibrator, NothingHappensWhenNoVibratorIsRegistered)
{
    // The three entry points in one table, so each goes through the same cases: a null entity, an
    // entity without the component, and a component holding null.
    const std::vector<std::pair<const char*, std::function<void(ServicesEntity*)>>> calls = {
        {"start for a duration", [](ServicesEntity* e) { ServicesExtentions::StartVibration(e, 50); }},
        {"start a pattern",
         [](ServicesEntity* e) { ServicesExtentions::StartVibration(e, std::vector<std::int64_t>{1, 2}); }},
        {"stop", [](ServicesEntity* e) { ServicesExtentions::StopVibration(e); }},
    };
    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(name);
        Contexts contexts;
        EXPECT_NO_THROW(call(nullptr));

        ServicesEntity& withoutVibrator = contexts.services->CreateEntity();
        call(&withoutVibrator);
        EXPECT_FALSE(withoutVibrator.isVibratorActive());

        // A Vibrator component that holds no vibrator leaves the flag as it was.
        ServicesEntity& empty = contexts.services->CreateEntity();
        empty.AddVibrator(nullptr);
        // Raised beforehand, so a stop that cleared the flag without a vibrator to cancel would
        // show.
        empty.isVibratorActive(true);
        call(&empty);
        EXPECT_TRUE(empty.isVibratorActive());
    }
}
