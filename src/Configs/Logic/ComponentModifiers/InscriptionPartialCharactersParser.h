#pragma once

// The phrases of a partially rubbed inscription, read from its text: a JSON array of
// objects, one per phrase in display order, with "P" (start visibility, clamped to
// 0..1), "S" (1: rubbing reveals, else it fades), "O" (the phrase's condition id, 0
// for none) and "W" (the phrase). Pure functions: no entity, no log.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct GraffitiPartVisionData;

class InscriptionPartialCharactersParser {
public:
    using Parts = std::vector<std::shared_ptr<GraffitiPartVisionData>>;

    // The parts of the text's non-blank phrases, numbered by SetVisionData; none when
    // the text is not a JSON array of objects whose keys hold values of their kind.
    static std::optional<Parts> Parse(std::string_view text, float rubDistance);
    // Numbers the parts in order: Index from 0, PhaseRange.Index = the length of the
    // phrases before, PhaseRange.CharsCount = the phrase's own length (UTF-16 units).
    static void SetVisionData(Parts& parts);
    // "<alpha=#{i}>" before each phrase, in order.
    static std::string RichText(const Parts& parts);
    // The phrase is empty or white space only.
    static bool IsBlank(std::string_view phrase);
    // Length in UTF-16 code units of UTF-8 text.
    static int Utf16Length(std::string_view text);
};
