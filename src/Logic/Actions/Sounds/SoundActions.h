#pragma once

// The story commands of sounds: the screen-pull observer, the background music and
// its layers, the post-final backgrounds, one-shot sound events and the fan. They
// only set the components that the audio systems play.
//
// A music holder on its way out (flagged StopSound or Destructed, its instance still
// fading) counts as absent for an add: it gives up its music component and keeps
// fading, and a new holder starts the music. A remove followed by an add therefore
// plays the music again.

#include "Components/FieldTypes.h"
#include "Logic/ILogicCommand.h"
#include "Logic/ReactionConditionsEditor/ActionNodes/ActionLogicNode.h"
#include "Systems/AudioSystems/SoundUpdateLogics.h"

#include <memory>
#include <string>

namespace Vorek::ReactionConditionsEditor::Sounds {

using MainTheme = Systems::AudioSystems::MainBackgroundSoundUpdateLogic::Theme;
using BackgroundTheme = Systems::AudioSystems::BackgroundSoundUpdateLogic::Theme;
using LayerTheme = Systems::AudioSystems::LayerStateUpdateLogic::Theme;

// Add: sets the unique RoomScreenPullObserver flag and flags its holder
// SavableEntity. Remove: destroys the holder at once when there is one.
class SetScreenPullObserverAction final : public ILogicCommand {
public:
    explicit SetScreenPullObserverAction(bool isRemoveAction) : isRemoveAction(isRemoveAction) {}
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;

    bool isRemoveAction;
};

// The main background music ("event:/Music_Rooms", MainBackgroundSound). Add: starts
// a savable holder when none is running, then replaces MainBackgroundSound with the
// theme. Remove: plays the transition one-shot and stops the running holder.
class PlayBackgroundMainAction final : public ILogicCommand {
public:
    PlayBackgroundMainAction(bool isRemoveAction, MainTheme theme) : isRemoveAction(isRemoveAction), theme(theme) {}
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;

    bool isRemoveAction;
    MainTheme theme;
};

// The tutorial background music ("event:/background", BackgroundSound with its
// horror and tension layers), as PlayBackgroundMainAction.
class PlayBackgroundMusicAction final : public ILogicCommand {
public:
    PlayBackgroundMusicAction(bool isRemoveAction, BackgroundTheme theme, bool horror, bool tension)
        : isRemoveAction(isRemoveAction), theme(theme), horror(horror), tension(tension)
    {
    }
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;

    bool isRemoveAction;
    BackgroundTheme theme;
    bool horror;
    bool tension;
};

// Every post-final background stops; the transition one-shot plays; unless removing,
// the theme's post-final one-shot plays as a savable PostFinalBackground.
class PlayBackgroundPostFinalAction final : public ILogicCommand {
public:
    PlayBackgroundPostFinalAction(bool isRemoveAction, PostfinalSoundType theme)
        : isRemoveAction(isRemoveAction), theme(theme)
    {
    }
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;

    bool isRemoveAction;
    PostfinalSoundType theme;
};

// The layered state music ("event:/Music_State_layers", LayerStateSound), as
// PlayBackgroundMainAction but without a transition sound on remove.
class PlayLayerStateAction final : public ILogicCommand {
public:
    PlayLayerStateAction(bool isRemoveAction, LayerTheme theme) : isRemoveAction(isRemoveAction), theme(theme) {}
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;

    bool isRemoveAction;
    LayerTheme theme;
    // Never set and not read.
    bool horror = false;
    bool tension = false;
};

// A one-shot of the audio event path; not savable. Also held in configuration assets.
class PlaySoundEventAction final : public ILogicCommand {
public:
    explicit PlaySoundEventAction(std::string path) : path(std::move(path)) {}
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;

    std::string path;
};

// The fan sound of the entity tagged tagId. Increase: one step faster and working,
// starting a savable fan ("event:/Fan_Modulation") at 0 when none is tagged. Remove:
// the fan stops working and its entity ends with its sound ("Remove fan"); nothing
// when none is tagged or it is ending already.
class IncreaseFanAction final : public ILogicCommand {
public:
    IncreaseFanAction(std::string tagId, bool isRemove) : tagId(std::move(tagId)), isRemove(isRemove) {}
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;

    std::string tagId;
    bool isRemove;
};

// Field "IsRemoveAction" (bool).
class SetScreenPullObserverActionNode final : public VerticalCommandLogicNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;

    bool IsRemoveAction = false;

protected:
    std::shared_ptr<ILogicCommand> GetLogic() const override;
};

// Fields "isRemoveAction" (bool), "Theme" (Black, Red).
class PlayBackgroundMainActionNode final : public VerticalCommandLogicNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;

    bool isRemoveAction = false;
    MainTheme Theme = MainTheme::Black;

protected:
    std::shared_ptr<ILogicCommand> GetLogic() const override;
};

// Fields "isRemoveAction" (bool), "Theme" (Ritual, Uncanny, Main), "horror" and
// "tension" (bools).
class PlayBackgroundMusicActionNode final : public VerticalCommandLogicNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;

    bool isRemoveAction = false;
    BackgroundTheme Theme = BackgroundTheme::Ritual;
    bool horror = false;
    bool tension = false;

protected:
    std::shared_ptr<ILogicCommand> GetLogic() const override;
};

// Fields "isRemoveAction" (bool), "Theme" (Release, Stagnation).
class PlayBackgroundPostFinalActionNode final : public VerticalCommandLogicNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;

    bool isRemoveAction = false;
    PostfinalSoundType Theme = PostfinalSoundType::Release;

protected:
    std::shared_ptr<ILogicCommand> GetLogic() const override;
};

// Fields "isRemoveAction" (bool), "Theme" (Neutral, Sad, Suspence, Love, Horror).
class PlayLayerStateActionNode final : public VerticalCommandLogicNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;

    bool isRemoveAction = false;
    LayerTheme Theme = LayerTheme::Neutral;

protected:
    std::shared_ptr<ILogicCommand> GetLogic() const override;
};

// Field "Path" (an audio event path).
class PlaySoundEventActionNode final : public VerticalCommandLogicNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override { return "Play event: " + Path; }

    std::string Path;

protected:
    std::shared_ptr<ILogicCommand> GetLogic() const override;
};

// Fields "TagId" (text), "isRemove" (bool).
class IncreaseFanActionNode final : public VerticalCommandLogicNode {
public:
    void ReadFields(Platform::Graph::NodeFields& fields) override;
    std::string DisplayName() const override;

    std::string TagId;
    bool isRemove = false;

protected:
    std::shared_ptr<ILogicCommand> GetLogic() const override;
};

} // namespace Vorek::ReactionConditionsEditor::Sounds
