// What reading the rooms file costs: a generated RoomsConfig.json of 50 rooms, each
// with 20 images, 10 text places, 5 image places, 3 root points, a mesh, group rules
// and an out-of-screen batch, two rings over all rooms. Each iteration parses the
// text, reads and checks every record (templates, place ids, point names, group keys,
// rings) and builds the ring distances, as the game does once at start. Target:
// under 20 ms in a release build.

#include "Configs/Logic/EntityLogicScriptConfig.h"
#include "Configs/Logic/ReactionsLogicConfig.h"
#include "Configs/Rooms/RoomsConfig.h"
#include "Configs/Views/ViewTemplates.h"
#include "Services/Pool/PoolObjBase.h"
#include "Views/Overlays/BlackoutView.h"
#include "Views/RoomGraffitiMeshView.h"
#include "Views/RoomGraffitiTextPlaceView.h"
#include "Views/RoomImageObjectViewPoolObj.h"

#include "support/BenchSupport.h"

#include <nlohmann/json.hpp>

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

using Json = nlohmann::ordered_json;
using Vorek::Platform::Engine::SceneObject;

// Adds nothing to PoolObjBase. It is the part that the "Effect" template puts on its object, and
// the generated file names that template for the hidden graffiti effect and for both animations.
class EffectView final : public PoolObjBase {};

// Room 0 becomes "Room1_3" and room 1 becomes "Room1", so the odd first id still collides with no
// other. The ids key RoomConfigs and fill both rings, so they have to be distinct.
std::string RoomId(int room)
{
    return room == 0 ? std::string("Room1_3") : "Room" + std::to_string(room);
}

Json Vector(float x, float y, float z)
{
    return Json::array({x, y, z});
}

// Builds the tree in memory and returns it as one line of text. Names inside a room carry the
// room's prefix, such as "r12_", so places, points and groups of different rooms do not share a
// name.
std::string GeneratedFile(int rooms)
{
    Json asset;
    // "TapInscription" has to be a key of InscriptionLogics in the story config that
    // BM_RoomsConfigRead passes to Read.
    asset["inscriptionLogicTypes"] = {{"SimpleTap", "TapInscription"}};
    asset["componentDependedInscriptions"] = {{"LoveComponent", {"love_1", "love_2"}}, {"SharkComponent", {"shark_1"}}};
    asset["hiddenGraffitiEffect"] = "Effect";
    asset["animations"] = {{"Canvas", "Effect"}, {"MeshFilter", "Effect"}};
    asset["BlackoutView"] = "Blackout";
    // This reference points into asset. An ordered_json object keeps its members in a vector, so
    // adding another key to asset could move them and leave the reference dangling. RoomsOrder is
    // therefore added after the loop.
    Json& configs = asset["RoomConfigs"];
    Json black = Json::array();
    for (int r = 0; r < rooms; ++r) {
        const std::string id = RoomId(r);
        // Appended, not "r" + ...: GCC 12 at -O3 warns falsely (-Wrestrict) on the sum.
        std::string prefix = "r";
        prefix += std::to_string(r);
        prefix += '_';
        Json room;
        // Rooms start 30 apart and are 20 wide, so neighbours leave a gap of 10: room 2 has x =
        // 60, room 3 has x = 90.
        room["RoomLimit"] = {{"x", r * 30.0f}, {"y", -5.0f}, {"width", 20.0f}, {"height", 10.0f}};
        // The first push_back turns the null member into an array. GroupOrder cycles through 0 to
        // 3, and image 0 alone has a tag, so the other 19 carry an empty one.
        for (int i = 0; i < 20; ++i)
            room["roomImageObjectSettingses"].push_back(
                {{"imageObjectViewPoolObj", "Image"}, {"DefaultLayer", i}, {"layerLocalPosition", Vector(i, 1, 0)},
                 {"LayerRotation", Vector(0, 0, i)}, {"LayerScale", Vector(1, 1, 1)}, {"Color", {1, 1, 1, 1}},
                 {"GroupOrder", i % 4}, {"IsInteractable", i % 2 == 0}, {"UniqGameTag", i == 0 ? prefix + "lamp" : ""}});
        for (int i = 0; i < 3; ++i)
            room["RoomPoints"].push_back({{"Name", prefix + "point" + std::to_string(i)},
                                          {"Position", Vector(i, 0, 0)},
                                          {"GroupOrder", i}});
        room["GraffitiMeshes"].push_back({{"View", "Mesh"}, {"LayerOrder", 1}, {"Position", Vector(0, 2, 0)}});
        // Texts 0, 3, 6 and 9 bind to the mesh, the other six do not.
        for (int i = 0; i < 10; ++i)
            room["GraffitiTextPlaces"][prefix + "text" + std::to_string(i)] = {
                {"Info", {{"Words", 2}, {"MaxCharactersInWord", 6}, {"LineBreaks", 0}, {"Characters", 12}}},
                {"View", "TextPlace"},
                {"LocalPosition", Vector(i, 3, 0)},
                {"DefaultSortingOrder", i},
                {"BindToMesh", i % 3 == 0}};
        // Images 0, 2 and 4 fall into group0, 1 and 3 into group1, which are the two groups named
        // in PlaceGroupCollisions.
        for (int i = 0; i < 5; ++i)
            room["GraffitiImagePlaces"][prefix + "image" + std::to_string(i)] = {
                {"Info", {{"Width", 2.0f}, {"Height", 1.5f}}},
                {"PlaceGroup", prefix + "group" + std::to_string(i % 2)},
                {"LocalPosition", Vector(i, -3, 0)}};
        // The braces make a one-element array, not a plain string. The two groups name each other.
        room["PlaceGroupCollisitions"][prefix + "group0"] = {prefix + "group1"};
        room["PlaceGroupCollisitions"][prefix + "group1"] = {prefix + "group0"};
        // The batch refers to the first three text places made above, so that loop must create at
        // least three.
        room["OutscreenPlaces"]["batch"] = {{"Shark", prefix + "text0"}, {"Love", prefix + "text1"},
                                            {"Trust", prefix + "text2"}};
        configs[id] = std::move(room);
        black.push_back(id);
    }
    asset["RoomsOrder"] = {{"Black", black}, {"White", black}};
    return asset.dump();
}

void BM_RoomsConfigRead(benchmark::State& state)
{
    Vorek::Bench::BenchEngine engine("vorek-rooms-config-bench");
    Vorek::Configs::ViewTemplates templates;
    templates.Register("Effect", [](SceneObject& o) { o.AddPart<EffectView>(); });
    templates.Register("Blackout", [](SceneObject& o) { o.AddPart<Vorek::Views::BlackoutView>(); });
    templates.Register("Image", [](SceneObject& o) { o.AddPart<Vorek::Views::RoomImageObjectViewPoolObj>(); });
    templates.Register("Mesh", [](SceneObject& o) { o.AddPart<Vorek::Views::RoomGraffitiMeshView>(); });
    templates.Register("TextPlace", [](SceneObject& o) { o.AddPart<Vorek::Views::RoomGraffitiTextPlaceView>(); });
    Vorek::Configs::ReactionsLogicConfig story;
    story.InscriptionLogics["TapInscription"] = std::make_shared<Vorek::Configs::InscriptionScriptLogic>();

    const int rooms = static_cast<int>(state.range(0));
    // Generated once before the loop, so the timing covers parsing and reading but not writing the
    // text.
    const std::string text = GeneratedFile(rooms);
    const std::filesystem::path file = "RoomsConfig.json";
    for (auto _ : state) {
        // The result is local to the iteration, so freeing the parsed tree and the config is timed
        // as well.
        const auto config = Vorek::Configs::RoomsConfig::Read(Json::parse(text), file, &templates, &story);
        config->Initialize();
        // A lost room, or two rooms under one id, would make the read look cheaper than it is, so
        // the run stops instead of reporting a time.
        if (static_cast<int>(config->RoomConfigs.size()) != rooms) throw std::logic_error("rooms lost");
        benchmark::DoNotOptimize(config.get());
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}

} // namespace

BENCHMARK(BM_RoomsConfigRead)->Arg(50)->Unit(benchmark::kMillisecond);
