/*
 * Covers the measuring of graffiti texts: SetInfo counts one text, and
 * GraffitiTextConfig::Configure does so for the cues of a localization and files the counts by
 * language and key. A localization built from literal tables drives the Configure tests, save one
 * that uses the game's own tab-separated table. The remaining tests read the config from JSON and
 * run it from the authoring list, where a failing asset must not undo the one before it.
 */
#include "Configs/Rooms/Graffiti/GraffitiTextConfig.h"

#include "Configs/ConfigurableObjects.h"
#include "Configs/ContentError.h"
#include "Configs/Localization/Localization.h"
#include "Configs/Views/ViewTemplates.h"
#include "Platform/Core/Json.h"
#include "Services/Localization/ILocalization.h"
#include "Services/Pool/PoolObjBase.h"
#include "Services/TestEngine.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using Vorek::CueData;
using Vorek::Language;
using Vorek::Configs::ContentError;
using Vorek::Configs::ViewTemplates;
using Vorek::Configs::Rooms::Graffiti::GraffitiTextConfig;
using Vorek::Configs::Rooms::Graffiti::GraffitiTextPlaceInfo;

namespace {

// A localization given as its tables, duplicates and all.
class TableLocalization final : public Vorek::Configs::SerializedAsset, public ILocalization {
public:
    // A list of pairs instead of a map, because a map could not hold the key given twice that
    // Configure has to refuse.
    std::vector<std::pair<Language, std::vector<CueData>>> tables;

    // Echoes the key, so counts taken through Get would not match: "greeting" would measure as one
    // word of 8 characters, where its English text "hi there" has two words.
    const std::string& Get(const std::string& key, Language) const override { return key; }
    std::vector<Language> GetLangs() const override
    {
        std::vector<Language> langs;
        for (const auto& [language, cues] : tables) langs.push_back(language);
        return langs;
    }
    std::vector<CueData> GetCues(Language language) const override
    {
        for (const auto& [at, cues] : tables)
            if (at == language) return cues;
        return {};
    }
};

// An asset that is no localization.
class OtherAsset final : public Vorek::Configs::SerializedAsset {};

class UnderlineClip final : public PoolObjBase {};

GraffitiTextPlaceInfo Measure(const std::string& text)
{
    GraffitiTextPlaceInfo info;
    info.SetInfo(text);
    return info;
}

} // namespace

TEST(GraffitiTextPlaceInfo, MeasuresWordsLongestWordLineBreaksAndUtf16Length)
{
    struct Case {
        const char* text;
        GraffitiTextPlaceInfo expected; // Words, MaxCharactersInWord, LineBreaks, Characters
    };
    // Words are the pieces between white-space characters, so n separators give n + 1 words, empty
    // pieces included. In "a\tbcd\r\ne" the three separators make the pieces a, bcd, an empty one
    // and e: 4 words, the longest 3, and only the line feed counts as a line break. Some literals
    // are cut in two because a hex escape swallows the hex digits after it: "\xA0b" would be read
    // as one number.
    const Case cases[] = {
        // Two letters, two spaces, a letter, a line feed, a letter: an empty piece counts.
        {"ab  c\nd", {4, 2, 1, 7}},
        {"", {1, 0, 0, 0}},
        {"ab\n", {2, 2, 1, 3}},
        {"hello", {1, 5, 0, 5}},
        {" ", {2, 0, 0, 1}},
        {"a\tbcd\r\ne", {4, 3, 1, 8}},
        {"\n\n", {3, 0, 2, 2}},
        // Cyrillic letters are one unit each; a character beyond the basic plane two.
        {"привет мир", {2, 6, 0, 10}},
        {"a\xF0\x9F\x98\x80 b", {2, 3, 0, 5}},
        // Unicode white space cuts too: no-break space, ideographic space, line separator.
        {"a\xC2\xA0" "b\xE3\x80\x80" "c\xE2\x80\xA8" "d", {4, 1, 0, 7}},
        // Not white space: the zero-width space.
        {"a\xE2\x80\x8B" "b", {1, 3, 0, 3}},
        // A byte that is not UTF-8 counts as one unit.
        {"a\xFF" "b", {1, 3, 0, 3}},
    };
    for (const Case& c : cases) EXPECT_EQ(Measure(c.text), c.expected) << '"' << c.text << '"';

    // Measuring again replaces every count.
    GraffitiTextPlaceInfo info{9, 9, 9, 9};
    // Starting from nines shows leftovers: a longest word kept by comparing with the old value
    // would stay 9 instead of 1.
    info.SetInfo("x");
    EXPECT_EQ(info, (GraffitiTextPlaceInfo{1, 1, 0, 1}));
}

TEST(GraffitiTextConfig, ConfigureMeasuresEveryTextOfEveryLanguage)
{
    auto localization = std::make_shared<TableLocalization>();
    localization->tables = {
        {Language::English, {{"greeting", "hi there"}, {"bye", "bye"}}},
        {Language::Russian, {{"greeting", "привет"}}},
        {Language::Unknown, {}},
    };
    GraffitiTextConfig config;
    // No table has this key, so it can survive only if Configure adds to the old counts instead of
    // replacing them.
    config.placeInfo[Language::English]["stale"] = {1, 1, 1, 1};
    config.localizationConfig = localization;
    config.Configure();

    EXPECT_EQ(config.placeInfo.size(), 3u);
    EXPECT_TRUE(config.placeInfo.at(Language::Unknown).empty());
    EXPECT_EQ(config.GetTextPlaceInfo(Language::English, "greeting"), (GraffitiTextPlaceInfo{2, 5, 0, 8}));
    EXPECT_EQ(config.GetTextPlaceInfo(Language::English, "bye"), (GraffitiTextPlaceInfo{1, 3, 0, 3}));
    EXPECT_EQ(config.GetTextPlaceInfo(Language::Russian, "greeting"), (GraffitiTextPlaceInfo{1, 6, 0, 6}));
    // The table is built anew, and a missing key or language is nothing.
    EXPECT_EQ(config.GetTextPlaceInfo(Language::English, "stale"), std::nullopt);
    EXPECT_EQ(config.GetTextPlaceInfo(Language::Russian, "bye"), std::nullopt);
    // Drops Unknown, then Russian. The config shares this object, so the next Configure measures
    // English alone and the Russian counts must go.
    localization->tables.pop_back();
    localization->tables.pop_back();
    config.Configure();
    EXPECT_EQ(config.GetTextPlaceInfo(Language::Russian, "greeting"), std::nullopt);
    EXPECT_TRUE(config.GetTextPlaceInfo(Language::English, "bye").has_value());
}

TEST(GraffitiTextConfig, ConfigureReadsTheGamesLocalizationTable)
{
    Vorek::Testing::TestEngine engine;
    auto localization = std::make_shared<Vorek::Configs::Localization>();
    // The header names the columns, here Russian before English. The two spaces in "two  words"
    // leave an empty piece between them, hence 3 words in 10 characters; "две строки" has 2 words,
    // the longest 6.
    localization->textAsset = "Key\tRussian\tEnglish\nnote\tдве строки\ttwo  words\n";
    // Has to run before config.Configure(), which reads the cues of this table.
    localization->Configure();
    GraffitiTextConfig config;
    config.localizationConfig = localization;
    config.Configure();
    EXPECT_EQ(config.GetTextPlaceInfo(Language::Russian, "note"), (GraffitiTextPlaceInfo{2, 6, 0, 10}));
    EXPECT_EQ(config.GetTextPlaceInfo(Language::English, "note"), (GraffitiTextPlaceInfo{3, 5, 0, 10}));
}

TEST(GraffitiTextConfig, ConfigureRefusesAMissingLocalizationAndAKeyGivenTwice)
{
    GraffitiTextConfig config;
    // An empty pointer and an asset of the wrong class must fail alike. Both are spelled as
    // pointers to the base, since a braced list needs elements of one type.
    for (const std::shared_ptr<Vorek::Configs::SerializedAsset>& asset :
         {std::shared_ptr<Vorek::Configs::SerializedAsset>(), std::shared_ptr<Vorek::Configs::SerializedAsset>(
                                                                  std::make_shared<OtherAsset>())}) {
        // Put back on each round, so an empty table after the failure shows that Configure cleared
        // it.
        config.placeInfo[Language::English]["old"] = {};
        config.localizationConfig = asset;
        try {
            config.Configure();
            ADD_FAILURE() << "configured without a localization";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "LocalizationConfig must contains ILocalization");
        }
        EXPECT_TRUE(config.placeInfo.empty());
    }

    auto localization = std::make_shared<TableLocalization>();
    // "a" comes back after "b", so comparing neighbours would not find the repeat.
    localization->tables = {{Language::English, {{"a", "one"}, {"b", "two"}, {"a", "three"}}}};
    config.localizationConfig = localization;
    try {
        config.Configure();
        ADD_FAILURE() << "configured a key given twice";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("'a'"), std::string::npos) << error.what();
    }
    // The texts before the second "a" leave nothing behind either: no half-built table.
    EXPECT_TRUE(config.placeInfo.empty());
}

TEST(GraffitiTextConfig, ReadsTheUnderlineSampleAndRefusesBrokenFiles)
{
    Vorek::Testing::TestEngine engine;
    ViewTemplates templates;
    templates.Register("Underline", [](Vorek::Platform::Engine::SceneObject& o) { o.AddPart<UnderlineClip>(); });
    const std::filesystem::path file = "content/GraffitiTextConfig.json";
    const auto read = [&](const char* text) {
        return GraffitiTextConfig::Read(nlohmann::ordered_json::parse(text), file, &templates);
    };
    EXPECT_EQ(read(R"({"underlineSample": "Underline"})")->UnderlineSample(), templates.Find("Underline"));
    const auto empty = read("{}");
    EXPECT_EQ(empty->UnderlineSample(), nullptr);
    EXPECT_TRUE(empty->placeInfo.empty());

    // A name no template has, a value that is no text, and placeInfo, which Configure computes and
    // a file may not supply.
    const std::vector<std::pair<const char*, std::string>> broken{
        {R"({"underlineSample": "Missing"})", "underlineSample"},
        {R"({"underlineSample": 3})", "underlineSample"},
        {R"({"placeInfo": {}})", "placeInfo"},
    };
    for (const auto& [text, field] : broken) {
        try {
            read(text);
            ADD_FAILURE() << text;
        } catch (const ContentError& error) {
            EXPECT_EQ(error.file(), file) << text;
            EXPECT_EQ(error.field(), field) << text;
        }
    }
}

// The authoring list prepares each of its assets in turn and passes over an empty slot.
TEST(GraffitiTextConfig, TheAuthoringListPreparesItsAssetsInOrder)
{
    auto localization = std::make_shared<TableLocalization>();
    localization->tables = {{Language::English, {{"greeting", "hi there"}}}};
    auto first = std::make_shared<GraffitiTextConfig>();
    first->localizationConfig = localization;
    auto second = std::make_shared<GraffitiTextConfig>();
    second->localizationConfig = std::make_shared<OtherAsset>();
    Vorek::Configs::ConfigurableObjects objects;
    objects.Values = {first, nullptr, second};

    // The exception leaves ConfigureAll at the third slot, after the empty one was passed over;
    // the counts of the first config stay.
    EXPECT_THROW(objects.ConfigureAll(), std::invalid_argument) << "the second cannot be prepared";
    EXPECT_EQ(first->GetTextPlaceInfo(Language::English, "greeting"), (GraffitiTextPlaceInfo{2, 5, 0, 8}));
    EXPECT_TRUE(second->placeInfo.empty());
}
