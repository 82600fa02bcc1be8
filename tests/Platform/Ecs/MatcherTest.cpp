/*
 * Checks a matcher as a value: when two are equal and hash alike, how one prints, and which
 * indices it reports. Matchers are built by two routes, from component types (`AllOf<Name>()`) or
 * from bare indices, and the cases mix both because only the first route supplies names for
 * printing. Part membership decides equality, while order, repeats and names do not. The expected
 * strings rest on the index order of the test components, so renumbering those components changes
 * them.
 */
#include "support/EcsTestContext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vorek::Platform::Ecs::Testing {
namespace {

TEST(MatcherTest, EqualWhateverTheOrderAndRepeatsOfIndices)
{
    struct Case {
        const char* label;
        Matcher left;
        Matcher right;
    };
    const Matcher position = AllOf<Position>();
    const Matcher name = AllOf<Name>();
    // Two different construction routes stand on the left and right of a row. In "all-of repeats",
    // {Name, Name, Position} must reduce to the same set as {Position, Name}, and chained `NoneOf`
    // calls must add to the part instead of replacing it.
    const std::vector<Case> cases{
        {"all-of order", Matcher::AllOf({Position::index, Name::index}), Matcher::AllOf({Name::index, Position::index})},
        {"all-of repeats", Matcher::AllOf({Name::index, Name::index, Position::index}),
         Matcher::AllOf({Position::index, Name::index})},
        {"any-of order", Matcher::Any({Flag::index, Level::index}), Matcher::Any({Level::index, Flag::index})},
        {"none-of built in steps", Matcher::AllOf({Position::index}).NoneOf({Flag::index}).NoneOf({Level::index}),
         Matcher::AllOf({Position::index}).NoneOf({Level::index, Flag::index})},
        {"names do not count", AllOf<Position, Name>(), Matcher::AllOf({Position::index, Name::index})},
        {"merged from matchers", Matcher::AllOf({&name, &position}), Matcher::AllOf({Position::index, Name::index})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_TRUE(c.left == c.right);
        // Equal keys with different hashes would be lost in a hash container, so both the member
        // hash and the `MatcherHash` functor are compared for the same pair.
        EXPECT_EQ(c.left.hash(), c.right.hash());
        EXPECT_EQ(MatcherHash{}(c.left), MatcherHash{}(c.right));
    }
}

TEST(MatcherTest, DiffersWhenAnIndexMovesToAnotherPart)
{
    // The same one or two indices are spread over the parts in different ways. No two entries may
    // be equal, so a new entry must differ from the others in at least one part.
    const std::vector<Matcher> distinct{
        Matcher::AllOf({Position::index}),
        Matcher::AllOf({Position::index, Name::index}),
        Matcher::Any({Position::index, Name::index}),
        Matcher::AllOf({Position::index}).AnyOf({Name::index}),
        Matcher::AllOf({Position::index}).NoneOf({Name::index}),
        Matcher::Any({Position::index}).NoneOf({Name::index}),
        Matcher::AllOf({Name::index}).NoneOf({Position::index}),
    };
    // Walks the full square, not just j > i, so equality is tested in both directions and for a
    // matcher against itself.
    for (std::size_t i = 0; i < distinct.size(); ++i)
        for (std::size_t j = 0; j < distinct.size(); ++j)
            EXPECT_EQ(distinct[i] == distinct[j], i == j) << distinct[i].ToString() << " vs " << distinct[j].ToString();
}

TEST(MatcherTest, ToStringNamesTheComponentsInIndexOrder)
{
    struct Case {
        Matcher matcher;
        std::string expected;
    };
    // These carry a component name, which is how the merged matchers below can print names
    // although they are passed as pointers.
    const Matcher position = AllOf<Position>();
    const Matcher level = AllOf<Level>();
    const Matcher flag = AllOf<Flag>();
    // Parts print sorted by index, not as written: `AllOf<Name, Position>()` gives "Position,
    // Name" because Position is 0. The last row shows the numbers themselves: {Id, Position}
    // prints as "0, 3".
    const std::vector<Case> cases{
        {AllOf<Name, Position>(), "AllOf(Position, Name)"},
        {AnyOf<Flag, Name>(), "AnyOf(Name, Flag)"},
        {AllOf<Position>().AnyOf({Level::index, Name::index}).NoneOf({Flag::index}),
         "AllOf(Position).AnyOf(Name, Level).NoneOf(Flag)"},
        {AnyOf<Category>().NoneOf({Id::index}), "AnyOf(Category).NoneOf(Id)"},
        {Matcher::AllOf({&position, &level}), "AllOf(Position, Level)"},
        {Matcher::Any({&level, &position}).NoneOf({&flag}),
         "AnyOf(Position, Level).NoneOf(Flag)"},
        // Without names the indices stand in.
        {Matcher::AllOf({Id::index, Position::index}).NoneOf({Flag::index}), "AllOf(0, 3).NoneOf(2)"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.matcher.ToString(), c.expected);
}

TEST(MatcherTest, IndicesAreTheSortedUnionOfEveryPart)
{
    // Position is put in both the all-of and any-of parts, so it must appear in both of those
    // lists but only once in `indices()`.
    const Matcher matcher = Matcher::AllOf({Level::index, Position::index})
                                .AnyOf({Category::index, Position::index})
                                .NoneOf({Flag::index});
    EXPECT_EQ(matcher.allOfIndices(), (std::vector<int>{Position::index, Level::index}));
    EXPECT_EQ(matcher.anyOfIndices(), (std::vector<int>{Position::index, Category::index}));
    EXPECT_EQ(matcher.noneOfIndices(), (std::vector<int>{Flag::index}));
    EXPECT_EQ(matcher.indices(), (std::vector<int>{Position::index, Flag::index, Level::index, Category::index}));
}

} // namespace
} // namespace Vorek::Platform::Ecs::Testing
