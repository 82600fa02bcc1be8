/*
 * Story commands for sounds, followed by the graph nodes that build them. A node's ReadFields
 * fills its members from the story data, DisplayName turns them into a caption, and GetLogic
 * copies them into a new command. The commands play nothing themselves: they set components on
 * game entities, starting sounds through StartMusic, the SoundFactory or an AudioSound component.
 * The three looping musics share one pattern: PlayingHolder finds a live holder, StartMusic sets
 * up a new one if there is none, and the theme is then replaced in either case.
 */
#include "Logic/Actions/Sounds/SoundActions.h"

#include "Components/EnumNames.h"
#include "Constants.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "Extentions/TagExtentions.h"
#include "Game/GameContext.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "Logic/Actions/Sounds/SoundThemeNames.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Graph/NodeFields.h"
#include "Systems/AudioSystems/SoundFactory.h"

#include <vector>

namespace Vorek::ReactionConditionsEditor::Sounds {

namespace {

using Systems::AudioSystems::SoundFactory;

// The holder of a unique music component that still plays, or none. A holder on its
// way out gives the component up (so a new holder can take it) and keeps fading.
GameEntity* PlayingHolder(GameEntity* holder, int componentIndex)
{
    // The unique accessors give null when nobody holds the component, which callers treat like a
    // holder that is leaving.
    if (holder == nullptr) return nullptr;
    if (!holder->isStopSound() && !holder->isDestructed()) return holder;
    // The index must name the same component as the accessor and the setter at the call; otherwise
    // the old holder would still own the component when the new one is set.
    holder->RemoveComponent(componentIndex);
    return nullptr;
}

// Starts a music holder: savable, playing `path`.
void StartMusic(GameEntity& holder, std::string_view path)
{
    holder.isSavableEntity(true);
    holder.AddAudioSound(std::string(path));
}

// Only flags the holder. The music component stays on it until the next add takes it away in
// PlayingHolder, so a second remove finds the same holder and just sets the flag again.
void StopMusic(GameEntity* holder)
{
    if (holder != nullptr) holder->isStopSound(true);
}

// The one-shot that covers a change of music; its entity is neither kept nor made savable.
void PlayTransition(GameContext& game)
{
    SoundFactory::AudioSoundComponent(game, std::string(Constants::SoundEventsMap::TutorialOffSound));
}

// The caption text of an enum value; the three music themes have their name tables in
// SoundThemeNames.h.
template <class E>
std::string NameOf(E value)
{
    return std::string(Platform::Core::EnumName(value));
}

} // namespace

void SetScreenPullObserverAction::ExecuteCommand(Contexts& contexts, LogicConfigEntity&)
{
    GameContext& game = *contexts.game;
    if (isRemoveAction) {
        // An observer that was never added is fine here: remove then does nothing.
        if (GameEntity* holder = game.roomScreenPullObserverEntity()) holder->Destroy();
        return;
    }
    // The flag has to come first, because the next line uses the flag's holder without a null
    // check.
    game.isRoomScreenPullObserver(true);
    game.roomScreenPullObserverEntity()->isSavableEntity(true);
}

void PlayBackgroundMainAction::ExecuteCommand(Contexts& contexts, LogicConfigEntity&)
{
    GameContext& game = *contexts.game;
    if (isRemoveAction) {
        // Plays even when no main music is running, since only StopMusic checks for a holder.
        PlayTransition(game);
        StopMusic(game.mainBackgroundSoundEntity());
        return;
    }
    if (PlayingHolder(game.mainBackgroundSoundEntity(), GameComponentsLookup::MainBackgroundSound) == nullptr)
        StartMusic(game.SetMainBackgroundSound(theme), Constants::SoundEventsMap::MainBackgroundSound);
    // Runs for old and new holders alike. With Black running, an add of Red skips StartMusic, so
    // this line alone brings the change and the sound is not started again.
    game.ReplaceMainBackgroundSound(theme);
}

void PlayBackgroundMusicAction::ExecuteCommand(Contexts& contexts, LogicConfigEntity&)
{
    GameContext& game = *contexts.game;
    if (isRemoveAction) {
        PlayTransition(game);
        StopMusic(game.backgroundSoundEntity());
        return;
    }
    if (PlayingHolder(game.backgroundSoundEntity(), GameComponentsLookup::BackgroundSound) == nullptr)
        StartMusic(game.SetBackgroundSound(theme, horror, tension), Constants::SoundEventsMap::BackgroundSound);
    // Horror and tension are replaced together with the theme, so an add with both false turns off
    // layers that an earlier add had turned on.
    game.ReplaceBackgroundSound(theme, horror, tension);
}

void PlayLayerStateAction::ExecuteCommand(Contexts& contexts, LogicConfigEntity&)
{
    GameContext& game = *contexts.game;
    if (isRemoveAction) {
        // The flag alone ends the layers; an add before the holder is gone starts a fresh one.
        StopMusic(game.layerStateSoundEntity());
        return;
    }
    if (PlayingHolder(game.layerStateSoundEntity(), GameComponentsLookup::LayerStateSound) == nullptr)
        StartMusic(game.SetLayerStateSound(theme), Constants::SoundEventsMap::LayerStateSound);
    game.ReplaceLayerStateSound(theme);
}

void PlayBackgroundPostFinalAction::ExecuteCommand(Contexts& contexts, LogicConfigEntity&)
{
    GameContext& game = *contexts.game;
    // Must run before the new background is created below, or the loop would stop that one as
    // well.
    for (GameEntity* background : game.GetGroup(GameMatcher::PostFinalBackground()).GetEntities())
        if (background != nullptr) background->isStopSound(true);
    PlayTransition(game);
    // Remove and add share the steps above; remove differs only in starting nothing afterwards.
    if (isRemoveAction) return;
    GameEntity& background =
        SoundFactory::AudioSoundComponent(game, Constants::SoundEventsMap::PostFinalSounds().at(theme));
    // This component puts the sound in the group that the loop above stops on the next run.
    background.AddPostFinalBackground(theme);
    background.isSavableEntity(true);
}

void PlaySoundEventAction::ExecuteCommand(Contexts& contexts, LogicConfigEntity&)
{
    // The entity is not kept, so no command here can stop the sound once it has started.
    SoundFactory::AudioSoundComponent(*contexts.game, path);
}

void IncreaseFanAction::ExecuteCommand(Contexts& contexts, LogicConfigEntity&)
{
    GameContext& game = *contexts.game;
    GameEntity* fan = ContextsExtensions::GetEntityWithTag(game, tagId);
    // Covers both increase and remove: past this check a fan that was found has a FanSound, so its
    // number can be read below.
    if (fan != nullptr && !fan->hasFanSound()) {
        Platform::Engine::Debug::LogError("The entity tagged " + tagId + " has no FanSound");
        return;
    }
    if (!isRemove) {
        if (fan != nullptr) {
            // For example, three increases without a remove give 0 when the fan is created, then
            // 1, then 2.
            fan->ReplaceFanSound(fan->fanSound().FanNumber + 1, true);
            return;
        }
        GameEntity& created = game.CreateEntity();
        created.AddFanSound(0, true);
        created.AddAudioSound(std::string(Constants::SoundEventsMap::FanEvent));
        // Later commands find the fan by this tag; without it each increase would create another
        // fan at 0.
        Extentions::TagExtentions::TakeOverTag(game, created, tagId);
        created.isSavableEntity(true);
        return;
    }
    // The second test keeps a repeated remove from adding SelfDestructableSound to the same entity
    // twice.
    if (fan == nullptr || fan->hasSelfDestructableSound()) return;
    Platform::Engine::Debug::Log("Remove fan");
    // The speed step is kept; only the working flag changes.
    fan->ReplaceFanSound(fan->fanSound().FanNumber, false);
    fan->AddSelfDestructableSound("");
}

void SetScreenPullObserverActionNode::ReadFields(Platform::Graph::NodeFields& fields)
{
    VerticalCommandLogicNode::ReadFields(fields);
    // This key starts with a capital I, unlike the "isRemoveAction" of the music nodes; the
    // spelling has to match the story data.
    IsRemoveAction = fields.Bool("IsRemoveAction");
}

std::string SetScreenPullObserverActionNode::DisplayName() const
{
    return std::string(IsRemoveAction ? "Remove " : "Set  ") + "screenPullObserver";
}

std::shared_ptr<ILogicCommand> SetScreenPullObserverActionNode::GetLogic() const
{
    return std::make_shared<SetScreenPullObserverAction>(IsRemoveAction);
}

void PlayBackgroundMainActionNode::ReadFields(Platform::Graph::NodeFields& fields)
{
    VerticalCommandLogicNode::ReadFields(fields);
    isRemoveAction = fields.Bool("isRemoveAction");
    // The default given here equals the member's initial value; change both together.
    Theme = fields.Enum<MainTheme>("Theme", MainTheme::Black);
}

std::string PlayBackgroundMainActionNode::DisplayName() const
{
    return std::string(isRemoveAction ? "Remove" : "") + "Main background music: " + NameOf(Theme);
}

std::shared_ptr<ILogicCommand> PlayBackgroundMainActionNode::GetLogic() const
{
    return std::make_shared<PlayBackgroundMainAction>(isRemoveAction, Theme);
}

void PlayBackgroundMusicActionNode::ReadFields(Platform::Graph::NodeFields& fields)
{
    VerticalCommandLogicNode::ReadFields(fields);
    isRemoveAction = fields.Bool("isRemoveAction");
    Theme = fields.Enum<BackgroundTheme>("Theme", BackgroundTheme::Ritual);
    horror = fields.Bool("horror");
    tension = fields.Bool("tension");
}

std::string PlayBackgroundMusicActionNode::DisplayName() const
{
    // With Ritual and both layers on, an add reads "Tutorial background music: Ritual horror;
    // tension".
    std::string caption = std::string(isRemoveAction ? "Remove" : "") + "Tutorial background music: " + NameOf(Theme);
    if (horror) caption += " horror; ";
    if (tension) caption += " tension";
    return caption;
}

std::shared_ptr<ILogicCommand> PlayBackgroundMusicActionNode::GetLogic() const
{
    // The command gets copies, so changing the node afterwards does not affect a command already
    // built.
    return std::make_shared<PlayBackgroundMusicAction>(isRemoveAction, Theme, horror, tension);
}

void PlayBackgroundPostFinalActionNode::ReadFields(Platform::Graph::NodeFields& fields)
{
    VerticalCommandLogicNode::ReadFields(fields);
    isRemoveAction = fields.Bool("isRemoveAction");
    Theme = fields.Enum<PostfinalSoundType>("Theme", PostfinalSoundType::Release);
}

std::string PlayBackgroundPostFinalActionNode::DisplayName() const
{
    return std::string(isRemoveAction ? "Remove" : "") + "Post final background music: " + NameOf(Theme);
}

std::shared_ptr<ILogicCommand> PlayBackgroundPostFinalActionNode::GetLogic() const
{
    // On remove the theme is still passed, but the command returns before using it.
    return std::make_shared<PlayBackgroundPostFinalAction>(isRemoveAction, Theme);
}

void PlayLayerStateActionNode::ReadFields(Platform::Graph::NodeFields& fields)
{
    VerticalCommandLogicNode::ReadFields(fields);
    isRemoveAction = fields.Bool("isRemoveAction");
    Theme = fields.Enum<LayerTheme>("Theme", LayerTheme::Neutral);
}

std::string PlayLayerStateActionNode::DisplayName() const
{
    return std::string(isRemoveAction ? "Remove" : "") + "Layer state background music: " + NameOf(Theme);
}

std::shared_ptr<ILogicCommand> PlayLayerStateActionNode::GetLogic() const
{
    return std::make_shared<PlayLayerStateAction>(isRemoveAction, Theme);
}

void PlaySoundEventActionNode::ReadFields(Platform::Graph::NodeFields& fields)
{
    VerticalCommandLogicNode::ReadFields(fields);
    Path = fields.String("Path");
}

std::shared_ptr<ILogicCommand> PlaySoundEventActionNode::GetLogic() const
{
    return std::make_shared<PlaySoundEventAction>(Path);
}

void IncreaseFanActionNode::ReadFields(Platform::Graph::NodeFields& fields)
{
    VerticalCommandLogicNode::ReadFields(fields);
    TagId = fields.String("TagId");
    isRemove = fields.Bool("isRemove");
}

std::string IncreaseFanActionNode::DisplayName() const
{
    return std::string(isRemove ? "Remove" : "Increase") + " fan: " + TagId;
}

std::shared_ptr<ILogicCommand> IncreaseFanActionNode::GetLogic() const
{
    // The tag is passed as read, and an empty one is not rejected here.
    return std::make_shared<IncreaseFanAction>(TagId, isRemove);
}

} // namespace Vorek::ReactionConditionsEditor::Sounds
