/*
 * Measures the shape of every localized text and keeps the results by language and key. Read fills
 * only the underline sample; localizationConfig has to be set before Configure, which runs SetInfo
 * on each cue and stores the table that GetTextPlaceInfo looks up. SetInfo walks the text through
 * NextCodePoint and IsWhiteSpace, so malformed bytes are counted and do not stop the measuring.
 */
#include "Configs/Rooms/Graffiti/GraffitiTextConfig.h"

#include "Configs/AssetFieldReader.h"
#include "Platform/Core/Json.h"
#include "Services/Localization/ILocalization.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace Vorek::Configs::Rooms::Graffiti {
namespace {

// The Unicode White_Space characters: what "\s" of the splitting pattern "\n|\s|\t" matches.
bool IsWhiteSpace(char32_t c)
{
    // The first range covers tab, line feed, vertical tab, form feed and carriage return. The
    // range from 0x2000 stops at 0x200A, so the zero-width space 0x200B does not split a word.
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// The code point at `at`, advancing `at` past it; a byte that does not start a
// well-formed sequence is read alone, as U+FFFD.
char32_t NextCodePoint(std::string_view text, std::size_t& at)
{
    // `at` must be inside the text, since the lead byte is read unchecked. Each path below
    // advances `at` by at least one, which is what ends the loop in SetInfo.
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(at);
    int length = 0;
    char32_t value = 0;
    char32_t least = 0;
    if (lead < 0x80) {
        ++at;
        return lead;
    }
    // The lead byte gives the sequence length, its own payload bits and the smallest value that
    // needs that length. A stray continuation byte such as 0x80 matches no case and leaves length
    // at 0.
    if ((lead & 0xE0) == 0xC0) length = 2, value = lead & 0x1F, least = 0x80;
    else if ((lead & 0xF0) == 0xE0) length = 3, value = lead & 0x0F, least = 0x800;
    else if ((lead & 0xF8) == 0xF0) length = 4, value = lead & 0x07, least = 0x10000;
    if (length == 0 || at + static_cast<std::size_t>(length) > text.size()) {
        ++at;
        return 0xFFFD;
    }
    for (int i = 1; i < length; ++i) {
        const std::uint8_t next = byte(at + static_cast<std::size_t>(i));
        // Only the lead byte is consumed on a mismatch, so the byte that broke the sequence is
        // read again: E2 41 gives U+FFFD and then 'A'.
        if ((next & 0xC0) != 0x80) {
            ++at;
            return 0xFFFD;
        }
        // Each continuation byte adds six bits: C2 A0 starts with 0x02 and becomes 0x80 | 0x20 =
        // 0xA0, the no-break space.
        value = (value << 6) | (next & 0x3F);
    }
    // Refuses overlong forms, values beyond Unicode and surrogates. C0 80, for example, decodes to
    // 0, below the least value 0x80 of a two-byte sequence.
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        ++at;
        return 0xFFFD;
    }
    at += static_cast<std::size_t>(length);
    return value;
}

class TextConfigReader : public AssetFieldReader<nlohmann::ordered_json> {
public:
    using AssetFieldReader::AssetFieldReader;
};

} // namespace

void GraffitiTextPlaceInfo::SetInfo(std::string_view text)
{
    int characters = 0;
    // Starts at one because pieces outnumber separators by one; an empty text therefore has one
    // word. "a bc\n" gives 3 words (the last empty), 5 characters, 1 line break and a longest word
    // of 2.
    int words = 1;
    int lineBreaks = 0;
    int longest = 0;
    int piece = 0;
    for (std::size_t at = 0; at < text.size();) {
        const char32_t c = NextCodePoint(text, at);
        const int units = c > 0xFFFF ? 2 : 1;
        characters += units;
        if (IsWhiteSpace(c)) {
            if (c == U'\n') ++lineBreaks;
            longest = std::max(longest, piece);
            piece = 0;
            ++words;
        } else {
            piece += units;
        }
    }
    Characters = characters;
    Words = words;
    LineBreaks = lineBreaks;
    // The last piece has no white space after it to close it, so it is compared here.
    MaxCharactersInWord = std::max(longest, piece);
}

std::optional<GraffitiTextPlaceInfo> GraffitiTextConfig::GetTextPlaceInfo(::Vorek::Language language,
                                                                         const std::string& key) const
{
    const auto texts = placeInfo.find(language);
    if (texts == placeInfo.end()) return std::nullopt;
    const auto found = texts->second.find(key);
    if (found == texts->second.end()) return std::nullopt;
    return found->second;
}

void GraffitiTextConfig::Configure()
{
    // Cleared before anything can throw, so a failed run leaves no measurements of an earlier
    // localization behind.
    placeInfo.clear();
    // The cast gives null both for an unset asset and for one of another type, so one check covers
    // both.
    const auto* localization = dynamic_cast<const ::ILocalization*>(localizationConfig.get());
    if (localization == nullptr) throw std::invalid_argument("LocalizationConfig must contains ILocalization");
    // The table is built aside and moved in at the end; a duplicate key found halfway leaves
    // placeInfo empty, not partly filled.
    std::map<::Vorek::Language, std::unordered_map<std::string, GraffitiTextPlaceInfo>> measured;
    for (const ::Vorek::Language language : localization->GetLangs()) {
        // Creates the entry even when the language has no cues, so a listed language is present
        // with an empty table.
        auto& texts = measured[language];
        for (const ::Vorek::CueData& cue : localization->GetCues(language)) {
            GraffitiTextPlaceInfo info;
            info.SetInfo(cue.value);
            if (!texts.emplace(cue.key, info).second)
                throw std::invalid_argument("GraffitiTextConfig: the key '" + cue.key +
                                            "' is given twice in one language");
        }
    }
    placeInfo = std::move(measured);
}

std::shared_ptr<GraffitiTextConfig> GraffitiTextConfig::Read(const nlohmann::ordered_json& asset,
                                                             const std::filesystem::path& file,
                                                             const ::Vorek::Configs::ViewTemplates* templates)
{
    const TextConfigReader reader(file);
    reader.Object(asset, "");
    reader.RefuseUnknown(asset, {"underlineSample"}, "");
    auto config = std::make_shared<GraffitiTextConfig>();
    if (const auto* sample = TextConfigReader::Field(asset, "underlineSample"))
        config->underlineSample = reader.Template<::IPoolObject>(*sample, "underlineSample", "UnderlineClip", templates);
    return config;
}

} // namespace Vorek::Configs::Rooms::Graffiti
