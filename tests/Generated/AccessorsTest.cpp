/*
 * Checks the accessors that contexts and entities offer for their components: unique members held
 * by one entity of a context, flags, value components, listener lists, matchers and component
 * reflection. Unique members create and destroy their holder entity through the context, while the
 * entity accessors work on an entity that already exists. Misuse such as adding twice or removing
 * what is absent is expected to raise EcsException, whereas setting a flag to the value it already
 * has does nothing.
 */
#include "Contexts/Contexts.h"

#include <gtest/gtest.h>

#include <concepts>
#include <string>

using Vorek::Platform::Ecs::EcsException;

namespace {

// Runs `set` and returns the exception it raises.
template <class F>
EcsException Raised(F&& set)
{
    // Catches EcsException alone; any other exception leaves this function and fails the test
    // through the framework.
    try {
        set();
    } catch (const EcsException& error) {
        return error;
    }
    // ADD_FAILURE records the failure and carries on, which lets this function still return a
    // value; the fatal ASSERT macros need a function returning void.
    ADD_FAILURE() << "no exception";
    return EcsException("", "");
}

// The listener tests compare addresses, so separate instances are enough to tell the entries of a
// list apart.
struct BlockedView final : IGameBlockedListener {
    int calls = 0;
    void OnGameBlocked(UIEntity&) override { ++calls; }
};

} // namespace

TEST(UniqueMembers, SetTwiceRaisesTheMessageAndHintAndCreatesNothing)
{
    Contexts contexts;
    struct Case {
        std::function<void()> set;
        std::string message;
        std::string hint;
    };
    auto& calculations = *contexts.calculations;
    auto& game = *contexts.game;
    // The messages are matched whole. They name the component's class, which may or may not end in
    // Component, while the hint uses the member name: MoodPointsComponent, but moodPointsEntity
    // and ReplaceMoodPoints. The article stays "a" even before adsBannerEntity.
    const Case cases[] = {
        {[&] { calculations.SetMoodPoints(nullptr); },
         "Could not set MoodPoints!\nCalculations already has an entity with MoodPointsComponent!",
         "You should check if the context already has a moodPointsEntity before setting it or use "
         "context.ReplaceMoodPoints()."},
        {[&] { calculations.SetBlackholeThingsSpawner(nullptr); },
         "Could not set BlackholeThingsSpawner!\nCalculations already has an entity with BlackholeThingsSpawner!",
         "You should check if the context already has a blackholeThingsSpawnerEntity before setting it or use "
         "context.ReplaceBlackholeThingsSpawner()."},
        {[&] { calculations.SetAdsBanner(false); },
         "Could not set AdsBanner!\nCalculations already has an entity with AdsBannerComponent!",
         "You should check if the context already has a adsBannerEntity before setting it or use "
         "context.ReplaceAdsBanner()."},
        {[&] { contexts.services->SetPool(nullptr); },
         "Could not set Pool!\nServices already has an entity with Pool!",
         "You should check if the context already has a poolEntity before setting it or use context.ReplacePool()."},
        {[&] { contexts.services->SetEngineMainCamera(nullptr); },
         "Could not set EngineMainCamera!\nServices already has an entity with EngineMainCameraComponent!",
         "You should check if the context already has a engineMainCameraEntity before setting it or use "
         "context.ReplaceEngineMainCamera()."},
        {[&] { contexts.roomsConfig->SetGroupIntersections(nullptr); },
         "Could not set GroupIntersections!\nRoomsConfig already has an entity with GroupIntersectionsComponent!",
         "You should check if the context already has a groupIntersectionsEntity before setting it or use "
         "context.ReplaceGroupIntersections()."},
        {[&] { game.SetRoomState("Hall", RoomsType::Red); },
         "Could not set RoomState!\nGame already has an entity with RoomState!",
         "You should check if the context already has a roomStateEntity before setting it or use "
         "context.ReplaceRoomState()."},
    };
    for (const auto& c : cases) {
        // The first call must succeed and create the holder, or the second would have nothing to
        // collide with.
        c.set();
        // Counts the entities of all contexts, so a stray entity left by the failed call shows up
        // wherever it was made.
        auto population = [&] {
            int total = 0;
            for (auto* context : contexts.allContexts()) total += context->count();
            return total;
        };
        const int before = population();
        const EcsException error = Raised(c.set);
        EXPECT_EQ(error.message(), c.message);
        EXPECT_EQ(error.hint(), c.hint);
        // The check for an existing holder has to come before a new entity is created; otherwise
        // the refused call would leave an empty one behind.
        EXPECT_EQ(population(), before);
    }
}

TEST(UniqueMembers, ReplaceCreatesTheHolderWhenAbsentAndReplacesItAfterwards)
{
    Contexts contexts;
    auto& game = *contexts.game;
    EXPECT_FALSE(game.hasRoomState());
    game.ReplaceRoomState("Hall", RoomsType::White);
    GameEntity* holder = game.roomStateEntity();
    ASSERT_NE(holder, nullptr);
    game.ReplaceRoomState("Attic", RoomsType::Black);
    // The second replace changes the component on the same entity, so a pointer to the holder
    // stays good across replaces.
    EXPECT_EQ(game.roomStateEntity(), holder);
    EXPECT_EQ(game.roomState().Value, "Attic");
    EXPECT_EQ(game.roomState().RoomsType, RoomsType::Black);
    // Replace created a full holder, so a later Set is refused just as after an earlier Set.
    EXPECT_THROW(game.SetRoomState("Hall", RoomsType::Red), EcsException);
}

TEST(UniqueMembers, RemoveDestroysTheHolderWithItsOtherComponents)
{
    Contexts contexts;
    auto& game = *contexts.game;
    GameEntity& holder = game.SetRoomState("Hall", RoomsType::White);
    // An unrelated component on the holder shows that removing the unique member takes the entire
    // entity with it, not just RoomState.
    holder.AddPosition({1, 2, 3});
    game.RemoveRoomState();
    EXPECT_FALSE(game.hasRoomState());
    EXPECT_EQ(game.count(), 0);
    // Destroying the holder must also take it out of groups that match its other components.
    EXPECT_EQ(game.GetGroup(GameMatcher::Position()).count(), 0);
    EXPECT_THROW(game.RemoveRoomState(), EcsException);
    // Reading an absent value raises, unlike roomStateEntity or hasRoomState, so callers should
    // ask first.
    EXPECT_THROW(game.roomState(), EcsException);
}

TEST(UniqueMembers, ContextFlagCreatesOneHolderAndDestroysIt)
{
    Contexts contexts;
    auto& ui = *contexts.uI;
    ui.isUIRoot(true);
    // Setting the flag again keeps the one holder; the count of 1 below would be 2 if each call
    // created an entity.
    ui.isUIRoot(true);
    EXPECT_EQ(ui.count(), 1);
    ASSERT_NE(ui.uIRootEntity(), nullptr);
    EXPECT_TRUE(ui.uIRootEntity()->isUIRoot());
    ui.isUIRoot(false);
    EXPECT_EQ(ui.uIRootEntity(), nullptr);
    EXPECT_EQ(ui.count(), 0);
    // Clearing a flag that has no holder is allowed, in contrast to RemoveRoomState, which raises.
    ui.isUIRoot(false);
    EXPECT_EQ(ui.count(), 0);
}

TEST(UniqueMembers, InputFlagsAreUniqueOnTheContext)
{
    Contexts contexts;
    auto& input = *contexts.input;
    input.isCameraMoveData(true);
    input.isCameraZoomData(true);
    EXPECT_EQ(input.count(), 2);
    // Each flag gets an entity of its own, so clearing one below destroys its holder without
    // touching the other.
    EXPECT_NE(input.cameraMoveDataEntity(), input.cameraZoomDataEntity());
    input.isCameraMoveData(false);
    EXPECT_FALSE(input.isCameraMoveData());
    EXPECT_TRUE(input.isCameraZoomData());
}

TEST(UniqueMembers, TwoHoldersOfAUniqueMemberMakeTheReadFail)
{
    Contexts contexts;
    contexts.game->CreateEntity().isCameraWeb(true);
    contexts.game->CreateEntity().isCameraWeb(true);
    // Setting a flag through an entity does not enforce uniqueness, so two holders can arise. The
    // context's read then raises and does not pick one of them.
    EXPECT_THROW(contexts.game->cameraWebEntity(), EcsException);
}

// The context type is a template parameter so that a missing setter makes the concept false; in
// plain code the same call would be a compile error.
template <class C>
concept WritesVibratorActive = requires(C& context) { context.isVibratorActive(false); };

TEST(UniqueMembers, TheVibrationFlagIsOnlyReadOnTheServicesContext)
{
    // Clearing it there would destroy the vibrator's own entity; it is set on that entity.
    static_assert(!WritesVibratorActive<ServicesContext>);
    static_assert(WritesVibratorActive<ServicesEntity>);
    Contexts contexts;
    ServicesEntity& vibrator = contexts.services->CreateEntity();
    // Set on the entity, the flag is visible through the context, which finds this very entity as
    // its holder.
    vibrator.isVibratorActive(true);
    EXPECT_TRUE(contexts.services->isVibratorActive());
    EXPECT_EQ(contexts.services->vibratorActiveEntity(), &vibrator);
}

TEST(FlagAccessors, WritesAreIdempotentAndShareOneObject)
{
    Contexts contexts;
    auto& game = *contexts.game;
    GameEntity& first = game.CreateEntity();
    GameEntity& second = game.CreateEntity();
    first.isBindToVorekHead(true);
    first.isBindToVorekHead(true);
    second.isBindToVorekHead(true);
    EXPECT_EQ(first.componentCount(), 1);
    // A flag has no data, so all entities point at one static object. Code that compares or frees
    // components must not take it for an entity's own.
    EXPECT_EQ(first.GetComponent(GameComponentsLookup::BindToVorekHead), &GameEntity::bindToVorekHeadComponent);
    EXPECT_EQ(second.GetComponent(GameComponentsLookup::BindToVorekHead), &GameEntity::bindToVorekHeadComponent);
    GameEntity& bare = game.CreateEntity();
    // Clearing an absent flag must not add a component or raise.
    bare.isBindToVorekHead(false);
    EXPECT_EQ(bare.componentCount(), 0);
    EXPECT_EQ(game.GetGroup(GameMatcher::BindToVorekHead()).count(), 2);
}

TEST(FlagAccessors, IrregularFlagNamesBehaveLikeTheOthers)
{
    Contexts contexts;
    GameEntity& entity = contexts.game->CreateEntity();
    // These flags have names without the usual is prefix, and one starts with Get, yet the call
    // with a bool writes and the call without arguments reads.
    entity.GetGraffitiPlace(true);
    EXPECT_TRUE(entity.GetGraffitiPlace());
    LogicConfigEntity& command = contexts.logicConfig->CreateEntity();
    command.ExecuteReactionActions(true);
    command.LogicBoolResult(true);
    EXPECT_TRUE(command.HasComponent(LogicConfigComponentsLookup::ExecuteReactionActions) &&
                command.ExecuteReactionActions());
    command.LogicBoolResult(false);
    EXPECT_FALSE(command.LogicBoolResult());
}

TEST(ValueAccessors, AddReplaceRemoveAndPooling)
{
    Contexts contexts;
    auto& game = *contexts.game;
    GameEntity& entity = game.CreateEntity();
    entity.AddPosition({1, 2, 3});
    EXPECT_THROW(entity.AddPosition({0, 0, 0}), EcsException);
    // Kept as an address to compare, since the object goes back to the pool once the component is
    // replaced.
    PositionComponent* added = &entity.position();
    entity.ReplacePosition({4, 5, 6});
    EXPECT_EQ(entity.position().Value, (Vorek::Platform::Engine::Vector3{4, 5, 6}));
    // Replace installs another object and does not write into the old one, so a reference taken
    // from position() must not be kept across a replace.
    EXPECT_NE(&entity.position(), added);
    entity.RemovePosition();
    EXPECT_FALSE(entity.hasPosition());
    EXPECT_THROW(entity.RemovePosition(), EcsException);
    // Both released objects went back to the pool and come out again.
    GameEntity& other = game.CreateEntity();
    other.AddPosition({7, 8, 9});
    other.ReplacePosition({1, 1, 1});
    // Two objects are in the pool by now. Add takes one, Replace takes the other and gives the
    // first back, so one remains. Accepting either outcome keeps the test independent of the order
    // in which the pool hands objects out.
    EXPECT_TRUE(&other.position() == added || game.GetComponentPool(GameComponentsLookup::Position).size() == 1);
}

TEST(ValueAccessors, CollectionsAreHeldByReference)
{
    Contexts contexts;
    auto conditions = std::make_shared<Vorek::Platform::Core::OrderedMap<std::string, bool>>();
    contexts.game->SetPlotLogicConditions(conditions);
    (*conditions)["door"] = true;
    // The component shares the map and does not copy it: the entry written after the Set call is
    // seen through the context too.
    EXPECT_EQ(contexts.game->plotLogicConditions().Conditions.get(), conditions.get());
    EXPECT_TRUE(contexts.game->plotLogicConditions().Conditions->contains("door"));
}

TEST(ValueAccessors, SharedMemberInterfacesReachTheSameComponent)
{
    Contexts contexts;
    GameEntity& entity = contexts.game->CreateEntity();
    // Adding through the shared interface must reach the same component slot that the entity's own
    // accessors read, in the game context and in the rooms config context alike.
    IPositionEntity& shared = entity;
    shared.AddPosition({1, 0, 0});
    EXPECT_TRUE(entity.hasPosition());
    RoomsConfigEntity& room = contexts.roomsConfig->CreateEntity();
    IPositionEntity& roomShared = room;
    roomShared.AddPosition({2, 0, 0});
    EXPECT_FLOAT_EQ(room.position().Value.x, 2);
    // An entity type derives from a shared interface only if its context has that component, which
    // the compiler checks here.
    static_assert(std::derived_from<CalculationsEntity, IUnsavableIdEntity>);
    static_assert(!std::derived_from<ServicesEntity, IPositionEntity>);
}

TEST(ListenerAccessors, AddAndRemoveSingleListeners)
{
    Contexts contexts;
    UIEntity& root = contexts.uI->CreateEntity();
    BlockedView a, b;
    root.AddGameBlockedListener(&a);
    ASSERT_TRUE(root.hasGameBlockedListener());
    // Keeps a handle on the list itself, so the later checks see whether the accessors change it
    // in place or swap in a new one.
    auto list = root.gameBlockedListener().value;
    EXPECT_EQ(*list, (std::vector<IGameBlockedListener*>{&a}));
    root.AddGameBlockedListener(&b);
    // Registering the same listener again is not filtered out: the list becomes a, b, a.
    root.AddGameBlockedListener(&a);
    EXPECT_EQ(root.gameBlockedListener().value, list) << "the accessors keep one list object";
    EXPECT_EQ(*list, (std::vector<IGameBlockedListener*>{&a, &b, &a}));
    // Removes the first match alone, so a, b, a becomes b, a and the listener is still registered
    // once.
    root.RemoveGameBlockedListener(&a);
    EXPECT_EQ(*list, (std::vector<IGameBlockedListener*>{&b, &a}));
    root.RemoveGameBlockedListener(&b);
    root.RemoveGameBlockedListener(&a);
    // Removing the last listener removes the component as well, by default.
    EXPECT_FALSE(root.hasGameBlockedListener());
}

TEST(ListenerAccessors, KeepingAnEmptyListAndRemovingTheWholeList)
{
    Contexts contexts;
    UIEntity& root = contexts.uI->CreateEntity();
    BlockedView a;
    root.AddGameBlockedListener(&a);
    // Passing false keeps the component with an empty list, so having the component does not prove
    // that there are listeners.
    root.RemoveGameBlockedListener(&a, false);
    ASSERT_TRUE(root.hasGameBlockedListener());
    EXPECT_TRUE(root.gameBlockedListener().value->empty());
    root.AddGameBlockedListener(&a);
    // Without an argument the whole component goes, whatever is in the list.
    root.RemoveGameBlockedListener();
    EXPECT_FALSE(root.hasGameBlockedListener());
    // Once the component is gone there is no list to search, and removing a single listener
    // raises.
    EXPECT_THROW(root.RemoveGameBlockedListener(&a), EcsException);
}

TEST(Matchers, AreCachedAndNamed)
{
    // Comparing addresses shows that the matcher is built once and then reused.
    EXPECT_EQ(&GameMatcher::Position(), &GameMatcher::Position());
    EXPECT_EQ(GameMatcher::Position().ToString(), "AllOf(Position)");
    EXPECT_EQ(GameMatcher::AllOf({&GameMatcher::Position(), &GameMatcher::Scale()}).ToString(), "AllOf(Position, Scale)");
    // Built from component indices here and from matchers above; both forms print the component
    // names.
    const auto matcher = GameMatcher::AllOf({GameComponentsLookup::Position}).NoneOf({GameComponentsLookup::Scale});
    EXPECT_EQ(matcher.ToString(), "AllOf(Position).NoneOf(Scale)");
    EXPECT_EQ(CalculationsMatcher::AnyOf({CalculationsComponentsLookup::SortingGroup}).ToString(), "AnyOf(SortingGroup)");
    Contexts contexts;
    // The second matcher is a different object with equal content, so groups must be looked up by
    // what a matcher says and not by its address.
    EXPECT_EQ(&contexts.game->GetGroup(GameMatcher::Position()),
              &contexts.game->GetGroup(GameMatcher::AllOf({GameComponentsLookup::Position})));
}

TEST(Reflection, ClassesKnowTheirNamesFieldsAndStartingValues)
{
    EXPECT_EQ(BlackoutComponent::className, "BlackoutComponent");
    EXPECT_EQ(BlackoutComponent::fieldNames.size(), 3u);
    EXPECT_EQ(BlackoutComponent::fieldNames[0], "BlackOutTime");
    EXPECT_EQ(BlackoutComponent::fieldNames[2], "TwoPhase");
    EXPECT_TRUE(BlackoutComponent::savable);
    EXPECT_FALSE(ViewComponent::savable);
    EXPECT_EQ(RoomState::className, "RoomState");
    const auto& type = *LogicConfigComponentsLookup::componentTypes[LogicConfigComponentsLookup::EventDataContainer];
    auto fresh = type.create();
    // A cast to a reference throws std::bad_cast if the table holds another type at this index, so
    // a misplaced entry fails the test.
    auto& container = dynamic_cast<EventDataContainerComponent&>(*fresh);
    // A newly created component already owns an empty map, so code may add entries without
    // creating the map first.
    ASSERT_NE(container.ComponentIdexComponentLoockupId, nullptr);
    EXPECT_TRUE(container.ComponentIdexComponentLoockupId->empty());
    std::vector<std::string> visited;
    BlackoutComponent blackout;
    blackout.VisitFields([&](std::string_view name, auto&) { visited.emplace_back(name); });
    // VisitFields must pass the names in the order of fieldNames: index 0 is BlackOutTime and
    // index 2 is TwoPhase in both.
    EXPECT_EQ(visited, (std::vector<std::string>{"BlackOutTime", "CurrentTime", "TwoPhase"}));
}
