#include "Configs/Logic/ComponentModifiers/InscriptionPartialCharactersParser.h"

#include "Components/FieldTypes.h"
#include "Platform/Core/Json.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

namespace {

using Json = nlohmann::json;

// The value of the key when it is of its kind, the default when absent; false for a
// value of another kind.
template <class T>
bool Read(const Json& record, const char* key, T& value)
{
    const auto found = record.find(key);
    if (found == record.end()) return true;
    if constexpr (std::is_same_v<T, std::string>) {
        if (!found->is_string()) return false;
    } else if constexpr (std::is_integral_v<T>) {
        if (!found->is_number_integer()) return false;
    } else {
        if (!found->is_number()) return false;
    }
    value = found->get<T>();
    return true;
}

// The kept readings by text; a broken text is kept as null, so it is not parsed again either.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};
using KeptReadings = std::unordered_map<std::string, std::shared_ptr<const InscriptionPartialCharactersParser::Reading>,
                                        TextHash, std::equal_to<>>;

struct KeptTable {
    KeptReadings readings;
    // The entry met last (elements stay in place until erased): a text read again
    // straight after is compared with it, not hashed, as a batch of one text reads.
    const KeptReadings::value_type* last = nullptr;
};

KeptTable& Kept()
{
    thread_local KeptTable kept;
    return kept;
}

} // namespace

std::optional<InscriptionPartialCharactersParser::Parts> InscriptionPartialCharactersParser::Parse(std::string_view text,
                                                                                                  float rubDistance)
{
    const Json json = Json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded() || !json.is_array()) return std::nullopt;
    Parts parts;
    for (const Json& record : json) {
        if (!record.is_object()) return std::nullopt;
        float visible = 0.0f;
        int sign = 0;
        int id = 0;
        std::string phrase;
        if (!Read(record, "P", visible) || !Read(record, "S", sign) || !Read(record, "O", id) ||
            !Read(record, "W", phrase))
            return std::nullopt;
        if (IsBlank(phrase)) continue;
        auto part = std::make_shared<GraffitiPartVisionData>();
        part->Current = std::clamp(visible, 0.0f, 1.0f) * rubDistance;
        part->Max = rubDistance;
        part->Id = id;
        part->Phrase = std::move(phrase);
        part->PlusSign = sign == 1;
        part->TimeBeforeRestoration = 0.0f;
        parts.push_back(std::move(part));
    }
    SetVisionData(parts);
    return parts;
}

std::shared_ptr<const InscriptionPartialCharactersParser::Reading>
InscriptionPartialCharactersParser::ReadKept(std::string_view text)
{
    KeptTable& kept = Kept();
    if (kept.last != nullptr && kept.last->first == text) return kept.last->second;
    if (const auto found = kept.readings.find(text); found != kept.readings.end()) {
        kept.last = &*found;
        return found->second;
    }
    std::shared_ptr<Reading> reading;
    if (auto parts = Parse(text, 1.0f)) {
        reading = std::make_shared<Reading>();
        reading->richText = RichText(*parts);
        for (const auto& part : *parts)
            if (part->Id != 0) reading->conditionIds.push_back(part->Id);
        reading->parts = std::move(*parts);
    }
    if (kept.readings.size() >= KeptLimit) {
        kept.readings.clear();
        kept.last = nullptr;
    }
    kept.last = &*kept.readings.emplace(std::string(text), reading).first;
    return reading;
}

InscriptionPartialCharactersParser::Parts InscriptionPartialCharactersParser::Copy(const Reading& reading,
                                                                                   float rubDistance)
{
    const std::size_t count = reading.parts.size();
    Parts parts;
    if (count == 0) return parts;
    parts.reserve(count);
    // The parts in one block and their ranges in another, each element the copy's own:
    // two allocations for the text where a part and a range each took one. The parts
    // hold the ranges' block, never the other way round.
    const auto ranges = std::make_shared<PhraseCharRange[]>(count);
    const auto block = std::make_shared<GraffitiPartVisionData[]>(count);
    for (std::size_t i = 0; i < count; ++i) {
        const GraffitiPartVisionData& kept = *reading.parts[i];
        GraffitiPartVisionData& part = block[i];
        part = kept;
        // Read at a distance of 1, Current is the clamped visibility itself.
        part.Current = kept.Current * rubDistance;
        part.Max = rubDistance;
        ranges[i] = *kept.PhaseRange;
        part.PhaseRange = std::shared_ptr<PhraseCharRange>(ranges, &ranges[i]);
        parts.push_back(std::shared_ptr<GraffitiPartVisionData>(block, &part));
    }
    return parts;
}

std::size_t InscriptionPartialCharactersParser::KeptCount() { return Kept().readings.size(); }

void InscriptionPartialCharactersParser::SetVisionData(Parts& parts)
{
    int offset = 0;
    int index = 0;
    for (const auto& part : parts) {
        const int length = Utf16Length(part->Phrase);
        part->Index = index++;
        part->PhaseRange = std::make_shared<PhraseCharRange>();
        part->PhaseRange->Index = offset;
        part->PhaseRange->CharsCount = length;
        offset += length;
    }
}

std::string InscriptionPartialCharactersParser::RichText(const Parts& parts)
{
    std::string text;
    for (const auto& part : parts) text += "<alpha=#{" + std::to_string(part->Index) + "}>" + part->Phrase;
    return text;
}

bool InscriptionPartialCharactersParser::IsBlank(std::string_view phrase)
{
    return std::all_of(phrase.begin(), phrase.end(), [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    });
}

int InscriptionPartialCharactersParser::Utf16Length(std::string_view text)
{
    int length = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) == 0x80) continue;
        length += byte >= 0xF0 ? 2 : 1;
    }
    return length;
}
