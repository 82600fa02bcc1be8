/*
 * Exercises the list helpers on two fronts: cutting a range out of a list and drawing a random
 * element. The range tests pin clipping at the end, copying and the refusal of bad arguments. The
 * draw tests either pass a generator or hold a seeded engine in a local, because the overload
 * without a generator draws from the engine's.
 */
#include "Tools/IListEx.h"

#include "Tools/SeededEngine.h"

#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <set>
#include <string>
#include <vector>

using Vorek::Platform::Engine::Random;

namespace {

// Gives 0 to size - 1, so each element equals its index and a wrong offset shows in the values.
std::vector<int> Counting(int size)
{
    std::vector<int> list(static_cast<std::size_t>(size));
    std::iota(list.begin(), list.end(), 0);
    return list;
}

} // namespace

TEST(IListEx, GetValidRangeFromListStopsAtTheEnd)
{
    const std::vector<int> list = Counting(5);
    struct Case {
        int index, count;
        std::vector<int> range;
    };
    const Case cases[] = {
        {3, 4, {3, 4}}, // clipped to the two elements left
        {0, 5, {0, 1, 2, 3, 4}},
        {0, 9, {0, 1, 2, 3, 4}},
        {1, 2, {1, 2}},
        {2, 0, {}},
        {5, 2, {}}, // from the end: nothing left
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + ", " + std::to_string(c.count));
        EXPECT_EQ(IListEx::GetValidRangeFromList(list, c.index, c.count), c.range);
    }
}

TEST(IListEx, GetValidRangeFromListCopiesTheElements)
{
    std::vector<std::string> list{"a", "b", "c"};
    const std::vector<std::string> range = IListEx::GetValidRangeFromList(list, 1, 1);
    // The source changes after the cut; a range that referred to the list would show the new text.
    list[1] = "changed";
    EXPECT_EQ(range, std::vector<std::string>{"b"});
}

TEST(IListEx, GetValidRangeFromListRefusesAnIndexOutsideTheList)
{
    const std::vector<int> list = Counting(5);
    // Index 5, the size, is accepted above with an empty result, so 6 is the first index refused.
    // A negative count is refused even at a good index.
    EXPECT_THROW(IListEx::GetValidRangeFromList(list, 6, 1), std::out_of_range);
    EXPECT_THROW(IListEx::GetValidRangeFromList(list, -1, 1), std::out_of_range);
    EXPECT_THROW(IListEx::GetValidRangeFromList(list, 0, -1), std::out_of_range);
}

TEST(IListEx, RandomElementOfAnEmptyListIsTheDefaultValue)
{
    const auto engine = Vorek::Testing::InstallSeededEngine(5);
    EXPECT_EQ(IListEx::RandomElement(std::vector<int>{}), 0);
    EXPECT_EQ(IListEx::RandomElement(std::vector<const char*>{}), nullptr);
    EXPECT_EQ(IListEx::RandomElement(std::vector<std::shared_ptr<int>>{}), nullptr);
    EXPECT_EQ(IListEx::RandomElement(std::vector<std::string>{}), "");
}

TEST(IListEx, RandomElementReachesEveryElementAndNothingBeyond)
{
    Random random(21);
    const std::vector<int> list = Counting(4);
    std::set<int> seen;
    // A given element is missed by all 400 draws with chance 0.75 to the power 400, so the set
    // fills up.
    for (int i = 0; i < 400; ++i) {
        const int element = IListEx::RandomElement(list, random);
        ASSERT_GE(element, 0);
        ASSERT_LT(element, 4);
        seen.insert(element);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
}

TEST(IListEx, RandomElementOfOneElementIsThatElement)
{
    const auto engine = Vorek::Testing::InstallSeededEngine(9);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(IListEx::RandomElement(std::vector<std::string>{"only"}), "only");
}
