#include "Logic/ScriptNodes/SameText.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using Vorek::Logic::CopyText;
using Vorek::Logic::SameText;

// Every length up to a few words, equal and differing at each place, with texts at
// every offset from a word's start: the comparison reads a few bytes at a time and
// must agree with the plain one everywhere.
TEST(SameTextTest, AgreesWithThePlainComparisonForEveryLengthAndPlace)
{
    const std::string source = "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJ";
    for (std::size_t offset = 0; offset < 8; ++offset) {
        for (std::size_t size = 0; offset + size <= 40; ++size) {
            const std::string_view text(source.data() + offset, size);
            const std::string copy(text);
            EXPECT_TRUE(SameText(text, copy)) << offset << " " << size;
            for (std::size_t place = 0; place < size; ++place) {
                std::string changed = copy;
                changed[place] = static_cast<char>(changed[place] ^ 0x20);
                EXPECT_FALSE(SameText(text, changed)) << offset << " " << size << " " << place;
                EXPECT_FALSE(SameText(changed, text)) << offset << " " << size << " " << place;
            }
            if (size > 0) {
                EXPECT_FALSE(SameText(text, text.substr(0, size - 1))) << offset << " " << size;
            }
        }
    }
}

TEST(SameTextTest, TellsTextsOfTheSameLengthApartAndEmptyTextsAlike)
{
    struct Case {
        std::string_view a, b;
        bool same;
    };
    for (const Case& c : {Case{"", "", true}, Case{"n-5", "n-5", true}, Case{"n-5", "n-6", false},
                          Case{"Ring", "Rink", false}, Case{"Ring", "ring", false}, Case{"TheyBranch", "TheyBranch", true},
                          Case{"MaleBranch", "TheyBranch", false}, Case{std::string_view("a\0b", 3), std::string_view("a\0c", 3), false}})
        EXPECT_EQ(SameText(c.a, c.b), c.same) << c.a << " / " << c.b;
}

// Over a text of the same length (written in place) and of every other length (the
// library's assignment), from every offset: the copy holds exactly the source's text,
// and no byte past its end changes.
TEST(SameTextTest, CopyGivesTheSourceTextOverEveryLength)
{
    const std::string source = "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJ";
    for (std::size_t offset = 0; offset < 8; ++offset) {
        for (std::size_t size = 0; size <= 24; ++size) {
            const std::string_view from(source.data() + offset, size);
            for (const std::size_t before : {size, std::size_t{0}, size + 1, std::size_t{3}, std::size_t{17}}) {
                std::string to(before, '#');
                CopyText(to, from);
                EXPECT_EQ(to, from) << offset << " " << size << " " << before;
                EXPECT_EQ(to.c_str()[to.size()], '\0') << offset << " " << size << " " << before;
            }
        }
    }
    std::string self = "n-12";
    CopyText(self, self);
    EXPECT_EQ(self, "n-12");
}

} // namespace
