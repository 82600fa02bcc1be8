#pragma once

// The world of the inscription commands: the story test world over a story's graphs
// (the life fixture's), a recorder of the game events each pass sees in place of the
// moods feature, three graffiti places in two rooms, the mood texts and the
// localization of the texts the tests spawn. Run() runs commands as the vertical list
// of one command through whole frames. The bodies are built once, in
// support/GraffitiCommandsRig.cpp, rather than in each test.

#include "support/TestWorld.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class ILogicCommand;

namespace Vorek::Configs {
class RoomsConfig;
class SceneInscriptionLogic;
} // namespace Vorek::Configs

namespace Vorek::Systems::RoomSystems {
class InitializeRoomFeatureGroupEvents;
} // namespace Vorek::Systems::RoomSystems

namespace Vorek::Testing {
class LogicEventProbe;
} // namespace Vorek::Testing

namespace GraffitiTesting {

using Answers = std::vector<std::pair<std::string, bool>>;

class GraffitiCommandsRig {
public:
    explicit GraffitiCommandsRig(const std::filesystem::path& story);
    ~GraffitiCommandsRig();

    // Starts the world, the rooms' configuration and the texts (the tests' SetUp).
    void Start();

    // Reaction choice draws among the reactions that answer an event: a test whose
    // inscriptions run their scripts gives it enough draws.
    void ReactionDraws();

    // Runs the commands as the vertical list of one command of the caller, through a
    // frame and the end-of-frame destruction, and gives the answers the graphs heard:
    // the answer tag and whether it came as an iterator's.
    Answers Run(std::vector<std::shared_ptr<ILogicCommand>> commands, int frames = 1);
    Answers Run(std::shared_ptr<ILogicCommand> command, int frames = 1);

    GameEntity* Find(const std::string& tag);
    std::vector<GameEntity*> Inscriptions();
    void Mood(float love, float shark);
    static std::shared_ptr<Vorek::Configs::SceneInscriptionLogic> Scene(const std::string& key,
                                                                         const std::string& point);

    Vorek::Testing::TestWorld world;
    std::shared_ptr<Vorek::Configs::RoomsConfig> rooms;
    std::unique_ptr<Vorek::Systems::RoomSystems::InitializeRoomFeatureGroupEvents> events;
    Vorek::Testing::LogicEventProbe* probe = nullptr;
    GameEntity& caller = world.contexts.game->CreateEntity();

private:
    void AddPlace(const std::string& room, const std::string& id, bool mesh, int order);
};

} // namespace GraffitiTesting
