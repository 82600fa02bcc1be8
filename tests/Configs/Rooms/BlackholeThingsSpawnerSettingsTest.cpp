/*
 * Checks how spawner settings are read from a graph constant and how GenerateSpawners fills in the
 * kinds that have no hand-made entry. The test world supplies scripted random numbers, which makes
 * the drawn timer predictable. Faulty values have to raise a GraphFormatError whose message
 * contains the path of the bad entry.
 */
#include "Configs/Rooms/BlackholeThingsSpawnerSettings.h"

#include "Platform/Core/Json.h"
#include "Platform/Graph/NodeFields.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Vorek::Configs::BlackholeThingsSpawnerSettings;
using Vorek::Platform::Graph::GraphFormatError;
using Vorek::Platform::Graph::NodeFields;
using Range = Vorek::Tools::Math::Range<float>;

std::shared_ptr<BlackholeThingsSpawnerSettings> Read(const std::string& value)
{
    // Wraps the bare value in the typed constant the reader expects, so the cases need to spell
    // out only the value itself.
    const nlohmann::json constant = nlohmann::json::parse(R"({"type": "BlackholeThingsSpawnerSettings", "value": )" + value + "}");
    NodeFields fields(constant, "ReactionsLogicConfig.json", "");
    return BlackholeThingsSpawnerSettings::Read(fields);
}

TEST(BlackholeThingsSpawnerSettingsTest, ReadsTheSpawnersAndGeneratesTheMissingKinds)
{
    Vorek::Testing::TestWorld world;
    const auto settings = Read(R"({"Spawners": {"Eye1": {"SpawnTime": [4, 8], "ExistingTime": [3, 6]}},
        "ConstantSpawners": {"Sigil": {"SpawnTime": [1, 2], "ExistingTime": [5, 5]}},
        "types": {"Sigil": [9, 9], "Eye2": [2, 4], "Chorea": [1, 3]}, "time": 10, "range": 2})");
    ASSERT_EQ(settings->Spawners.size(), 1u);
    const auto& eye = settings->Spawners.find(BlackholeThingType::Eye1)->second;
    EXPECT_EQ(eye.SpawnTime, (Range{4.0f, 8.0f}));
    EXPECT_EQ(eye.ExistingTime, (Range{3.0f, 6.0f}));
    // Queues the number the next draw returns; it lies within SpawnTime 4..8 and has to come out
    // as the timer, while ExistingTime is passed on as a range.
    world.random.Floats({5.5f});
    const ThingLayerSpawnInfo info = eye.GetInfo();
    EXPECT_FLOAT_EQ(info.NextSpawnTimer, 5.5f);
    EXPECT_EQ(info.ExistingTime, (Range{3.0f, 6.0f}));

    // The hand-made kinds first, then every kind of `types` not yet there, at 10, 20, ...
    settings->GenerateSpawners();
    // Sigil, Chorea and Eye2 make up the three, so the Eye1 entry read earlier is no longer there.
    // The reference eye must not be used after GenerateSpawners.
    ASSERT_EQ(settings->Spawners.size(), 3u);
    EXPECT_EQ(settings->Spawners.begin()->first, BlackholeThingType::Sigil);
    // Sigil is also in types with 9..9, but its hand-made 5..5 wins.
    EXPECT_EQ(settings->Spawners.find(BlackholeThingType::Sigil)->second.ExistingTime, (Range{5.0f, 5.0f}));
    const float chorea = settings->Spawners.find(BlackholeThingType::Chorea)->second.SpawnTime.Min;
    const float eye2 = settings->Spawners.find(BlackholeThingType::Eye2)->second.SpawnTime.Min;
    // The two generated kinds may come in either order, hence min and max. Their slots are at 10
    // and 20, and each minimum lies half the range of 2 below: 10 - 1 = 9 and 20 - 1 = 19.
    EXPECT_EQ(std::min(chorea, eye2), 9.0f);
    EXPECT_EQ(std::max(chorea, eye2), 19.0f);
    EXPECT_EQ(settings->Spawners.find(BlackholeThingType::Eye2)->second.ExistingTime, (Range{2.0f, 4.0f}));
}

TEST(BlackholeThingsSpawnerSettingsTest, FaultsNameTheirPlaceInTheValue)
{
    // A time range needs two numbers, the smaller first and none negative. A wrong pair is
    // reported at the field, a wrong number at its index, as in ExistingTime[0].
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Spawners": {"Eye9": {}}})", "Spawners.Eye9"},
        {R"({"Spawners": {"None": {}}})", "Spawners.None"},
        {R"({"Spawners": {"Eye1": {"SpawnTime": [4]}}})", "Spawners.Eye1.SpawnTime"},
        {R"({"Spawners": {"Eye1": {"SpawnTime": [4, 2]}}})", "Spawners.Eye1.SpawnTime"},
        {R"({"Spawners": {"Eye1": {"ExistingTime": [-1, 2]}}})", "Spawners.Eye1.ExistingTime[0]"},
        {R"({"Spawners": {"Eye1": {"Lifetime": [1, 2]}}})", "Spawners.Eye1.Lifetime"},
        {R"({"time": "soon"})", "time"},
        {R"({"Spawnerz": {}})", "Spawnerz"},
    };
    for (const auto& [value, place] : cases) {
        try {
            Read(value);
            ADD_FAILURE() << "read: " << value;
        } catch (const GraphFormatError& error) {
            EXPECT_NE(std::string(error.what()).find(place), std::string::npos) << error.what();
        }
    }
}

} // namespace
