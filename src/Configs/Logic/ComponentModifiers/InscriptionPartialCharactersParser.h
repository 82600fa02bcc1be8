#pragma once

// The phrases of a partially rubbed inscription, read from its text: a JSON array of
// objects, one per phrase in display order, with "P" (start visibility, clamped to
// 0..1), "S" (1: rubbing reveals, else it fades), "O" (the phrase's condition id, 0
// for none) and "W" (the phrase). No entity, no log; pure functions but for the
// kept readings of ReadKept.

#include <cstddef>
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

    // A text read once: its parts at a rub distance of 1, their rich text and the
    // condition ids of the parts that have one, in order. Shared, so never changed.
    struct Reading {
        Parts parts;
        std::string richText;
        std::vector<int> conditionIds;
    };
    // The reading of the text, kept by the text's content so that a text met again is
    // copied rather than parsed again; null when Parse gives none. The table is the
    // thread's own and is emptied when it holds KeptLimit texts.
    static std::shared_ptr<const Reading> ReadKept(std::string_view text);
    // Fresh parts of the reading at the rub distance, the same as Parse gives for its
    // text; each part and range is the copy's own.
    static Parts Copy(const Reading& reading, float rubDistance);
    // The texts the thread's table holds.
    static std::size_t KeptCount();
    static constexpr std::size_t KeptLimit = 256;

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
