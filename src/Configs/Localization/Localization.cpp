/*
 * Turns one tab-separated text into a key-to-text table per language, then serves lookups from
 * those tables. Configure fixes the column order and calls Load; called on its own, Load uses
 * whatever `languages` holds, so that list has to be set first. Get reads the tables and, for a
 * text containing '<', fills the `resolved_` cache, so this const call can still write. A rebuild
 * clears both tables and cache, so references Get gave to stored texts do not survive it.
 */
#include "Configs/Localization/Localization.h"

#include "Contexts/Contexts.h"
#include "Platform/Engine/Engine.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iostream>
#include <unordered_map>

namespace Vorek::Configs {

namespace {

// The log of the running engine; the content is read before the engine starts, and
// what the table reports then goes to the standard error stream.
void LogError(const std::string& text)
{
    if (Platform::Engine::Engine::HasCurrent())
        Platform::Engine::Debug::LogError(text);
    else
        std::cerr << "[error] " << text << "\n";
}

// The length of the white-space character that `text` starts (or, with `atEnd`,
// ends) with; 0 when it does not. White space is the ASCII set and the Unicode
// space separators, line and paragraph separators and next-line.
std::size_t WhiteSpaceLength(std::string_view text, bool atEnd)
{
    static constexpr std::array<std::string_view, 19> wide{
        "\xC2\x85",     "\xC2\xA0",     "\xE1\x9A\x80", "\xE2\x80\x80", "\xE2\x80\x81", "\xE2\x80\x82", "\xE2\x80\x83",
        "\xE2\x80\x84", "\xE2\x80\x85", "\xE2\x80\x86", "\xE2\x80\x87", "\xE2\x80\x88", "\xE2\x80\x89", "\xE2\x80\x8A",
        "\xE2\x80\xA8", "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F", "\xE3\x80\x80",
    };
    if (text.empty()) return 0;
    const char edge = atEnd ? text.back() : text.front();
    if (edge == ' ' || (edge >= '\t' && edge <= '\r')) return 1;
    // A byte below 0x80 is a whole ASCII character and never part of a longer UTF-8 sequence, so
    // the table need not be searched.
    if ((static_cast<unsigned char>(edge) & 0x80) == 0) return 0;
    for (const std::string_view space : wide)
        if (atEnd ? text.ends_with(space) : text.starts_with(space)) return space.size();
    return 0;
}

// Strips one whole character per pass, so a multi-byte space is never cut in half. Tabs count too:
// "key\ttext\t" becomes "key\ttext", which then splits into two fields instead of three.
std::string_view Trim(std::string_view text)
{
    while (const std::size_t length = WhiteSpaceLength(text, false)) text.remove_prefix(length);
    while (const std::size_t length = WhiteSpaceLength(text, true)) text.remove_suffix(length);
    return text;
}

} // namespace

const Platform::Core::OrderedMap<std::string, Platform::Core::OrderedMap<std::string, std::string>>&
Localization::RateUsLocalization::localizationKeys()
{
    static const auto keys = [] {
        Platform::Core::OrderedMap<std::string, Platform::Core::OrderedMap<std::string, std::string>> table;
        auto& byDefault = table["default"];
        byDefault[std::string(RateUsGradeTitle)] = "rang_how_do_you_like_it_here";
        byDefault[std::string(RateUsButton)] = "rang_speak_out";
        byDefault[std::string(RateUsSubmitTitle)] = "rang_how_can_that_be";
        byDefault[std::string(RateUsSubmitHint)] = "rang_provide_details";
        return table;
    }();
    return keys;
}

std::string Localization::RateUsLocalization::GetKey(std::string_view config, std::string_view keyType)
{
    const auto& keys = localizationKeys();
    auto found = config.empty() ? keys.end() : keys.find(std::string(config));
    // Only an unknown or empty config falls back to "default"; a known config that lacks the slot
    // is not looked up there again.
    if (found == keys.end()) found = keys.find("default");
    if (found == keys.end()) return {};
    const auto slot = found->second.find(std::string(keyType));
    return slot == found->second.end() ? std::string() : slot->second;
}

// A missing language or key returns the `key` argument itself by reference, so the result must not
// outlive the string the caller passed.
const std::string& Localization::Get(const std::string& key, Language lang) const
{
    static const std::string null = "null";
    if (key.empty()) return null;
    const auto table = langs.find(lang);
    if (table == langs.end()) return key;
    const auto cue = table->second.cues.find(key);
    if (cue == table->second.cues.end()) return key;
    const std::string& text = cue->second.value;
    // Most texts have no group: they are handed out as they stand.
    if (text.find('<') == std::string::npos) return text;
    const ::GenderType gender = GenderChanger::ContextGender(contexts != nullptr ? contexts->game.get() : nullptr);
    // Keyed by the source text, so keys and languages with the same text share one entry. The
    // map's elements stay in place when it grows, so references returned earlier remain valid.
    std::optional<std::string>& variant = resolved_[text][GenderChanger::ElementOf(gender)];
    // An empty optional means not resolved yet, which keeps a text that resolves to "" from being
    // resolved again.
    if (!variant) variant = genderChanger.ChangeString(text, gender);
    return *variant;
}

std::vector<Language> Localization::GetLangs() const
{
    std::vector<Language> result;
    result.reserve(langs.size());
    for (const auto& [lang, data] : langs) result.push_back(lang);
    return result;
}

std::vector<CueData> Localization::GetCues(Language lang) const
{
    std::vector<CueData> result;
    const auto table = langs.find(lang);
    if (table == langs.end()) return result;
    result.reserve(table->second.cues.size());
    for (const auto& [key, cue] : table->second.cues) result.push_back(cue);
    return result;
}

void Localization::Configure()
{
    // Needed besides the clear in Load, which returns before reaching it when `textAsset` is
    // empty.
    langs.clear();
    languages = {Language::Russian, Language::English};
    Load();
}

void Localization::Load()
{
    if (textAsset.empty()) {
        LogError("Null text asset");
        return;
    }
    langs.clear();
    resolved_.clear();
    // Each language gets its table before any row is read, so GetLangs lists it even when the text
    // has no rows.
    for (std::size_t i = 0; i < languages.size(); ++i) {
        LangData data;
        data.index = static_cast<int>(i);
        data.sysLang = languages[i];
        langs.try_emplace(languages[i], std::move(data));
    }

    const std::string_view text = textAsset;
    // Without a line break there is at most a header, and the tables stay empty.
    if (text.find('\n') == std::string_view::npos) return;

    // The line (from 1) on which each key was first given.
    std::unordered_map<std::string_view, int> firstLine;
    firstLine.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')));
    std::vector<std::string_view> fields;
    int lineNumber = 1;
    std::size_t start = text.find('\n') + 1; // line 1 is the header
    // `start` may equal the size: a text ending in a line break yields one last empty line, which
    // the column check drops.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = Trim(text.substr(start, end - start));
        start = end + 1;
        ++lineNumber;

        fields.clear();
        for (std::size_t from = 0;;) {
            const std::size_t tab = line.find('\t', from);
            fields.push_back(line.substr(from, tab == std::string_view::npos ? std::string_view::npos : tab - from));
            if (tab == std::string_view::npos) break;
            from = tab + 1;
        }
        // Columns beyond the known languages are ignored: with Russian alone, a row of three
        // fields counts as min(3, 2) = 2.
        const std::size_t columns = std::min(fields.size(), languages.size() + 1);
        // Skipped before the key is recorded, so a key without a text does not make a later full
        // line a duplicate.
        if (columns < 2) continue;

        const std::string_view key = fields[0];
        if (const auto [first, added] = firstLine.try_emplace(key, lineNumber); !added) {
            LogError("Localization: the key '" + std::string(key) + "' appears twice, first on line " +
                     std::to_string(first->second) + "; line " + std::to_string(lineNumber) + " is skipped");
            continue;
        }
        // Field i belongs to language i - 1. A row with two fields fills only the first language,
        // and Get then returns the key for the second.
        for (std::size_t i = 1; i < columns; ++i) {
            LangData& data = langs[languages[i - 1]];
            std::string name(key);
            data.cues.try_emplace(name, CueData{name, std::string(fields[i])});
        }
    }
}

const char* Localization::EditorLocalizedKey(std::string_view /*key*/)
{
    return nullptr;
}

} // namespace Vorek::Configs
