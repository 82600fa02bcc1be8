// The parameter table an event data container is filled from, and the pool of the
// containers' maps.

#include "Logic/EventDataContainerDictionaryPool.h"
#include "Logic/GameLogicEventTrackableParams.h"

#include "Contexts/Contexts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using Vorek::Logic::EventDataContainerDictionaryPool;
using Vorek::Logic::GameLogicEventTrackableParams;
using Vorek::ReactionConditionsEditor::AllTypeParam;
using Vorek::ReactionConditionsEditor::ComponentIndexDictionaries;
using L = GameComponentsLookup;

namespace {

// Walks the static parameter table and the filled list side by side, so equal indexes must
// describe the same component. The first half runs with no game entities at all; the second adds
// the two entities that three of the parameters are read from.
TEST(GameLogicEventTrackableParamsTest, OneEntryPerParameterInAscendingOrderReadFromWhereTheParameterLives)
{
    Contexts contexts;
    GameContext& game = *contexts.game;
    const GameLogicEventTrackableParams params;

    const auto table = ComponentIndexDictionaries::AllParams();
    ASSERT_EQ(params.TrackableParams.size(), 21u);
    ASSERT_EQ(table.size(), 21u);
    // No entity has this id. Getting 5 back shows that the object id is handed through without a
    // lookup, while 0 stands for a source entity that was not found.
    constexpr std::uint64_t object = 5;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const auto& [param, info] = table[i];
        SCOPED_TRACE(static_cast<int>(param));
        // The first entry has no predecessor to compare with. Strict less-than also rules out a
        // parameter listed twice.
        if (i > 0) {
            EXPECT_LT(static_cast<int>(table[i - 1].first), static_cast<int>(param));
        }
        const auto& trackable = params.TrackableParams[i];
        EXPECT_EQ(trackable.ComponentIndex, info.ComponentIndex);
        EXPECT_EQ(trackable.FieldIndex, 0);
        const bool elsewhere =
            param == AllTypeParam::Trust || param == AllTypeParam::CurrentVorekRoom || param == AllTypeParam::RoomState;
        // Without Vorek's state and room state entities, those read from them name nothing.
        EXPECT_EQ(trackable.TrackableObjectType->GetTrackableObjId(object, game), elsewhere ? 0u : object);
    }
    EXPECT_EQ(params.TrackableobjectExceptions.size(), 3u);

    GameEntity& vorek = game.CreateEntity();
    vorek.AddUnsavableId(11);
    vorek.isVorekState(true);
    GameEntity& room = game.CreateEntity();
    room.AddUnsavableId(12);
    room.AddRoomState("Hall", RoomsType::Black);
    const auto trackedBy = [&](int componentIndex) {
        for (const auto& trackable : params.TrackableParams)
            if (trackable.ComponentIndex == componentIndex)
                return trackable.TrackableObjectType->GetTrackableObjId(object, game);
        // 999 matches none of the ids used here (5, 11, 12), so a component absent from the list
        // fails the comparison instead of passing by chance.
        return std::uint64_t{999};
    };
    EXPECT_EQ(trackedBy(L::Trust), 11u);
    EXPECT_EQ(trackedBy(L::CurrentVorekRoom), 11u);
    EXPECT_EQ(trackedBy(L::RoomState), 12u);
    EXPECT_EQ(trackedBy(L::VorekState), object) << "IsVorek asks the object itself";
}

TEST(GameLogicEventTrackableParamsTest, ThePoolHandsBackTheLastReturnedMapEmptyAndMakesNewOnesWhenEmpty)
{
    EventDataContainerDictionaryPool pool;
    const auto fresh = pool.PopDictionary();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->empty());

    const auto a = pool.PopDictionary();
    const auto b = pool.PopDictionary();
    EXPECT_NE(a, b);
    // Both maps get an entry before they go back, so an empty map on the next pop shows that the
    // pool cleared it.
    a->try_emplace(3, 100);
    b->try_emplace(4, 200);
    pool.PushDictionary(a);
    // b goes back last and so must come out first: the pool works as a stack.
    pool.PushDictionary(b);
    EXPECT_EQ(pool.count(), 2u);

    const auto first = pool.PopDictionary();
    EXPECT_EQ(first, b);
    EXPECT_TRUE(first->empty());
    EXPECT_EQ(pool.PopDictionary(), a);
    EXPECT_NE(pool.PopDictionary(), a) << "an empty pool makes a new map";
}

} // namespace
