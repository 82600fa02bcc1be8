/*
 * Loads content folders from disk and checks both the good result and the failure reported for one
 * broken file. Tests that break something derive from ContentFolder, which copies the sample
 * content into a temporary folder, lets the test overwrite or remove files there, and deletes the
 * copy afterwards. LoadFailure runs the load and hands back the ContentError, whose file, line,
 * field and problem are then compared. Loops that damage a different file on each pass put the
 * good text back first, so that an earlier fault cannot be the one reported.
 */
#include "support/ContentLoading.h"
#include "Configs/ConfigsLoader.h"

#include "Configs/Localization/Localization.h"
#include "Configs/Rooms/RoomsConfig.h"
#include "Constants.h"
#include "Services/TestEngine.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using Vorek::Configs::ConfigsLoader;
using Vorek::Configs::ContentError;
using Vorek::Configs::LoadedContent;

namespace {

// Going up three times from this source file leads through tests/Configs and tests to the project
// root. Moving the file to another depth, or running where a relative __FILE__ does not resolve,
// breaks the path.
const fs::path sampleFolder = fs::path(__FILE__).parent_path().parent_path().parent_path() / "content" / "sample";

// Binary mode keeps line ends and other bytes as they are, which matters for the comparison with
// textAsset and for putting files back unchanged. A file that cannot be opened reads as an empty
// string.
std::string ReadText(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Replaces the whole content. Binary mode stops Windows from turning \n into \r\n, and the stream
// is closed on return, so a load that follows sees the complete text.
void WriteText(const fs::path& file, const std::string& text)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

// 1 + the number of line breaks before `marker`, which the text holds once.
int LineOf(const std::string& text, const std::string& marker)
{
    // The marker must be present, as the position is used without a check. For "{\n  \"Rooms\": @"
    // one break precedes the marker, so the line is 2.
    const std::size_t at = text.find(marker);
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

// A copy of the sample content that a test may break.
class ContentFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // Unique to this process too: suites of other builds may run at the same time.
        folder = Vorek::Testing::FreshTempFolder(std::string("vorek-content-") + test->name());
        fs::copy(sampleFolder, folder, fs::copy_options::recursive);
    }
    // Runs after a failed assertion as well, so broken copies do not pile up.
    void TearDown() override { fs::remove_all(folder); }

    // Loads, and returns the failure it must give.
    ContentError LoadFailure() const
    {
        // Only ContentError is caught; an exception of another type leaves the function and fails
        // the test.
        try {
            Vorek::Testing::LoadContent(folder);
        } catch (const ContentError& error) {
            return error;
        }
        // FAIL cannot be used in a function that returns a value, so the failure is added and a
        // placeholder error returned. The comparisons in the caller then still run.
        ADD_FAILURE() << "the content loaded";
        return ContentError(folder, "loaded");
    }

    // The table is rewritten as a whole, so a loop can call this repeatedly without one case
    // affecting the next.
    ContentError TableFailure(const std::string& table) const
    {
        WriteText(folder / "Localization.tsv", table);
        return LoadFailure();
    }

    fs::path folder;
};

} // namespace

TEST(ConfigsLoader, TheSampleContentLoads)
{
    const LoadedContent content = Vorek::Testing::LoadContent(sampleFolder);
    const Vorek::Configs::Configs& configs = *content.configs;
    // The order must follow ConfigsLoader::AssetNames, because the index of an entry is used below
    // to name the asset that is missing.
    const std::vector<bool> held{
        configs.RoomsConfig != nullptr,
        configs.BodyPartsConfig != nullptr,
        configs.ReactionsLogicConfig != nullptr,
        configs.ReactionsConfig != nullptr,
        configs.GraffitiImages != nullptr,
        configs.GraffitiTextConfig != nullptr,
        configs.TutorialPointerViews != nullptr,
        configs.NotificationsConfig != nullptr,
        configs.VorekSequencesConfig != nullptr,
        configs.PortalsConfig != nullptr,
        configs.DiaryConfig != nullptr,
        configs.BlackholeThingsConfig != nullptr,
        configs.QuestionsConfig != nullptr,
        configs.CommonViewsConfig != nullptr,
        configs.ColorMapsConfig != nullptr,
        configs.FaceFlashesConfig != nullptr,
        configs.InterstitialNotificationsConfig != nullptr,
        configs.MoodPointsConfig != nullptr,
        configs.GalleryConfig != nullptr,
    };
    // There are 19 entries here and 20 asset names, so the index stays in range; a new entry needs
    // its name at the same position.
    for (std::size_t i = 0; i < held.size(); ++i) EXPECT_TRUE(held[i]) << ConfigsLoader::AssetNames[i];

    ASSERT_NE(content.localization, nullptr);
    const Vorek::Configs::Localization& localization = *content.localization;
    using Vorek::Language;
    EXPECT_EQ(localization.GetLangs(), (std::vector<Language>{Language::Russian, Language::English}));
    // The localization keeps the table text byte for byte, not a normalised form.
    EXPECT_EQ(localization.textAsset, ReadText(sampleFolder / "Localization.tsv"));
    const auto russian = localization.GetCues(Language::Russian);
    const auto english = localization.GetCues(Language::English);
    EXPECT_FALSE(russian.empty());
    // Equal counts mean that neither language lacks a text the other has, given that an empty cell
    // yields no cue.
    EXPECT_EQ(russian.size(), english.size());
    for (const auto& cues : {russian, english})
        for (const Vorek::CueData& cue : cues) EXPECT_FALSE(cue.value.empty()) << cue.key;
    // The fixed texts the game asks for by key are there.
    for (const std::string_view key :
         {Vorek::Constants::Notifications::DefaultNotificationTitleKey,
          Vorek::Constants::Notifications::DefaultNotificationBodyKey,
          Vorek::Constants::Localization::DefaultQuestionYes, Vorek::Constants::Localization::DefaultQuestionNo})
        EXPECT_NE(localization.Get(std::string(key), Language::English), key);
    EXPECT_EQ(localization.Get("question_yes", Language::Russian), "Да");
    EXPECT_EQ(localization.Get("question_yes", Language::English), "Yes");
    // Get falls back to the key itself, both for a language without texts and for an unknown key.
    // This is why the loop above can prove that a text exists by comparing the result with its
    // key.
    EXPECT_EQ(localization.Get("question_yes", Language::Unknown), "question_yes");
    EXPECT_EQ(localization.Get("no_such_key", Language::Russian), "no_such_key");
}

TEST(ConfigsLoader, TheSampleHasAFilePerAssetAndTheTable)
{
    std::vector<std::string> expected;
    for (const std::string_view name : ConfigsLoader::AssetNames) expected.push_back(std::string(name) + ".json");
    expected.emplace_back(ConfigsLoader::LocalizationTableFile);
    // 20 asset files and the localization table. The fixed number makes a change to the list of
    // names show up here.
    EXPECT_EQ(expected.size(), 21u);
    for (const std::string& file : expected) EXPECT_TRUE(fs::is_regular_file(sampleFolder / file)) << file;
}

TEST_F(ContentFolder, AMissingAssetFileIsNamed)
{
    // One file is removed per pass and written back at the end of it; otherwise the next pass
    // would have two files missing and might be told about the wrong one.
    for (const std::string_view name : ConfigsLoader::AssetNames) {
        SCOPED_TRACE(name);
        const fs::path file = folder / (std::string(name) + ".json");
        const std::string text = ReadText(file);
        fs::remove(file);
        const ContentError error = LoadFailure();
        EXPECT_EQ(error.file(), file);
        EXPECT_EQ(error.problem(), "the file is missing");
        EXPECT_EQ(std::string(error.what()), file.string() + ": the file is missing");
        WriteText(file, text);
    }
    // Shows that the restored folder is whole again, so the failures above came from the removed
    // files alone.
    EXPECT_NO_THROW(Vorek::Testing::LoadContent(folder));
}

TEST_F(ContentFolder, AMissingTableOrFolderIsNamed)
{
    fs::remove(folder / "Localization.tsv");
    EXPECT_EQ(LoadFailure().file(), folder / "Localization.tsv");

    // A path below the existing copy that was never created. The error must name the folder
    // itself, not the first asset sought in it.
    const fs::path nowhere = folder / "nowhere";
    try {
        Vorek::Testing::LoadContent(nowhere);
        ADD_FAILURE() << "a missing folder loaded";
    } catch (const ContentError& error) {
        EXPECT_EQ(error.file(), nowhere);
    }
}

TEST_F(ContentFolder, BrokenJsonIsNamedWithItsLine)
{
    // Each text is broken at the marker "@".
    const std::string cases[] = {
        "{\n  \"Rooms\": @\n}\n",     "{\n  \"Rooms\": {},\n  \"Places\": [1, 2,,@]\n}\n",
        "{\n  \"Rooms\": [1,\n   2@", "@",
        "{\"a\": 1}\n@garbage\n",
    };
    const fs::path file = folder / "PortalsConfig.json";
    for (const std::string& broken : cases) {
        SCOPED_TRACE(broken);
        WriteText(file, broken);
        const ContentError error = LoadFailure();
        EXPECT_EQ(error.file(), file);
        EXPECT_EQ(error.line(), LineOf(broken, "@"));
        EXPECT_NE(error.problem().find("broken JSON"), std::string::npos) << error.problem();
        // rfind with start position 0 can only match at the beginning, so this tests that the
        // message starts with the file and the line.
        EXPECT_EQ(std::string(error.what()).rfind(file.string() + ":" + std::to_string(error.line()) + ":", 0), 0u)
            << error.what();
    }
}

TEST_F(ContentFolder, AnAssetMustBeAnObject)
{
    const fs::path file = folder / "DiaryConfig.json";
    // These are valid JSON values of the wrong kind, so the refusal comes from the rule about the
    // top level and not from a syntax error.
    for (const std::string value : {"[]", "\"diary\"", "42", "null", "true"}) {
        SCOPED_TRACE(value);
        const std::string text = "\n\n  " + value + "\n";
        WriteText(file, text);
        const ContentError error = LoadFailure();
        EXPECT_EQ(error.file(), file);
        EXPECT_EQ(error.line(), 3);
        EXPECT_NE(error.problem().find("must be a JSON object"), std::string::npos) << error.problem();
    }
}

TEST_F(ContentFolder, AFieldGivenTwiceIsNamed)
{
    const fs::path file = folder / "Localization.json";
    struct Case {
        std::string text, field;
    };
    // JSON syntax allows a repeated name, so the refusal is a rule of the loader. In the reported
    // path a dot leads into an object and [] into a list, without the index: the repeated Name in
    // the second element is Folders[].Name.
    const Case cases[] = {
        {R"({"Folders": [], "Folders": []})", "Folders"},
        {R"({"Folders": {"Art": 1, "Art": 2}})", "Folders.Art"},
        {R"({"Folders": [{"Name": "a"}, {"Name": "b", "Name": "c"}]})", "Folders[].Name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        WriteText(file, c.text);
        const ContentError error = LoadFailure();
        EXPECT_EQ(error.file(), file);
        EXPECT_EQ(error.field(), c.field);
        EXPECT_EQ(std::string(error.what()), file.string() + ": field '" + c.field + "': " + error.problem());
    }
    // The same name in sibling objects is fine.
    WriteText(file, R"({"A": {"Name": 1}, "B": {"Name": 2}})");
    EXPECT_NO_THROW(Vorek::Testing::LoadContent(folder));
}

TEST_F(ContentFolder, ATableRowWithTheWrongColumnCountIsNamedWithItsLine)
{
    const std::string header = "Key\tRussian\tEnglish\n";
    const std::string cases[] = {
        header + "question_yes\tДа\tYes\n@only_russian\tДа\n",
        header + "@four\tодин\tone\textra\n",
        header + "question_yes\tДа\tYes\n\n@lonely\n",
    };
    for (const std::string& table : cases) {
        SCOPED_TRACE(table);
        const ContentError error = TableFailure(table);
        EXPECT_EQ(error.file(), folder / "Localization.tsv");
        EXPECT_EQ(error.line(), LineOf(table, "@"));
        EXPECT_NE(error.problem().find("the header has 3"), std::string::npos) << error.problem();
    }
}

// Unlike the faults around it, a repeated key does not stop the load: it is logged as an error and
// the later row is dropped.
TEST_F(ContentFolder, AKeyGivenTwiceIsLoggedWithBothLinesAndTheRestLoads)
{
    const std::string table = "Key\tRussian\tEnglish\nquestion_yes\tДа\tYes\nquestion_no\tНет\tNo\n"
                              "question_yes\tАга\tYep\nlove_param\tЛюбовь\tLove\n";
    WriteText(folder / "Localization.tsv", table);
    // Created before the load, so that the message logged during it can be found in this engine.
    Vorek::Testing::TestEngine engine;
    const LoadedContent content = Vorek::Testing::LoadContent(folder);
    const Vorek::Configs::Localization& localization = *content.localization;
    EXPECT_TRUE(engine.log().Contains(
        "Localization: the key 'question_yes' appears twice, first on line 2; line 4 is skipped",
        Vorek::Platform::Engine::LogLevel::Error));
    // The first text stays, and every other line is there.
    EXPECT_EQ(localization.Get("question_yes", Vorek::Language::English), "Yes");
    EXPECT_EQ(localization.Get("question_no", Vorek::Language::Russian), "Нет");
    EXPECT_EQ(localization.Get("love_param", Vorek::Language::English), "Love");
    EXPECT_EQ(localization.GetCues(Vorek::Language::Russian).size(), 3u);
}

TEST_F(ContentFolder, ABrokenTableHeaderOrRowIsNamed)
{
    struct Case {
        const char* name;
        std::string table;
        int line;
    };
    const Case cases[] = {
        {"empty file", "", 1},
        {"blank first line", "\nKey\tRussian\tEnglish\n", 1},
        {"one language", "Key\tRussian\nyes\tДа\n", 1},
        {"unnamed language", "Key\t\tEnglish\n", 1},
        {"no key", "Key\tRussian\tEnglish\n  \tДа\tYes\n", 2},
        {"not UTF-8", "Key\tRussian\tEnglish\nyes\t\xC3\x28\tYes\n", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ContentError error = TableFailure(c.table);
        EXPECT_EQ(error.file(), folder / "Localization.tsv");
        EXPECT_EQ(error.line(), c.line);
    }
}

TEST_F(ContentFolder, TheTableToleratesWindowsLineEndsAMarkAndBlankLines)
{
    // EF BB BF is the UTF-8 byte order mark. A hex escape runs on for as long as hex digits
    // follow; it ends here because K is not one, but a first word starting with a digit or A to F
    // would have to go into a separate literal.
    const std::string table = "\xEF\xBB\xBFKey\tRussian\tEnglish\r\n"
                              "question_yes\tДа\tYes\r\n"
                              "\r\n"
                              "question_no\tНет\t\r\n";
    WriteText(folder / "Localization.tsv", table);
    const LoadedContent content = Vorek::Testing::LoadContent(folder);
    const Vorek::Configs::Localization& localization = *content.localization;
    using Vorek::CueData;
    using Vorek::Language;
    // Rows stay in table order; a trailing carriage return is not part of a text.
    EXPECT_EQ(localization.GetCues(Language::Russian),
              (std::vector<CueData>{{"question_yes", "Да"}, {"question_no", "Нет"}}));
    // A last, empty column goes with the white space around the line: that key has
    // no English text and reads as itself.
    EXPECT_EQ(localization.GetCues(Language::English), (std::vector<CueData>{{"question_yes", "Yes"}}));
    EXPECT_EQ(localization.Get("question_no", Language::English), "question_no");
}

// Faults the JSON library raises below the parse itself carry the file and, where
// the parse knows it, the field, like every other content fault.
TEST_F(ContentFolder, ANumberOutOfRangeIsNamedWithItsFileAndField)
{
    struct Case {
        const char* file;
        const char* text;
        const char* field;
    };
    // The number 1e999999 is well-formed JSON but too large for a double, so the failure comes
    // from converting it and not from the syntax. At the top level there is no enclosing field,
    // hence the empty path in the last case.
    const Case cases[] = {
        {"CommonViewsConfig.json", R"({"views": {"A": {"View": null, "ParentId": 1e999999}}})", "views.A.ParentId"},
        {"CommonViewsConfig.json", R"({"views": 1e999999})", "views"},
        {"RoomsConfig.json", R"({"Rooms": [{"Size": -1e999999}]})", "Rooms[].Size"},
        {"Localization.json", "1e999999", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const fs::path file = folder / c.file;
        // The cases touch different files, so the good text is kept and put back; a bad file left
        // behind could be reported in place of the next one.
        const std::string good = ReadText(file);
        WriteText(file, c.text);
        const ContentError error = LoadFailure();
        EXPECT_EQ(error.file(), file);
        EXPECT_EQ(error.field(), c.field);
        // Only the start is compared, which leaves the digits quoted in the message out of the
        // check.
        EXPECT_EQ(error.problem().rfind("number overflow parsing '", 0), 0u) << error.problem();
        EXPECT_EQ(std::string(error.what()).rfind(file.string() + ": ", 0), 0u) << error.what();
        WriteText(file, good);
    }
    EXPECT_NO_THROW(Vorek::Testing::LoadContent(folder));
}

TEST_F(ContentFolder, NestingDeeperThanAnyAssetNeedsIsRefusedAtItsPlace)
{
    // A template name a hundred thousand lists deep, which the reader would print whole.
    const fs::path file = folder / "BodyPartsConfig.json";
    // On the second line a space, the quoted name of 22 characters, a colon and another space fill
    // columns 1 to 25, so the first bracket stands in column 26. The root object is the first
    // level and that bracket opens the second.
    const std::string text = "{\n \"vorekEventObjectView\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
    WriteText(file, text);
    const ContentError error = LoadFailure();
    EXPECT_EQ(error.file(), file);
    EXPECT_EQ(error.line(), 2);
    // The 128th bracket of the field's value opens the 129th level.
    EXPECT_EQ(error.column(), 26 + 127);
    EXPECT_EQ(error.field(), "vorekEventObjectView");
    EXPECT_EQ(error.problem(), "broken JSON: nested deeper than 128 levels");
}

namespace {

// A portal node must name a portal of the portals configuration; the error names the
// graph file, the node and the field. The remove form is checked as the add is.
TEST_F(ContentFolder, APortalNodeNamingAnUnknownPortalIsAContentErrorOfItsGraph)
{
    const fs::path story = folder / "Story" / "PortalWalk.json";
    const std::string original = ReadText(story);
    for (const std::string& node : {
             // The add form and the remove form name the same portal, so both must lead to the
             // same message.
             std::string(R"({"uid": "walk-door", "type": "SetPortalActionNode", "fields": {"PortalId": "Room1_3/Door"}},)"),
             std::string(R"({"uid": "walk-door", "type": "SetPortalActionNode", "fields": {"PortalId": "Room1_3/Door",)"
                         R"( "IsRemoveAction": true}},)"),
         }) {
        SCOPED_TRACE(node);
        // Starts from the untouched text on each pass, so the graph holds only one of the two
        // nodes at a time.
        std::string broken = original;
        // The new node goes in front of walk-wait, and its trailing comma keeps the list valid
        // JSON. If the sample graph no longer contains that exact text, find gives npos and insert
        // throws std::out_of_range.
        broken.insert(broken.find("{\"uid\": \"walk-wait\""), node + "\n    ");
        WriteText(story, broken);
        const ContentError error = LoadFailure();
        // The graph is blamed because it holds the reference; PortalsConfig.json appears only in
        // the text of the problem.
        EXPECT_EQ(error.file(), story);
        EXPECT_EQ(error.field(), "PortalId");
        EXPECT_EQ(error.problem(), "node walk-door: no portal of PortalsConfig.json has the id \"Room1_3/Door\"");
    }
}

} // namespace
