// What loading a story of large graphs costs: one action group with 100,000 linked
// actions (its member ports are made, then each link finds its two ports by name),
// and one script chaining 100,000 nodes (the checks walk it from end to end).

#include "Configs/Logic/StoryLoader.h"

#include "support/BenchSupport.h"
#include "support/StoryLoad.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Counts only the actions in the wide group, where start, end and the group itself come on top,
// but all the nodes of the long chain, start and end included.
constexpr int kNodes = 100000;

std::string Link(const std::string& from, const std::string& output, const std::string& to, const std::string& input)
{
    // The names go in unescaped, so they must hold no quotes or backslashes.
    return R"({"from": ")" + from + R"(", "output": ")" + output + R"(", "to": ")" + to + R"(", "input": ")" + input +
           R"("})";
}

// A story folder whose one graph, G.json, holds `nodes` and `links`.
std::filesystem::path WriteStory(const std::filesystem::path& folder, const std::string& nodes, const std::string& links)
{
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "ReactionsLogicConfig.json") << R"({"Graphs": ["G.json"]})";
    std::ofstream(folder / "G.json") << "{\"nodes\": [" << nodes << "],\n\"links\": [" << links << "]}";
    return folder;
}

std::filesystem::path WriteWideGroup(const std::filesystem::path& folder)
{
    // ActionsCount has to match the loop below, which names the ports Action 1 to Action 100000 in
    // its links.
    std::string nodes = R"({"uid": "start", "type": "StartScript"}, {"uid": "end", "type": "EndScript"},
        {"uid": "act", "type": "ActionsGroup", "fields": {"ActionsCount": )" + std::to_string(kNodes) + "}}";
    std::string links = Link("start", "Next", "act", "Connection") + ", " + Link("act", "Next", "end", "Connection");
    for (int i = 1; i <= kNodes; ++i) {
        const std::string uid = "hint" + std::to_string(i);
        nodes += ",\n{\"uid\": \"" + uid + "\", \"type\": \"ClearTutorialPointers\"}";
        // The two script links are already in the string, so the separator needs no test for the
        // first entry.
        links += ",\n" + Link("act", "Action " + std::to_string(i), uid, "Connection");
    }
    return WriteStory(folder / "wide", nodes, links);
}

std::filesystem::path WriteLongChain(const std::filesystem::path& folder)
{
    std::string nodes = R"({"uid": "start", "type": "StartScript"}, {"uid": "end", "type": "EndScript"})";
    std::string links;
    std::string previous = "start";
    // Start and end count too: 99,998 groups and these two make 100,000.
    for (int i = 1; i <= kNodes - 2; ++i) {
        const std::string uid = std::string("a").append(std::to_string(i));
        // No action is linked to these groups, so the count is 0; each is just one more step along
        // Next.
        nodes += ",\n{\"uid\": \"" + uid + "\", \"type\": \"ActionsGroup\", \"fields\": {\"ActionsCount\": 0}}";
        // Here links starts empty, so the first entry goes without a separator. As previous moves
        // on after each link, the chain runs start to a1, a1 to a2 and so on.
        links.append(links.empty() ? "" : ",\n").append(Link(previous, "Next", uid, "Connection"));
        previous = uid;
    }
    // Joins a99998 to end, which makes 99,999 links for the 100,000 nodes.
    links.append(",\n").append(Link(previous, "Next", "end", "Connection"));
    return WriteStory(folder / "chain", nodes, links);
}

void BM_LoadGroupOf100000LinkedActions(benchmark::State& state)
{
    Vorek::Bench::BenchEngine bench("vorek-story-load-bench");
    Vorek::Bench::LoadStory(state, WriteWideGroup(bench.folder));
}
BENCHMARK(BM_LoadGroupOf100000LinkedActions)->Unit(benchmark::kMillisecond);

void BM_LoadScriptChainOf100000Nodes(benchmark::State& state)
{
    Vorek::Bench::BenchEngine bench("vorek-story-load-bench");
    Vorek::Bench::LoadStory(state, WriteLongChain(bench.folder));
}
BENCHMARK(BM_LoadScriptChainOf100000Nodes)->Unit(benchmark::kMillisecond);

} // namespace
