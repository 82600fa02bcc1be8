#pragma once

// Two script nodes of their own:
//  - InscriptionsBatch shows a list of inscriptions one at a time: each completion of
//    an inscription of its batch spawns the next; the list used up, or a completion
//    that names a connected branch, moves the script on.
//  - NotificationShakePauseConfig is the sleep pause: a dream text and sound, mood
//    notifications scheduled and shaking watched, until the player shakes the phone
//    or opens the game from a notification (early, in time or too late).
//
// In the story's manifest:
//
//     "Batch": {"type": "InscriptionsBatch", "fields": {"InscriptionsList": [
//         {"type": "SceneInscriptionLogic", "fields": {"Key": "k1", "Point": "wall"}}, ...]}}
//     "Sleep": {"type": "NotificationShakePauseConfig", "fields": {
//         "hasShakeHint": false, "dreamKey": "", "notificationBatch": "sleep_batch"}}
//
// The spawn descriptions are written as the inscription nodes write them
// (ReadInscriptionSpawnLogic); "notificationBatch" names the notification batch.

#include "Configs/Logic/InscriptionSpawnLogic.h"
#include "Configs/Logic/ScriptableObjectLogicConfig.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Vorek::Platform::Graph {
class NodeFields;
}

namespace Vorek::Configs {

class InscriptionsBatch final : public ScriptableObjectLogicConfig {
public:
    InscriptionsBatch();

    std::vector<std::shared_ptr<const InscriptionSpawnLogic>> InscriptionsList;

    std::optional<std::vector<std::string>> GetBranches() const override;
    void ExecuteAction(GameEntity& scriptContainer, Contexts& contexts, LogicConfigEntity& nodeEntity,
                       std::uint64_t triggeredObjectId, std::uint64_t processDataId, int hash) const override;
    bool CanExecuteCondition(Contexts& contexts, LogicConfigEntity& conditionNode,
                             LogicConfigEntity* eventDataContainer,
                             LogicConfigEntity& checkReactionRequest) const override;
    void DefineNextNode(Contexts& contexts, LogicConfigEntity& commandEntity, int hash) const override;

    static std::shared_ptr<InscriptionsBatch> Read(Platform::Graph::NodeFields& fields);

private:
    // Whether the saved index has reached (or passed) the end of the list.
    bool UsedUp(const GameEntity* data) const;
};

class NotificationShakePauseConfig final : public ScriptableObjectLogicConfig {
public:
    static constexpr const char* DefaultDreamKey = "tutorial_its_all_sleeps";
    static constexpr const char* HintKey = "dream_pull_hint_another_time";
    static constexpr std::array<const char*, 24> DefaultDreamPullKeys = {
        "dream_pull_text_not_time",       "dream_pull_text_wait",
        "dream_pull_text_call",           "dream_pull_text_like_it_q",
        "dream_pull_text_wait_invite",    "dream_pull_text_her_disturb",
        "dream_pull_text_kill_everything", "dream_pull_text_clock_dont",
        "dream_pull_text_paitance",       "dream_pull_text_strenght",
        "dream_pull_text_knock_knock",    "dream_pull_text_burn",
        "dream_pull_text_why_not",        "dream_pull_text_offended",
        "dream_pull_text_dont_invited",   "dream_pull_text_another_time",
        "dream_pull_text_go_away",        "dream_pull_text_turn_around",
        "dream_pull_text_play_against_rules", "dream_pull_text_no_place_for_you",
        "dream_pull_text_stubborn",       "dream_pull_text_no_one_more_time",
        "dream_pull_text_closed",         "dream_pull_text_no_entry"};
    static constexpr const char* IsShaked = "IsShaked";
    static constexpr const char* Overdue = "Overdue";
    static constexpr const char* InRange = "InRange";
    static constexpr const char* DreamSound = "event:/Dream_Screen";
    static constexpr const char* ScreamSound = "event:/Shake_Scream";

    NotificationShakePauseConfig();

    bool hasShakeHint = false;
    std::string dreamKey;
    // The notification batch's name, which is its id.
    std::string notificationBatch;

    std::optional<std::vector<std::string>> GetBranches() const override;
    void ExecuteAction(GameEntity& scriptContainer, Contexts& contexts, LogicConfigEntity& nodeEntity,
                       std::uint64_t triggeredObjectId, std::uint64_t processDataId, int hash) const override;
    bool CanExecuteCondition(Contexts& contexts, LogicConfigEntity& conditionNode,
                             LogicConfigEntity* eventDataContainer,
                             LogicConfigEntity& checkReactionRequest) const override;
    void DefineNextNode(Contexts& contexts, LogicConfigEntity& commandEntity, int hash) const override;

    // The dream text's key: the hint when hasShakeHint, else dreamKey or the default.
    std::string DreamTextKey() const;

    static std::shared_ptr<NotificationShakePauseConfig> Read(Platform::Graph::NodeFields& fields);
};

} // namespace Vorek::Configs
