/*
 * Makes inscription entities from places and localized texts, steps through batches, and retires
 * inscriptions by flag. The spawning commands here share one path: find the place, create the
 * entity on it, fill in text and tag, then attach the logic, which comes last because it is
 * registered under the tag. Commands keep no progress of their own: the index of an iteration
 * lives on a tagged entity and the watched marks on the inscriptions, so both carry over between
 * runs. Removal only flags an entity Destructed, so a search that must pass over retired ones has
 * to test that flag.
 */
#include "Logic/Actions/Graffiti/GraffitiCommands.h"

#include "Configs/Configs.h"
#include "Configs/Logic/EntityLogicScriptConfig.h"
#include "Configs/Logic/InscriptionSpawnLogic.h"
#include "Configs/Logic/ScriptableObjectLogicConfigs/InscriptionsBatch.h"
#include "Configs/Rooms/RoomsConfig.h"
#include "Constants.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "EcsExtentions/ServicesExtentions.h"
#include "Extentions/TagExtentions.h"
#include "Logic/Actions/LogicControl/LogicControlCommands.h"
#include "Logic/ScriptGraphPriority.h"
#include "Platform/Engine/Engine.h"
#include "Services/Localization/ILocalization.h"
#include "Services/Settings.h"
#include "Systems/LogicSystems/Actions/ClearHudAnimationActionSystem.h"
#include "Systems/LogicSystems/Actions/SetEntityLogicScriptActionSystem.h"
#include "Systems/RoomSystems/GraffitiPlaces/SetPlaceSystemBase.h"

#include <cstdint>
#include <vector>

namespace Vorek::Logic::Actions::Graffiti {

using Extentions::TagExtentions;
using LogicControl::LogicControlExtentions;
using Platform::Engine::Debug;

namespace {

// The key's text in the settings language; the key itself, with an error line, when
// no localization is registered. Read in place: the caller copies it into the
// inscription's text at once.
const std::string& Localized(Contexts& contexts, const std::string& key)
{
    // A holder whose service is null counts as no localization, so both are tested before the
    // lookup.
    const ServicesEntity* holder = contexts.services->localizationEntity();
    if (holder != nullptr && holder->localization().Value)
        return holder->localization().Value->Get(key, Settings::Language());
    Debug::LogError("No localization service: the text " + key + " shows its key");
    // Returns the caller's own string by reference, so the key must outlive the use of the result.
    return key;
}

std::uint64_t TriggeredObject(const LogicConfigEntity& command)
{
    // The component may be absent, in which case 0 is passed on as the id.
    return command.hasTriggeredObjectId() ? command.triggeredObjectId().Value : 0;
}

std::uint64_t ProcessData(const LogicConfigEntity& command)
{
    return command.hasActionsExecutionProcessDataId() ? command.actionsExecutionProcessDataId().Value : 0;
}

// The snapshot of a group, for walks that change the members.
std::vector<GameEntity*> Members(GameContext& game, const Platform::Ecs::Matcher& matcher)
{
    // The members are copied into a vector of the caller's own, so a change that drops an entity
    // from the group does not disturb the walk.
    std::vector<GameEntity*> members;
    game.GetGroup(matcher).GetEntities(members);
    return members;
}

// Answers the waiting graph; an answer that lands on a live holder of the tag is
// heard by the holder, which must not pass for the iterator's.
void AnswerAsIterator(Contexts& contexts, const LogicConfigEntity& command, const std::string& answer,
                      const std::string& iteratorTagId)
{
    // Only a returned trigger gets the iterator flag. On null there is nothing that may carry it,
    // so the mix-up of answer and tag is logged instead.
    if (GameEntity* trigger = LogicControlExtentions::AnswerWaitingGraph(contexts, command, answer)) {
        trigger->isLogicActionIterator(true);
        return;
    }
    Debug::LogError("IterateGraffities: the answer " + answer + " is the tag of a live entity, which hears it as a " +
                    "plain answer; onIterator: " + iteratorTagId);
}

} // namespace

bool AttachInscriptionLogic(Contexts& contexts, const LogicConfigEntity& command, GameEntity& inscription,
                            ::InscriptionScriptType type)
{
    // The tag is read below as the name of the logic, so callers must set it before attaching. A
    // batch that is WithoutTag therefore gets no logic, even if its Type names one.
    if (!inscription.hasTag()) return false;
    const Configs::RoomsConfig* rooms = EcsExtentions::ServicesExtentions::RoomsConfigOf(*contexts.services);
    Configs::InscriptionScriptLogic* logic = rooms != nullptr ? rooms->GetInscriptionType(type) : nullptr;
    // Covers both a missing rooms configuration and a type without an asset.
    if (logic == nullptr) return false;
    // Fixed tables: read once, not at every attach.
    static const int userPriority =
        Constants::LogicReactionsPriority::GetScriptGraphUserPriority(::ScriptGraphUserType::Object);
    static const int priority = Constants::LogicReactionsPriority::GetScriptGraphPriority(ScriptGraphPriority::Default);
    return Systems::LogicSystems::SetEntityLogicScriptActionSystem::ExecuteAction(
        contexts, inscription, inscription.tag().Value, *logic, userPriority, priority, TriggeredObject(command),
        LogicControlExtentions::OrderKey(command));
}

// ----- text with logic -----

SpawnGraffitiTextWithLogicAction::SpawnGraffitiTextWithLogicAction(std::string groupId, std::string pointId,
                                                                   std::string keyId, std::string tagId,
                                                                   ::InscriptionScriptType scriptType,
                                                                   std::string graffitiBatchInfo)
    : groupId(std::move(groupId)),
      pointId(std::move(pointId)),
      keyId(keyId),
      tagId(tagId.empty() ? std::move(keyId) : std::move(tagId)),
      scriptType(scriptType),
      graffitiBatchInfo(std::move(graffitiBatchInfo))
{
}

void SpawnGraffitiTextWithLogicAction::ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer)
{
    RoomsConfigEntity* place = ::ContextsExtensions::GetEntityWithPlaceId(*contexts.roomsConfig, pointId);
    // Tested before anything is created, so an unknown place leaves no half-made entity behind.
    if (place == nullptr) return;
    GameContext& game = *contexts.game;
    GameEntity& inscription = Systems::RoomSystems::SetPlaceSystemBase::CreateGraffitiLogic(game, *contexts.services, *place);
    inscription.AddLocalizationKey(keyId);
    inscription.AddColorMapUnit(::ColorUnit::Text, false);
    if (!groupId.empty()) inscription.AddGroupId(groupId);
    if (!graffitiBatchInfo.empty()) inscription.AddGraffitiBatchInfo(graffitiBatchInfo);
    // The constructor has already put the key in place of an empty tag, so this is skipped only
    // when both were empty.
    if (!tagId.empty()) TagExtentions::TakeOverTag(game, inscription, tagId);
    inscription.isGraffitiText(true);
    // The text is fixed in the language set at this moment; LocalizationKey above keeps the key it
    // came from.
    inscription.AddText(Localized(contexts, keyId));
    // The result is not used: if nothing attaches, the inscription stays on its place as plain
    // text.
    AttachInscriptionLogic(contexts, commandContainer, inscription, scriptType);
}

// ----- mood texts -----

void CompareMoodGraffitiTextCommand::CompareAction(Contexts& contexts, const std::string& tagId,
                                                   const std::string& goodKey, const std::string& badKey)
{
    GameEntity* entity = ::ContextsExtensions::GetEntityWithTag(*contexts.game, tagId);
    if (entity == nullptr) return;
    const GameEntity* vorek = contexts.game->vorekStateEntity();
    // Everything read below is tested first, so a missing part leaves the old text as it was.
    if (vorek == nullptr || !vorek->hasLove() || !vorek->hasShark() || !entity->hasText()) return;
    // The comparison is strict: Shark 5 against Love 5 shows the good text, Shark 6 against Love 5
    // the bad one.
    const bool bad = vorek->shark().Value > vorek->love().Value;
    entity->ReplaceText(Localized(contexts, bad ? badKey : goodKey));
}

void CompareMoodGraffitiTextCommand::ExecuteCommand(Contexts& contexts, LogicConfigEntity&)
{
    CompareAction(contexts, tagId, goodKey, badKey);
}

void SetRandomMoodTextToGraffiti::ExecuteCommand(Contexts& contexts, LogicConfigEntity&)
{
    const Configs::RoomsConfig* rooms = EcsExtentions::ServicesExtentions::RoomsConfigOf(*contexts.services);
    if (rooms == nullptr) return;
    // Both keys are drawn on every run that has a rooms configuration, before the mood or the
    // tagged entity is looked at, so one or both draws may go unused.
    const std::string good = rooms->GetRngInscriptionByComponent("LoveComponent");
    const std::string bad = rooms->GetRngInscriptionByComponent("SharkComponent");
    CompareMoodGraffitiTextCommand::CompareAction(contexts, tagId, good, bad);
}

// ----- batches -----

void SpawnGraffitiBatchAction::ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer)
{
    if (!batch) {
        Debug::LogError("Spawn graffiti batch: no batch");
        return;
    }
    GameContext& game = *contexts.game;
    // Counts the items placed, not the position in the list. With keys "a", "b", "c" and no place
    // for "b", the tags are "a_0" and "c_1".
    int placed = 0;
    for (const Configs::SpawnGraffitiAt& item : batch->GraffitiList) {
        RoomsConfigEntity* place = ::ContextsExtensions::GetEntityWithPlaceId(*contexts.roomsConfig, item.PlaceId);
        if (place == nullptr) continue;
        GameEntity& inscription =
            Systems::RoomSystems::SetPlaceSystemBase::CreateGraffitiLogic(game, *contexts.services, *place);
        inscription.isGraffitiText(true);
        inscription.AddText(Localized(contexts, item.GraffitiLocalKey));
        inscription.isInteractable(batch->IsInteractable);
        inscription.isWatchableGraffiti(true);
        inscription.AddColorMapUnit(::ColorUnit::Text, false);
        // The number keeps a key listed twice from giving the same tag twice. It starts at 0 on
        // each run, so spawning the same batch again builds the same tags and takes them over from
        // the earlier inscriptions.
        if (!batch->WithoutTag)
            TagExtentions::TakeOverTag(game, inscription,
                                       std::string(item.GraffitiLocalKey).append("_").append(std::to_string(placed)));
        if (!batch->GroupId.empty()) inscription.AddGroupId(batch->GroupId);
        ++placed;
        // Runs after the tag is set, which attaching requires.
        if (batch->Type != ::InscriptionScriptType::None)
            AttachInscriptionLogic(contexts, commandContainer, inscription, batch->Type);
    }
}

std::string IterateGraffitiAction::BatchId(const Configs::InscriptionsBatch& batch)
{
    // 32-bit FNV-1a of the name, read as a signed int as hash codes are.
    std::uint32_t hash = 2166136261u;
    // Bytes are read as unsigned, so a character above 127 changes only the low eight bits in the
    // xor. A signed char would be sign-extended and give a different id.
    for (const unsigned char c : batch.name) {
        hash ^= c;
        // The product wraps modulo 2 to the 32nd, which is well defined for this unsigned type.
        hash *= 16777619u;
    }
    // Hashes above 2147483647 come out negative: an empty name leaves 2166136261, which becomes
    // "-2128831035". Renaming an asset changes its id.
    return std::to_string(static_cast<std::int32_t>(hash));
}

void IterateGraffitiAction::ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer)
{
    GameContext& game = *contexts.game;
    GameEntity* iterator = ::ContextsExtensions::GetEntityWithTag(game, iteratorTagId);
    // A finished iterator can still be found by its tag while it is only flagged Destructed, and
    // the tag may belong to an entity of another kind. Either way a new iterator starts at 0 and
    // takes the tag over.
    if (iterator == nullptr || iterator->isDestructed() || !iterator->hasGraffitiIterator()) {
        iterator = &game.CreateEntity();
        iterator->AddGraffitiIterator(0);
        TagExtentions::TakeOverTag(game, *iterator, iteratorTagId);
        iterator->isSavableEntity(true);
        // Set only when the iterator is made; a later run with another markAs leaves the group as
        // it is.
        if (!markAs.empty()) iterator->AddLogicEntityGroup(markAs);
    }
    const std::size_t count = graffities ? graffities->InscriptionsList.size() : 0;
    const int index = iterator->graffitiIterator().GraffitiIndex;
    // An index equal to the count is already out of range: a saved index of 3 over a batch cut
    // down to 3 entries ends here.
    if (count == 0 || index < 0 || static_cast<std::size_t>(index) >= count) {
        // Nothing to spawn: an empty batch, or an iterator restored over a batch that
        // has since become shorter. The iteration ends so the waiting graph goes on.
        const std::string name = graffities ? graffities->name : std::string("none");
        if (count == 0)
            Debug::LogError("IterateGraffities: the batch " + name + " has no inscriptions; onIterator: " + iteratorTagId);
        else
            Debug::LogError("IterateGraffities: no inscription at index " + std::to_string(index) + " of the batch " +
                            name + "; onIterator: " + iteratorTagId);
        // Flagged before the answer goes out, so a run that follows from the answer starts a new
        // iterator instead of picking this one up.
        iterator->isDestructed(true);
        AnswerAsIterator(contexts, commandContainer, complete, iteratorTagId);
        return;
    }
    const auto& entry = graffities->InscriptionsList[static_cast<std::size_t>(index)];
    // A null entry spawns nothing but still uses up its index, so the iteration moves past it with
    // the usual answer.
    if (entry)
        entry->Spawn(contexts, TriggeredObject(commandContainer), ProcessData(commandContainer),
                     LogicControlExtentions::OrderKey(commandContainer), BatchId(*graffities));
    std::string answer = incomplete;
    // With three entries, indices 0 and 1 answer incomplete and index 2 answers complete. A batch
    // of one entry completes on its first run.
    if (static_cast<std::size_t>(index) + 1 == count) {
        iterator->isDestructed(true);
        answer = complete;
    }
    // Moved on before the answer, so a run that follows from it sees the next index and not the
    // entry just spawned.
    iterator->ReplaceGraffitiIterator(index + 1);
    AnswerAsIterator(contexts, commandContainer, answer, iteratorTagId);
}

// ----- watchable inscriptions -----

void MarkCurrentRoomGraffitiAsWatchedAndClearAction::ExecuteCommand(Contexts& contexts, LogicConfigEntity&)
{
    GameContext& game = *contexts.game;
    // Runs before the marking below, so an inscription marked now survives this run and is
    // destroyed by the next one.
    for (GameEntity* watched : Members(game, GameMatcher::AllOf({&GameMatcher::Watched(), &GameMatcher::WatchableGraffiti(),
                                                                 &GameMatcher::Graffiti()})))
        watched->isDestructed(true);
    // Without a current room the old marks are still cleared, but no new ones are set.
    if (!game.hasRoomState()) return;
    const std::string room = game.roomState().Value;
    // Needs the snapshot: AddWatched takes an inscription out of this very group during the walk.
    // Leaving out those already Watched also keeps the component from being added twice.
    for (GameEntity* inscription :
         Members(game, GameMatcher::AllOf({&GameMatcher::Graffiti(), &GameMatcher::WatchableGraffiti(),
                                           &GameMatcher::BindToRoomState()})
                           .NoneOf({&GameMatcher::Watched()})))
        if (inscription->bindToRoomState().Value == room) inscription->AddWatched(room);
}

void CheckAnyGraffitiAction::ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer)
{
    // Inscriptions flagged Destructed do not count even while their entities still exist, so a
    // check right after a clear does not see what was just flagged.
    const auto& watchable = contexts.game->GetGroup(
        GameMatcher::AllOf({&GameMatcher::Graffiti(), &GameMatcher::WatchableGraffiti()}).NoneOf({&GameMatcher::Destructed()}));
    // The returned trigger is ignored, so unlike an iteration's answer this one gets no iterator
    // flag.
    LogicControlExtentions::AnswerWaitingGraph(contexts, commandContainer,
                                               watchable.count() > 0 ? "incomplete" : "complete");
}

// ----- clearing -----

void ClearSceneGraffitiesAction::ExecuteCommand(Contexts& contexts, LogicConfigEntity&)
{
    // Built once: a scene clear runs many times a frame.
    static const Platform::Ecs::Matcher onScreen =
        GameMatcher::AnyOf({&GameMatcher::GraffitiText(), &GameMatcher::GyroHiddenGraffiti()})
            .NoneOf({&GameMatcher::OutscreenGraffiti()});
    // The loop changes only Destructed, Tag and ActionProcessingTag, none of which the matcher
    // tests, so these changes do not move members in or out of the group.
    for (GameEntity* inscription : contexts.game->GetGroup(onScreen).GetEntities()) {
        // An inscription for which this returns true keeps its tags here and is not flagged by
        // this loop.
        if (Systems::LogicSystems::ClearHudAnimationActionSystem::Cleared(*inscription)) continue;
        inscription->isDestructed(true);
        // The tags go now rather than with the entity, so a lookup made before it is gone no
        // longer finds this inscription and a new one can use the tag.
        if (inscription->hasTag()) inscription->RemoveTag();
        if (inscription->hasActionProcessingTag()) inscription->RemoveActionProcessingTag();
    }
}

} // namespace Vorek::Logic::Actions::Graffiti
