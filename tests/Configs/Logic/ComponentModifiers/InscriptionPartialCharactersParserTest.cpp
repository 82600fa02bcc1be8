#include "Configs/Logic/ComponentModifiers/InscriptionPartialCharactersParser.h"

#include "Components/FieldTypes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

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
    for (const char* text : {"", "plain words", "{\"W\": \"a\"}", "[1, 2]", "[{\"W\": 5}]", "[{\"P\": \"x\"}]",
                             "[{\"O\": 1.5}]", "[{\"W\": \"a\"}"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(InscriptionPartialCharactersParser::Parse(text, 1.0f).has_value());
    }
}

} // namespace
