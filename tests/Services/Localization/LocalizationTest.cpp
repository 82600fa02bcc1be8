/*
 * Tests the two stages that turn a table into displayed text. Localization splits a tab-separated
 * asset into one table for each language, and Get returns the text for a key, falling back to the
 * key itself; GenderChanger picks one of three alternatives from groups such as <a|b|c> by the
 * player's gender. That gender is read from the entity marked as Vorek state, reached through the
 * contexts pointer that ServicesRegister sets. Configure must run before English can be read, and
 * running it again drops resolved texts. The rate-us keys are looked up in a separate fixed table.
 */
#include "Configs/Localization/Localization.h"
#include "Services/Localization/GenderChanger.h"
#include "Services/ServicesRegister.h"
#include "Services/TestEngine.h"

#include "Contexts/Contexts.h"

#include <gtest/gtest.h>

#include <random>
#include <regex>
#include <string>
#include <vector>

using Vorek::CueData;
using Vorek::GenderChanger;
using Vorek::Language;
using Vorek::Configs::Localization;
using Vorek::Platform::Engine::LogLevel;
using Vorek::Testing::TestEngine;

namespace {

const std::string Header = "Key\tRussian\tEnglish\n";

// An asset prepared from `table`, as the content loader prepares it.
std::shared_ptr<Localization> Prepared(const std::string& table)
{
    auto localization = std::make_shared<Localization>();
    localization->textAsset = table;
    // Configure both sets the language columns and builds the tables; Load alone would fill
    // Russian only.
    localization->Configure();
    return localization;
}

// What the two patterns give, by the regular-expression library: every match of the
// group pattern, left to right, replaced by the element the gender numbers in its
// split at the separator pattern.
std::string ByRegularExpressions(const std::string& text, int gender)
{
    // Both expressions are built once and reused, as this runs tens of thousands of times in the
    // random test.
    static const std::regex group{std::string(GenderChanger::gendersChangeMatchPattern)};
    static const std::regex separator{std::string(GenderChanger::genderToListPattern)};
    std::string result;
    auto copied = text.cbegin();
    // Matches come left to right without overlap; copied marks the end of the last one, so the
    // text between two groups is appended unchanged.
    for (auto match = std::sregex_iterator(text.begin(), text.end(), group); match != std::sregex_iterator(); ++match) {
        result.append(copied, (*match)[0].first);
        const std::string found = match->str();
        // Split keeping empty elements at both ends: "<a|b|c>" gives "", a, b, c, "".
        std::vector<std::string> elements{""};
        for (const char c : found) {
            if (std::regex_match(std::string(1, c), separator))
                elements.emplace_back();
            else
                elements.back() += c;
        }
        // The empty element in front makes the alternatives count from 1, matching the numbers of
        // He, She and They: for "<a|b|c>" gender 2 gives b.
        result += elements.at(static_cast<std::size_t>(gender));
        copied = (*match)[0].second;
    }
    result.append(copied, text.cend());
    return result;
}

} // namespace

TEST(GenderChanger, ResolvesEveryWellFormedGroupAndLeavesTheRestAsWritten)
{
    struct Case {
        const char* text;
        GenderType gender;
        const char* expected;
    };
    // A group is an innermost bracket pair with exactly two bars. In "<a|b<c|d|e>" the first
    // bracket meets another opening bracket before it closes, so "<a|b" stays as text and the
    // group starting at the second bracket gives c, which makes "<a|bc".
    const Case cases[] = {
        {"Good day, <sir|madam|friend>!", GenderType::He, "Good day, sir!"},
        {"Good day, <sir|madam|friend>!", GenderType::She, "Good day, madam!"},
        {"Good day, <sir|madam|friend>!", GenderType::They, "Good day, friend!"},
        // Two or four alternatives are no group.
        {"<sir|madam>", GenderType::She, "<sir|madam>"},
        {"<a|b|c|d>", GenderType::He, "<a|b|c|d>"},
        // An alternative may be empty.
        {"<|madam|friend>", GenderType::He, ""},
        {"x<a||c>y", GenderType::She, "xy"},
        // Several groups, each with the same gender.
        {"<He|She|They> took <his|her|their> coat", GenderType::She, "She took her coat"},
        {"<a|b|c><d|e|f>", GenderType::They, "cf"},
        // Brackets around a group stay; the well-formed inner group is resolved.
        {"<x<a|b|c>y>", GenderType::He, "<xay>"},
        {"<<a|b|c>", GenderType::She, "<b"},
        {"<a|b|c>>", GenderType::They, "c>"},
        {"<a|b<c|d|e>", GenderType::He, "<a|bc"},
        // Unclosed or reversed groups.
        {"<a|b|c", GenderType::He, "<a|b|c"},
        {">a|b|c<", GenderType::He, ">a|b|c<"},
        {"no group at all", GenderType::She, "no group at all"},
        {"", GenderType::He, ""},
        // Multi-byte text inside and around a group.
        {"Ты <пришёл|пришла|пришли>.", GenderType::She, "Ты пришла."},
        // A stored gender outside the enumeration reads as They.
        {"<a|b|c>", static_cast<GenderType>(9), "c"},
    };
    const GenderChanger changer;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(changer.ChangeString(c.text, c.gender), c.expected);
    }
}

TEST(GenderChanger, AgreesWithTheRegularExpressionsOnRandomTexts)
{
    // The fixed seed gives the same texts on each run, since the standard defines the generator's
    // output.
    std::mt19937 random(1934);
    // Three of the five characters are group syntax, and lengths run from 0 to 15, so both
    // complete and broken groups turn up often.
    const std::string alphabet = "<>|ab";
    const GenderChanger changer;
    const std::regex group{std::string(GenderChanger::gendersChangeMatchPattern)};
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        const int length = static_cast<int>(random() % 16);
        for (int i = 0; i < length; ++i) text += alphabet[random() % alphabet.size()];
        // The pattern result is the reference: each text is compared for the three genders, up to
        // 60000 comparisons, and the first mismatch ends the test with its text and gender.
        for (const GenderType gender : {GenderType::He, GenderType::She, GenderType::They}) {
            ASSERT_EQ(changer.ChangeString(text, gender), ByRegularExpressions(text, static_cast<int>(gender)))
                << text << " gender " << static_cast<int>(gender);
        }
        ASSERT_EQ(GenderChanger::HasGroup(text), std::regex_search(text, group)) << text;
    }
}

TEST(GenderChanger, TheGenderComesFromTheVorekStateEntity)
{
    Contexts contexts;
    const GenderChanger changer;
    const std::string text = "<sir|madam|friend>";
    // Without a context, or without a state entity in it, the text falls back to the third
    // alternative instead of failing.
    EXPECT_EQ(changer.ChangeStringByContextGender(nullptr, text), "friend");
    EXPECT_EQ(changer.ChangeStringByContextGender(contexts.game.get(), text), "friend");

    GameEntity& state = contexts.game->CreateEntity();
    state.isVorekState(true);
    // The character-state entity without a PlayerGender: They.
    EXPECT_EQ(changer.ChangeStringByContextGender(contexts.game.get(), text), "friend");
    state.AddPlayerGender(GenderType::She);
    EXPECT_EQ(changer.ChangeStringByContextGender(contexts.game.get(), text), "madam");
    // Another entity's gender is not the player's.
    state.RemovePlayerGender();
    contexts.game->CreateEntity().AddPlayerGender(GenderType::He);
    EXPECT_EQ(changer.ChangeStringByContextGender(contexts.game.get(), text), "friend");
}

TEST(Localization, GetFallsBackToNullOrTheKey)
{
    // The second row stops after Russian, so English has no entry for russian_only, not an empty
    // one; Get then returns the key.
    const auto localization = Prepared(Header + "greeting\tПривет\tHello\nrussian_only\tТолько\n");
    struct Case {
        const char* key;
        Language lang;
        const char* expected;
    };
    // The empty key is tested before the language: with Unknown it gives "null", while a non-empty
    // key gives itself back.
    const Case cases[] = {
        {"greeting", Language::Russian, "Привет"},
        {"greeting", Language::English, "Hello"},
        {"", Language::Russian, "null"},
        {"", Language::Unknown, "null"},
        {"missing", Language::English, "missing"},
        // A language without a table.
        {"greeting", Language::Unknown, "greeting"},
        {"greeting", static_cast<Language>(7), "greeting"},
        // A key with fewer fields is missing from the later languages.
        {"russian_only", Language::Russian, "Только"},
        {"russian_only", Language::English, "russian_only"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " in " + std::to_string(static_cast<int>(c.lang)));
        EXPECT_EQ(localization->Get(c.key, c.lang), c.expected);
    }
}

TEST(Localization, GetResolvesGroupsWithThePlayersGender)
{
    Contexts contexts;
    const auto localization =
        Prepared(Header + "greeting\tЗдравствуй, <сэр|мадам|друг>\tHello, <sir|madam|friend>, <he|she|they> said\n");
    // Called anew for each check, because the result depends on the gender held by the state
    // entity at that moment.
    const auto Greeting = [&] { return localization->Get("greeting", Language::English); };
    // Not registered yet: no context, They.
    EXPECT_EQ(Greeting(), "Hello, friend, they said");

    // Set by hand here; ServicesRegister does it when the asset is registered.
    localization->contexts = &contexts;
    GameEntity& state = contexts.game->CreateEntity();
    state.isVorekState(true);
    EXPECT_EQ(Greeting(), "Hello, friend, they said");
    state.AddPlayerGender(GenderType::She);
    EXPECT_EQ(Greeting(), "Hello, madam, she said");
    state.ReplacePlayerGender(GenderType::He);
    EXPECT_EQ(Greeting(), "Hello, sir, he said");
    EXPECT_EQ(localization->Get("greeting", Language::Russian), "Здравствуй, сэр");
    // The stored text itself is unchanged.
    EXPECT_EQ(localization->GetCues(Language::English).at(0).value, "Hello, <sir|madam|friend>, <he|she|they> said");
}

// A hit hands out the text kept by the localization, not a copy: the table's own
// text, or the gendered text resolved once for each gender. Building the tables
// again forgets the resolved texts.
TEST(Localization, HitsAreTheLocalizationsOwnTextsUntilTheTablesAreBuiltAgain)
{
    Contexts contexts;
    const auto localization = Prepared(Header + "plain\tПросто\tJust so\ngreeting\t<А|Б|В>\tHi, <sir|madam|friend>\n");
    localization->contexts = &contexts;
    GameEntity& state = contexts.game->CreateEntity();
    state.isVorekState(true);
    state.AddPlayerGender(GenderType::She);

    // Held as references, not copies, so that the addresses can be compared.
    const std::string& plain = localization->Get("plain", Language::English);
    EXPECT_EQ(&plain, &localization->langs.at(Language::English).cues.at("plain").value);
    const std::string& madam = localization->Get("greeting", Language::English);
    EXPECT_EQ(madam, "Hi, madam");
    state.ReplacePlayerGender(GenderType::He);
    EXPECT_EQ(localization->Get("greeting", Language::English), "Hi, sir");
    EXPECT_EQ(localization->Get("greeting", Language::Russian), "А");
    state.ReplacePlayerGender(static_cast<GenderType>(9));
    EXPECT_EQ(localization->Get("greeting", Language::English), "Hi, friend");
    state.ReplacePlayerGender(GenderType::She);
    // She was resolved before He and They; getting the same address shows that her text was kept
    // and that resolving the others did not move it.
    EXPECT_EQ(&localization->Get("greeting", Language::English), &madam);
    EXPECT_EQ(madam, "Hi, madam");

    // The same key with another text once the tables are built again.
    localization->textAsset = Header + "greeting\t<А|Б|В>\tHello, <sir|madam|friend>\n";
    // The resolved texts go with the old tables, so the references plain and madam must not be
    // read after this call.
    localization->Configure();
    EXPECT_EQ(localization->Get("greeting", Language::English), "Hello, madam");
    // A miss returns the caller's own key by reference, so it needs a named string: a temporary
    // made from a literal would be gone by the next statement, leaving a kept result dangling.
    const std::string missing = "no_such_key";
    EXPECT_EQ(&localization->Get(missing, Language::English), &missing);
}

TEST(Localization, LoadFollowsTheTableLayout)
{
    struct Case {
        const char* name;
        std::string table;
        std::vector<CueData> russian;
        std::vector<CueData> english;
    };
    // Lines are trimmed first, then split at tabs. "\tа\tay" loses its leading tab and becomes "а"
    // and "ay", so the key is "а", Russian is "ay" and English has no field. In "a \t а \t\tx" the
    // fourth field keeps the empty third one from being trimmed away, so English gets an empty
    // text.
    const std::vector<Case> cases{
        {"plain rows in table order", Header + "b\tб\tbe\na\tа\tay\n", {{"b", "б"}, {"a", "а"}}, {{"b", "be"}, {"a", "ay"}}},
        {"the header is ignored, however it looks", "whatever\n" "a\tа\tay", {{"a", "а"}}, {{"a", "ay"}}},
        {"a trailing tab loses the empty column", Header + "a\tа\t\n", {{"a", "а"}}, {}},
        {"an empty first column goes in the trim", Header + "\tа\tay\n", {{"а", "ay"}}, {}},
        {"white space around the line goes", Header + "  a\tа\tay \r\n", {{"a", "а"}}, {{"a", "ay"}}},
        {"inner fields are kept as written", Header + "a \t а \t\tx\n", {{"a ", " а "}}, {{"a ", ""}}},
        {"further columns are ignored", Header + "a\tа\tay\textra\n", {{"a", "а"}}, {{"a", "ay"}}},
        {"blank lines and lone keys add nothing", Header + "\n   \nlonely\na\tа\tay\n\n", {{"a", "а"}}, {{"a", "ay"}}},
        {"the header alone", Header, {}, {}},
        {"a single line", "a\tа\tay", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto localization = Prepared(c.table);
        // Both languages are listed even when the table has no rows for one of them.
        EXPECT_EQ(localization->GetLangs(), (std::vector<Language>{Language::Russian, Language::English}));
        EXPECT_EQ(localization->GetCues(Language::Russian), c.russian);
        EXPECT_EQ(localization->GetCues(Language::English), c.english);
        EXPECT_TRUE(localization->GetCues(Language::Unknown).empty());
    }
}

TEST(Localization, TheLanguageTablesCarryTheirColumnAndLanguage)
{
    const auto localization = Prepared(Header + "a\tа\tay\n");
    ASSERT_EQ(localization->langs.size(), 2u);
    // The index counts text columns after the key, so Russian is 0 and English 1.
    EXPECT_EQ(localization->langs.at(Language::Russian).index, 0);
    EXPECT_EQ(localization->langs.at(Language::Russian).sysLang, Language::Russian);
    EXPECT_EQ(localization->langs.at(Language::English).index, 1);
    EXPECT_EQ(localization->langs.at(Language::English).sysLang, Language::English);
    EXPECT_EQ(localization->langs.at(Language::English).cues.at("a"), (CueData{"a", "ay"}));

    // Before the preparation step only Russian has a column.
    Localization fresh;
    EXPECT_EQ(fresh.languages, (std::vector<Language>{Language::Russian}));
    fresh.textAsset = Header + "a\tа\tay\n";
    // Load uses the languages already listed and does not extend them, so the English column is
    // passed over and Get falls back to the key.
    fresh.Load();
    EXPECT_EQ(fresh.GetLangs(), (std::vector<Language>{Language::Russian}));
    EXPECT_EQ(fresh.Get("a", Language::English), "a");
}

TEST(Localization, ARepeatedKeyIsLoggedAndSkippedKeepingEveryOtherText)
{
    TestEngine engine;
    const auto localization = Prepared(Header + "a\tпервый\tfirst\nb\tбэ\tbee\na\tвторой\tsecond\nc\tцэ\tsee\n" +
                                       "c\tещё\n");
    EXPECT_EQ(localization->GetCues(Language::Russian),
              (std::vector<CueData>{{"a", "первый"}, {"b", "бэ"}, {"c", "цэ"}}));
    EXPECT_EQ(localization->GetCues(Language::English),
              (std::vector<CueData>{{"a", "first"}, {"b", "bee"}, {"c", "see"}}));
    EXPECT_TRUE(engine.log().Contains("Localization: the key 'a' appears twice, first on line 2; line 4 is skipped",
                                      LogLevel::Error));
    EXPECT_TRUE(engine.log().Contains("Localization: the key 'c' appears twice, first on line 5; line 6 is skipped",
                                      LogLevel::Error));
    EXPECT_EQ(engine.log().records().size(), 2u);
}

TEST(Localization, WithoutTextTheTablesStayAsTheyAre)
{
    TestEngine engine;
    const auto localization = Prepared(Header + "a\tа\tay\n");
    localization->textAsset.clear();
    // Load logs an error on an empty asset and changes nothing, which leaves the earlier tables
    // usable.
    localization->Load();
    EXPECT_TRUE(engine.log().Contains("Null text asset", LogLevel::Error));
    EXPECT_EQ(localization->Get("a", Language::English), "ay");

    // The preparation step clears them first.
    localization->Configure();
    // Here even the language list is empty, so Get treats English as a language without a table.
    EXPECT_TRUE(localization->GetLangs().empty());
    EXPECT_EQ(localization->Get("a", Language::English), "a");
}

TEST(Localization, TheEditorPreviewGivesNothingWhileTheGameRuns)
{
    EXPECT_EQ(Localization::EditorLocalizedKey("greeting"), nullptr);
}

TEST(Localization, TheRegistryRegistersTheAssetWithTheContexts)
{
    TestEngine engine;
    Contexts contexts;
    const auto localization = Prepared(Header + "a\t<он|она|оно>\tay\n");
    Vorek::Services::ServicesRegisterServices services;
    services.localization = localization;
    // Initialize stores the shared pointer in the services context and sets the asset's contexts
    // pointer, which gives Get below its way to the player's gender.
    Vorek::Services::ServicesRegister(contexts, services).Initialize();

    ASSERT_TRUE(contexts.services->hasLocalization());
    EXPECT_EQ(contexts.services->localization().Value.get(), localization.get());
    EXPECT_EQ(localization->contexts, &contexts);
    GameEntity& state = contexts.game->CreateEntity();
    state.isVorekState(true);
    state.AddPlayerGender(GenderType::She);
    EXPECT_EQ(contexts.services->localization().Value->Get("a", Language::Russian), "она");
}

TEST(RateUsLocalization, GetKeyReadsTheConfigsTable)
{
    using Keys = Localization::RateUsLocalization;
    struct Case {
        const char* config;
        std::string_view slot;
        const char* expected;
    };
    // The config falls back before the slot is looked up, so "spring_sale" with a known slot still
    // gives a key. A slot has no such fallback: an unknown one gives an empty string, not its own
    // name.
    const Case cases[] = {
        {"default", Keys::RateUsGradeTitle, "rang_how_do_you_like_it_here"},
        {"default", Keys::RateUsButton, "rang_speak_out"},
        {"default", Keys::RateUsSubmitTitle, "rang_how_can_that_be"},
        {"default", Keys::RateUsSubmitHint, "rang_provide_details"},
        // An unknown or empty config reads as "default".
        {"spring_sale", Keys::RateUsButton, "rang_speak_out"},
        {"", Keys::RateUsSubmitHint, "rang_provide_details"},
        // A slot that is not in the table.
        {"default", "RateUsClose", ""},
        {"spring_sale", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.config) + " / " + std::string(c.slot));
        EXPECT_EQ(Keys::GetKey(c.config, c.slot), c.expected);
    }
    // The constants are compared as strings because they are the names the table is searched by.
    EXPECT_EQ(Keys::RateUsGradeTitle, "RateUsGradeTitle");
    EXPECT_EQ(Keys::RateUsButton, "RateUsButton");
    EXPECT_EQ(Keys::RateUsSubmitTitle, "RateUsSubmitTitle");
    EXPECT_EQ(Keys::RateUsSubmitHint, "RateUsSubmitHint");
}
