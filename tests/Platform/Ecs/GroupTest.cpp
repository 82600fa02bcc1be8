#include "support/EcsTestContext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace Vorek::Platform::Ecs::Testing {
namespace {

class GroupTest : public ::testing::Test {
protected:
    TestContext context;
};

// Which of the four components an entity holds.
struct Held {
    bool position, name, flag, level;
};

struct MatcherCase {
    const char* label;
    Matcher matcher;
    std::function<bool(const Held&)> selects;
};

std::vector<MatcherCase> MatcherCases()
{
    return {
        {"all of one", AllOf<Position>(), [](const Held& h) { return h.position; }},
        {"all of two", AllOf<Position, Name>(), [](const Held& h) { return h.position && h.name; }},
        {"any of two", AnyOf<Name, Flag>(), [](const Held& h) { return h.name || h.flag; }},
        {"all of, none of", AllOf<Position>().NoneOf({Flag::index}),
         [](const Held& h) { return h.position && !h.flag; }},
        {"all of, any of, none of", AllOf<Position>().AnyOf({Name::index, Level::index}).NoneOf({Flag::index}),
         [](const Held& h) { return h.position && (h.name || h.level) && !h.flag; }},
        {"any of, none of two", AnyOf<Position, Name>().NoneOf({Flag::index, Level::index}),
         [](const Held& h) { return (h.position || h.name) && !h.flag && !h.level; }},
        // One index in two parts: a change of it can bring an entity in or take it out.
        {"any of and none of one index", AnyOf<Position, Name>().NoneOf({Position::index}),
         [](const Held& h) { return h.name && !h.position; }},
        {"all of and any of one index", AllOf<Level>().AnyOf({Level::index, Flag::index}),
         [](const Held& h) { return h.level; }},
    };
}

Held HeldBy(const TestEntity& e) { return {e.Has<Position>(), e.Has<Name>(), e.Has<Flag>(), e.Has<Level>()}; }

Held FromBits(int bits) { return {(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, (bits & 8) != 0}; }

void Give(TestEntity& entity, const Held& held)
{
    if (held.position) entity.Add<Position>(1.0f);
    if (held.name) entity.Add<Name>("n");
    entity.SetFlag(held.flag);
    if (held.level) entity.Add<Level>(1);
}

TEST_F(GroupTest, GroupMadeAfterTheEntitiesHoldsExactlyTheMatchingOnes)
{
    std::vector<TestEntity*> entities;
    for (int bits = 0; bits < 16; ++bits) {
        entities.push_back(&context.CreateEntity());
        Give(*entities.back(), FromBits(bits));
    }
    for (const auto& c : MatcherCases()) {
        SCOPED_TRACE(c.label);
        auto& group = context.GetGroup(c.matcher);
        int expected = 0;
        for (int bits = 0; bits < 16; ++bits) {
            const bool selects = c.selects(FromBits(bits));
            expected += selects ? 1 : 0;
            EXPECT_EQ(group.ContainsEntity(*entities[static_cast<std::size_t>(bits)]), selects) << "bits " << bits;
            EXPECT_EQ(c.matcher.Matches(*entities[static_cast<std::size_t>(bits)]), selects) << "bits " << bits;
        }
        EXPECT_EQ(group.count(), expected);
    }
}

TEST_F(GroupTest, MembershipFollowsEveryAddReplaceRemoveAndDestroy)
{
    const auto cases = MatcherCases();
    std::vector<Group<TestEntity>*> groups;
    for (const auto& c : cases) groups.push_back(&context.GetGroup(c.matcher));
    auto expectMembership = [&](TestEntity& entity, const char* step) {
        for (std::size_t i = 0; i < cases.size(); ++i)
            EXPECT_EQ(groups[i]->ContainsEntity(entity), entity.isEnabled() && cases[i].selects(HeldBy(entity)))
                << cases[i].label << " after " << step;
    };

    for (int bits = 0; bits < 16; ++bits) {
        SCOPED_TRACE("bits " + std::to_string(bits));
        const Held held = FromBits(bits);
        auto& entity = context.CreateEntity();
        // Add one at a time, in an order that differs from the index order.
        if (held.level) entity.Add<Level>(3);
        expectMembership(entity, "add level");
        entity.SetFlag(held.flag);
        expectMembership(entity, "add flag");
        if (held.name) entity.Replace<Name>("added by replace");
        expectMembership(entity, "add name");
        if (held.position) entity.Add<Position>(1.0f);
        expectMembership(entity, "add position");
        entity.Replace<Position>(2.0f); // adds when absent, else keeps membership
        expectMembership(entity, "replace position");
        entity.SetFlag(!held.flag);
        expectMembership(entity, "toggle flag");
        if (entity.Has<Name>()) entity.Remove<Name>();
        expectMembership(entity, "remove name");
        entity.Destroy();
        expectMembership(entity, "destroy");
    }
    for (auto* group : groups) EXPECT_EQ(group->count(), 0);
}

struct Recorded {
    std::string what;
    Entity* entity;
    int index;
    IComponent* component;
    IComponent* replacement;
    bool operator==(const Recorded&) const = default;
};

// Records the events of one group while it lives.
class GroupRecorder {
public:
    explicit GroupRecorder(GroupBase& group) : group_(group)
    {
        added_ = group.OnEntityAdded.Add([this](GroupBase&, Entity& e, int index, IComponent* c) {
            log.push_back({"added", &e, index, c, nullptr});
        });
        removed_ = group.OnEntityRemoved.Add([this](GroupBase&, Entity& e, int index, IComponent* c) {
            log.push_back({"removed", &e, index, c, nullptr});
        });
        updated_ = group.OnEntityUpdated.Add([this](GroupBase&, Entity& e, int index, IComponent* c, IComponent* r) {
            log.push_back({"updated", &e, index, c, r});
        });
    }
    ~GroupRecorder()
    {
        group_.OnEntityAdded.Remove(added_);
        group_.OnEntityRemoved.Remove(removed_);
        group_.OnEntityUpdated.Remove(updated_);
    }
    GroupRecorder(const GroupRecorder&) = delete;
    GroupRecorder& operator=(const GroupRecorder&) = delete;

    std::vector<Recorded> log;

private:
    GroupBase& group_;
    int added_;
    int removed_;
    int updated_;
};

TEST_F(GroupTest, EventsCarryTheComponentAndReplaceRaisesRemovedAddedUpdated)
{
    auto& group = context.GetGroup(AllOf<Position>().NoneOf({Flag::index}));
    GroupRecorder recorder(group);
    auto& entity = context.CreateEntity();
    const int p = Position::index;

    auto* first = &entity.Add<Position>(1.0f);
    auto* second = &entity.Replace<Position>(2.0f);
    entity.ReplaceComponent(p, second); // the identical object
    entity.Add<Name>("ignored");        // not a component of the matcher
    entity.Remove<Position>();

    EXPECT_EQ(recorder.log, (std::vector<Recorded>{
                                {"added", &entity, p, first, nullptr},
                                {"removed", &entity, p, first, nullptr},
                                {"added", &entity, p, second, nullptr},
                                {"updated", &entity, p, first, second},
                                {"removed", &entity, p, second, nullptr},
                                {"added", &entity, p, second, nullptr},
                                {"updated", &entity, p, second, second},
                                {"removed", &entity, p, second, nullptr},
                            }));
}

TEST_F(GroupTest, ReplaceOnANonMemberRaisesNothing)
{
    auto& group = context.GetGroup(AllOf<Position>().NoneOf({Flag::index}));
    GroupRecorder recorder(group);
    auto& entity = context.CreateEntity();
    entity.SetFlag(true);
    entity.Add<Position>(1.0f);

    entity.Replace<Position>(2.0f);
    entity.ReplaceComponent(Position::index, &entity.Get<Position>());

    EXPECT_TRUE(recorder.log.empty());
    EXPECT_FALSE(group.ContainsEntity(entity));
}

TEST_F(GroupTest, EveryGroupIsSettledBeforeAnyHandlerRuns)
{
    auto& positions = context.GetGroup(AllOf<Position>());
    auto& either = context.GetGroup(AnyOf<Position, Name>());
    auto& without = context.GetGroup(Matcher::Any({Name::index}).NoneOf({Position::index}));
    auto& entity = context.CreateEntity();
    entity.Add<Name>("n");
    std::vector<std::string> seen;
    auto look = [&](const char* when) {
        seen.push_back(std::string(when) + ":" + (positions.ContainsEntity(entity) ? "p" : "-") +
                       (either.ContainsEntity(entity) ? "e" : "-") + (without.ContainsEntity(entity) ? "w" : "-"));
    };
    positions.OnEntityAdded.Add([&](GroupBase&, Entity&, int, IComponent*) { look("added"); });
    positions.OnEntityRemoved.Add([&](GroupBase&, Entity&, int, IComponent*) { look("removed"); });

    entity.Add<Position>(1.0f);
    entity.Remove<Position>();

    EXPECT_EQ(seen, (std::vector<std::string>{"added:pe-", "removed:-ew"}));
}

// A handler of the first group that changed gives a second changed group, with no
// handler of that event until then, a handler of it: the new handler hears the
// same change, once, whether the second group had no handler at all or only one
// of the other event; the other event's handler hears nothing.
TEST_F(GroupTest, HandlerAddedByAnEarlierGroupsHandlerHearsTheSameChange)
{
    struct Case {
        const char* label;
        bool add;                 // the change: Position added, else removed
        bool otherEventHandler;   // the second group already follows the other event
    };
    const Case cases[] = {
        {"added, no handler before", true, false},
        {"added, a removed handler before", true, true},
        {"removed, no handler before", false, false},
        {"removed, an added handler before", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TestContext world;
        auto& first = world.GetGroup(AllOf<Position>());
        auto& second = world.GetGroup(AllOf<Position>().NoneOf({Level::index}));
        auto& entity = world.CreateEntity();
        if (!c.add) entity.Add<Position>(1.0f);
        std::vector<std::string> heard;
        const auto hear = [&heard](const char* what) {
            return [&heard, what](GroupBase&, Entity&, int index, IComponent*) {
                heard.push_back(std::string(what) + ":" + std::to_string(index));
            };
        };
        auto& firstEvent = c.add ? first.OnEntityAdded : first.OnEntityRemoved;
        auto& secondEvent = c.add ? second.OnEntityAdded : second.OnEntityRemoved;
        auto& secondOther = c.add ? second.OnEntityRemoved : second.OnEntityAdded;
        if (c.otherEventHandler) secondOther.Add(hear("other"));
        bool given = false;
        firstEvent.Add([&](GroupBase&, Entity&, int, IComponent*) {
            heard.emplace_back("first");
            if (!given) secondEvent.Add(hear("second"));
            given = true;
        });

        if (c.add)
            entity.Add<Position>(2.0f);
        else
            entity.Remove<Position>();

        const std::string index = std::to_string(Position::index);
        EXPECT_EQ(heard, (std::vector<std::string>{"first", "second:" + index}));
        EXPECT_EQ(second.ContainsEntity(entity), c.add);
    }
}

// A handler of the first group a change moved makes groups naming the same index,
// so that index's list of groups grows (and moves) while the moved groups raise:
// the other moved groups still raise, once and in the list's order, the new ones
// start with the entities they match, and every later change settles them too.
TEST_F(GroupTest, GroupsMadeWhileTheMovedGroupsRaiseJoinTheIndexsList)
{
    struct Case {
        const char* label;
        bool add; // the change: Position added, else removed
    };
    const Case cases[] = {{"added", true}, {"removed", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TestContext world;
        auto& first = world.GetGroup(AllOf<Position>());
        auto& second = world.GetGroup(AllOf<Position>().NoneOf({Flag::index}));
        auto& third = world.GetGroup(AnyOf<Position, Level>());
        auto& entity = world.CreateEntity();
        if (!c.add) entity.Add<Position>(1.0f);
        std::vector<std::string> heard;
        const auto hear = [&heard](std::string what) {
            return [&heard, what](GroupBase&, Entity&, int, IComponent*) { heard.push_back(what); };
        };
        std::vector<Group<TestEntity>*> made;
        // Each selects an entity that holds Position alone.
        const std::vector<Matcher> later{AllOf<Position>().NoneOf({Level::index}), AnyOf<Position, Name>(),
                                         AllOf<Position>().NoneOf({Name::index}), AnyOf<Position, Flag>(),
                                         AllOf<Position>().NoneOf({Flag::index, Level::index}),
                                         Matcher::Any({Position::index, Name::index, Flag::index})};
        auto& firstEvent = c.add ? first.OnEntityAdded : first.OnEntityRemoved;
        firstEvent.Add([&](GroupBase&, Entity&, int, IComponent*) {
            heard.emplace_back("first");
            if (!made.empty()) return;
            for (const Matcher& matcher : later) {
                made.push_back(&world.GetGroup(matcher));
                made.back()->OnEntityAdded.Add(hear("made added"));
                made.back()->OnEntityRemoved.Add(hear("made removed"));
            }
        });
        (c.add ? second.OnEntityAdded : second.OnEntityRemoved).Add(hear("second"));
        (c.add ? third.OnEntityAdded : third.OnEntityRemoved).Add(hear("third"));

        if (c.add)
            entity.Add<Position>(2.0f);
        else
            entity.Remove<Position>();

        EXPECT_EQ(heard, (std::vector<std::string>{"first", "second", "third"}));
        ASSERT_EQ(made.size(), later.size());
        for (std::size_t g = 0; g < made.size(); ++g) EXPECT_EQ(made[g]->ContainsEntity(entity), c.add) << g;

        // The next change of the index settles the new groups with the old ones.
        heard.clear();
        if (c.add)
            entity.Remove<Position>();
        else
            entity.Add<Position>(3.0f);
        EXPECT_EQ(std::count(heard.begin(), heard.end(), c.add ? "made removed" : "made added"),
                  static_cast<std::ptrdiff_t>(later.size()));
        for (std::size_t g = 0; g < made.size(); ++g) EXPECT_EQ(made[g]->ContainsEntity(entity), !c.add) << g;
    }
}

TEST_F(GroupTest, EqualMatchersShareOneGroupAndOthersGetTheirOwn)
{
    int created = 0;
    context.OnGroupCreated.Add([&](ContextBase&, GroupBase&) { ++created; });
    struct Case {
        const char* label;
        Matcher first;
        Matcher second;
    };
    const std::vector<Case> same{
        {"single index, named and not", AllOf<Position>(), Matcher::AllOf({Position::index})},
        {"order of indices", AllOf<Name, Position>(), AllOf<Position, Name>()},
        {"repeated index", Matcher::AllOf({Level::index, Name::index, Level::index}), AllOf<Name, Level>()},
        {"with none-of", AllOf<Position>().NoneOf({Flag::index}), AllOf<Position>().NoneOf({Flag::index})},
        {"any-of", AnyOf<Flag, Level>(), Matcher::Any({Level::index, Flag::index})},
    };
    std::vector<GroupBase*> distinct;
    for (const auto& c : same) {
        SCOPED_TRACE(c.label);
        GroupBase* first = &context.GetGroup(c.first);
        EXPECT_EQ(&context.GetGroup(c.second), first);
        EXPECT_EQ(&context.GetGroup(c.first), first);
        distinct.push_back(first);
    }
    for (const Matcher& other : {AnyOf<Position, Name>(), AllOf<Position, Flag>(), AllOf<Position>().AnyOf({Flag::index}),
                                 AllOf<Name>().NoneOf({Position::index})})
        distinct.push_back(&context.GetGroup(other));

    EXPECT_EQ(created, 9);
    for (std::size_t i = 0; i < distinct.size(); ++i)
        for (std::size_t j = i + 1; j < distinct.size(); ++j)
            EXPECT_NE(distinct[i], distinct[j]) << distinct[i]->matcher().ToString() << " / " << distinct[j]->matcher().ToString();
}

TEST_F(GroupTest, MatcherWithAnIndexOutsideTheContextIsRefused)
{
    const int outside = static_cast<int>(testComponentNames.size());
    for (const Matcher& matcher : {Matcher::AllOf({outside}), Matcher::AllOf({-1}), AllOf<Position>().NoneOf({-1}),
                                   AnyOf<Name>().AnyOf({outside})})
        EXPECT_THROW(context.GetGroup(matcher), EcsException) << matcher.ToString();
}

TEST_F(GroupTest, SnapshotSurvivesDestroyingItsEntitiesWhileIterating)
{
    auto& group = context.GetGroup(AllOf<Position>());
    std::vector<TestEntity*> made;
    for (int i = 0; i < 5; ++i) {
        made.push_back(&context.CreateEntity());
        made.back()->Add<Position>(static_cast<float>(i));
    }

    std::vector<TestEntity*> visited;
    for (TestEntity* entity : group.GetEntities()) {
        visited.push_back(entity);
        entity->Destroy();
    }

    EXPECT_EQ(visited, made);
    EXPECT_EQ(group.count(), 0);
    EXPECT_TRUE(group.GetEntities().empty());
}

TEST_F(GroupTest, SnapshotIgnoresEntitiesAddedWhileIterating)
{
    auto& group = context.GetGroup(AllOf<Position>());
    for (int i = 0; i < 3; ++i) context.CreateEntity().Add<Position>(static_cast<float>(i));

    int visits = 0;
    for (TestEntity* entity : group.GetEntities()) {
        ++visits;
        context.CreateEntity().Add<Position>(entity->Get<Position>().value + 10.0f);
    }

    EXPECT_EQ(visits, 3);
    EXPECT_EQ(group.count(), 6);
}

TEST_F(GroupTest, EarlierSnapshotStaysUnchangedAndAFreeBufferIsReused)
{
    auto& group = context.GetGroup(AllOf<Position>());
    auto& a = context.CreateEntity();
    auto& b = context.CreateEntity();
    a.Add<Position>(1.0f);
    b.Add<Position>(2.0f);

    const auto earlier = group.GetEntities();
    const auto held = group.Snapshot();
    EXPECT_EQ(group.Snapshot(), held); // unchanged group: the same copy again

    auto& c = context.CreateEntity();
    c.Add<Position>(3.0f);
    a.Remove<Position>();

    EXPECT_EQ(ToVector(earlier), (std::vector<TestEntity*>{&a, &b}));
    auto now = group.Snapshot();
    EXPECT_NE(now, held);
    EXPECT_EQ(*held, (std::vector<Entity*>{&a, &b}));
    EXPECT_EQ(now->size(), 2u);
    EXPECT_EQ(ToVector(group.GetEntities()).size(), 2u);

    // Once nobody holds the latest copy, the next change refills it in place.
    const std::vector<Entity*>* buffer = now.get();
    now.reset();
    b.Remove<Position>();
    const auto refilled = group.Snapshot();
    EXPECT_EQ(refilled.get(), buffer);
    EXPECT_EQ(*refilled, (std::vector<Entity*>{&c}));
}

TEST_F(GroupTest, SingleEntityIsNullOneOrAFailure)
{
    auto& group = context.GetGroup(AllOf<Flag>());
    EXPECT_EQ(group.GetSingleEntity(), nullptr);

    auto& first = context.CreateEntity();
    first.SetFlag(true);
    EXPECT_EQ(group.GetSingleEntity(), &first);

    context.CreateEntity().SetFlag(true);
    try {
        group.GetSingleEntity();
        ADD_FAILURE() << "no EcsException";
    } catch (const EcsException& e) {
        EXPECT_NE(e.message().find("AllOf(Flag)"), std::string::npos) << e.message();
        EXPECT_NE(e.message().find("2 entities"), std::string::npos) << e.message();
    }

    first.Destroy();
    EXPECT_NE(group.GetSingleEntity(), nullptr);
    EXPECT_NE(group.GetSingleEntity(), &first);
}


// The walk destroys a later member and makes a new entity, which reuses that
// member's object and joins the group: the walk must visit neither.
TEST_F(GroupTest, SnapshotWalkPassesOverEntitiesDestroyedOrReusedAfterItWasTaken)
{
    auto& group = context.GetGroup(AllOf<Position>());
    std::vector<TestEntity*> made;
    for (int i = 0; i < 4; ++i) {
        made.push_back(&context.CreateEntity());
        made.back()->Add<Position>(static_cast<float>(i));
    }

    struct Walk {
        const char* label;
        std::function<EntitySnapshot<TestEntity>()> take;
    };
    const std::vector<Walk> walks{
        {"group", [&] { return group.GetEntities(); }},
        {"context", [&] { return context.GetEntities(); }},
    };
    for (const auto& walk : walks) {
        SCOPED_TRACE(walk.label);
        const auto snapshot = walk.take();
        TestEntity* doomed = snapshot[2];
        std::vector<TestEntity*> expected = ToVector(snapshot);
        expected.erase(expected.begin() + 2);
        std::vector<TestEntity*> visited;
        for (TestEntity* entity : snapshot) {
            visited.push_back(entity);
            if (visited.size() == 1) {
                doomed->Destroy();
                auto& newcomer = context.CreateEntity();
                EXPECT_EQ(&newcomer, doomed);
                newcomer.Add<Position>(100.0f);
            }
        }
        EXPECT_EQ(visited, expected);
        EXPECT_EQ(snapshot.size(), 4u); // as taken
        EXPECT_EQ(snapshot[2], nullptr);
        // A snapshot taken now holds the newcomer like any member.
        const auto now = walk.take();
        EXPECT_EQ(std::count(now.begin(), now.end(), doomed), 1);
    }
}

TEST_F(GroupTest, CollectedSnapshotStillWalksEntitiesDestroyedBeforeItWasTaken)
{
    auto collector = context.CreateCollector(AllOf<Position>(), GroupEvent::AddedOrRemoved);
    auto& gone = context.CreateEntity();
    auto& kept = context.CreateEntity();
    gone.Add<Position>(1.0f);
    kept.Add<Position>(2.0f);
    gone.Destroy(); // held by the collector, so not reused

    const auto snapshot = collector->collectedEntities();
    EXPECT_EQ(ToVector(snapshot), (std::vector<TestEntity*>{&gone, &kept}));
    kept.Destroy();
    EXPECT_EQ(ToVector(snapshot), std::vector<TestEntity*>{&gone});
}

// What a matcher selects, worked out from its parts one index at a time.
bool Selects(const Matcher& m, const TestEntity& e)
{
    const auto has = [&e](int i) { return e.HasComponent(i); };
    const auto& all = m.allOfIndices();
    const auto& any = m.anyOfIndices();
    const auto& none = m.noneOfIndices();
    return e.isEnabled() && std::all_of(all.begin(), all.end(), has) &&
           (any.empty() || std::any_of(any.begin(), any.end(), has)) && std::none_of(none.begin(), none.end(), has);
}

// The groups of the matchers, each counting its added and removed events in events.
std::vector<Group<TestEntity>*> CountedGroups(Context<TestEntity>& context, const std::vector<Matcher>& matchers,
                                              std::vector<int>& events)
{
    std::vector<Group<TestEntity>*> groups;
    for (std::size_t g = 0; g < matchers.size(); ++g) {
        groups.push_back(&context.GetGroup(matchers[g]));
        groups[g]->OnEntityAdded.Add([&events, g](GroupBase&, Entity&, int, IComponent*) { ++events[g]; });
        groups[g]->OnEntityRemoved.Add([&events, g](GroupBase&, Entity&, int, IComponent*) { ++events[g]; });
    }
    return groups;
}

// Matchers whose parts lie in several words of held bits, and changes of indices in
// each of those words: membership and the events follow the matcher exactly, for
// members and outsiders alike, whatever word the changed index is in.
TEST_F(GroupTest, MembershipFollowsChangesInEveryWordAMatcherTouches)
{
    constexpr int total = 200;
    Context<TestEntity> wide(total, 0, ContextInfo{"Wide", {}, {}});
    const std::vector<int> used{1, 5, 63, 64, 70, 127, 130, 190};
    const std::vector<Matcher> matchers{
        Matcher::AllOf({5, 70}),
        Matcher::AllOf({5}).NoneOf({70, 130}),
        Matcher::Any({63, 64, 190}),
        Matcher::AllOf({1}).AnyOf({64, 70}),
        Matcher::AllOf({130}).AnyOf({5, 190}).NoneOf({63}),
        Matcher::Any({1, 5}).NoneOf({1, 127}),
        Matcher::AllOf({64, 127}).AnyOf({64, 130}),
    };
    std::vector<int> events(matchers.size(), 0);
    const std::vector<Group<TestEntity>*> groups = CountedGroups(wide, matchers, events);
    std::vector<TestEntity*> entities;
    for (int i = 0; i < 6; ++i) entities.push_back(&wide.CreateEntity());

    std::mt19937 random(17);
    for (int step = 0; step < 3000; ++step) {
        TestEntity& entity = *entities[random() % entities.size()];
        const int index = used[random() % used.size()];
        std::vector<bool> before;
        for (std::size_t g = 0; g < matchers.size(); ++g) before.push_back(groups[g]->ContainsEntity(entity));
        const std::vector<int> eventsBefore = events;
        if (entity.HasComponent(index))
            entity.RemoveComponent(index);
        else
            entity.AddComponent(index, entity.CreateComponent<Level>(index));
        for (std::size_t g = 0; g < matchers.size(); ++g) {
            SCOPED_TRACE("step " + std::to_string(step) + ", index " + std::to_string(index) + ", " +
                         matchers[g].ToString());
            for (TestEntity* other : entities) ASSERT_EQ(groups[g]->ContainsEntity(*other), Selects(matchers[g], *other));
            ASSERT_EQ(events[g] - eventsBefore[g], before[g] != groups[g]->ContainsEntity(entity) ? 1 : 0);
        }
    }
    for (TestEntity* entity : entities) entity->Destroy();
    for (auto* group : groups) EXPECT_EQ(group->count(), 0);
}

// Every held set over four indices in two words of held bits, and every one of those
// indices added or removed, for matchers whose other parts the entity may lack or
// hold (its other all-of indices in the same word or another, none-of indices, an
// index in two parts): each group holds the entity exactly when its matcher selects
// it, and raises one event exactly when that changed.
TEST_F(GroupTest, AChangeSettlesEveryGroupByItsOtherPartsInEitherWord)
{
    Context<TestEntity> wide(128, 0, ContextInfo{"Wide", {}, {}});
    const std::vector<int> used{3, 63, 64, 100};
    const std::vector<Matcher> matchers{
        Matcher::AllOf({3, 64}),
        Matcher::AllOf({3, 63}).NoneOf({100}),
        Matcher::AllOf({64}).NoneOf({3, 63}),
        Matcher::AllOf({3, 63, 64, 100}),
        Matcher::Any({3, 100}).NoneOf({64}),
        Matcher::AllOf({63}).AnyOf({63, 100}).NoneOf({3}),
        Matcher::Any({3, 64}).NoneOf({3, 100}),
        Matcher::AllOf({100}),
    };
    std::vector<int> events(matchers.size(), 0);
    const std::vector<Group<TestEntity>*> groups = CountedGroups(wide, matchers, events);
    const auto toggle = [](TestEntity& entity, int index) {
        if (entity.HasComponent(index))
            entity.RemoveComponent(index);
        else
            entity.AddComponent(index, entity.CreateComponent<Level>(index));
    };
    for (int bits = 0; bits < 16; ++bits) {
        TestEntity& entity = wide.CreateEntity();
        for (std::size_t u = 0; u < used.size(); ++u)
            if ((bits >> u & 1) != 0) toggle(entity, used[u]);
        for (std::size_t g = 0; g < matchers.size(); ++g)
            ASSERT_EQ(groups[g]->ContainsEntity(entity), Selects(matchers[g], entity)) << matchers[g].ToString();
        // Each index changed, then changed back.
        for (const int index : used)
            for (int pass = 0; pass < 2; ++pass) {
                std::vector<bool> before;
                for (auto* group : groups) before.push_back(group->ContainsEntity(entity));
                const std::vector<int> eventsBefore = events;
                toggle(entity, index);
                for (std::size_t g = 0; g < matchers.size(); ++g) {
                    SCOPED_TRACE("bits " + std::to_string(bits) + ", index " + std::to_string(index) + ", pass " +
                                 std::to_string(pass) + ", " + matchers[g].ToString());
                    ASSERT_EQ(groups[g]->ContainsEntity(entity), Selects(matchers[g], entity));
                    ASSERT_EQ(events[g] - eventsBefore[g], before[g] != groups[g]->ContainsEntity(entity) ? 1 : 0);
                }
            }
        entity.Destroy();
    }
    for (auto* group : groups) EXPECT_EQ(group->count(), 0);
}

// One flag named by many groups (more than a word of them), most of them all of the
// flag and another index (their key) in one word of held bits or another, some with
// a second all-of or a none-of index, some with no other all-of index at all; groups
// are made while the changes go on. At every change of the flag or of a key, each
// group holds an entity exactly when its matcher selects it, raises one event
// exactly when that changed, and the groups raise in the order they were made.
// The settles take members in and out of their groups' lists by slot: entities of
// several blocks join and leave in an order unlike their slots', so a leaving
// member's place goes to the list's last one and the lists grow past their first
// places; every group then holds each matching entity once and nothing else.
TEST_F(GroupTest, GroupListsKeepEveryMemberOnceAcrossBlocksOfSlots)
{
    struct Case {
        const char* label;
        int entities;
        int stride; // every stride-th entity changes first, then the others
    };
    const Case cases[] = {{"a few", 5, 2}, {"past one block", 300, 7}, {"several blocks", 1000, 13}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TestContext local;
        const std::vector<Matcher> matchers{AllOf<Position>(), AllOf<Position, Name>(),
                                            AllOf<Name>().NoneOf({Position::index}),
                                            AnyOf<Position, Name>().NoneOf({Position::index})};
        std::vector<Group<TestEntity>*> groups;
        for (const Matcher& matcher : matchers) groups.push_back(&local.GetGroup(matcher));
        std::vector<TestEntity*> entities;
        for (int i = 0; i < c.entities; ++i) entities.push_back(&local.CreateEntity());
        std::vector<int> order;
        for (int i = 0; i < c.entities; i += c.stride) order.push_back(i);
        for (int i = 0; i < c.entities; ++i)
            if (i % c.stride != 0) order.push_back(i);
        const auto check = [&](const char* step) {
            for (std::size_t g = 0; g < groups.size(); ++g) {
                std::vector<TestEntity*> expected;
                for (TestEntity* entity : entities)
                    if (entity->isEnabled() && Selects(matchers[g], *entity)) expected.push_back(entity);
                std::vector<TestEntity*> held = ToVector(groups[g]->GetEntities());
                std::sort(held.begin(), held.end());
                std::sort(expected.begin(), expected.end());
                ASSERT_EQ(held, expected) << matchers[g].ToString() << " after " << step;
                for (TestEntity* entity : entities)
                    ASSERT_EQ(groups[g]->ContainsEntity(*entity), entity->isEnabled() && Selects(matchers[g], *entity))
                        << matchers[g].ToString() << " after " << step;
            }
        };
        for (int i : order) entities[static_cast<std::size_t>(i)]->Add<Name>("n");
        check("names added");
        for (int i : order) entities[static_cast<std::size_t>(i)]->Add<Position>(1.0f);
        check("positions added");
        for (std::size_t at = 0; at < order.size(); at += 2)
            entities[static_cast<std::size_t>(order[at])]->Remove<Position>();
        check("half the positions removed");
        for (std::size_t at = 1; at < order.size(); at += 3)
            entities[static_cast<std::size_t>(order[at])]->Remove<Name>();
        check("a third of the names removed");
        for (std::size_t at = 0; at < order.size(); at += 5) entities[static_cast<std::size_t>(order[at])]->Destroy();
        check("a fifth destroyed");
        for (TestEntity* entity : entities)
            if (entity->isEnabled()) entity->Destroy();
        for (auto* group : groups) EXPECT_EQ(group->count(), 0);
    }
}

// An index named by a few groups, on both sides of the count from which a change
// visits only the groups whose other all-of index the entity holds: its groups in
// several words of held bits, with none-of parts, an any-of part and no other all-of
// index at all. At every change of the index or of another one, each group holds an
// entity exactly when its matcher selects it and the groups that moved raise once
// each, in the order they were made; destroys and re-creations leave every group
// holding exactly the matching entities.
TEST_F(GroupTest, AnIndexOfAFewGroupsSettlesEachChangeLikeTheMatchers)
{
    constexpr int total = 260;
    constexpr int flag = 66;
    const std::vector<int> keys{1, 62, 65, 127, 128, 259};
    std::vector<Matcher> shapes;
    for (std::size_t k = 0; k < keys.size(); ++k) {
        const int key = keys[k];
        const int other = keys[(k + 1) % keys.size()];
        shapes.push_back(Matcher::AllOf({flag, key}));
        shapes.push_back(Matcher::AllOf({key}).NoneOf({flag}));
        shapes.push_back(Matcher::AllOf({flag, key}).NoneOf({other}));
        shapes.push_back(Matcher::AllOf({flag}).AnyOf({key, other}));
        shapes.push_back(Matcher::AllOf({flag, key, other}));
    }
    shapes.push_back(Matcher::AllOf({flag}));
    shapes.push_back(Matcher::Any({flag, keys[2]}));
    // Equal matchers would share a group: each one here is its own.
    for (std::size_t a = 0; a < shapes.size(); ++a)
        for (std::size_t b = a + 1; b < shapes.size(); ++b) ASSERT_FALSE(shapes[a] == shapes[b]) << a << " " << b;

    struct Case {
        int groups;
        unsigned seed;
    };
    const Case cases[] = {{5, 3}, {6, 5}, {7, 7}, {8, 11}, {12, 13}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.groups) + " groups");
        Context<TestEntity> wide(total, 0, ContextInfo{"Wide", {}, {}});
        // Every shape in turn from one spread over the list, so each count mixes them.
        std::vector<Matcher> matchers;
        for (int g = 0; g < c.groups; ++g)
            matchers.push_back(shapes[static_cast<std::size_t>(g * 7 + 3) % shapes.size()]);
        std::vector<Group<TestEntity>*> groups;
        std::vector<std::size_t> raised;
        for (std::size_t g = 0; g < matchers.size(); ++g) {
            groups.push_back(&wide.GetGroup(matchers[g]));
            groups[g]->OnEntityAdded.Add([&raised, g](GroupBase&, Entity&, int, IComponent*) { raised.push_back(g); });
            groups[g]->OnEntityRemoved.Add([&raised, g](GroupBase&, Entity&, int, IComponent*) { raised.push_back(g); });
        }
        ASSERT_EQ(std::set<Group<TestEntity>*>(groups.begin(), groups.end()).size(), groups.size());
        std::vector<TestEntity*> entities;
        for (int i = 0; i < 5; ++i) entities.push_back(&wide.CreateEntity());
        const auto holdsTheMatching = [&](const std::string& step) {
            for (std::size_t g = 0; g < groups.size(); ++g) {
                int matching = 0;
                for (TestEntity* entity : entities) {
                    ASSERT_EQ(groups[g]->ContainsEntity(*entity), Selects(matchers[g], *entity))
                        << step << ", " << matchers[g].ToString();
                    matching += Selects(matchers[g], *entity) ? 1 : 0;
                }
                ASSERT_EQ(groups[g]->count(), matching) << step << ", " << matchers[g].ToString();
            }
        };
        std::mt19937 random(c.seed);
        for (int step = 0; step < 1500; ++step) {
            const std::string at = "step " + std::to_string(step);
            if (step % 100 == 99) {
                // A destroy takes every held component, then a new entity takes the place.
                const std::size_t which = random() % entities.size();
                entities[which]->Destroy();
                entities[which] = &wide.CreateEntity();
                ASSERT_NO_FATAL_FAILURE(holdsTheMatching(at + ", destroyed"));
                continue;
            }
            TestEntity& entity = *entities[random() % entities.size()];
            const int index = random() % 2 == 0 ? flag : keys[random() % keys.size()];
            std::vector<bool> before;
            for (auto* group : groups) before.push_back(group->ContainsEntity(entity));
            raised.clear();
            if (entity.HasComponent(index))
                entity.RemoveComponent(index);
            else
                entity.AddComponent(index, entity.CreateComponent<Level>(index));
            ASSERT_NO_FATAL_FAILURE(holdsTheMatching(at + ", index " + std::to_string(index)));
            std::vector<std::size_t> expected;
            for (std::size_t g = 0; g < groups.size(); ++g)
                if (before[g] != groups[g]->ContainsEntity(entity)) expected.push_back(g);
            ASSERT_EQ(raised, expected) << at << ", index " << index;
        }
        for (TestEntity* entity : entities) entity->Destroy();
        for (auto* group : groups) EXPECT_EQ(group->count(), 0);
    }
}

TEST_F(GroupTest, ManyGroupsOfOneFlagFollowEveryChangeInTheOrderTheyWereMade)
{
    constexpr int total = 320;
    constexpr int flag = 70;
    Context<TestEntity> wide(total, 0, ContextInfo{"Wide", {}, {}});
    const std::vector<int> keys{2, 9, 63, 64, 71, 130, 200, 255, 256, 319};
    std::vector<Matcher> matchers;
    for (int round = 0; round < 8; ++round) {
        for (std::size_t k = 0; k < keys.size(); ++k) {
            const int key = keys[k];
            const int other = keys[(k + 1 + static_cast<std::size_t>(round % 4)) % keys.size()];
            switch ((round + static_cast<int>(k)) % 5) {
            case 0:
                matchers.push_back(round < 5 ? Matcher::AllOf({flag, key})
                                             : Matcher::AllOf({flag, key}).AnyOf({other}));
                break;
            case 1: matchers.push_back(Matcher::AllOf({flag, key, other})); break;
            case 2: matchers.push_back(Matcher::AllOf({flag, key}).NoneOf({other})); break;
            case 3: matchers.push_back(Matcher::AllOf({key}).NoneOf({flag, other})); break;
            default: matchers.push_back(Matcher::AllOf({key}).AnyOf({flag, other})); break;
            }
        }
        // Now and then one without another all-of index: always a candidate.
        if (round % 3 == 0) matchers.push_back(Matcher::AllOf({flag}).AnyOf({keys[static_cast<std::size_t>(round)]}));
        if (round % 3 == 1) matchers.push_back(Matcher::Any({flag, keys[static_cast<std::size_t>(round)]}));
        if (round % 3 == 2) matchers.push_back(Matcher::AllOf({flag}).NoneOf({keys[static_cast<std::size_t>(round)]}));
    }
    // Equal matchers would share a group: each one here is its own.
    for (std::size_t a = 0; a < matchers.size(); ++a)
        for (std::size_t b = a + 1; b < matchers.size(); ++b) ASSERT_FALSE(matchers[a] == matchers[b]) << a << " " << b;
    ASSERT_GT(matchers.size(), std::size_t{64});

    std::vector<Group<TestEntity>*> groups;
    std::vector<std::size_t> raised;
    const auto makeGroup = [&](std::size_t g) {
        groups.push_back(&wide.GetGroup(matchers[g]));
        groups[g]->OnEntityAdded.Add([&raised, g](GroupBase&, Entity&, int, IComponent*) { raised.push_back(g); });
        groups[g]->OnEntityRemoved.Add([&raised, g](GroupBase&, Entity&, int, IComponent*) { raised.push_back(g); });
    };
    std::vector<TestEntity*> entities;
    for (int i = 0; i < 5; ++i) entities.push_back(&wide.CreateEntity());

    std::mt19937 random(29);
    for (int step = 0; step < 4000; ++step) {
        if (step % 40 == 0 && groups.size() < matchers.size()) makeGroup(groups.size());
        TestEntity& entity = *entities[random() % entities.size()];
        // The flag half of the time, else one of the keys.
        const int index = random() % 2 == 0 ? flag : keys[random() % keys.size()];
        std::vector<bool> before;
        for (auto* group : groups) before.push_back(group->ContainsEntity(entity));
        raised.clear();
        if (entity.HasComponent(index))
            entity.RemoveComponent(index);
        else
            entity.AddComponent(index, entity.CreateComponent<Level>(index));
        std::vector<std::size_t> expected;
        for (std::size_t g = 0; g < groups.size(); ++g) {
            SCOPED_TRACE("step " + std::to_string(step) + ", index " + std::to_string(index) + ", " +
                         matchers[g].ToString());
            for (TestEntity* other : entities)
                ASSERT_EQ(groups[g]->ContainsEntity(*other), Selects(matchers[g], *other));
            if (before[g] != groups[g]->ContainsEntity(entity)) expected.push_back(g);
        }
        ASSERT_EQ(raised, expected) << "step " << step << ", index " << index;
    }
    ASSERT_EQ(groups.size(), matchers.size());
    for (TestEntity* entity : entities) entity->Destroy();
    for (auto* group : groups) EXPECT_EQ(group->count(), 0);
}

} // namespace
} // namespace Vorek::Platform::Ecs::Testing
