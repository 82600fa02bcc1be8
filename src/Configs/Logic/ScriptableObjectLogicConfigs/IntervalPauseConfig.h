#pragma once

// The interval pause: a waiting period of wall-clock time at a script node. It
// divides the pause into equal parts and offers an inscription at each division
// (one of them maybe hidden behind a gyroscope search), shows its fog and clock
// meanwhile (IntervalPauseTimerSystem) and moves the script on when it ends.
//
// In the story's manifest:
//
//     "LogicConfigs": {"Pause": {"type": "IntervalPauseConfig", "fields": {
//         "WithoutFog": false, "deviceEvents": false, "time": "@PauseTime",
//         "inscriptionsCount": "@PauseCount", "tagsPool": "@PauseKeys",
//         "diaryPage": "", "graffitiPlaces": ["bedroom_wall"]}}}
//
// "time", "inscriptionsCount" and "tagsPool" name constants of the types
// IntervalPauseExistTime, IntervalPauseInscriptionsCount and
// IntervalPauseInscriptionsPool; the key pool and the place list must not be empty.

#include "Configs/EditorConstants/SOValue.h"
#include "Configs/Logic/ScriptableObjectLogicConfig.h"

#include <memory>
#include <string>
#include <vector>

class ILogicCommand;

namespace Vorek::Platform::Graph {
class NodeFields;
}

namespace Vorek::Configs {

class IntervalPauseConfig final : public ScriptableObjectLogicConfig {
public:
    // The condition results' keys, as strings made once: two are longer than a short
    // string, and every move of a pause reads all three.
    static inline const std::string IsDiaryStartGame{"IsDiaryStartGame"};
    static inline const std::string IsCloseDiaryEvent{"IsCloseDiaryEvent"};
    static inline const std::string IsGyroEvent{"IsGyroEvent"};
    static constexpr const char* AfterPauseBranch = "AfterPause";
    static constexpr const char* CloseDiaryTag = "closeDiary";
    static constexpr const char* GyroSound = "event:/AR_Inscription";

    IntervalPauseConfig();

    bool WithoutFog = false;
    bool deviceEvents = false;
    std::shared_ptr<const EditorConstants::IntervalPauseExistTime> time;
    std::shared_ptr<const EditorConstants::IntervalPauseInscriptionsCount> inscriptionsCount;
    std::shared_ptr<const EditorConstants::IntervalPauseInscriptionsPool> tagsPool;
    std::string diaryPage;
    std::vector<std::string> graffitiPlaces;

    std::optional<std::vector<std::string>> GetBranches() const override;
    void ExecuteAction(GameEntity& scriptContainer, Contexts& contexts, LogicConfigEntity& nodeEntity,
                       std::uint64_t triggeredObjectId, std::uint64_t processDataId, int hash) const override;
    bool CanExecuteCondition(Contexts& contexts, LogicConfigEntity& conditionNode,
                             LogicConfigEntity* eventDataContainer,
                             LogicConfigEntity& checkReactionRequest) const override;
    void DefineNextNode(Contexts& contexts, LogicConfigEntity& commandEntity, int hash) const override;

    // Reads the fields above; faults are Platform::Graph::GraphFormatError naming the field.
    static std::shared_ptr<IntervalPauseConfig> Read(Platform::Graph::NodeFields& fields);

private:
    const std::vector<std::string>& Keys() const;
    // Clears the scene and spawns a simple-tap inscription of a drawn key on a drawn
    // place; with an empty key or place list nothing is spawned and an error is logged.
    void SpawnGraffiti(Contexts& contexts, GameEntity& trigger, int hash, std::uint64_t processDataId) const;
    // The spawn command of a key and place: the commands keep no state of a run, so
    // every spawn of one pair shares the command made at the pair's first draw.
    const std::shared_ptr<ILogicCommand>& SpawnCommand(const std::string& key, const std::string& place) const;

    struct Spawn {
        std::string key;
        std::string place;
        std::shared_ptr<ILogicCommand> command;
    };
    // The pairs drawn so far (at most the pool's keys times the places).
    mutable std::vector<Spawn> spawns_;
};

} // namespace Vorek::Configs
