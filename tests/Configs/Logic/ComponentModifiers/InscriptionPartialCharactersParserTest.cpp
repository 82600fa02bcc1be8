/*
 * Checks how a JSON list of phrases becomes the parts of an inscription, and how a reading kept
 * for a text gives the same parts again. Parse works the parts out anew for a given distance,
 * while ReadKept hands out a shared reading that Copy turns into fresh parts for a distance. Read
 * flattens either result into plain Phrase values, so contents are compared there and the identity
 * of objects in separate pointer checks. The kept readings are reached without an object, so they
 * can carry over from one test to the next.
 */
#include "Configs/Logic/ComponentModifiers/InscriptionPartialCharactersParser.h"

#include "Components/FieldTypes.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace {

// Plain copy of one part, with the two range values pulled up beside the rest. The defaulted
// equality compares floats exactly, so an expected Current must be the very float the parser
// computes. Max and TimeBeforeRestoration are not held here and need checks of their own.
struct Phrase {
    int index;
    float current;
    int id;
    std::string text;
    bool plus;
    int charIndex;
    int chars;
    bool operator==(const Phrase&) const = default;
};

// Copies the values out, so the result stays as it was when the parts are changed or released
// later. Each part and its PhaseRange must be non-null, since both are dereferenced unchecked.
std::vector<Phrase> Read(const InscriptionPartialCharactersParser::Parts& parts)
{
    std::vector<Phrase> phrases;
    for (const auto& part : parts)
        phrases.push_back({part->Index, part->Current, part->Id, part->Phrase, part->PlusSign, part->PhaseRange->Index,
                           part->PhaseRange->CharsCount});
    return phrases;
}

TEST(InscriptionPartialCharactersParser, ReadsThePhrasesAndNumbersTheKeptOnes)
{
    struct Case {
        const char* name;
        std::string text;
        std::vector<Phrase> phrases;
        std::string rich;
    };
    // With the distance 2, Current is P clamped to 0..1 and then doubled: 0.5 gives 1, 1.5 gives 2
    // and -1 gives 0. PlusSign is true for S 1 and false for 0, 2 or no S. The blank phrase takes
    // neither an index nor characters, so "away" is part 1 and starts at character 3, right after
    // "Run". The unknown field X is passed over. In UTF-16 the accented letter is one unit and the
    // emoji two, which is why "b" starts at 3.
    const std::vector<Case> cases{
        {"a blank second phrase is dropped",
         R"([{"P": 0.5, "S": 1, "O": 3, "W": "Run"}, {"P": 0, "S": 1, "O": 0, "W": " "}, {"P": 1, "S": 0, "O": 3, "W": "away"}])",
         {{0, 1.0f, 3, "Run", true, 0, 3}, {1, 2.0f, 3, "away", false, 3, 4}},
         "<alpha=#{0}>Run<alpha=#{1}>away"},
        {"visibility is clamped and S 2 fades",
         R"([{"P": 1.5, "S": 2, "W": "up"}, {"P": -1, "S": 1, "W": "down", "X": true}])",
         {{0, 2.0f, 0, "up", false, 0, 2}, {1, 0.0f, 0, "down", true, 2, 4}},
         "<alpha=#{0}>up<alpha=#{1}>down"},
        {"lengths count UTF-16 units", R"([{"W": "é😀"}, {"W": "b"}])",
         {{0, 0.0f, 0, "é😀", false, 0, 3}, {1, 0.0f, 0, "b", false, 3, 1}}, "<alpha=#{0}>é😀<alpha=#{1}>b"},
        {"an empty list", "[]", {}, ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const auto parts = InscriptionPartialCharactersParser::Parse(test.text, 2.0f);
        ASSERT_TRUE(parts.has_value());
        EXPECT_EQ(Read(*parts), test.phrases);
        EXPECT_EQ(InscriptionPartialCharactersParser::RichText(*parts), test.rich);
    }
}

TEST(InscriptionPartialCharactersParser, TextThatIsNotAListOfPhraseObjectsGivesNone)
{
    // Besides broken JSON this covers a lone object, a list of numbers, a numeric W, a textual P
    // and a fractional O. A wrong type makes the whole text unreadable; it does not fall back to a
    // default for that field.
    for (const char* text : {"", "plain words", "{\"W\": \"a\"}", "[1, 2]", "[{\"W\": 5}]", "[{\"P\": \"x\"}]",
                             "[{\"O\": 1.5}]", "[{\"W\": \"a\"}"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(InscriptionPartialCharactersParser::Parse(text, 1.0f).has_value());
    }
}

TEST(InscriptionPartialCharactersParser, AKeptReadingCopiesAsTheTextParsedAgain)
{
    const std::vector<std::string> texts{
        R"([{"P": 0.5, "S": 1, "O": 3, "W": "Run"}, {"P": 0, "S": 1, "O": 0, "W": " "}, {"P": 1, "S": 0, "O": 4, "W": "away"}])",
        R"([{"P": 1.5, "S": 2, "W": "up"}, {"P": -1, "S": 1, "W": "down"}, {"P": 0.3, "W": "é😀"}])",
        "[]",
    };
    for (const std::string& text : texts) {
        const auto reading = InscriptionPartialCharactersParser::ReadKept(text);
        ASSERT_NE(reading, nullptr) << text;
        // Shared pointers compare by address, so this asks for the very same reading, not an equal
        // one.
        EXPECT_EQ(InscriptionPartialCharactersParser::ReadKept(text), reading) << "read again: " << text;
        // One reading serves several distances, so the distance has to be applied when copying.
        // 0.7 has no exact float form, and the exact comparison then needs Copy and Parse to round
        // alike.
        for (const float distance : {0.0f, 1.0f, 2.0f, 0.7f}) {
            SCOPED_TRACE(text + " at " + std::to_string(distance));
            const auto parsed = InscriptionPartialCharactersParser::Parse(text, distance);
            ASSERT_TRUE(parsed.has_value());
            const auto copied = InscriptionPartialCharactersParser::Copy(*reading, distance);
            EXPECT_EQ(Read(copied), Read(*parsed));
            ASSERT_EQ(copied.size(), parsed->size());
            std::vector<int> ids;
            for (std::size_t i = 0; i < copied.size(); ++i) {
                EXPECT_EQ(copied[i]->Max, (*parsed)[i]->Max);
                EXPECT_EQ(copied[i]->TimeBeforeRestoration, (*parsed)[i]->TimeBeforeRestoration);
                // conditionIds holds the ids other than 0, in phrase order: 3 and 4 for the first
                // text, none for the second, which has no O.
                if ((*parsed)[i]->Id != 0) ids.push_back((*parsed)[i]->Id);
            }
            EXPECT_EQ(reading->richText, InscriptionPartialCharactersParser::RichText(*parsed));
            EXPECT_EQ(reading->conditionIds, ids);
        }
    }
}

TEST(InscriptionPartialCharactersParser, CopiesOfAKeptReadingChangeApart)
{
    const std::string text = R"([{"P": 0.5, "S": 1, "O": 3, "W": "Run"}, {"P": 1, "W": "away"}])";
    const auto reading = InscriptionPartialCharactersParser::ReadKept(text);
    ASSERT_NE(reading, nullptr);
    auto rubbed = InscriptionPartialCharactersParser::Copy(*reading, 2.0f);
    // Changes a number, a text and a value behind a further pointer, so sharing at any of these
    // levels would show up in the fresh copy.
    rubbed[0]->Current = 0.0f;
    rubbed[1]->Phrase = "gone";
    rubbed[1]->PhaseRange->CharsCount = 9;
    const auto fresh = InscriptionPartialCharactersParser::Copy(*reading, 2.0f);
    EXPECT_EQ(Read(fresh), Read(*InscriptionPartialCharactersParser::Parse(text, 2.0f)));
    EXPECT_NE(fresh[0], rubbed[0]);
    EXPECT_NE(fresh[1]->PhaseRange, rubbed[1]->PhaseRange);
}

TEST(InscriptionPartialCharactersParser, PartsOfOneCopyAreApartAndOutliveTheirList)
{
    const std::string text = R"([{"P": 0.5, "S": 1, "O": 3, "W": "Run"}, {"P": 1, "W": "away"}, {"P": 0, "W": "now"}])";
    const auto reading = InscriptionPartialCharactersParser::ReadKept(text);
    ASSERT_NE(reading, nullptr);
    const auto parsed = Read(*InscriptionPartialCharactersParser::Parse(text, 2.0f));
    auto copied = InscriptionPartialCharactersParser::Copy(*reading, 2.0f);
    ASSERT_EQ(copied.size(), 3u);
    // Rubbing one part of a copy leaves its neighbours as they were read.
    copied[0]->Current = 0.0f;
    copied[0]->Phrase = "walk";
    copied[0]->PhaseRange->CharsCount = 7;
    EXPECT_EQ(Read({copied[1], copied[2]}), std::vector<Phrase>(parsed.begin() + 1, parsed.end()));
    // A part kept by itself keeps its phrase and range when the rest of its copy goes.
    const std::shared_ptr<GraffitiPartVisionData> last = copied.back();
    // From here on the last part is held by itself, so whatever storage the parts of a copy share
    // must live as long as one of them does.
    copied.clear();
    EXPECT_EQ(Read({last}), std::vector<Phrase>{parsed.back()});
}

TEST(InscriptionPartialCharactersParser, TextsReadInTurnKeepTheirOwnReadings)
{
    const std::string first = R"([{"P": 0.5, "O": 3, "W": "Run"}])";
    const std::string second = R"([{"P": 1, "W": "away"}, {"W": "now"}])";
    const std::string broken = "[{\"W\": 5}]";
    // The same text again at once, in turn with another, after a broken one, and as
    // a copy at another address.
    const std::vector<std::pair<std::string, const char*>> reads{
        {first, "<alpha=#{0}>Run"},  {first, "<alpha=#{0}>Run"},
        {second, "<alpha=#{0}>away<alpha=#{1}>now"}, {first, "<alpha=#{0}>Run"},
        {broken, nullptr},           {broken, nullptr},
        {second, "<alpha=#{0}>away<alpha=#{1}>now"}, {std::string(second), "<alpha=#{0}>away<alpha=#{1}>now"},
    };
    for (std::size_t i = 0; i < reads.size(); ++i) {
        SCOPED_TRACE(i);
        const auto reading = InscriptionPartialCharactersParser::ReadKept(reads[i].first);
        // A null expectation marks the broken text. It is handled first because a std::string must
        // not be compared with a null char pointer.
        if (reads[i].second == nullptr) {
            EXPECT_EQ(reading, nullptr);
            continue;
        }
        ASSERT_NE(reading, nullptr);
        EXPECT_EQ(reading->richText, reads[i].second);
        // The second text has no O, so a reading wrongly left over from the first would show its 3
        // here.
        EXPECT_EQ(reading->conditionIds, reads[i].first == first ? std::vector<int>{3} : std::vector<int>{});
    }
}

TEST(InscriptionPartialCharactersParser, KeptReadingsOfBrokenTextsAreNoneAndTheTableStaysBounded)
{
    for (const char* text : {"plain words", "[{\"W\": 5}]", "[{\"W\": \"a\"}"}) {
        EXPECT_EQ(InscriptionPartialCharactersParser::ReadKept(text), nullptr) << text;
        EXPECT_EQ(InscriptionPartialCharactersParser::ReadKept(text), nullptr) << "read again: " << text;
    }
    // Goes past twice the limit with texts that all differ, so older readings must be let go on
    // the way while the newest one is still returned whole.
    for (std::size_t i = 0; i < 2 * InscriptionPartialCharactersParser::KeptLimit + 3; ++i) {
        const std::string text = R"([{"W": "phrase )" + std::to_string(i) + R"("}])";
        const auto reading = InscriptionPartialCharactersParser::ReadKept(text);
        ASSERT_NE(reading, nullptr);
        ASSERT_EQ(reading->parts.size(), 1u);
        EXPECT_EQ(reading->parts[0]->Phrase, "phrase " + std::to_string(i));
        EXPECT_LE(InscriptionPartialCharactersParser::KeptCount(), InscriptionPartialCharactersParser::KeptLimit);
    }
}

} // namespace
