/*
 * Pins down the set of contexts as a whole and the component lookup tables behind it. The first
 * tests build a Contexts, walk it through allContexts() and check its order, shared instance,
 * reset and numbering of new entities. The lookup tests then hold literal totals, indices and
 * names against the tables, so a component that is added, dropped or moved shows up here as a
 * shifted number. The shared instance is the one piece of context state that outlives a test.
 */
#include "Contexts/Contexts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using Vorek::Platform::Ecs::ContextBase;

TEST(Contexts, HoldsSevenContextsInCreationOrder)
{
    Contexts contexts;
    const auto all = contexts.allContexts();
    const char* names[] = {"Calculations", "Game", "Input", "LogicConfig", "RoomsConfig", "Services", "UI"};
    // Asserted rather than expected, because the loop indexes names by the size of all and the
    // last check reads all[6]; a different size would run past one of the two arrays.
    ASSERT_EQ(all.size(), 7u);
    for (std::size_t i = 0; i < all.size(); ++i) EXPECT_EQ(all[i]->contextInfo().name, names[i]);
    EXPECT_EQ(all[0], contexts.calculations.get());
    EXPECT_EQ(all[1], contexts.game.get());
    EXPECT_EQ(all[6], contexts.uI.get());
}

TEST(Contexts, AllContextsIsANewArrayOnEveryRead)
{
    Contexts contexts;
    auto first = contexts.allContexts();
    auto second = contexts.allContexts();
    EXPECT_NE(static_cast<void*>(&first), static_cast<void*>(&second));
    EXPECT_EQ(first, second);
}

TEST(Contexts, SharedInstanceIsMadeOnceAndCanBeReplaced)
{
    Contexts& shared = Contexts::sharedInstance();
    EXPECT_EQ(&shared, &Contexts::sharedInstance());
    // Gives the old instance an entity, so the count of 0 below can only come from the instance
    // that replaced it.
    shared.game->CreateEntity();
    Contexts::sharedInstance(std::make_unique<Contexts>());
    // Asks for the instance anew, since the reference shared was bound to the one from before the
    // replacement.
    EXPECT_EQ(Contexts::sharedInstance().game->count(), 0);
}

TEST(Contexts, ResetDestroysEveryEntityAndRestartsCreationIndices)
{
    Contexts contexts;
    contexts.game->CreateEntity();
    contexts.uI->CreateEntity().isUIRoot(true);
    contexts.Reset();
    for (ContextBase* context : contexts.allContexts()) EXPECT_EQ(context->count(), 0);
    // One game entity was created before the reset and took index 0, so without a restart of the
    // numbering this one would get 1.
    EXPECT_EQ(contexts.game->CreateEntity().creationIndex(), 0);
}

TEST(Contexts, EntitiesStartAtCreationIndexZeroInEveryContext)
{
    Contexts contexts;
    EXPECT_EQ(contexts.calculations->CreateEntity().creationIndex(), 0);
    EXPECT_EQ(contexts.calculations->CreateEntity().creationIndex(), 1);
    EXPECT_EQ(contexts.services->CreateEntity().creationIndex(), 0);
}

namespace {

// total is the literal count written in the test; the other three numbers are read from the
// lookup, so one fixed value stands against three that move with the tables.
struct LookupCase {
    std::string context;
    int total;
    int lookupTotal;
    std::size_t names;
    std::size_t types;
};

} // namespace

TEST(ComponentsLookup, TotalsMatchTheTables)
{
    const LookupCase cases[] = {
        {"Calculations", 21, CalculationsComponentsLookup::TotalComponents,
         CalculationsComponentsLookup::componentNames.size(), CalculationsComponentsLookup::componentTypes.size()},
        {"Game", 386, GameComponentsLookup::TotalComponents, GameComponentsLookup::componentNames.size(),
         GameComponentsLookup::componentTypes.size()},
        {"Input", 32, InputComponentsLookup::TotalComponents, InputComponentsLookup::componentNames.size(),
         InputComponentsLookup::componentTypes.size()},
        {"LogicConfig", 97, LogicConfigComponentsLookup::TotalComponents,
         LogicConfigComponentsLookup::componentNames.size(), LogicConfigComponentsLookup::componentTypes.size()},
        {"RoomsConfig", 28, RoomsConfigComponentsLookup::TotalComponents,
         RoomsConfigComponentsLookup::componentNames.size(), RoomsConfigComponentsLookup::componentTypes.size()},
        {"Services", 25, ServicesComponentsLookup::TotalComponents, ServicesComponentsLookup::componentNames.size(),
         ServicesComponentsLookup::componentTypes.size()},
        {"UI", 10, UIComponentsLookup::TotalComponents, UIComponentsLookup::componentNames.size(),
         UIComponentsLookup::componentTypes.size()},
    };
    Contexts contexts;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.context);
        EXPECT_EQ(c.lookupTotal, c.total);
        EXPECT_EQ(c.names, static_cast<std::size_t>(c.total));
        EXPECT_EQ(c.types, static_cast<std::size_t>(c.total));
    }
    for (ContextBase* context : contexts.allContexts()) EXPECT_EQ(context->totalComponents(), static_cast<int>(context->contextInfo().componentNames.size()));
}

TEST(ComponentsLookup, IndicesFollowTheCaseBlindOrderOfClassNames)
{
    EXPECT_EQ(GameComponentsLookup::ActionProcessingTag, 0);
    EXPECT_EQ(GameComponentsLookup::AudioSound, 9);
    // Ignoring case, the e of Backgrounded sorts before the S of BackgroundSound; an ordering by
    // character code would swap the two, as capitals come first in ASCII.
    EXPECT_EQ(GameComponentsLookup::Backgrounded, 11);
    EXPECT_EQ(GameComponentsLookup::BackgroundSound, 12);
    EXPECT_EQ(GameComponentsLookup::BindToVorekHead, 15);
    EXPECT_EQ(GameComponentsLookup::CameraCloserComplete, 33);
    EXPECT_EQ(GameComponentsLookup::CameraCloser, 34);
    EXPECT_EQ(GameComponentsLookup::CurrentVorekRoom, 75);
    EXPECT_EQ(GameComponentsLookup::GameLogicEvents, 117);
    EXPECT_EQ(GameComponentsLookup::GamePositionListener, 120);
    EXPECT_EQ(GameComponentsLookup::GameRotationListener, 121);
    EXPECT_EQ(GameComponentsLookup::GameScaleListener, 122);
    EXPECT_EQ(GameComponentsLookup::Position, 246);
    EXPECT_EQ(GameComponentsLookup::Question25, 250);
    EXPECT_EQ(GameComponentsLookup::Question, 251);
    EXPECT_EQ(GameComponentsLookup::SomethingAboveIndicator, 302);
    EXPECT_EQ(GameComponentsLookup::SomethingAboveIndicatorListener, 304);
    EXPECT_EQ(GameComponentsLookup::VorekState, 377);
    EXPECT_EQ(GameComponentsLookup::ZoomFrameListener, 385);
    // The classes are ParamsDeltaAnimationComponent and ParamsDeltaComponent, and the A of
    // Animation sorts before the C of Component. The longer name therefore comes first, the
    // reverse of what sorting the bare component names would give.
    EXPECT_EQ(CalculationsComponentsLookup::ParamsDeltaAnimation, 7);
    EXPECT_EQ(CalculationsComponentsLookup::ParamsDelta, 8);
    EXPECT_EQ(LogicConfigComponentsLookup::ExecuteReactionActions, 29);
    EXPECT_EQ(ServicesComponentsLookup::EngineCameraEmulationService, 2);
    EXPECT_EQ(ServicesComponentsLookup::VibratorActive, 23);
    EXPECT_EQ(ServicesComponentsLookup::Vibrator, 24);
}

TEST(ComponentsLookup, NamesAndTypesStandAtTheirIndices)
{
    EXPECT_EQ(CalculationsComponentsLookup::componentNames[7], "ParamsDeltaAnimation");
    EXPECT_EQ(CalculationsComponentsLookup::componentNames[8], "ParamsDelta");
    EXPECT_EQ(CalculationsComponentsLookup::componentTypes[7]->className, "ParamsDeltaAnimationComponent");
    EXPECT_EQ(CalculationsComponentsLookup::componentTypes[8]->className, "ParamsDeltaComponent");
    EXPECT_EQ(CalculationsComponentsLookup::componentTypes[3]->className, "BlackholeThingsSpawner");
    EXPECT_EQ(GameComponentsLookup::componentNames[GameComponentsLookup::VorekState], "VorekState");
    EXPECT_TRUE(GameComponentsLookup::componentTypes[GameComponentsLookup::Position]->type == typeid(PositionComponent));
    // A class shared by two contexts is described once.
    EXPECT_EQ(GameComponentsLookup::componentTypes[GameComponentsLookup::Position],
              RoomsConfigComponentsLookup::componentTypes[RoomsConfigComponentsLookup::Position]);
}

TEST(ComponentsLookup, ClassCountsAcrossContexts)
{
    Contexts contexts;
    // The sets hold views, not copies, so the class descriptions must outlive them; views compare
    // by text, which merges a class that several contexts use.
    std::set<std::string_view> classes;
    std::set<std::string_view> savable;
    int slots = 0;
    for (ContextBase* context : contexts.allContexts()) {
        for (const auto* type : context->contextInfo().componentTypes) {
            ++slots;
            classes.insert(type->className);
            if (type->savable) savable.insert(type->className);
        }
    }
    // The sum of the seven totals in the test above: 21 + 386 + 32 + 97 + 28 + 25 + 10 = 599.
    // Since 562 names are distinct, 37 slots repeat a class already counted.
    EXPECT_EQ(slots, 599);
    EXPECT_EQ(classes.size(), 562u);
    EXPECT_EQ(savable.size(), 221u);
}
