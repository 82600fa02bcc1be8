/*
 * Pins the game's shared constants: sound names, drawing orders, priorities, body part names,
 * timing values and links. Most tests compare a table of inputs with literal results, so a changed
 * constant has to be changed here as well. Others check relations between constants, such as a
 * bound that must stay one above the highest order. The links differ from the rest: they are
 * settings held for the whole process, so their test puts them back to empty when it is done.
 */
#include "Constants.h"

#include "Components/FieldTypes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using Vorek::Constants;

// Counts 1 and 2 have sounds of their own; 3 and any other listed value give the final one. Zero,
// negative numbers and both ends of int are included because a count used as an unchecked table
// index would read out of bounds there.
TEST(Constants, SyllableFailSoundHasOneSoundPerAttemptAndTheFinalOneForEveryOtherCount)
{
    const std::string finalFail = "event:/MiniGameSounds/Final_Fail";
    const std::pair<int, std::string> cases[] = {
        {1, "event:/MiniGameSounds/First_Fail"},
        {2, "event:/MiniGameSounds/Second_Fail"},
        {3, finalFail},
        {0, finalFail},
        {-1, finalFail},
        {INT_MIN, finalFail},
        {4, finalFail},
        {INT_MAX, finalFail},
    };
    for (const auto& [index, sound] : cases)
        EXPECT_EQ(Constants::SoundEventsMap::SyllableFailSound(index), sound) << index;
}

TEST(Constants, TheBlackoutAndTheBlockDrawAtOneOrderBelowTheMaximum)
{
    using Order = Constants::SortingOrder;
    EXPECT_EQ(Order::Blackout, Order::Block);
    EXPECT_EQ(Order::Blackout, 178);
    // Written out by hand, so a new sorting order must be added here before the maximum below
    // takes it into account.
    const std::array orders{Order::CameraWebBack,
                            Order::BlackholeThings,
                            Order::FogAnimation,
                            Order::SceneGraffiti,
                            Order::Portals,
                            Order::VorekDefaultSortingGroup,
                            Order::FaceFlashes,
                            Order::TutorialPointers,
                            Order::SessionEndMarkerGroup,
                            Order::SomethingIndicatorDefaultSortingGroup,
                            Order::Chorea,
                            Order::Question,
                            Order::Feedback,
                            Order::FullScreenImage,
                            Order::Diary,
                            Order::PortalTransition,
                            Order::Blackout,
                            Order::Block,
                            Order::Settings,
                            Order::StartMessage};
    // Starting from INT_MIN lets the first order replace it, whatever its value.
    int highest = INT_MIN;
    for (const int order : orders) highest = std::max(highest, order);
    EXPECT_EQ(highest, Order::StartMessage);
    // The bound is exclusive: it lies one above StartMessage, the highest order in the list.
    // Raising StartMessage or adding an order above it means raising the bound too.
    EXPECT_EQ(Order::MaximumSortingGroupRange, highest + 1);
}

// Copying the entries into a vector makes the comparison depend on their order as well as on their
// contents.
TEST(Constants, PostFinalSoundsHoldBothThemesInOrderAndAreMadeOnce)
{
    const auto& sounds = Constants::SoundEventsMap::PostFinalSounds();
    std::vector<std::pair<PostfinalSoundType, std::string>> entries(sounds.begin(), sounds.end());
    const std::vector<std::pair<PostfinalSoundType, std::string>> expected{
        {PostfinalSoundType::Release, "event:/Postfinal_Release"},
        {PostfinalSoundType::Stagnation, "event:/Postfinal_Stagnation"},
    };
    EXPECT_EQ(entries, expected);
    // Two calls must give the same address: the table is built once and returned by reference, so
    // callers can keep that reference. The tag on the next line follows the same rule.
    EXPECT_EQ(&Constants::SoundEventsMap::PostFinalSounds(), &sounds);
    EXPECT_EQ(&Constants::DefaultActionProcessingTag(), &Constants::DefaultActionProcessingTag());
    EXPECT_EQ(Constants::DefaultActionProcessingTag(), "defaultProcessingTag");
    EXPECT_EQ(Constants::Tween::ToxicInscriptionPosition(), "ToxicInscriptionPosition");
}

TEST(Constants, ThePriorityTablesRankLowerNumbersFirst)
{
    using Priority = Constants::LogicReactionsPriority;
    struct Case {
        int priority, expected;
    };
    // The lookups run while this array is built, so one that throws ends the test before any row
    // is compared. The row number in a failure message counts from zero: 2 is LowPriority.
    const Case cases[] = {
        {Priority::GetReactionTypePriority(LogicReactionType::Main), 0},
        {Priority::GetReactionTypePriority(LogicReactionType::Additional), 1},
        {Priority::GetScriptGraphPriority(ScriptGraphPriority::LowPriority), -10},
        {Priority::GetScriptGraphPriority(ScriptGraphPriority::Default), 0},
        {Priority::GetScriptGraphPriority(ScriptGraphPriority::HightPriority), 10},
        {Priority::GetScriptGraphUserPriority(ScriptGraphUserType::Object), 0},
        {Priority::GetScriptGraphUserPriority(ScriptGraphUserType::Main), 5},
        {Priority::GetScriptGraphUserPriority(ScriptGraphUserType::Root), 10},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].priority, cases[i].expected) << i;
    EXPECT_EQ(Priority::ScriptGraphPriorityValue().size(), 3u);
}

// Values cast from outside the enums must throw and not fall back to a default priority. For
// LogicReactionType, 2 is just past Main and Additional, whose priorities are checked above as 0
// and 1.
TEST(Constants, APriorityOutsideItsTableIsRefused)
{
    using Priority = Constants::LogicReactionsPriority;
    EXPECT_THROW(Priority::GetScriptGraphPriority(static_cast<ScriptGraphPriority>(7)), std::out_of_range);
    EXPECT_THROW(Priority::GetScriptGraphUserPriority(static_cast<ScriptGraphUserType>(-1)), std::out_of_range);
    EXPECT_THROW(Priority::GetReactionTypePriority(static_cast<LogicReactionType>(2)), std::out_of_range);
}

TEST(Constants, DerivedValuesFollowFromTheirParts)
{
    using Shake = Constants::ShakeDetectorValues;
    // Float comparison allows a few units of rounding. The interval is one sixtieth of a second,
    // which has no exact float form, so multiplying it by 60 need not give exactly 1.
    EXPECT_FLOAT_EQ(Shake::LowPassFilterFactor,
                    Shake::AccelerometerUpdateInterval / Shake::LowPassKernelWidthInSeconds);
    EXPECT_FLOAT_EQ(Shake::AccelerometerUpdateInterval * 60.0f, 1.0f);
    using Reaction = Constants::ReactionPriority;
    EXPECT_EQ(Reaction::NumberRange, Reaction::MaxPriority - Reaction::MinPriority);
    // The literal fixes the distance between the two ends: shifting both by the same amount
    // passes, while moving one of them fails.
    EXPECT_EQ(Reaction::NumberRange, 92680);
    // Durations compare across units, so the constant may be stored in seconds or minutes without
    // affecting this.
    EXPECT_EQ(Constants::Notifications::DefaultNotificationResponse(), std::chrono::minutes(10));
}

TEST(Constants, EveryBodyPartIsNamedAsItself)
{
    using Part = Constants::BodyPart;
    const std::pair<std::string_view, std::string_view> parts[] = {
        {Part::EyeBall, "EyeBall"},   {Part::RightEye, "RightEye"}, {Part::LeftEye, "LeftEye"},
        {Part::Mouth, "Mouth"},       {Part::Head, "Head"},         {Part::Body, "Body"},
        {Part::LeftArm, "LeftArm"},   {Part::RightArm, "RightArm"}, {Part::LeftLeg, "LeftLeg"},
        {Part::RightLeg, "RightLeg"}, {Part::Root, "Root"},
    };
    // Both sides are string views, so this compares characters and not addresses. A part missing
    // from the table above goes unnoticed.
    for (const auto& [value, name] : parts) EXPECT_EQ(value, name);
}

// The first two checks hold only while nothing else in the process has set the links, which is why
// the test ends by clearing them.
TEST(Constants, LinksAreSettingsThatStartEmpty)
{
    using Links = Constants::Links;
    EXPECT_EQ(Links::PrivacyPolicy(), "");
    EXPECT_EQ(Links::RateLinkIOS(), "");

    ::setenv("VOREK_RATE_LINK", "store://vorek", 1);
    ::unsetenv("VOREK_PRIVACY_POLICY_LINK");
    // One variable has just been set and another removed, so these two results do not depend on
    // the environment the tests are started from. A variable that is not set reads as an empty
    // string.
    const Links::Settings read = Links::FromEnvironment();
    EXPECT_EQ(read.RateLink, "store://vorek");
    EXPECT_EQ(read.PrivacyPolicy, "");
    ::unsetenv("VOREK_RATE_LINK");

    // The values are matched by position, in the order privacy policy, full game, rate link, iOS
    // rate link. Four different strings make a swapped pair visible.
    Links::Set({"privacy", "site", "android", "ios"});
    EXPECT_EQ(Links::PrivacyPolicy(), "privacy");
    EXPECT_EQ(Links::FullGameLink(), "site");
    EXPECT_EQ(Links::RateLink(), "android");
    EXPECT_EQ(Links::RateLinkIOS(), "ios");
    Links::Set({});
    EXPECT_EQ(Links::FullGameLink(), "");
}
