// The inscription logic assets of the story manifest, which the rooms configuration
// names per kind of inscription.

#include "Components/FieldTypes.h"
#include "Configs/Logic/EntityLogicScriptConfig.h"
#include "Configs/Logic/ReactionsLogicConfig.h"
#include "Configs/Logic/StoryLoader.h"
#include "Configs/Logic/StoryReport.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;
using Vorek::Configs::InscriptionScriptLogic;
using Vorek::Configs::ReactionsLogicConfig;
using Vorek::Configs::StoryLoader;
using Vorek::Configs::StoryProblem;
using Vorek::Configs::StoryReport;

namespace {

// A script graph, a graph that is no script, and the manifest listing both with the
// given inscription logics.
class InscriptionStory : public ::testing::Test {
protected:
    InscriptionStory() : folder_(Vorek::Testing::FreshTempFolder("vorek-inscriptions")) {}
    ~InscriptionStory() override
    {
        // The overload with an error code does not throw when a file cannot be removed; an
        // exception leaving a destructor would end the whole run.
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    // Writes both graphs and the manifest anew, then loads the folder. The logics go into the
    // manifest as raw JSON, so a test can pass a value of the wrong shape, such as a list, and can
    // call Load again to replace the earlier manifest. Problems end up in the caller's report.
    std::shared_ptr<ReactionsLogicConfig> Load(const std::string& logics, StoryReport& report)
    {
        Write("TapScript.json", R"({"nodes": [{"uid": "tap-start", "type": "StartScript"},
            {"uid": "tap-end", "type": "EndScript"}],
            "links": [{"from": "tap-start", "output": "Next", "to": "tap-end", "input": "Connection"}]})");
        // It has no StartScript node, so a logic that names it as Script must be refused.
        Write("Plain.json", R"({"nodes": [{"uid": "plain-end", "type": "EndScript"}]})");
        Write("ReactionsLogicConfig.json",
              R"({"Graphs": ["TapScript.json", "Plain.json"], "InscriptionLogics": )" + logics + "}");
        return StoryLoader(Vorek::Configs::StoryNodeTypes(), &Vorek::Configs::StoryConfigTypes()).Load(folder_, report);
    }

private:
    void Write(const std::string& name, const std::string& text)
    {
        // The temporary stream closes at the end of the statement, so the text is written out
        // before the loader opens the file.
        std::ofstream(folder_ / name, std::ios::binary | std::ios::trunc) << text;
    }

    fs::path folder_;
};

} // namespace

TEST_F(InscriptionStory, ReadsEachLogicWithItsKindAndScriptGraph)
{
    StoryReport report;
    const auto story = Load(R"({"TapInscription": {"Type": "SimpleTap", "Script": "TapScript"},
                                "HiddenInscription": {"Type": "Hidden", "Script": "TapScript"}})",
                            report);
    // Stops the test with the report's text, since the lines below dereference the story.
    ASSERT_TRUE(report.ok()) << report.Text();
    ASSERT_NE(story, nullptr);
    // Looked up by name only: the manifest keeps no order.
    std::set<std::string> names;
    for (const auto& [name, logic] : story->InscriptionLogics) names.insert(name + "=" + logic->name);
    EXPECT_EQ(names, (std::set<std::string>{"TapInscription=TapInscription", "HiddenInscription=HiddenInscription"}));
    const InscriptionScriptLogic& tap = *story->InscriptionLogics.at("TapInscription");
    EXPECT_EQ(tap.Type, InscriptionScriptType::SimpleTap);
    // Compares addresses: the logic points at the story's own graph, not at a second copy.
    EXPECT_EQ(tap.Script.get(), story->GetGraph("TapScript"));
    EXPECT_EQ(story->InscriptionLogics.at("HiddenInscription")->Type, InscriptionScriptType::Hidden);
    // No modifier kinds exist yet: the three phases stay empty.
    EXPECT_EQ(tap.InitializeComponent, nullptr);
    EXPECT_EQ(tap.LogicComponent, nullptr);
    EXPECT_EQ(tap.EndLogicModifier, nullptr);
}

TEST_F(InscriptionStory, ReportsEveryBrokenLogicAtItsField)
{
    StoryReport report;
    // One broken logic per letter. Type in A is an unknown name and in G a number; the Script is a
    // graph without a start in B, not in the manifest in C and left out in D. E has no Type and is
    // reported only for Modifiers, so Type may be left out. F is a text where an object belongs,
    // so its path ends at the logic itself.
    const auto story = Load(R"({"A": {"Type": "Tapping", "Script": "TapScript"},
                                "B": {"Type": "SimpleTap", "Script": "Plain"},
                                "C": {"Type": "SimpleTap", "Script": "Nowhere"},
                                "D": {"Type": "SimpleTap"},
                                "E": {"Script": "TapScript", "Modifiers": []},
                                "F": "TapScript",
                                "G": {"Type": 3, "Script": "TapScript"}})",
                            report);
    // No story is handed out with problems in the report, yet reading goes on after the first one,
    // so a single load lists these seven.
    EXPECT_EQ(story, nullptr);
    std::vector<std::string> fields;
    for (const StoryProblem& problem : report.problems()) {
        EXPECT_EQ(problem.file, "ReactionsLogicConfig.json") << problem.Text();
        fields.push_back(problem.field);
    }
    EXPECT_EQ(fields, (std::vector<std::string>{"InscriptionLogics.A.Type", "InscriptionLogics.B.Script",
                                                "InscriptionLogics.C.Script", "InscriptionLogics.D.Script",
                                                "InscriptionLogics.E.Modifiers", "InscriptionLogics.F",
                                                "InscriptionLogics.G.Type"}))
        << report.Text();

    // A report of its own, so the count of one is not mixed with the seven above.
    StoryReport wrongShape;
    EXPECT_EQ(Load("[]", wrongShape), nullptr);
    ASSERT_EQ(wrongShape.problems().size(), 1u);
    EXPECT_EQ(wrongShape.problems()[0].field, "InscriptionLogics");
}
