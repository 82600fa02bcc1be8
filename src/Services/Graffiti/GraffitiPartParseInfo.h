#pragma once

// The phrases of a partial-rub inscription. Its localized text is a JSON array of
// phrase records, in display order:
//
//     [{"P": 0, "S": 1, "O": 1, "W": "first phrase "}, {"P": 0.5, "S": -1, "O": 0, "W": "second"}]
//
// "P" (number) is the phrase's initial progress as a fraction, clamped to [0, 1];
// "S" (whole number) 1 makes the phrase more visible while it is rubbed, any other
// value less visible; "O" (whole number) 0 marks a phrase that fades back, any other
// value a completion condition; "W" (text) is the phrase as shown. A key left out (or
// null) takes 0, or no text. Phrases whose text is empty or white space only are
// dropped and take no index.
//
// The parts become the text pattern "<alpha=#{0}>phrase0<alpha=#{1}>phrase1...":
// rendering replaces the placeholder of each part with its alpha as two upper-case
// hexadecimal digits. Phrases are put in unescaped; the rendering finds each
// placeholder by scanning for the tag it opens, in order, so braces inside a phrase
// are left as they are.

#include "Components/FieldTypes.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// One parsed phrase record.
struct GraffitiPartParseInfo {
    float P = 0.0f;
    int S = 0;
    int O = 0;
    std::string W;

    // A new part with Current = clamp(P, 0, 1) x maximum, Max = maximum, Id = O,
    // Phrase = W and PlusSign = (S == 1); Index and PhaseRange are set when the parts
    // are numbered.
    std::shared_ptr<::GraffitiPartVisionData> GetVisitionData(float maximum) const;
};

namespace Vorek::Services::Graffiti {

using GraffitiPartList = std::vector<std::shared_ptr<::GraffitiPartVisionData>>;

// The parts of one inscription, as PartialGraffitiLogic holds them.
struct GraffitiParts {
    std::shared_ptr<GraffitiPartList> Parts = std::make_shared<GraffitiPartList>();
    // The Id of every part whose Id is not 0, in part order.
    std::shared_ptr<std::vector<int>> CompleteConditionIDS = std::make_shared<std::vector<int>>();
    std::string RawText;
};

// The part's piece of the pattern: "<alpha=#{" + Index + "}>" + Phrase.
std::string GetRichedTextPart(const ::GraffitiPartVisionData& part);

// The part's alpha as two upper-case hexadecimal digits: a = clamp(Current / Max, 0,
// 1) (0 when Max is 0), 255 x a with PlusSign, else 255 - 255 x a, rounded to the
// nearest whole number with halves to the even neighbour.
std::string HexAlpha(const ::GraffitiPartVisionData& part);

class GraffitiPartsReader {
public:
    // The phrase records of `text`. A text that is not a JSON array of phrase objects
    // with keys of the types above logs an error naming `key` (the localization key
    // the text came from) and gives nothing.
    static std::optional<std::vector<GraffitiPartParseInfo>> Parse(std::string_view text, std::string_view key);

    // Turns the records into parts of rub distance `maximum`, drops the blank ones,
    // numbers the rest (Index from 0; PhaseRange = the UTF-16 length of the phrases
    // before it and of its own) and builds the pattern and the condition ids.
    static GraffitiParts Build(const std::vector<GraffitiPartParseInfo>& records, float maximum);

    // Parse and Build together; no parts when the text does not parse.
    static GraffitiParts Read(std::string_view text, std::string_view key, float maximum);

    // Writes `rawText` into `out` with the placeholder of index i replaced by
    // alphas[i]. Placeholders are "{i}" right after "<alpha=#", found in order from
    // index 0; a placeholder with no alpha, and everything else, is copied unchanged.
    // `out` keeps its storage, so a warm buffer does not allocate.
    static void Render(std::string_view rawText, std::span<const std::string> alphas, std::string& out);
};

} // namespace Vorek::Services::Graffiti
