/*
 * Turns the JSON text of an inscription into numbered phrase parts and one text pattern, and fills
 * that pattern with alpha values. Read runs Parse, which refuses the whole text at the first
 * error, then Build, which drops blank phrases and gives the rest their indexes and character
 * ranges. Render looks for the placeholders in the order Build wrote them, so its alphas must be
 * listed by part Index. HexAlpha works out the two digits for one part from its progress.
 */
#include "Services/Graffiti/GraffitiPartParseInfo.h"

#include "Platform/Core/Json.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Text/Unicode.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

using Json = nlohmann::json;

constexpr std::string_view AlphaTagStart = "<alpha=#";

// The value at `key` of a phrase record as a T, or T{} when it is left out or null;
// false when it has another type (or a number out of range).
template <class T>
bool ReadKey(const Json& record, const char* key, T& into)
{
    const auto found = record.find(key);
    if (found == record.end() || found->is_null()) return true;
    if constexpr (std::is_same_v<T, std::string>) {
        if (!found->is_string()) return false;
        into = found->get<std::string>();
    } else if constexpr (std::is_same_v<T, int>) {
        if (!found->is_number_integer()) return false;
        // Unsigned values are checked apart because reading them as signed could wrap:
        // 18446744073709551615 would become -1 and pass the range check below.
        if (found->is_number_unsigned()) {
            const auto value = found->get<unsigned long long>();
            if (value > static_cast<unsigned long long>(std::numeric_limits<int>::max())) return false;
            into = static_cast<int>(value);
        } else {
            const auto value = found->get<long long>();
            if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return false;
            into = static_cast<int>(value);
        }
    } else {
        if (!found->is_number()) return false;
        const double value = found->get<double>();
        // Checked before the narrowing cast, so 1e39, too large for a float, is refused; the
        // negated comparison refuses NaN as well.
        if (!(std::fabs(value) <= static_cast<double>(std::numeric_limits<float>::max()))) return false;
        into = static_cast<float>(value);
    }
    return true;
}

} // namespace

std::shared_ptr<::GraffitiPartVisionData> GraffitiPartParseInfo::GetVisitionData(float maximum) const
{
    auto part = std::make_shared<::GraffitiPartVisionData>();
    // With P = 0.5 and a maximum of 200 the part starts at 100; a P of 1.5 counts as 1 and starts
    // at 200.
    part->Current = std::clamp(P, 0.0f, 1.0f) * maximum;
    part->Max = maximum;
    part->Id = O;
    part->Phrase = W;
    part->PlusSign = S == 1;
    part->PhaseRange = std::make_shared<::PhraseCharRange>();
    return part;
}

namespace Vorek::Services::Graffiti {

std::string GetRichedTextPart(const ::GraffitiPartVisionData& part)
{
    return "<alpha=#{" + std::to_string(part.Index) + "}>" + part.Phrase;
}

std::string HexAlpha(const ::GraffitiPartVisionData& part)
{
    const float progress = part.Max == 0.0f ? 0.0f : std::clamp(part.Current / part.Max, 0.0f, 1.0f);
    // At 50 of 200 the progress is 0.25: with PlusSign that is 63.75, rounded to 64 and written
    // "40"; without it 191.25, rounded to 191 and written "BF".
    const float value = part.PlusSign ? 255.0f * progress : 255.0f - 255.0f * progress;
    // Halves go to the even neighbour (the default rounding mode).
    const int rounded = std::clamp(static_cast<int>(std::nearbyint(value)), 0, 255);
    static constexpr char digits[] = "0123456789ABCDEF";
    return {digits[rounded >> 4], digits[rounded & 0xF]};
}

std::optional<std::vector<GraffitiPartParseInfo>> GraffitiPartsReader::Parse(std::string_view text,
                                                                             std::string_view key)
{
    const auto refuse = [&](std::string_view problem) -> std::optional<std::vector<GraffitiPartParseInfo>> {
        Platform::Engine::Debug::LogError("The partial inscription text of key '" + std::string(key) +
                                          "' is not a list of phrases: " + std::string(problem));
        return std::nullopt;
    };
    // The final false turns parse exceptions off, so broken text comes back as a discarded value.
    const Json json = Json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded()) return refuse("broken JSON");
    if (!json.is_array()) return refuse(std::string("found ") + json.type_name());

    std::vector<GraffitiPartParseInfo> records;
    records.reserve(json.size());
    for (std::size_t i = 0; i < json.size(); ++i) {
        const Json& record = json[i];
        const std::string at = "phrase " + std::to_string(i);
        if (!record.is_object()) return refuse(at + " is " + record.type_name() + ", not an object");
        GraffitiPartParseInfo info;
        if (!ReadKey(record, "P", info.P)) return refuse(at + ": \"P\" must be a number");
        if (!ReadKey(record, "S", info.S)) return refuse(at + ": \"S\" must be a whole number");
        if (!ReadKey(record, "O", info.O)) return refuse(at + ": \"O\" must be a whole number");
        if (!ReadKey(record, "W", info.W)) return refuse(at + ": \"W\" must be a text");
        records.push_back(std::move(info));
    }
    return records;
}

GraffitiParts GraffitiPartsReader::Build(const std::vector<GraffitiPartParseInfo>& records, float maximum)
{
    GraffitiParts made;
    int charsBefore = 0;
    for (const GraffitiPartParseInfo& record : records) {
        std::shared_ptr<::GraffitiPartVisionData> part = record.GetVisitionData(maximum);
        // Skipped before numbering, so Index equals the part's place in Parts and the placeholders
        // run 0, 1, 2 without the gap that would stop Render.
        if (Platform::Text::IsWhiteSpaceOnly(part->Phrase)) continue;
        part->Index = static_cast<int>(made.Parts->size());
        const int length = static_cast<int>(Platform::Text::Utf16Length(part->Phrase));
        // Phrases of 5 and 3 UTF-16 units get the ranges (0, 5) and (5, 3); tags in the pattern
        // are not counted.
        part->PhaseRange->Index = charsBefore;
        part->PhaseRange->CharsCount = length;
        charsBefore += length;
        made.RawText += GetRichedTextPart(*part);
        if (part->Id != 0) made.CompleteConditionIDS->push_back(part->Id);
        made.Parts->push_back(std::move(part));
    }
    return made;
}

GraffitiParts GraffitiPartsReader::Read(std::string_view text, std::string_view key, float maximum)
{
    const auto records = Parse(text, key);
    // The empty result still holds non-null, empty lists, so Parts can be walked without a null
    // check.
    if (!records) return {};
    return Build(*records, maximum);
}

// One forward pass: for each index in turn, the text up to its placeholder is copied, then the
// alpha. "<alpha=#{0}>Hi" with "80" becomes "<alpha=#80>Hi".
void GraffitiPartsReader::Render(std::string_view rawText, std::span<const std::string> alphas, std::string& out)
{
    out.clear();
    std::size_t position = 0;
    std::size_t next = 0;
    char digits[16];
    while (next < alphas.size()) {
        const auto written = std::to_chars(digits, digits + sizeof digits, next);
        const std::string_view index(digits, static_cast<std::size_t>(written.ptr - digits));
        std::size_t search = position;
        std::size_t found = std::string_view::npos;
        while (true) {
            const std::size_t tag = rawText.find(AlphaTagStart, search);
            if (tag == std::string_view::npos) break;
            const std::size_t open = tag + AlphaTagStart.size();
            if (rawText.substr(open, 1) == "{" && rawText.substr(open + 1, index.size()) == index &&
                rawText.substr(open + 1 + index.size(), 1) == "}") {
                found = open;
                break;
            }
            // A tag without the expected index, such as one typed inside a phrase, is passed over;
            // it is still copied, since position has not moved.
            search = open;
        }
        // A missing placeholder ends the replacing; the remaining alphas go unused and the rest of
        // the text is copied below.
        if (found == std::string_view::npos) break;
        out.append(rawText.substr(position, found - position));
        out.append(alphas[next]);
        // The 2 covers the braces: for index 12 the copy resumes four characters after the opening
        // one.
        position = found + index.size() + 2;
        ++next;
    }
    out.append(rawText.substr(position));
}

} // namespace Vorek::Services::Graffiti
