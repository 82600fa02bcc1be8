/*
 * Checks that a timer constant, when there is one, replaces the fallback time, and that OnValidate
 * restores fixed tags but leaves a plain text constant alone.
 */
#include "Configs/EditorConstants/SOValue.h"
#include "Configs/EditorConstants/TimerValueConstantExtentions.h"

#include <gtest/gtest.h>

using namespace Vorek::Configs::EditorConstants;

TEST(TimerValueConstantExtentions, TheConstantWinsEvenWhenZero)
{
    // With no constant the fallback, 2.5, comes back.
    EXPECT_FLOAT_EQ(TimerValueConstantExtentions::GetTime(nullptr, 2.5f), 2.5f);
    // Presence decides, not the value: a test for a non-zero time would give 2.5 here.
    const TimerValueConstant zero(0.0f);
    EXPECT_FLOAT_EQ(TimerValueConstantExtentions::GetTime(&zero, 2.5f), 0.0f);
    const TimerValueConstant three(3.0f);
    EXPECT_FLOAT_EQ(TimerValueConstantExtentions::GetTime(&three, 2.5f), 3.0f);
}

TEST(SOValue, FixedTagConstantsPutTheirValueBack)
{
    VorekEntityTagEditorConstant vorek;
    EXPECT_EQ(vorek.Value(), "vorek");
    vorek.value = "Vorek";
    vorek.OnValidate();
    EXPECT_EQ(vorek.Value(), "vorek");

    RoomStateTagEditorConstant room;
    room.value = "";
    room.OnValidate();
    EXPECT_EQ(room.Value(), "RoomStateEntity");

    // A plain text constant keeps what it was given.
    StringSOValue text("anything");
    text.OnValidate();
    EXPECT_EQ(text.Value(), "anything");
}
