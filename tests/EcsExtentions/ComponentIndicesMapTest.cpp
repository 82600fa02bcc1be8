/*
 * Tests the translation from a context name and a component class to the component's index, and
 * the entity matchers built on it. A table of seven contexts pairs each name with the lookup
 * tables it must lead to, and several tests run over that table. Indices can be asked for by type
 * or by class name, and both ways must agree. Asking for the names or the lookup of an unknown
 * context gives an empty result, while asking for an index or a matcher throws
 * ComponentIndexException.
 */
#include "EcsExtentions/ComponentIndicesMap.h"
#include "EcsExtentions/ContextsMatchers.h"

#include "Contexts/Contexts.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <typeindex>

using Vorek::EcsExtentions::ComponentIndexException;
using Vorek::EcsExtentions::ComponentIndices;
using Vorek::EcsExtentions::ComponentIndicesMap;
using Vorek::EcsExtentions::ContextsMatchers;
using Vorek::Platform::Ecs::ComponentType;

namespace {

// One context's name with the tables and flag indices expected for it. The spans do not own the
// tables but point into the lookups, which lets a test compare addresses.
struct LookupCase {
    const char* context;
    std::span<const std::string> names;
    std::span<const ComponentType* const> types;
    int savableEntity;
    int loadedEntity;
};

// The two flag components occur in each of these contexts, but their index is taken from that
// context's own lookup. A new context needs a row here to be covered by the loops.
const LookupCase kLookups[] = {
    {"Calculations", CalculationsComponentsLookup::componentNames, CalculationsComponentsLookup::componentTypes,
     CalculationsComponentsLookup::SavableEntity, CalculationsComponentsLookup::LoadedEntity},
    {"Game", GameComponentsLookup::componentNames, GameComponentsLookup::componentTypes,
     GameComponentsLookup::SavableEntity, GameComponentsLookup::LoadedEntity},
    {"Input", InputComponentsLookup::componentNames, InputComponentsLookup::componentTypes,
     InputComponentsLookup::SavableEntity, InputComponentsLookup::LoadedEntity},
    {"RoomsConfig", RoomsConfigComponentsLookup::componentNames, RoomsConfigComponentsLookup::componentTypes,
     RoomsConfigComponentsLookup::SavableEntity, RoomsConfigComponentsLookup::LoadedEntity},
    {"LogicConfig", LogicConfigComponentsLookup::componentNames, LogicConfigComponentsLookup::componentTypes,
     LogicConfigComponentsLookup::SavableEntity, LogicConfigComponentsLookup::LoadedEntity},
    {"Services", ServicesComponentsLookup::componentNames, ServicesComponentsLookup::componentTypes,
     ServicesComponentsLookup::SavableEntity, ServicesComponentsLookup::LoadedEntity},
    {"UI", UIComponentsLookup::componentNames, UIComponentsLookup::componentTypes, UIComponentsLookup::SavableEntity,
     UIComponentsLookup::LoadedEntity},
};

// Runs the call and returns the text of its exception. Catching out_of_range and then casting
// checks two things: the error is a ComponentIndexException, and callers that catch the standard
// type receive it too. If nothing is thrown, the test is marked failed and the empty text makes
// the caller's searches fail as well.
std::string FailureText(auto&& call)
{
    try {
        call();
    } catch (const std::out_of_range& failure) {
        EXPECT_NE(dynamic_cast<const ComponentIndexException*>(&failure), nullptr);
        return failure.what();
    }
    ADD_FAILURE() << "no ComponentIndexException";
    return {};
}

} // namespace

TEST(ComponentIndicesMap, GivesEachContextItsOwnNamesTable)
{
    for (const LookupCase& c : kLookups) {
        SCOPED_TRACE(c.context);
        const auto names = ComponentIndicesMap::GetComponentNamesForContext(c.context);
        // Equal data pointers show that the result is a view of the lookup's own table and not a
        // copy with the same names.
        EXPECT_EQ(names.data(), c.names.data());
        EXPECT_EQ(names.size(), c.names.size());
    }
    const auto game = ComponentIndicesMap::GetComponentNamesForContext("Game");
    // A fixed count for the Game context: adding or removing a component there means updating this
    // number. Asserting it first also keeps the indexing below within the table if the size is
    // wrong.
    ASSERT_EQ(game.size(), 386u);
    EXPECT_EQ(game[GameComponentsLookup::BodyPart], "BodyPart");
}

// The name must match exactly: a different case, an added letter or the name of the lookup class
// finds nothing. No exception is expected from these two calls.
TEST(ComponentIndicesMap, NamesOfAnUnknownContextAreEmpty)
{
    for (const char* name : {"", "game", "Games", "Unknown", "GameComponentsLookup"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(ComponentIndicesMap::GetComponentNamesForContext(name).empty());
        EXPECT_EQ(ComponentIndicesMap::GetLookupForContext(name), nullptr);
    }
}

// The index of a class is its position in componentTypes. Each position is checked through four
// calls: by type and by class name, once on the lookup itself and once through the context name. A
// class listed twice in one context would fail, since one answer can't equal two positions.
TEST(ComponentIndices, EveryClassMapsToItsPlaceInItsLookupByTypeAndByName)
{
    for (const LookupCase& c : kLookups) {
        SCOPED_TRACE(c.context);
        const auto* lookup = ComponentIndicesMap::GetLookupForContext(c.context);
        // The assertion ends the test here, because the next line reads through the pointer.
        ASSERT_NE(lookup, nullptr);
        ASSERT_EQ(lookup->componentTypes.size(), c.types.size());
        for (std::size_t i = 0; i < c.types.size(); ++i) {
            const ComponentType& type = *c.types[i];
            EXPECT_EQ(ComponentIndices::GetComponentIndexByType(*lookup, type.type), static_cast<int>(i));
            EXPECT_EQ(ComponentIndices::GetComponentIndexByName(*lookup, type.className), static_cast<int>(i));
            EXPECT_EQ(ComponentIndicesMap::GetComponentIndex(c.context, type.type), static_cast<int>(i));
            EXPECT_EQ(ComponentIndicesMap::GetComponentIndex(c.context, type.className), static_cast<int>(i));
        }
    }
}

// The index must come from the named context and not from the first one that has the class, as the
// flags belong to several contexts.
TEST(ComponentIndicesMap, TheFlagsOfEveryContextResolveToThatContextsIndex)
{
    for (const LookupCase& c : kLookups) {
        SCOPED_TRACE(c.context);
        EXPECT_EQ(ComponentIndicesMap::GetComponentIndex<SavableEntityComponent>(c.context), c.savableEntity);
        EXPECT_EQ(ComponentIndicesMap::GetComponentIndex<LoadedEntityComponent>(c.context), c.loadedEntity);
        EXPECT_EQ(ComponentIndicesMap::GetComponentIndex(c.context, "SavableEntityComponent"), c.savableEntity);
    }
    // A class shared by two contexts has an index in each.
    EXPECT_EQ(ComponentIndicesMap::GetComponentIndex<PositionComponent>("Game"), GameComponentsLookup::Position);
    EXPECT_EQ(ComponentIndicesMap::GetComponentIndex<PositionComponent>("RoomsConfig"),
              RoomsConfigComponentsLookup::Position);
}

// The message has to name both parts of the failed request, so that a wrong context can be told
// from a wrong class. The class name is searched for as a part of the text, which leaves the rest
// of the wording free.
TEST(ComponentIndicesMap, AnUnknownContextFailsNamingTheContextAndTheClass)
{
    const std::string byType =
        FailureText([] { ComponentIndicesMap::GetComponentIndex<SavableEntityComponent>("Savegame"); });
    EXPECT_NE(byType.find("Savegame"), std::string::npos) << byType;
    EXPECT_NE(byType.find("SavableEntityComponent"), std::string::npos) << byType;

    const std::string byName =
        FailureText([] { ComponentIndicesMap::GetComponentIndex("game", "SavableEntityComponent"); });
    // The quotes belong to the search, so the word game inside some other name would not satisfy
    // it.
    EXPECT_NE(byName.find("'game'"), std::string::npos) << byName;
    EXPECT_NE(byName.find("SavableEntityComponent"), std::string::npos) << byName;
}

// Here the context is known but lacks the class, so the message names the lookup that was
// searched, such as GameComponentsLookup, along with the class.
TEST(ComponentIndicesMap, AClassOutsideTheContextFailsNamingTheClassAndTheLookup)
{
    struct Case {
        const char* context;
        std::string_view className;
        const char* lookup;
    };
    const Case cases[] = {
        {"Game", "VibratorComponent", "GameComponentsLookup"},
        {"Services", "BodyPartComponent", "ServicesComponentsLookup"},
        {"UI", "NoSuchComponent", "UIComponentsLookup"},
        // Names are matched exactly: the component name is not the class name.
        {"Game", "Position", "GameComponentsLookup"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        const std::string text = FailureText([&] { ComponentIndicesMap::GetComponentIndex(c.context, c.className); });
        EXPECT_NE(text.find(std::string(c.className)), std::string::npos) << text;
        EXPECT_NE(text.find(c.lookup), std::string::npos) << text;
    }
    // The same failure through the type: the message must still contain a readable class name.
    const std::string byType = FailureText([] { ComponentIndicesMap::GetComponentIndex<VibratorComponent>("Game"); });
    EXPECT_NE(byType.find("VibratorComponent"), std::string::npos) << byType;
}

// Matchers are shared: asking by template argument, by type_index or by class name gives one
// object for the same context and class. It requires exactly one component index and has no any-of
// or none-of part.
TEST(ContextsMatchers, GivesTheSameMatcherForTheSameClassAndContext)
{
    const auto& first = ContextsMatchers<GameEntity>::GetMatcherForContext<SavableEntityComponent>("Game");
    const auto& second = ContextsMatchers<GameEntity>::GetMatcherForContext(
        "Game", std::type_index(typeid(SavableEntityComponent)));
    const auto& byName = ContextsMatchers<GameEntity>::GetMatcherForContext("Game", "SavableEntityComponent");
    // The first reference is still used after further requests, so making or finding other
    // matchers must not move one already handed out.
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(&first, &byName);
    EXPECT_EQ(first.allOfIndices(), std::vector<int>{GameComponentsLookup::SavableEntity});
    EXPECT_TRUE(first.anyOfIndices().empty());
    EXPECT_TRUE(first.noneOfIndices().empty());
    EXPECT_EQ(first.componentNames().data(), GameComponentsLookup::componentNames.data());

    const auto& loaded = ContextsMatchers<GameEntity>::GetMatcherForContext<LoadedEntityComponent>("Game");
    EXPECT_NE(&loaded, &first);
    EXPECT_EQ(loaded.allOfIndices(), std::vector<int>{GameComponentsLookup::LoadedEntity});
}

// Uses the matchers on live groups. Services holds two entities and one carries the flag, so a
// count of 1 shows that the other is filtered out.
TEST(ContextsMatchers, SelectTheEntitiesHoldingTheComponentInEachContext)
{
    Contexts contexts;
    contexts.services->CreateEntity().isSavableEntity(true);
    contexts.services->CreateEntity();
    auto& savedGame = contexts.game->CreateEntity();
    savedGame.isSavableEntity(true);
    savedGame.isLoadedEntity(true);

    const auto& services = ContextsMatchers<ServicesEntity>::GetMatcherForContext<SavableEntityComponent>("Services");
    EXPECT_EQ(contexts.services->GetGroup(services).count(), 1);
    EXPECT_EQ(services.componentNames().data(), ServicesComponentsLookup::componentNames.data());

    const auto& loaded = ContextsMatchers<GameEntity>::GetMatcherForContext<LoadedEntityComponent>("Game");
    auto& group = contexts.game->GetGroup(loaded);
    // Asserted before the single entity is taken, so a wrong count ends the test with a clear
    // message.
    ASSERT_EQ(group.count(), 1);
    EXPECT_EQ(group.GetSingleEntity(), &savedGame);
}

// Matchers fail in the same way as index lookups: "Ui" differs from "UI" in case and is unknown,
// and BodyPartComponent is not part of the UI context.
TEST(ContextsMatchers, AnUnknownContextOrClassFails)
{
    EXPECT_THROW(ContextsMatchers<UIEntity>::GetMatcherForContext<SavableEntityComponent>("Ui"),
                 ComponentIndexException);
    EXPECT_THROW(ContextsMatchers<UIEntity>::GetMatcherForContext("UI", "BodyPartComponent"), ComponentIndexException);
}
