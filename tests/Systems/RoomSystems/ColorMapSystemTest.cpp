/*
 * Checks that a system paints entities in the colour the current room's type gives their role, and
 * when it stops doing so. The fixture fills a config with maps and sets a Black room, Mapped makes
 * an entity with a start colour and a role, and Room switches the type between runs of Execute.
 * The cases rest on one loop: a paint changes the entity's colour, and that change brings the
 * entity back for the next run. A run that paints nothing breaks the loop until one of the
 * entity's components changes again.
 */
#include "Systems/RoomSystems/ColorMapSystem.h"

#include "Configs/Rooms/ColorMapsConfig.h"
#include "Contexts/Contexts.h"
#include "Game/GameEntity.h"

#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

using Vorek::Configs::Rooms::ColorMaps::ColorMap;
using Vorek::Configs::Rooms::ColorMaps::ColorMapsConfig;
using Vorek::Platform::Engine::Color;
using Vorek::Systems::RoomSystems::ColorMapSystem;

namespace {

// All five parameters have the same type, so the compiler accepts them in any order.
std::shared_ptr<ColorMap> Map(Color text, Color gestures, Color feedbacks, Color splinters, Color fog)
{
    auto map = std::make_shared<ColorMap>();
    map->Text = text;
    map->Gestures = gestures;
    map->Feedbacks = feedbacks;
    map->Splinters = splinters;
    map->Fog = fog;
    return map;
}

// Black and Red rooms have maps, White has none; Yellow's map was never initialized.
class ColorMapSystemTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the system receives a config that is still
    // empty and has to look the maps up when it executes.
    ColorMapSystemTest()
    {
        config.roomColorMaps.insert_or_assign(RoomsType::Black, Map(blackText, {0.2f, 0.2f, 0.2f, 0.6f},
                                                                    {0.3f, 0.3f, 0.3f, 0.5f},
                                                                    {0.4f, 0.4f, 0.4f, 0.4f}, blackFog));
        config.roomColorMaps.insert_or_assign(RoomsType::Red, Map(redText, {0.8f, 0.2f, 0.2f, 0.7f},
                                                                  {0.7f, 0.3f, 0.3f, 0.6f},
                                                                  {0.6f, 0.4f, 0.4f, 0.5f}, redFog));
        config.Initialize();
        // Added after Initialize, so this map has its colours set but went through no
        // initialization; the magenta test depends on that order.
        config.roomColorMaps.insert_or_assign(RoomsType::Yellow, Map(redText, redText, redText, redText, redText));
        contexts.game->SetRoomState("Room1_3", RoomsType::Black);
    }

    GameEntity& Mapped(ColorUnit unit, bool ignoreAlpha, Color start)
    {
        GameEntity& entity = contexts.game->CreateEntity();
        entity.AddColor(start);
        entity.AddColorMapUnit(unit, ignoreAlpha);
        return entity;
    }
    void Room(RoomsType type) { contexts.game->ReplaceRoomState("Room1_3", type); }

    static constexpr Color blackText{0.9f, 0.9f, 0.85f, 1.0f};
    static constexpr Color blackFog{0.05f, 0.05f, 0.1f, 0.75f};
    // The alpha of 0.9 differs from the 1.0 of an entity starting white, so a kept alpha can be
    // told from one taken from the map.
    static constexpr Color redText{1.0f, 0.2f, 0.1f, 0.9f};
    static constexpr Color redFog{0.3f, 0.0f, 0.0f, 0.8f};

    Contexts contexts;
    ColorMapsConfig config;
    ColorMapSystem system{contexts, config};
};

TEST_F(ColorMapSystemTest, PaintsTheRoleColourAndKeepsOrTakesTheAlpha)
{
    // Each case holds the role, ignoreAlpha, the start colour and the expected result. With
    // ignoreAlpha false the start alpha stays: gestures starting at alpha 0 end at 0, and with
    // true they end at the map's 0.6.
    const std::vector<std::tuple<ColorUnit, bool, Color, Color>> cases{
        // An opaque white text takes the text colour with its own alpha.
        {ColorUnit::Text, false, Color::white(), {0.9f, 0.9f, 0.85f, 1.0f}},
        // A text faded by the story keeps its fade.
        {ColorUnit::Text, false, {1.0f, 1.0f, 1.0f, 0.25f}, {0.9f, 0.9f, 0.85f, 0.25f}},
        {ColorUnit::Gestures, false, {0.0f, 0.0f, 0.0f, 0.0f}, {0.2f, 0.2f, 0.2f, 0.0f}},
        {ColorUnit::Gestures, true, {0.0f, 0.0f, 0.0f, 0.0f}, {0.2f, 0.2f, 0.2f, 0.6f}},
        {ColorUnit::Feedbacks, false, {1.0f, 0.0f, 0.0f, 0.3f}, {0.3f, 0.3f, 0.3f, 0.3f}},
        {ColorUnit::Splinters, true, Color::white(), {0.4f, 0.4f, 0.4f, 0.4f}},
        {ColorUnit::Fog, true, Color::black(), blackFog},
    };
    std::vector<GameEntity*> entities;
    for (const auto& [unit, ignoreAlpha, start, painted] : cases) entities.push_back(&Mapped(unit, ignoreAlpha, start));
    system.Execute();
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(entities[i]->color().Value, std::get<3>(cases[i])) << "case " << i;
}

TEST_F(ColorMapSystemTest, RepaintsEveryFrameSoColoursFollowTheRoomAndOverwriteOtherWrites)
{
    GameEntity& text = Mapped(ColorUnit::Text, false, Color::white());
    GameEntity& fog = Mapped(ColorUnit::Fog, true, Color::black());
    system.Execute();

    // Nothing touches the entities: only the room changes.
    Room(RoomsType::Red);
    // This run paints only because the first one changed the colours and so collected both
    // entities again.
    system.Execute();
    EXPECT_EQ(text.color().Value, (Color{redText.r, redText.g, redText.b, 1.0f}));
    EXPECT_EQ(fog.color().Value, redFog);

    // Another writer changes the colour: red, green and blue are painted over in the
    // next run; the alpha survives only where the role keeps it.
    text.ReplaceColor({0.0f, 1.0f, 0.0f, 0.4f});
    fog.ReplaceColor({0.0f, 1.0f, 0.0f, 0.4f});
    system.Execute();
    EXPECT_EQ(text.color().Value, (Color{redText.r, redText.g, redText.b, 0.4f}));
    EXPECT_EQ(fog.color().Value, redFog);

    Room(RoomsType::Black);
    system.Execute();
    EXPECT_EQ(text.color().Value, (Color{blackText.r, blackText.g, blackText.b, 0.4f}));
    EXPECT_EQ(fog.color().Value, blackFog);
}

TEST_F(ColorMapSystemTest, ARoomsTypeWithoutAMapKeepsTheColoursAndEndsTheRepainting)
{
    GameEntity& kept = Mapped(ColorUnit::Text, false, Color::white());
    GameEntity& touched = Mapped(ColorUnit::Fog, true, Color::white());
    system.Execute();

    Room(RoomsType::White);
    // The first run in White takes the collected entities without painting them, so the second has
    // nothing left to take.
    system.Execute();
    system.Execute();
    EXPECT_EQ(kept.color().Value, blackText);
    EXPECT_EQ(touched.color().Value, blackFog);

    // Back in a room with a map, only an entity whose components changed meanwhile
    // is painted again.
    touched.ReplaceColorMapUnit(ColorUnit::Fog, true);
    Room(RoomsType::Red);
    system.Execute();
    EXPECT_EQ(kept.color().Value, blackText);
    EXPECT_EQ(touched.color().Value, redFog);
    system.Execute();
    EXPECT_EQ(kept.color().Value, blackText);
}

// The result is magenta (1, 0, 1) for both roles although the Yellow map's fields are filled. The
// alpha rule still holds: the text keeps 0.5 and the fog takes magenta's 1.0.
TEST_F(ColorMapSystemTest, ARoleTheMapLacksIsPaintedMagenta)
{
    Room(RoomsType::Yellow);
    GameEntity& text = Mapped(ColorUnit::Text, false, {0.1f, 0.1f, 0.1f, 0.5f});
    GameEntity& fog = Mapped(ColorUnit::Fog, true, {0.1f, 0.1f, 0.1f, 0.5f});
    system.Execute();
    EXPECT_EQ(text.color().Value, (Color{1.0f, 0.0f, 1.0f, 0.5f}));
    EXPECT_EQ(fog.color().Value, (Color{1.0f, 0.0f, 1.0f, 1.0f}));
}

TEST_F(ColorMapSystemTest, PaintsOnlyEntitiesWithBothComponents)
{
    GameEntity& unmapped = contexts.game->CreateEntity();
    unmapped.AddColor(Color::white());
    GameEntity& leaving = Mapped(ColorUnit::Text, false, Color::white());
    system.Execute();
    EXPECT_EQ(unmapped.color().Value, Color::white());
    EXPECT_EQ(leaving.color().Value, blackText);

    // Collected by the last paint, but no longer mapped when the system runs.
    leaving.RemoveColorMapUnit();
    leaving.ReplaceColor({0.0f, 1.0f, 0.0f, 1.0f});
    Room(RoomsType::Red);
    system.Execute();
    EXPECT_EQ(leaving.color().Value, (Color{0.0f, 1.0f, 0.0f, 1.0f}));

    // It joins the loop again once mapped again.
    leaving.AddColorMapUnit(ColorUnit::Text, true);
    system.Execute();
    EXPECT_EQ(leaving.color().Value, redText);
}

TEST_F(ColorMapSystemTest, WithoutARoomStateNothingIsPainted)
{
    // The fixture set a room state, so it has to be removed before the run; the entity must then
    // keep all four channels.
    contexts.game->RemoveRoomState();
    GameEntity& text = Mapped(ColorUnit::Text, false, {0.1f, 0.2f, 0.3f, 0.4f});
    system.Execute();
    EXPECT_EQ(text.color().Value, (Color{0.1f, 0.2f, 0.3f, 0.4f}));
}

} // namespace
