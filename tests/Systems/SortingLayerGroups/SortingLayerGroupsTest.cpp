// Drawing orders from sorting groups: each group owns a band of 181 orders from
// group × 181, and its members keep their relative order inside it, shifted so
// that the group's smallest member order starts the band.

#include "Systems/SortingLayerGroups/SortingGroupMemberDataProcessor.h"
#include "Systems/SortingLayerGroups/SortingLayerGroupsFeature.h"

#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "Platform/Ecs/Systems.h"
#include "Services/Pool/SortedListPool.h"
#include "Systems/CleanupSystems/DestructedCleanups.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using Vorek::Systems::SortingLayerGroups::SortingGroupMemberDataProcessor;
using Vorek::Systems::SortingLayerGroups::SortingLayerGroupsFeature;

namespace {

using Counts = std::vector<std::pair<int, int>>;

// A comparable copy of a group's stored state. In the groups evaluated here the modifier is the
// negated minimum, so a minimum of 3 gives -3, and adding it to a member's order yields the offset
// inside the band.
struct GroupState {
    int order, minimum, maximum, modifier;
    bool operator==(const GroupState&) const = default;
};

// The frame's systems as the main list orders them: the statistics (built first),
// the end-of-frame destroy of Destructed entities (a cleanup), then the feature.
struct SortingWorld {
    SortingWorld() : game(*contexts.game), calculations(*contexts.calculations) {}

    void Build()
    {
        // The order of the Add calls is the order in which the systems run. The statistics have to
        // exist before the cleanup destroys entities and before the feature reads them. Members
        // can be created before or after this call, since the processor also counts the ones it
        // finds when it is built.
        systems = std::make_unique<Vorek::Platform::Ecs::Systems>();
        systems->Add<SortingGroupMemberDataProcessor>(contexts);
        systems->Add<Vorek::Systems::CleanupDestructed>(game);
        systems->Add<SortingLayerGroupsFeature>(contexts);
        systems->Initialize();
    }
    void Frame()
    {
        systems->Execute();
        systems->Cleanup();
    }

    // Value and DefaultValue start out equal. The feature later overwrites Value with the banded
    // order, while DefaultValue keeps the order that the statistics count.
    GameEntity& Member(int group, int order)
    {
        GameEntity& entity = game.CreateEntity();
        entity.AddOrderInLayer(order, order);
        entity.AddSortingGroupMember(group);
        return entity;
    }
    std::vector<GameEntity*> Members(int group, const std::vector<int>& orders)
    {
        std::vector<GameEntity*> members;
        for (int order : orders) members.push_back(&Member(group, order));
        return members;
    }
    static std::vector<int> Values(const std::vector<GameEntity*>& members)
    {
        std::vector<int> values;
        for (const GameEntity* member : members) values.push_back(member->orderInLayer().Value);
        return values;
    }

    // The counts of each order recorded for the group; empty when it has no map.
    Counts Statistics(int group)
    {
        // The outer map goes from group to a shared map, and the inner one from order to the
        // number of members having it. The inner map is sorted, so the pairs come out in ascending
        // order and can be compared with a literal list.
        const auto& byGroup = *calculations.sortingGroupsData().SortedOrdersBySortignGroup;
        const auto found = byGroup.find(group);
        if (found == byGroup.end()) return {};
        return Counts(found->second->begin(), found->second->end());
    }
    bool HasStatistics(int group)
    {
        return calculations.sortingGroupsData().SortedOrdersBySortignGroup->contains(group);
    }
    GroupState Group(int group)
    {
        const CalculationsEntity* entity = ContextsExtensions::GetEntityWithSortingGroup(calculations, group);
        // A group without an entity gives -999 for its extremes and modifier, which none of the
        // expected states contain, so a missing group can't pass for an evaluated one.
        if (entity == nullptr) return {0, -999, -999, -999};
        const auto& state = entity->sortingGroup();
        return {state.SortingGroupOrder, state.MinimumSortingGroupMember, state.MaximumSortingGroupMember,
                state.GroupMembersModifier};
    }
    int Requests() { return calculations.GetGroup(CalculationsMatcher::SorgingGroupUpdateRequest()).count(); }

    // Members are destroyed in reverse order, so the systems go first, while the contexts they
    // work on still exist. The two references bind to contexts, which therefore has to be declared
    // before them.
    Contexts contexts;
    GameContext& game;
    CalculationsContext& calculations;
    std::unique_ptr<Vorek::Platform::Ecs::Systems> systems;
};

// Counts the OrderInLayer writes (additions and replacements) from its making on.
struct OrderWrites {
    // Only writes made after construction are seen, so a test creates this once the setup frame is
    // over.
    explicit OrderWrites(GameContext& game) : collector(game.CreateCollector(GameMatcher::OrderInLayer())) {}
    int count() const { return collector->count(); }
    std::unique_ptr<Vorek::Platform::Ecs::Collector<GameEntity>> collector;
};

TEST(SortingLayerGroupsTest, MembersMadeBeforeTheFirstFrameGetTheirBandedOrdersInThatFrame)
{
    struct Case {
        std::string name;
        int group;
        std::vector<int> orders;
        std::vector<int> values;
    };
    // Expected values follow group × 181 + order - smallest order. For group 7 with 3, 5 and 9 the
    // band starts at 1267, and the offsets 0, 2 and 6 give 1267, 1269 and 1273. A group of -10
    // starts at -1810. With orders 0 and 200 in group 1, the second value is 181 + 200 = 381,
    // which lies past 362, the start of band 2.
    const std::vector<Case> cases{
        {"three members of group 7", 7, {3, 5, 9}, {1267, 1269, 1273}},
        {"the lowest group", -10, {0}, {-1810}},
        {"a member alone starts its band whatever its order", 12, {40}, {2172}},
        {"equal orders share a value", 4, {2, 6, 2}, {724, 728, 724}},
        {"negative orders shift up", 3, {-5, 0}, {543, 548}},
        {"a span over 180 reaches the next band unclamped", 1, {0, 200}, {181, 381}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SortingWorld world;
        world.Build();
        const auto members = world.Members(c.group, c.orders);
        world.Frame();
        EXPECT_EQ(SortingWorld::Values(members), c.values);
        // The banding must leave DefaultValue alone, because later evaluations compute from it. If
        // it were overwritten, the shift would be applied to an already shifted order.
        for (std::size_t i = 0; i < members.size(); ++i) EXPECT_EQ(members[i]->orderInLayer().DefaultValue, c.orders[i]);
        // Every request goes at the end of its frame.
        EXPECT_EQ(world.Requests(), 0);
    }
}

TEST(SortingLayerGroupsTest, AnEntityWithoutAGroupJoinsGroupZeroInTheSameFrame)
{
    SortingWorld world;
    world.Build();
    GameEntity& loose = world.game.CreateEntity();
    loose.AddOrderInLayer(3, 3);
    world.Frame();
    ASSERT_TRUE(loose.hasSortingGroupMember());
    EXPECT_EQ(loose.sortingGroupMember().Order, 0);
    // Group 0 starts its band at 0, and the only order, 3, is shifted by -3, so the value is 0 ×
    // 181 + 3 - 3 = 0.
    EXPECT_EQ(loose.orderInLayer().Value, 0);
    EXPECT_EQ(loose.orderInLayer().DefaultValue, 3);
    EXPECT_EQ(world.Statistics(0), (Counts{{3, 1}}));
    EXPECT_EQ(world.Group(0), (GroupState{0, 3, 3, -3}));
}

TEST(SortingLayerGroupsTest, ANewMinimumRevaluesTheWholeGroupInTheFrameItArrives)
{
    SortingWorld world;
    world.Build();
    auto members = world.Members(7, {3, 5, 9});
    world.Frame();
    EXPECT_EQ(world.Group(7), (GroupState{7, 3, 9, -3}));

    members.insert(members.begin(), &world.Member(7, 1));
    // The request appears as soon as the member is added, before any system has run.
    EXPECT_EQ(world.Requests(), 1);
    world.Frame();
    // The minimum drops from 3 to 1, so the modifier goes from -3 to -1 and each older member
    // moves up by 2: 1267 becomes 1269, 1269 becomes 1271 and 1273 becomes 1275. The newcomer
    // takes the start of the band.
    EXPECT_EQ(SortingWorld::Values(members), (std::vector<int>{1267, 1269, 1271, 1275}));
    EXPECT_EQ(world.Group(7), (GroupState{7, 1, 9, -1}));
    EXPECT_EQ(world.Statistics(7), (Counts{{1, 1}, {3, 1}, {5, 1}, {9, 1}}));
}

TEST(SortingLayerGroupsTest, AMemberInsideTheExtremesTouchesNoOtherMember)
{
    SortingWorld world;
    world.Build();
    world.Members(7, {3, 5, 9});
    world.Frame();

    OrderWrites writes(world.game);
    GameEntity& middle = world.Member(7, 4);
    world.Frame();
    // The minimum stays 3, so the value is 1267 + 4 - 3, and the older members' values remain
    // correct without being touched.
    EXPECT_EQ(middle.orderInLayer().Value, 1268);
    // Only the new member was written.
    EXPECT_EQ(writes.count(), 1);
    EXPECT_EQ(world.Group(7), (GroupState{7, 3, 9, -3}));

    // A frame without changes writes nothing: the value system does not feed itself.
    writes.collector->ClearCollectedEntities();
    world.Frame();
    world.Frame();
    EXPECT_EQ(writes.count(), 0);
}

TEST(SortingLayerGroupsTest, ReplacingAMemberMovesItsCountAndRevaluesItsGroups)
{
    struct Case {
        std::string name;
        // Applied to the member of order 3 in group 7 among {3, 5, 9}, after a frame.
        void (*change)(GameEntity&);
        Counts group7;
        Counts group8;
        std::vector<int> values; // of the members of order 3, 5, 9
        GroupState state7;
        int requests; // one per group the change concerns
    };
    // The expected values come from the minimum left after the change. When order 3 becomes 6, the
    // minimum is 5, so the member gets 1267 + 6 - 5 = 1268. When it becomes 12, it gets 1274. When
    // it moves to group 8, it is alone there and gets 8 × 181 = 1448, while the two left behind
    // are shifted by -5.
    const std::vector<Case> cases{
        {"a new order raises the minimum",
         [](GameEntity& e) { e.ReplaceOrderInLayer(e.orderInLayer().Value, 6); },
         {{5, 1}, {6, 1}, {9, 1}},
         {},
         {1268, 1267, 1271},
         {7, 5, 9, -5},
         1},
        {"a new order above the maximum",
         [](GameEntity& e) { e.ReplaceOrderInLayer(e.orderInLayer().Value, 12); },
         {{5, 1}, {9, 1}, {12, 1}},
         {},
         {1274, 1267, 1271},
         {7, 5, 12, -5},
         1},
        {"a move to group 8",
         [](GameEntity& e) { e.ReplaceSortingGroupMember(8); },
         {{5, 1}, {9, 1}},
         {{3, 1}},
         {1448, 1267, 1271},
         {7, 5, 9, -5},
         2},
        {"the same order again changes nothing",
         [](GameEntity& e) { e.ReplaceOrderInLayer(e.orderInLayer().Value, 3); },
         {{3, 1}, {5, 1}, {9, 1}},
         {},
         {1267, 1269, 1273},
         {7, 3, 9, -3},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SortingWorld world;
        world.Build();
        const auto members = world.Members(7, {3, 5, 9});
        world.Frame();
        c.change(*members[0]);
        // The statistics follow at once; the values with the frame.
        EXPECT_EQ(world.Statistics(7), c.group7);
        EXPECT_EQ(world.Statistics(8), c.group8);
        // A move leaves one request for the group left and one for the group joined. Writing the
        // same order again still leaves one request, although the counts end up unchanged.
        EXPECT_EQ(world.Requests(), c.requests);
        world.Frame();
        EXPECT_EQ(SortingWorld::Values(members), c.values);
        EXPECT_EQ(world.Group(7), c.state7);
    }
}

TEST(SortingLayerGroupsTest, ARemovedDuplicateOrderKeepsTheGroupsMinimum)
{
    SortingWorld world;
    world.Build();
    const auto members = world.Members(4, {2, 2, 6});
    world.Frame();
    EXPECT_EQ(world.Statistics(4), (Counts{{2, 2}, {6, 1}}));

    // Two members share order 2, so destroying one lowers its count from 2 to 1 and the key stays
    // in the map. The minimum is therefore still 2 and the remaining values stay at 724 and 728.
    members[0]->Destroy();
    EXPECT_EQ(world.Statistics(4), (Counts{{2, 1}, {6, 1}}));
    EXPECT_EQ(world.Requests(), 1);
    world.Frame();
    EXPECT_EQ(world.Group(4), (GroupState{4, 2, 6, -2}));
    EXPECT_EQ(SortingWorld::Values({members[1], members[2]}), (std::vector<int>{724, 728}));

    // Removing one component also leaves the group.
    members[1]->RemoveSortingGroupMember();
    // The second member of order 2 takes the count to 0, and the key disappears rather than
    // staying with a zero count. The entity itself still exists here; only its group component is
    // gone.
    EXPECT_EQ(world.Statistics(4), (Counts{{6, 1}}));
}

TEST(SortingLayerGroupsTest, TheLastMemberLeavingDropsTheMapButKeepsTheGroupsExtremes)
{
    SortingWorld world;
    world.Build();
    GameEntity& only = world.Member(5, 4);
    world.Frame();
    EXPECT_EQ(world.Group(5), (GroupState{5, 4, 4, -4}));

    auto& pool = Vorek::Services::Pool::SortedListPool<int, int>::Instance();
    // The pool is one instance shared by the whole process, so the test compares against a count
    // taken beforehand instead of assuming an absolute number.
    const int freeBefore = pool.NumInactive();
    only.Destroy();
    EXPECT_FALSE(world.HasStatistics(5));
    EXPECT_EQ(pool.NumInactive(), freeBefore + 1);
    // The last member leaving makes no request, so the next frame doesn't evaluate the group again
    // and its extremes stay at 4 until a new member arrives.
    EXPECT_EQ(world.Requests(), 0);
    world.Frame();
    EXPECT_EQ(world.Group(5), (GroupState{5, 4, 4, -4}));

    // A later first member with another order is evaluated as usual, on a map taken back from the pool.
    GameEntity& next = world.Member(5, 10);
    EXPECT_EQ(pool.NumInactive(), freeBefore);
    world.Frame();
    EXPECT_EQ(world.Group(5), (GroupState{5, 10, 10, -10}));
    // The earlier minimum of 4 has no influence: the group is evaluated from 10 alone, giving 5 ×
    // 181 + 10 - 10 = 905.
    EXPECT_EQ(next.orderInLayer().Value, 905);
}

TEST(SortingLayerGroupsTest, MembersDestroyedAtTheEndOfAFrameLeaveTheExtremesUntilTheGroupsNextRequest)
{
    SortingWorld world;
    world.Build();
    const auto members = world.Members(3, {1, 4, 8});
    world.Frame();
    EXPECT_EQ(SortingWorld::Values(members), (std::vector<int>{543, 546, 550}));

    // The flag only marks the entity. The destroy happens in the frame's Cleanup, after the
    // feature has executed, so this frame's values are still computed with the member present.
    members[0]->isDestructed(true);
    world.Frame();
    EXPECT_EQ(world.Statistics(3), (Counts{{4, 1}, {8, 1}}));
    // The request its destroy made went with the others of that cleanup.
    EXPECT_EQ(world.Requests(), 0);
    world.Frame();
    // The statistics no longer contain order 1, but the group keeps 1 as its minimum because no
    // request survived to have it evaluated again. The two remaining members therefore keep their
    // values, and the start of the band, 543, is unused.
    EXPECT_EQ(world.Group(3), (GroupState{3, 1, 8, -1}));
    EXPECT_EQ(SortingWorld::Values({members[1], members[2]}), (std::vector<int>{546, 550}));

    // The next change in the group brings its extremes up to date.
    members[2]->ReplaceOrderInLayer(members[2]->orderInLayer().Value, 9);
    world.Frame();
    EXPECT_EQ(world.Group(3), (GroupState{3, 4, 9, -4}));
    // The minimum is now 4, so the values are 543 + 4 - 4 = 543 and 543 + 9 - 4 = 548.
    EXPECT_EQ(SortingWorld::Values({members[1], members[2]}), (std::vector<int>{543, 548}));
}

TEST(SortingLayerGroupsTest, AChangeAfterTheFeatureRanIsDrawnInTheNextFrame)
{
    SortingWorld world;
    world.Build();
    const auto members = world.Members(7, {3, 5, 9});
    world.Frame();

    // Execute and Cleanup are called separately so that the change falls between them, as it would
    // if a system later in the list had made it.
    world.systems->Execute();
    members[1]->ReplaceOrderInLayer(members[1]->orderInLayer().Value, 6);
    world.systems->Cleanup();
    EXPECT_EQ(members[1]->orderInLayer().Value, 1269);
    world.Frame();
    // The new order 6 lies between 3 and 9, so the modifier stays -3 and only this member changes,
    // to 1267 + 6 - 3 = 1270.
    EXPECT_EQ(SortingWorld::Values(members), (std::vector<int>{1267, 1270, 1273}));
}

TEST(SortingLayerGroupsTest, MembersThatExistBeforeTheListsAreCountedAndValued)
{
    SortingWorld world;
    GameEntity& low = world.Member(7, 3);
    GameEntity& high = world.Member(7, 5);
    // Orders all 0 leave a new group's extremes as they start: still valued.
    GameEntity& zero = world.game.CreateEntity();
    // Value starts at 99 while the counted order is 0, so the 362 expected later can only come
    // from an evaluation of this group.
    zero.AddOrderInLayer(99, 0);
    zero.AddSortingGroupMember(2);
    GameEntity& gone = world.Member(9, 1);

    world.systems = std::make_unique<Vorek::Platform::Ecs::Systems>();
    // The processor is added on its own so that its counts can be read before the feature or a
    // first frame has run. Adding it is enough to count the existing members; Initialize hasn't
    // been called yet.
    world.systems->Add<SortingGroupMemberDataProcessor>(world.contexts);
    EXPECT_EQ(world.Statistics(7), (Counts{{3, 1}, {5, 1}}));
    EXPECT_EQ(world.Statistics(2), (Counts{{0, 1}}));
    // The group entity already exists, but its extremes and modifier remain 0 until the first
    // frame evaluates the request.
    EXPECT_EQ(world.Group(7), (GroupState{7, 0, 0, 0}));
    // There are four members in three groups, 7, 2 and 9. The two members of group 7 share one
    // request.
    EXPECT_EQ(world.Requests(), 3);

    // One of them leaves before the first frame: its count goes with it.
    gone.Destroy();
    EXPECT_FALSE(world.HasStatistics(9));

    world.systems->Add<Vorek::Systems::CleanupDestructed>(world.game);
    world.systems->Add<SortingLayerGroupsFeature>(world.contexts);
    world.systems->Initialize();
    world.Frame();
    // Group 2 has only order 0, so its modifier is 0 and the member gets 2 × 181 = 362, even
    // though evaluation leaves the group's extremes at their initial 0.
    EXPECT_EQ(SortingWorld::Values({&low, &high, &zero}), (std::vector<int>{1267, 1269, 362}));
    EXPECT_EQ(world.Statistics(7), (Counts{{3, 1}, {5, 1}}));

    // Leaving later undoes exactly what they counted.
    low.Destroy();
    // A count of 1 dropping out completely shows that Initialize and the first frame didn't count
    // the member a second time.
    EXPECT_EQ(world.Statistics(7), (Counts{{5, 1}}));
}

TEST(SortingLayerGroupsTest, ABuiltProcessorStartsFromEmptyStatisticsAndReturnsItsMapsWhenItGoes)
{
    auto& pool = Vorek::Services::Pool::SortedListPool<int, int>::Instance();
    const int activeBefore = pool.NumActive();
    {
        SortingWorld world;
        auto stale = std::make_shared<SortingGroupMemberDataProcessor::SortedOrdersByGroup>();
        // This map claims two members of order 4 in group 1, which no entity backs up. It is
        // allocated directly rather than taken from the pool, so it doesn't affect the active
        // count.
        stale->try_emplace(1, std::make_shared<std::map<int, int>>(std::map<int, int>{{4, 2}}));
        world.calculations.ReplaceSortingGroupsData(std::make_shared<SortingGroupMemberDataProcessor::EntityValues>(),
                                                    std::make_shared<SortingGroupMemberDataProcessor::EntityValues>(),
                                                    stale);
        world.Build();
        EXPECT_FALSE(world.HasStatistics(1));
        world.Members(1, {1, 2});
        world.Members(6, {0});
        // One map is taken per group and not per member: the three members are spread over groups
        // 1 and 6, which makes two.
        EXPECT_EQ(pool.NumActive(), activeBefore + 2);
        // Dropping the systems destroys the processor while the contexts are still alive, and its
        // maps go back to the pool at that point.
        world.systems.reset();
    }
    EXPECT_EQ(pool.NumActive(), activeBefore);
}

} // namespace
