/*
 * Runs a timed pause at a script node, from start to the move onwards. ExecuteAction works out the
 * start, the divisions and the end and stores them in the node's data entity. CanExecuteCondition
 * then turns events on the trigger into named results on that same entity, and DefineNextNode
 * reads those results with the stored State to spawn an inscription or push the move to the next
 * node. DefineNextNode consumes both: it clears the results and sets State to None before it
 * returns. The config object is shared and const, so a run's state lives in the data entity, while
 * spawns_ only caches commands.
 */
#include "Configs/Logic/ScriptableObjectLogicConfigs/IntervalPauseConfig.h"

#include "Configs/Logic/ScriptableObjectLogicConfigs/SelfControlledSupport.h"
#include "Contexts/Contexts.h"
#include "EcsExtentions/ServicesExtentions.h"
#include "Logic/Actions/Diary/DiaryActions.h"
#include "Logic/Actions/Graffiti/SceneGraffitiCommands.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Graph/NodeFields.h"
#include "Platform/Input/Input.h"
#include "Systems/AudioSystems/SoundFactory.h"

#include <deque>

namespace Vorek::Configs {

using namespace SelfControlled;
using Logic::Actions::Graffiti::ClearSceneGraffitiesAction;
using Logic::Actions::Graffiti::SpawnGraffitiTextWithLogicAction;
using Logic::Actions::Graffiti::SpawnGyroHiddenGraffiti;
using Platform::Engine::Debug;

namespace {

// The scene clear keeps nothing of its own: one object serves every command it goes into.
const std::shared_ptr<ILogicCommand>& ClearScene()
{
    static const std::shared_ptr<ILogicCommand> clear = std::make_shared<ClearSceneGraffitiesAction>();
    return clear;
}

// Puts the component the entity already holds back into its own slot instead of building a new
// one. DefineNextNode calls it after writing State in place.
void ReplaceWithItself(GameEntity& entity)
{
    entity.ReplaceComponent(GameComponentsLookup::IntervalPauseStateData, &entity.intervalPauseStateData());
}

} // namespace

IntervalPauseConfig::IntervalPauseConfig() { ComponentIndices = std::set<int>{GameComponentsLookup::GameLogicEvents}; }

std::optional<std::vector<std::string>> IntervalPauseConfig::GetBranches() const
{
    // Names just the extra output; DefineNextNode also reads the ordinary "Next" output, through
    // NextOrEmpty.
    return std::vector<std::string>{AfterPauseBranch};
}

const std::vector<std::string>& IntervalPauseConfig::Keys() const
{
    // Static, because the method returns a reference and needs an empty list that outlives the
    // call when there is no pool.
    static const std::vector<std::string> none;
    return tagsPool ? tagsPool->Tags : none;
}

void IntervalPauseConfig::ExecuteAction(GameEntity& scriptContainer, Contexts& contexts, LogicConfigEntity&,
                                        std::uint64_t triggeredObjectId, std::uint64_t processDataId, int hash) const
{
    bool isCreated = false;
    GameEntity& data = GetOrCreateDataEntity(isCreated, contexts, scriptContainer);
    Debug::Log(isCreated ? "True" : "False");
    // Entering the node again while its data entity exists changes nothing, so a running pause
    // keeps its times and its diary steps are not pushed twice.
    if (!isCreated) return;

    data.ReplaceUnsavableId(EcsExtentions::ServicesExtentions::NextUnsavableId(*contexts.services));
    // Read refuses a config without these two; one built by other means falls back to zero, which
    // gives an end equal to the start and no divisions.
    const float total = time ? time->Value() : 0.0f;
    const int count = inscriptionsCount ? inscriptionsCount->Value() : 0;
    const Platform::Core::DateTime start = Platform::Engine::Engine::Current().clock().Now();
    const Platform::Core::DateTime end = start.AddSeconds(total);
    auto actions = std::make_shared<std::deque<Platform::Core::DateTime>>();
    // Dividing by count + 1 keeps the last inscription clear of the end. With a total of 60
    // seconds and a count of 2, part is 20, so the divisions fall at 20 and 40 and the pause ends
    // at 60. A count of 0 divides by 1 and leaves the queue empty.
    const float part = total / static_cast<float>(count + 1);
    for (int i = 1; i <= count; ++i) actions->push_back(start.AddSeconds(part * static_cast<float>(i)));
    // State starts as SpawnInscription, so a move that finds it unchanged offers an inscription
    // without waiting for the first division.
    data.ReplaceIntervalPauseStateData(start, std::move(actions), end, ::IntervalPauseState::SpawnInscription, false,
                                       !WithoutFog);
    data.isSavableEntity(true);
    data.isApplicationPauseObserver(true);

    // The diary page is optional. The pause data is complete by this point, so leaving here or at
    // the missing trigger below skips the diary steps and nothing else.
    if (diaryPage.empty()) return;
    GameEntity* trigger = GameEntityWithId(contexts, triggeredObjectId);
    if (trigger == nullptr) return;
    LogicConfigEntity& command = PushCommand(contexts, *trigger, hash, processDataId);
    Append(command, std::make_shared<AddDiaryNoteAction>(diaryPage));
    Append(command, std::make_shared<ActiveDiaryNotificationsAction>(true));
}

// Besides answering yes or no, this records what happened on the data entity for DefineNextNode.
// The checks are separate ifs, not a chain, because one trigger may carry several events at once
// and each must leave its result.
bool IntervalPauseConfig::CanExecuteCondition(Contexts& contexts, LogicConfigEntity&,
                                              LogicConfigEntity* eventDataContainer,
                                              LogicConfigEntity& checkReactionRequest) const
{
    GameEntity* container = ContainerOfRequest(contexts, checkReactionRequest);
    GameEntity* trigger = TriggeredObjectOf(contexts, eventDataContainer);
    if (trigger == nullptr) return false;
    GameEntity* data = DataEntityOfContainer(contexts, container);
    if (data == nullptr) return false;

    bool counted = false;
    // This event stores no result: what it asks for is read from State in DefineNextNode.
    if (HasGameLogicEvent(*trigger, ::GameLogicEvent::IntervalPauseEvent)) counted = true;
    if (HasGameLogicEvent(*trigger, ::GameLogicEvent::GyroEventComplete)) {
        counted = true;
        AddConditionResultToDataEntity(*data, IsGyroEvent, true);
    }
    if (HasGameLogicEvent(*trigger, ::GameLogicEvent::UnpauseGame)) {
        counted = true;
        // The result is stored when false too, so an unpause that does not come from the diary's
        // start overwrites an earlier true.
        AddConditionResultToDataEntity(*data, IsDiaryStartGame, trigger->isDiaryStartGame());
    }
    if (trigger->hasTag() && trigger->tag().Value == CloseDiaryTag) {
        counted = true;
        AddConditionResultToDataEntity(*data, IsCloseDiaryEvent, true);
    }
    return counted;
}

void IntervalPauseConfig::DefineNextNode(Contexts& contexts, LogicConfigEntity& commandEntity, int hash) const
{
    const Move move = MoveOf(contexts, commandEntity);
    // Everything below dereferences the data, its state component and the trigger, so a move
    // lacking one of them is logged and dropped.
    if (move.data == nullptr || !move.data->hasIntervalPauseStateData() || move.trigger == nullptr) {
        Debug::LogError("Interval pause without its data or trigger: " + move.nodeId);
        return;
    }
    GameEntity& data = *move.data;
    GameEntity& trigger = *move.trigger;
    IntervalPauseStateDataComponent& state = data.intervalPauseStateData();

    if (state.State == ::IntervalPauseState::Ended) {
        std::string next = NextOrEmpty(contexts, move.nodeId);
        // AfterPause wins only if the pause is flagged as paused and that output is connected;
        // otherwise the node from "Next" stays.
        if (state.IsPaused)
            if (auto afterPause = Connection(contexts, move.nodeId, AfterPauseBranch)) next = *afterPause;
        // The sound is looked up by the unsavable id that ExecuteAction gave the data entity.
        if (data.hasUnsavableId())
            Systems::AudioSystems::SoundFactory::RemoveSound(*contexts.game, data.unsavableId().Value);
        LogicConfigEntity& command = PushMove(contexts, trigger, hash, move.processDataId, next, move.script);
        // Undoes the notifications that ExecuteAction may have turned on, in the same command as
        // the move.
        Append(command, std::make_shared<ActiveDiaryNotificationsAction>(false));
        Append(command, ClearScene());
    }

    // A completed gyroscope search comes before State: the plain inscription is spawned and no new
    // search is started, even if State is SpawnInscription.
    if (GetConditionResult(&data, IsGyroEvent)) {
        SpawnGraffiti(contexts, trigger, hash, move.processDataId);
    } else if (state.State == ::IntervalPauseState::SpawnInscription) {
        const std::string key = PickOne(Keys());
        const std::string place = PickOne(graffitiPlaces);
        LogicConfigEntity& command = PushCommand(contexts, trigger, hash, move.processDataId);
        Append(command, ClearScene());
        // Hiding needs both the config's flag and a device with a gyroscope; otherwise the player
        // gets a plain inscription, so the pause works on any device.
        if (deviceEvents && Platform::Input::Input::supportsGyroscope()) {
            if (key.empty() || place.empty()) {
                Debug::LogError("Interval pause " + name + " has no inscription key or place to hide");
            } else {
                Systems::AudioSystems::SoundFactory::AudioSoundComponent(*contexts.game, GyroSound);
                Append(command, std::make_shared<SpawnGyroHiddenGraffiti>(key, std::string(), place,
                                                                          ::InscriptionScriptType::SimpleTap));
            }
        } else {
            SpawnGraffiti(contexts, trigger, hash, move.processDataId);
        }
    }

    // Must run before the results are cleared. The flag is left as it stands in one case:
    // IsDiaryStartGame is true and IsCloseDiaryEvent is not.
    if (GetConditionResult(&data, IsCloseDiaryEvent) || !GetConditionResult(&data, IsDiaryStartGame))
        data.isIntervalPauseInactive(false);
    // Results belong to one move; left in place, a gyroscope result would spawn again on the next
    // one.
    ClearConditionDataEntity(&data);
    // The entity may have lost the component to a command run above; look again.
    if (!data.hasIntervalPauseStateData()) return;
    // None keeps a later move from repeating the spawn or the ending until State is set again.
    data.intervalPauseStateData().State = ::IntervalPauseState::None;
    ReplaceWithItself(data);
}

void IntervalPauseConfig::SpawnGraffiti(Contexts& contexts, GameEntity& trigger, int hash,
                                        std::uint64_t processDataId) const
{
    // Key and place are drawn independently, so a spawn may repeat the previous pair.
    const std::string key = PickOne(Keys());
    const std::string place = PickOne(graffitiPlaces);
    if (key.empty() || place.empty()) {
        Debug::LogError("Interval pause " + name + " has no inscription key or place to spawn");
        return;
    }
    LogicConfigEntity& command = PushCommand(contexts, trigger, hash, processDataId);
    // The clear is appended before the spawn, so that it precedes the new inscription.
    Append(command, ClearScene());
    Append(command, SpawnCommand(key, place));
    Debug::Log("Spawn");
}

const std::shared_ptr<ILogicCommand>& IntervalPauseConfig::SpawnCommand(const std::string& key,
                                                                        const std::string& place) const
{
    for (const Spawn& spawn : spawns_)
        if (spawn.key == key && spawn.place == place) return spawn.command;
    // A pool changed at run time leaves its pairs behind: forget them past a bound.
    constexpr std::size_t most = 64;
    // Ten keys and seven places make 70 pairs, so the 65th new pair empties the list and caching
    // starts over. Commands already appended survive, since Append takes its own shared_ptr.
    if (spawns_.size() == most) spawns_.clear();
    spawns_.push_back({key, place,
                       std::make_shared<SpawnGraffitiTextWithLogicAction>(std::string(), place, key, std::string(),
                                                                          ::InscriptionScriptType::SimpleTap,
                                                                          std::string())});
    // The reference points into spawns_ and may dangle after the next call that adds a pair, so
    // copy the pointer before calling again.
    return spawns_.back().command;
}

std::shared_ptr<IntervalPauseConfig> IntervalPauseConfig::Read(Platform::Graph::NodeFields& fields)
{
    using namespace EditorConstants;
    auto config = std::make_shared<IntervalPauseConfig>();
    config->WithoutFog = fields.Bool("WithoutFog");
    config->deviceEvents = fields.Bool("deviceEvents");
    config->time = fields.Asset<IntervalPauseExistTime>("time", "IntervalPauseExistTime");
    if (!config->time) fields.Fail("time", "must name the pause's length (an IntervalPauseExistTime)");
    config->inscriptionsCount =
        fields.Asset<IntervalPauseInscriptionsCount>("inscriptionsCount", "IntervalPauseInscriptionsCount");
    if (!config->inscriptionsCount)
        fields.Fail("inscriptionsCount", "must name the inscription count (an IntervalPauseInscriptionsCount)");
    config->tagsPool = fields.Asset<IntervalPauseInscriptionsPool>("tagsPool", "IntervalPauseInscriptionsPool");
    // The null test must come first, as the second half reads through the pointer.
    if (!config->tagsPool || config->tagsPool->Tags.empty())
        fields.Fail("tagsPool", "must name a pool of at least one inscription key");
    // May be empty, unlike the pool and the places: ExecuteAction then pushes no diary steps.
    config->diaryPage = fields.String("diaryPage");
    config->graffitiPlaces = fields.StringList("graffitiPlaces");
    if (config->graffitiPlaces.empty()) fields.Fail("graffitiPlaces", "must list at least one inscription place");
    config->LogicConfigDescription = fields.String("LogicConfigDescription");
    config->LogicConfigName = "IntervalPause: " + config->diaryPage;
    return config;
}

} // namespace Vorek::Configs
