/*
 * Loads stories from disk and checks both what a sound story becomes and how a faulty one is
 * reported. Most tests build graph JSON from small string helpers, write it with a manifest into a
 * fresh folder and load it into a StoryReport. The loader hands out a story when the report is
 * clean and null when a check fails, so tests look at both. The large table of broken stories
 * feeds one parameterised test, while positions in broken JSON, very large graphs and the refusal
 * by the content loader have tests of their own.
 */
#include "support/ContentLoading.h"
#include "Configs/Logic/StoryLoader.h"

#include "Components/FieldTypes.h"
#include "Configs/ConfigsLoader.h"
#include "Configs/EditorConstants/SOValue.h"
#include "Game/GameComponentsLookup.h"
#include "Logic/ReactionConditionsEditor/NodeInterfaces.h"
#include "Logic/ReactionConditionsEditor/ScriptsLogicEditor/ScriptNodes.h"
#include "Platform/Engine/Engine.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace Vorek::Configs;

namespace {

// Four steps up from this source file: Logic, Configs, tests and then the repository, so the
// content is found whatever the working folder, given an absolute __FILE__.
const fs::path repository = fs::path(__FILE__).parent_path().parent_path().parent_path().parent_path();
const fs::path sampleFolder = repository / "content" / "sample";
const fs::path storiesFolder = repository / "tests" / "support" / "stories";

// Makes missing folders first, so a nested name such as Story/MainStory.json works. Binary mode
// keeps line breaks as written on each platform, and an existing file is replaced.
void WriteText(const fs::path& file, const std::string& text)
{
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

// One text per problem, in report order, so a test can compare complete lines.
std::vector<std::string> Lines(const StoryReport& report)
{
    std::vector<std::string> lines;
    for (const StoryProblem& problem : report.problems()) lines.push_back(problem.Text());
    return lines;
}

// Uses the registered node and config types, so the type names in the test graphs must be
// registered ones. Null comes back for a broken story and the reasons are in the report.
std::shared_ptr<ReactionsLogicConfig> LoadStory(const fs::path& folder, StoryReport& report)
{
    return StoryLoader(StoryNodeTypes(), &StoryConfigTypes()).Load(folder, report);
}

// A story written into a fresh folder: the manifest and its graph files by name.
class StoryFolder {
public:
    StoryFolder() : folder_(Vorek::Testing::FreshTempFolder("vorek-story")) {}
    // The error code overload does not throw for file system errors, so a folder that cannot be
    // removed does not end the test run from a destructor.
    ~StoryFolder()
    {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    const fs::path& path() const { return folder_; }

    // Writes the files, then loads. The story is kept in the member and the report returned, so
    // both can be checked after one call. Files from an earlier call on the same folder would stay
    // unless overwritten.
    StoryReport Load(const std::string& manifest, const std::map<std::string, std::string>& graphs)
    {
        WriteText(folder_ / "ReactionsLogicConfig.json", manifest);
        for (const auto& [file, text] : graphs) WriteText(folder_ / file, text);
        StoryReport report;
        story = LoadStory(folder_, report);
        return report;
    }

    // Null before Load and after a load that failed.
    std::shared_ptr<ReactionsLogicConfig> story;

private:
    fs::path folder_;
};

// An engine for the code under test to log to.
class EngineScope {
public:
    EngineScope()
        : folder_(Vorek::Testing::FreshTempFolder("vorek-story-engine")),
          engine_(Vorek::Platform::Engine::EngineSettings{.persistentDataPath = folder_})
    {
    }
    ~EngineScope()
    {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    Vorek::Platform::Engine::Log& log() { return engine_.log(); }

private:
    // Must stay declared before the engine: members are initialised in this order, and the
    // engine's settings read the folder.
    fs::path folder_;
    Vorek::Platform::Engine::Engine engine_;
};

// With this manifest the graph takes its name from the file, which is why script faults below
// speak of script or graph G.
const std::string OneGraph = R"({"Graphs": ["G.json"]})";

// A graph with the condition root "root" and one reaction "R". The nodes text is appended after
// the root and so has to start with a comma, or be empty. Links has no leading comma.
std::string Reaction(const std::string& nodes, const std::string& links)
{
    return R"({"nodes": [{"uid": "root", "type": "CanExecuteActions"})" + nodes + R"(], "links": [)" + links +
           R"(], "reactions": [{"name": "R"}]})";
}

// One link object without separators, so callers put ", " between several. The names are inserted
// unescaped and must not contain quotes or backslashes.
std::string Link(const std::string& from, const std::string& output, const std::string& to, const std::string& input)
{
    return R"({"from": ")" + from + R"(", "output": ")" + output + R"(", "to": ")" + to + R"(", "input": ")" + input +
           R"("})";
}

} // namespace

TEST(StoryLoader, TheSampleStoryIsPreparedAtLoad)
{
    StoryReport report;
    const auto story = LoadStory(sampleFolder, report);
    // The report text is streamed just when the assertion fails, so the failure shows what the
    // loader found wrong.
    ASSERT_TRUE(report.ok()) << report.Text();
    ASSERT_NE(story, nullptr);

    ASSERT_NE(story->RootGraph, nullptr);
    EXPECT_EQ(story->RootGraph->name(), "MainRoot");
    std::vector<std::string> scripts;
    for (const auto& [name, script] : story->LogicScripts) scripts.push_back(name);
    // Compared as a list, so the order of the scripts is checked along with their names.
    EXPECT_EQ(scripts, (std::vector<std::string>{"PortalWalk", "ForestPause", "ForestSigns", "ForestQuestion", "MainRoot",
                                                 "InscriptionPhases", "Inscriptions", "MainStory", "AssemblingText"}));
    const LogicScriptConfig& main = story->LogicScripts.at("MainStory");
    EXPECT_EQ(main.StartNode, "main-start");
    // The grouper is a script node too: it compiles to nothing.
    EXPECT_EQ(main.ScriptNodes,
              (std::vector<std::string>{"main-start", "main-wait", "main-greet", "main-answered", "main-then",
                                        "main-join", "main-end", "vorek-comes", "answer", "main-told", "main-after",
                                        "main-rest", "main-close", "screamers", "flash-wait", "chorea", "chorea-wait",
                                        "screamers-end", "syllable", "syllable-wait", "syllable-end",
                                        "syllable-lost-end", "inscriptions", "inscriptions-wait",
                                        "inscriptions-done"}));

    ASSERT_TRUE(story->Reactions.contains("TapOnVorek"));
    const ReactionConfig& tap = *story->Reactions.at("TapOnVorek");
    EXPECT_EQ(tap.Name, "TapOnVorek");
    // The pool is named by a node UID of the root script, which is also the key used in
    // allComponentIndicesInPool below.
    EXPECT_EQ(tap.ReactionPools, (std::vector<std::string>{"root-start"}));
    // Deeper levels come first, so an input stands before the node it feeds: tap-love at level 3,
    // then tap-and at 1, and the root at 0 last.
    EXPECT_EQ(tap.conditionNodes,
              (std::vector<std::string>{"tap-half", "tap-love", "tap-loving", "tap-tapped", "tap-and", "tap-root"}));
    EXPECT_EQ(tap.nodeHierarchiLevels.at("tap-root"), 0);
    EXPECT_EQ(tap.nodeHierarchiLevels.at("tap-and"), 1);
    EXPECT_EQ(tap.nodeHierarchiLevels.at("tap-love"), 3);
    EXPECT_TRUE(tap.actionNodes.empty());
    // One index for each game parameter the conditions read. The pool below holds the union over
    // its reactions, so it can contain more than this one.
    EXPECT_EQ(tap.ComponentIndices, (std::vector<int>{GameComponentsLookup::Tapped, GameComponentsLookup::Love}));
    // The start of the game is answered in the root script's pools too.
    EXPECT_EQ(story->allComponentIndicesInPool.at("root-start"),
              (std::set<int>{GameComponentsLookup::Tapped, GameComponentsLookup::Love, GameComponentsLookup::GameLogicEvents}));
    // A reaction outside a script must be the plain class, so the cast to the script kind has to
    // give null.
    EXPECT_EQ(dynamic_cast<const ScriptReactionConfig*>(&tap), nullptr);

    const auto tag = std::dynamic_pointer_cast<const EditorConstants::TagConstant>(story->FindAsset("VorekTag"));
    EXPECT_EQ(tag, nullptr) << "a Vorek tag constant is a string constant, not a tag constant";
    // The asset exists, but the pointer cast gives null unless the kind matches. This second cast
    // shows that the null above was due to the kind and not to a missing asset.
    const auto vorek =
        std::dynamic_pointer_cast<const EditorConstants::VorekEntityTagEditorConstant>(story->FindAsset("VorekTag"));
    ASSERT_NE(vorek, nullptr);
    EXPECT_EQ(vorek->Value(), "vorek");
}

TEST(StoryLoader, LevelsFollowTheLongestPathAndPoolsGatherTheIndices)
{
    StoryReport report;
    const auto story = LoadStory(storiesFolder / "shared-path", report);
    ASSERT_TRUE(report.ok()) << report.Text();
    // The level is the longest distance from the root. Through the Or alone "tapped" would be at
    // 2, but through the Or and the And it is at 3, and so it is listed before "both".
    const ReactionConfig& plain = *story->Reactions.at("TapOrRub");
    // "tapped" feeds the Or directly and through the And: the long path wins.
    const std::map<std::string, int> expected{{"root", 0}, {"either", 1}, {"both", 2}, {"tapped", 3}, {"rubbed", 3}};
    for (const auto& [uid, level] : expected) EXPECT_EQ(plain.nodeHierarchiLevels.at(uid), level) << uid;
    // Deepest first; of equal levels the later node in graph order comes first.
    EXPECT_EQ(plain.conditionNodes, (std::vector<std::string>{"rubbed", "tapped", "both", "either", "root"}));
    EXPECT_EQ(plain.ReactionPools, (std::vector<std::string>{"wait", "start"}));

    // The cast also tests the kind: a reaction that belongs to a script is a ScriptReactionConfig
    // and knows its script's name.
    const auto* script = dynamic_cast<const ScriptReactionConfig*>(story->Reactions.at("TapOrRubInScript").get());
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(script->ScriptName, "SharedPath");
    EXPECT_EQ(script->LogicReactionType, LogicReactionType::Additional);

    const std::set<int> both{GameComponentsLookup::Tapped, GameComponentsLookup::RubEvent};
    EXPECT_EQ(story->allComponentIndicesInPool.at("wait"), both);
    EXPECT_EQ(story->allComponentIndicesInPool.at("start"), both);
    // Each pool's set gathers the indices of its reactions. The common pool must have no entry at
    // all here, not an empty one.
    EXPECT_FALSE(story->allComponentIndicesInPool.contains(ReactionConfig::CommonPoolName));
}

TEST(StoryLoader, AnEmptyManifestIsAStoryWithoutGraphs)
{
    StoryFolder folder;
    // Neither the graph list nor the root graph is required, so an empty object loads as a sound
    // story with a null RootGraph.
    const StoryReport report = folder.Load("{}", {});
    ASSERT_TRUE(report.ok()) << report.Text();
    ASSERT_NE(folder.story, nullptr);
    EXPECT_EQ(folder.story->RootGraph, nullptr);
    EXPECT_TRUE(folder.story->reactionGraphs.empty());
    EXPECT_TRUE(folder.story->LogicScripts.empty());
}

TEST(StoryLoader, AReactionWithoutPoolsIsOfferedByTheCommonPool)
{
    StoryFolder folder;
    // The graph has a reaction but no script that could offer it, so no pool names it. It falls to
    // the common pool, whose indices then hold its Tapped.
    const StoryReport report = folder.Load(
        OneGraph, {{"G.json", Reaction(R"(, {"uid": "t", "type": "HasGameLogicParam", "fields": {"Param": "TapEvent"}})",
                                       Link("t", "Result", "root", "Param"))}});
    ASSERT_TRUE(report.ok()) << report.Text();
    EXPECT_EQ(folder.story->Reactions.at("R")->ReactionPools, (std::vector<std::string>{"CommonPool"}));
    EXPECT_EQ(folder.story->allComponentIndicesInPool.at("CommonPool"), (std::set<int>{GameComponentsLookup::Tapped}));
}

// Each broken story, and the line its report must hold.
struct BrokenStory {
    const char* what;
    std::string manifest;
    std::map<std::string, std::string> graphs;
    std::string line;
};

// Each table entry becomes one test, so one failing fault does not hide the others.
class StoryValidation : public ::testing::TestWithParam<BrokenStory> {};

TEST_P(StoryValidation, ReportsTheFaultWhereItLies)
{
    const BrokenStory& broken = GetParam();
    StoryFolder folder;
    const StoryReport report = folder.Load(broken.manifest, broken.graphs);
    EXPECT_EQ(folder.story, nullptr) << "a broken story is not handed out";
    const std::vector<std::string> lines = Lines(report);
    // The expected line must match a whole report line exactly, but it may stand anywhere in the
    // report. Further problems that follow from the same broken graph do not fail the test.
    EXPECT_NE(std::find(lines.begin(), lines.end(), broken.line), lines.end())
        << broken.what << "\nwanted: " << broken.line << "\nreport:\n"
        << report.Text();
}

namespace {

// These node texts start with a comma because Reaction and Script append them after their first
// node. They can be joined by plain concatenation.
const std::string TapNode = R"(, {"uid": "t", "type": "HasGameLogicParam", "fields": {"Param": "TapEvent"}})";
const std::string LoveNode = R"(, {"uid": "love", "type": "GetValueGameLogicParam", "fields": {"Param": "Love"}})";
const std::string CompareNode = R"(, {"uid": "cmp", "type": "ValueCompareOperator", "fields": {"Operator": "Larger"}})";

// Wires the compare node "cmp" between two sources and the root. CompareOf("love", "two") feeds
// love into Param1 and two into Param2, so the port named in the fault tells which operand was
// wrong.
std::string CompareOf(const std::string& first, const std::string& second)
{
    return Link("cmp", "Result", "root", "Param") + ", " + Link(first, "Result", "cmp", "Param1") + ", " +
           Link(second, "Result", "cmp", "Param2");
}

// A script graph whose start node has the UID "start". With both arguments empty the start leads
// nowhere, which is itself one of the faults tested.
std::string Script(const std::string& nodes, const std::string& links)
{
    return R"({"nodes": [{"uid": "start", "type": "StartScript"})" + nodes + R"(], "links": [)" + links + "]}";
}

// Strings used here are globals of this file and are initialised in order of definition, so they
// must stay above the table. Link indices in the messages count from 0: in the twice listed link,
// links[3] is the fourth link and links[1] the second. Where a story breaks more than one rule,
// the entry names the line that matters. To add a check, add the smallest graph that breaks it
// together with its full line.
const std::vector<BrokenStory> brokenStories{
    {"a UID used by two graphs", R"({"Graphs": ["A.json", "B.json"]})",
     {{"A.json", R"({"nodes": [{"uid": "same", "type": "EndScript"}]})"},
      {"B.json", R"({"nodes": [{"uid": "same", "type": "EndScript"}]})"}},
     "B.json: node same: the UID is taken by a node of A.json"},
    {"a link from a missing node", OneGraph, {{"G.json", Reaction("", Link("ghost", "Result", "root", "Param"))}},
     "G.json: node ghost: links[0] comes from a node the graph does not have"},
    {"a link to a missing port", OneGraph, {{"G.json", Reaction(TapNode, Link("t", "Result", "root", "Parameter"))}},
     "G.json: node root: port Parameter: no input port of that name (links[0])"},
    {"an unconnected condition input", OneGraph,
     {{"G.json", Reaction(TapNode + CompareNode, Link("cmp", "Result", "root", "Param") + ", " +
                                                     Link("t", "Result", "cmp", "Param1"))}},
     "G.json: node cmp: port Param2: the condition input is not connected"},
    {"a condition input linked twice", OneGraph,
     {{"G.json", Reaction(TapNode + R"(, {"uid": "u", "type": "HasGameLogicParam", "fields": {"Param": "IsVorek"}})",
                          Link("t", "Result", "root", "Param") + ", " + Link("u", "Result", "root", "Param"))}},
     "G.json: node root: port Param: a condition input takes one link, this one has 2"},
    {"a cycle in a condition graph", OneGraph,
     {{"G.json",
       Reaction(R"(, {"uid": "a", "type": "LogicConditionOperator", "fields": {"Operator": "And"}},
                   {"uid": "b", "type": "LogicConditionOperator", "fields": {"Operator": "Not"}})" +
                    TapNode,
                Link("a", "Result", "root", "Param") + ", " + Link("b", "Result", "a", "Param1") + ", " +
                    Link("t", "Result", "a", "Param2") + ", " + Link("a", "Result", "b", "Param"))}},
     "G.json: node a: reaction R: the condition graph has a cycle through a, b"},
    {"a script loop that never waits", OneGraph,
     {{"G.json", Script(R"(, {"uid": "act", "type": "ActionsGroup"}, {"uid": "join", "type": "ConnectionsGrouper"})",
                        Link("start", "Next", "act", "Connection") + ", " + Link("act", "Next", "join", "Connection 1") +
                            ", " + Link("join", "Next", "act", "Connection"))}},
     "G.json: node act: the script loops without a node that waits or ends: act -> join -> act"},
    {"an int constant against a float parameter", OneGraph,
     {{"G.json", Reaction(LoveNode + CompareNode + R"(, {"uid": "two", "type": "IntValueDefinedParam", "fields": {"Value": 2}})",
                          CompareOf("love", "two"))}},
     "G.json: node cmp: port Param2: the inputs make this a float compare, which the int constant 2 does not fit"},
    {"an int and a float constant", OneGraph,
     {{"G.json", Reaction(CompareNode + R"(, {"uid": "two", "type": "IntValueDefinedParam", "fields": {"Value": 2}},
                                          {"uid": "half", "type": "FloatValueDefinedParam", "fields": {"Value": 0.5}})",
                          CompareOf("two", "half"))}},
     "G.json: node cmp: port Param1: the inputs make this a float compare, which the int constant 2 does not fit"},
    {"a compare on Trust", OneGraph,
     {{"G.json", Reaction(CompareNode + R"(, {"uid": "trust", "type": "GetValueGameLogicParam", "fields": {"Param": "Trust"}},
                                          {"uid": "one", "type": "FloatValueDefinedParam", "fields": {"Value": 1}})",
                          CompareOf("trust", "one"))}},
     "G.json: node cmp: port Param1: the parameter Trust cannot be compared: its component offers no value"},
    {"an unknown node type", OneGraph, {{"G.json", R"({"nodes": [{"uid": "x", "type": "NoSuchNode"}]})"}},
     "G.json: node x: field type: unknown node type \"NoSuchNode\""},
    {"an unknown enumeration name", OneGraph,
     {{"G.json", Reaction(R"(, {"uid": "t", "type": "HasGameLogicParam", "fields": {"Param": "TapEvnt"}})",
                          Link("t", "Result", "root", "Param"))}},
     "G.json: node t: field Param: unknown value \"TapEvnt\""},
    {"an operator left unchosen", OneGraph,
     {{"G.json", Reaction(TapNode + R"(, {"uid": "a", "type": "LogicConditionOperator"})",
                          Link("a", "Result", "root", "Param") + ", " + Link("t", "Result", "a", "Param1") + ", " +
                              Link("t", "Result", "a", "Param2"))}},
     "G.json: node a: field Operator: no operator is chosen"},
    {"a start node that leads nowhere", OneGraph, {{"G.json", Script("", "")}},
     "G.json: node start: port Next: TriggerNode without connection: start for script: G"},
    {"a trigger group without a parent", OneGraph,
     {{"G.json", Script(R"(, {"uid": "wait", "type": "TriggersGroup"}, {"uid": "end", "type": "EndScript"})",
                        Link("start", "Next", "end", "Connection") + ", " + Link("wait", "Next", "end", "Connection"))}},
     "G.json: node wait: port Connection: TriggerNode without root node: wait; in graph: G"},
    {"a grouper that leads nowhere", OneGraph,
     {{"G.json", Script(R"(, {"uid": "join", "type": "ConnectionsGrouper"})", Link("start", "Next", "join", "Connection 1"))}},
     "G.json: node join: port Next: Node without connection: join; in graph: G"},
    {"an unknown constant", OneGraph,
     {{"G.json", Reaction(R"(, {"uid": "s", "type": "StringValueDefinedParam", "fields": {"SOValue": "@Missing"}})",
                          Link("s", "Result", "root", "Param"))}},
     "G.json: node s: field SOValue: no constant or configuration is named \"Missing\""},
    {"a root graph that is not listed", R"({"RootGraph": "Main"})", {},
     "ReactionsLogicConfig.json: field RootGraph: no graph of \"Graphs\" is named \"Main\""},
    {"a missing graph file", R"({"Graphs": ["G.json", "Nowhere.json"]})", {{"G.json", "{}"}},
     "ReactionsLogicConfig.json: field Graphs[1]: the graph file Nowhere.json is missing"},
    {"a link listed twice", OneGraph,
     {{"G.json", Script(R"(, {"uid": "act", "type": "ActionsGroup", "fields": {"ActionsCount": 1}},
                           {"uid": "hint", "type": "ClearTutorialPointers"}, {"uid": "end", "type": "EndScript"})",
                        Link("start", "Next", "act", "Connection") + ", " + Link("act", "Action 1", "hint", "Connection") +
                            ", " + Link("act", "Next", "end", "Connection") + ", " +
                            Link("act", "Action 1", "hint", "Connection"))}},
     "G.json: node act: port Action 1: links[3] repeats links[1]"},
    {"an action count far beyond the linked actions", OneGraph,
     {{"G.json", Script(R"(, {"uid": "act", "type": "ActionsGroup", "fields": {"ActionsCount": 2147483647}},
                           {"uid": "hint", "type": "ClearTutorialPointers"})",
                        Link("start", "Next", "act", "Connection") + ", " + Link("act", "Action 1", "hint", "Connection"))}},
     "G.json: node act: field ActionsCount: makes the ports 'Action 1' to 'Action 2147483647', but the links name "
     "them only up to 'Action 1'"},
    {"a negative action count", OneGraph,
     {{"G.json", Script(R"(, {"uid": "act", "type": "ActionsGroup", "fields": {"ActionsCount": -1}})",
                        Link("start", "Next", "act", "Connection"))}},
     "G.json: node act: field ActionsCount: must not be negative, found -1"},
    {"a trigger count without linked triggers", OneGraph,
     {{"G.json", Script(R"(, {"uid": "wait", "type": "TriggersGroup", "fields": {"ActionsCount": 2}})",
                        Link("start", "Next", "wait", "Connection"))}},
     "G.json: node wait: field ActionsCount: makes the ports 'Trigger 1' to 'Trigger 2', but no link names one"},
    {"a grouper counting connections no link uses", OneGraph,
     {{"G.json", Script(R"(, {"uid": "join", "type": "ConnectionsGrouper", "fields": {"ActionsCount": 3}})",
                        Link("start", "Next", "join", "Connection 1"))}},
     "G.json: node join: field ActionsCount: makes the ports 'Connection 1' to 'Connection 3', but the links name "
     "them only up to 'Connection 1'"},
    {"a null parameter", OneGraph,
     {{"G.json", Reaction(R"(, {"uid": "t", "type": "HasGameLogicParam", "fields": {"Param": null}})",
                          Link("t", "Result", "root", "Param"))}},
     "G.json: node t: field Param: must name a game parameter"},
    {"a node field given twice", OneGraph,
     {{"G.json", Reaction(R"(, {"uid": "t", "type": "HasGameLogicParam", "fields": {"Param": "TapEvent", "Param": "IsVorek"}})",
                          Link("t", "Result", "root", "Param"))}},
     "G.json: node t: field Param: appears twice in its object"},
    {"a link end given twice", OneGraph,
     {{"G.json", Reaction(TapNode, R"({"from": "t", "output": "Result", "to": "root", "to": "root", "input": "Param"})")}},
     "G.json: field links[0].to: appears twice in its object"},
    {"a manifest field given twice", R"({"Graphs": [], "Graphs": ["G.json"]})", {{"G.json", "{}"}},
     "ReactionsLogicConfig.json: field Graphs: appears twice in its object"},
    {"a reaction without a root", OneGraph,
     {{"G.json", R"({"nodes": [{"uid": "t", "type": "HasGameLogicParam", "fields": {"Param": "TapEvent"}}],
                     "reactions": [{"name": "R"}]})"}},
     "G.json: reaction R: has no root node"},
};

} // namespace

// The cases get numbered names, since no name generator is given. The number is the position in
// the table, so an entry put in the middle shifts the names after it.
INSTANTIATE_TEST_SUITE_P(EveryCheck, StoryValidation, ::testing::ValuesIn(brokenStories));

TEST(StoryLoader, BrokenJsonIsReportedAtItsLineAndColumn)
{
    // Node and field say where in the story the parser stood when it failed. They are empty when
    // it was not inside a node or a field.
    struct Case {
        const char* what;
        std::string graph;
        int line;
        int column;
        std::string node;
        std::string field;
        std::string message; // how it starts
    };
    const std::vector<Case> cases{
        {"a number out of range",
         "{\"nodes\": [\n  {\"uid\": \"t\", \"type\": \"HasGameLogicParam\",\n   \"fields\": {\"Param\": 1e999}}]}", 3, 24,
         "t", "Param", "broken JSON: number overflow parsing '1e999'"},
        {"a comma too many", "{\"nodes\": [\n  {\"uid\": \"t\",, \"type\": \"EndScript\"}]}", 2, 15, "t",
         "uid", "broken JSON: syntax error"},
        {"nesting a hundred thousand deep", "{\"nodes\": " + std::string(100000, '[') + std::string(100000, ']') + "}", 1,
         138, "", "nodes", "broken JSON: nested deeper than 128 levels"},
    };
    for (const Case& c : cases) {
        StoryFolder folder;
        const StoryReport report = folder.Load(OneGraph, {{"G.json", c.graph}});
        EXPECT_EQ(folder.story, nullptr) << c.what;
        // Exactly one problem is expected: a graph that cannot be parsed must not add follow-up
        // faults about missing nodes or links.
        ASSERT_EQ(report.problems().size(), 1u) << c.what << "\n" << report.Text();
        const StoryProblem& problem = report.problems().front();
        EXPECT_EQ(problem.file, "G.json") << c.what;
        EXPECT_EQ(problem.line, c.line) << c.what;
        EXPECT_EQ(problem.column, c.column) << c.what;
        EXPECT_EQ(problem.node, c.node) << c.what;
        EXPECT_EQ(problem.field, c.field) << c.what;
        // An rfind from position 0 can match just at the start, so this tests a prefix. The rest
        // of the message may vary.
        EXPECT_EQ(problem.message.rfind(c.message, 0), 0u) << c.what << ": " << problem.message;
    }
}

TEST(StoryLoader, BrokenJsonNamesTheFieldOfTheNodeItLiesIn)
{
    StoryFolder folder;
    // The number 1e400 is too large for a double. Its first digit is the 74th character of the
    // single line, and the report text puts line and column right after the file name.
    const StoryReport report = folder.Load(
        OneGraph, {{"G.json", R"({"nodes": [{"uid": "t", "type": "HasGameLogicParam", "fields": {"Param": 1e400}}]})"}});
    EXPECT_EQ(Lines(report), (std::vector<std::string>{
                                 "G.json:1:74: node t: field Param: broken JSON: number overflow parsing '1e400'"}));
}

namespace {

// A script of `count` nodes: its start, a chain of action groups and its end.
std::string ChainScript(int count)
{
    // For a count of 3 this gives start, a1 and end, linked start to a1 and a1 to end. The count
    // must be at least 2, since with 1 the loop does not run and the start leads nowhere.
    std::string nodes = R"({"uid": "start", "type": "StartScript"})";
    std::string links;
    std::string previous = "start";
    for (int i = 1; i < count; ++i) {
        // The last index becomes the end node, so the total, start included, is exactly the count.
        const bool last = i + 1 == count;
        const std::string uid = last ? std::string("end") : std::string("a").append(std::to_string(i));
        nodes += last ? R"(, {"uid": "end", "type": "EndScript"})"
                      : R"(, {"uid": ")" + uid + R"(", "type": "ActionsGroup", "fields": {"ActionsCount": 0}})";
        // The separator goes before each link but the first, which keeps the array free of a
        // trailing comma that the parser would refuse.
        links.append(links.empty() ? "" : ",\n").append(Link(previous, "Next", uid, "Connection"));
        previous = uid;
    }
    return "{\"nodes\": [" + nodes + "],\n\"links\": [" + links + "]}";
}

} // namespace

TEST(StoryLoader, AScriptOfAHundredThousandNodesValidates)
{
    StoryFolder folder;
    // The chain is as deep as it is long. A check that called itself once per node would go a
    // hundred thousand calls deep here, so this guards against recursion along script links.
    const StoryReport report = folder.Load(OneGraph, {{"G.json", ChainScript(100000)}});
    ASSERT_TRUE(report.ok()) << report.problems().front().Text();
    const LogicScriptConfig& script = folder.story->LogicScripts.at("G");
    // The start, 99998 action groups and the end. The order of the chain is kept, so the end comes
    // last.
    EXPECT_EQ(script.ScriptNodes.size(), 100000u);
    EXPECT_EQ(script.ScriptNodes.back(), "end");
}

TEST(StoryLoader, AGroupOfAHundredThousandLinkedActionsLoadsThemInPortOrder)
{
    constexpr int actions = 100000;
    // The ActionsCount in this text must equal the constant above. A larger count than the links
    // use is reported as a fault.
    std::string nodes = R"({"uid": "start", "type": "StartScript"}, {"uid": "end", "type": "EndScript"},
        {"uid": "act", "type": "ActionsGroup", "fields": {"ActionsCount": 100000}})";
    std::string links = Link("start", "Next", "act", "Connection") + ", " + Link("act", "Next", "end", "Connection");
    // Listed from the last port to the first.
    for (int i = actions; i >= 1; --i) {
        // The number in the UID equals the port number, so the order of the loaded members can be
        // read from their UIDs.
        const std::string uid = "hint" + std::to_string(i);
        nodes += ",\n{\"uid\": \"" + uid + "\", \"type\": \"ClearTutorialPointers\"}";
        links += ",\n" + Link("act", "Action " + std::to_string(i), uid, "Connection");
    }
    StoryFolder folder;
    const StoryReport report = folder.Load(OneGraph, {{"G.json", "{\"nodes\": [" + nodes + "], \"links\": [" + links + "]}"}});
    ASSERT_TRUE(report.ok()) << report.problems().front().Text();
    const auto* group = folder.story->GetNode<Vorek::ReactionConditionsEditor::ActionsGroup>("act");
    ASSERT_NE(group, nullptr);
    // Members must come in the numeric order of their ports, whatever the order of the links.
    // Sorting port names as text would put "Action 10" before "Action 2" and "Action 99999" at the
    // end.
    const auto members = group->GatherMembers<Vorek::ReactionConditionsEditor::IActionLogicNode>();
    ASSERT_EQ(members.size(), static_cast<std::size_t>(actions));
    // The action interface does not offer the UID here, so a cross cast to the graph node is used.
    // The size check above ensures that front and back exist.
    EXPECT_EQ(dynamic_cast<const Vorek::Platform::Graph::Node*>(members.front())->UID(), "hint1");
    EXPECT_EQ(dynamic_cast<const Vorek::Platform::Graph::Node*>(members.back())->UID(), "hint100000");
}

TEST(StoryLoader, AScriptLoopThroughATriggerGroupIsSound)
{
    // The loop returns to a group that waits for its triggers.
    StoryReport report;
    // The story itself is not needed, just the report. Compare the table's loop of an action group
    // and a grouper, which is a fault because nothing in it waits.
    LoadStory(storiesFolder / "shared-path", report);
    EXPECT_TRUE(report.ok()) << report.Text();
}

TEST(StoryLoader, EveryFaultIsReportedNotOnlyTheFirst)
{
    StoryFolder folder;
    const StoryReport report =
        folder.Load(R"({"Graphs": ["A.json", "B.json"], "RootGraph": "Nope"})",
                    {{"A.json", R"({"nodes": [{"uid": "x", "type": "NoSuchNode"}]})"}, {"B.json", Script("", "")}});
    // One fault from each place: the unknown type in A.json, the unconnected start in B.json and
    // the root graph that is not listed. A fault in one graph must not stop the checks of the
    // others or of the manifest.
    EXPECT_EQ(report.problems().size(), 3u) << report.Text();
}

TEST(StoryLoader, TheGameRefusesABrokenStoryWithItsReport)
{
    StoryFolder folder;
    // Starts from a complete copy of the sample content, so the single overwritten graph is the
    // difference from content that loads.
    fs::copy(sampleFolder, folder.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    WriteText(folder.path() / "Story" / "MainStory.json", Script("", ""));
    try {
        Vorek::Testing::LoadContent(folder.path());
        // Reached when no exception was thrown. FAIL returns from the test, so a story that loads
        // by mistake cannot pass unnoticed.
        FAIL() << "the content loaded";
    } catch (const ContentError& error) {
        // The error's file is the manifest, while the graph at fault is named inside the text, by
        // its path relative to the manifest's folder.
        EXPECT_EQ(error.file(), folder.path() / "ReactionsLogicConfig.json");
        EXPECT_NE(std::string(error.what()).find("Story/MainStory.json: node start: port Next: TriggerNode without "
                                                 "connection: start for script: MainStory"),
                  std::string::npos)
            << error.what();
    }
}

TEST(ReactionsLogicConfig, InitializeKeepsTheFirstNodeOfAUidAndLogsTheSecondGraph)
{
    // Initialize logs the repeated UID, so an engine must exist before it runs. The log is read
    // from this scope afterwards.
    EngineScope engine;
    StoryReport report;
    const auto story = LoadStory(sampleFolder, report);
    ASSERT_NE(story, nullptr) << report.Text();
    // A graph added afterwards that repeats a UID.
    auto copy = std::make_shared<ScriptLogicGraph>("Copy");
    // A node without ports that implements none of the logic interfaces, so a typed lookup can
    // tell it from the sample's own tap-root.
    struct Plain : Vorek::Platform::Graph::Node {
        void RegisterPorts() override {}
    };
    copy->AddNode(std::make_unique<Plain>(), "tap-root", "Plain");
    // Added at the end, so the sample's graph with the same UID is met first when Initialize goes
    // through the list.
    story->reactionGraphs.push_back(copy);
    story->Initialize();

    using namespace Vorek::ReactionConditionsEditor;
    // Plain is not a condition root, so a result other than null proves that the first node of the
    // UID was kept.
    EXPECT_NE(story->GetNode<IReactionConditionRootNode>("tap-root"), nullptr);
    // The error names the graph that came second, which is the one a story author has to change.
    EXPECT_TRUE(engine.log().Contains("Copy", Vorek::Platform::Engine::LogLevel::Error));
    // A node of another kind, and a UID no graph has.
    EXPECT_EQ(story->GetNode<IScriptNode>("tap-root"), nullptr);
    // The same interface on a real script node succeeds, so the null above comes from the node's
    // kind and not from the lookup.
    EXPECT_NE(story->GetNode<IScriptNode>("main-greet"), nullptr);
    EXPECT_EQ(story->GetNode<IConditionLogicNode>("nowhere"), nullptr);
    // An ordinary script node exists but carries no ScriptableObject config, and that lookup also
    // answers with null.
    EXPECT_EQ(story->GetScriptableObjectLogicConfig("main-greet"), nullptr);
    const ScriptLogicGraph* mainStory = nullptr;
    for (const auto& graph : story->reactionGraphs)
        if (graph->name() == "MainStory") mainStory = graph.get();
    ASSERT_NE(mainStory, nullptr);
    // Compared by address: GetGraph must return the graph held in the list, not a copy of it.
    EXPECT_EQ(story->GetGraph("MainStory"), mainStory);
}
