/*
 * Sends component values to playing sounds as named middleware parameters. The base class does the
 * shared work: it collects changes of one component, filters the entities, calls Apply for each
 * and offers Set, which finds the instance and passes the value on. Each derived class names its
 * component and turns the fields into floats in Apply. Values are sent only when the component
 * changes, not every frame.
 */
#include "Systems/AudioSystems/SoundUpdateLogics.h"

#include "Game/GameContext.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "Platform/Audio/Audio.h"

namespace Vorek::Systems::AudioSystems {

using Platform::Audio::IAudioMiddleware;

// The matcher and the index must name the same component: the matcher decides what is collected,
// the index what Filter checks. If they differed, Apply could read a component that the entity
// does not hold.
SoundParameterSystem::SoundParameterSystem(GameContext& gameContext, const Platform::Ecs::Matcher& component,
                                           int componentIndex, std::shared_ptr<IAudioMiddleware> middleware)
    : ReactiveSystem(gameContext.CreateCollector(component)),
      componentIndex_(componentIndex),
      middleware_(std::move(middleware))
{
}

SoundParameterSystem::~SoundParameterSystem() = default;

// Checks again at filter time, since the component may have been removed after the entity was
// collected. Apply and Set rely on this and read both components without a test. An entity turned
// away here is not kept for later; it takes another change of the component to bring it back.
bool SoundParameterSystem::Filter(GameEntity& entity)
{
    return entity.hasAudioSoundEventInstance() && entity.HasComponent(componentIndex_) && !entity.isDestructed();
}

void SoundParameterSystem::Execute(std::vector<GameEntity*>& entities)
{
    for (GameEntity* entity : entities) Apply(*entity);
}

void SoundParameterSystem::Set(GameEntity& entity, std::string_view name, float value)
{
    const auto& instance = entity.audioSoundEventInstance().InstanceId;
    // The component can hold an empty pointer, and then the value is dropped.
    if (!instance) return;
    // An instance the middleware has already destroyed takes no parameters; its
    // entity goes once the destruction is handled.
    middleware_->SetParameterByName(instance->handle(), name, value, false);
}

BackgroundSoundUpdateLogic::BackgroundSoundUpdateLogic(GameContext& gameContext,
                                                       std::shared_ptr<IAudioMiddleware> middleware)
    : SoundParameterSystem(gameContext, GameMatcher::BackgroundSound(), GameComponentsLookup::BackgroundSound,
                           std::move(middleware))
{
}

// The reaction does not tell which field changed, so all three parameters are sent each time. For
// example, theme 2 with the horror layer on and the tension layer off sends 2.0, 1.0 and 0.0.
void BackgroundSoundUpdateLogic::Apply(GameEntity& entity)
{
    const auto& sound = entity.backgroundSound();
    Set(entity, ThemeParameter, static_cast<float>(static_cast<int>(sound.Theme)));
    Set(entity, HorrorLayerParameter, sound.HorrorLayer ? 1.0f : 0.0f);
    Set(entity, TensionLayerParameter, sound.TensionLayer ? 1.0f : 0.0f);
}

MainBackgroundSoundUpdateLogic::MainBackgroundSoundUpdateLogic(GameContext& gameContext,
                                                               std::shared_ptr<IAudioMiddleware> middleware)
    : SoundParameterSystem(gameContext, GameMatcher::MainBackgroundSound(), GameComponentsLookup::MainBackgroundSound,
                           std::move(middleware))
{
}

// ThemeParameter is this class's own constant, "Basic Theme", and not the "Theme" of
// BackgroundSoundUpdateLogic.
void MainBackgroundSoundUpdateLogic::Apply(GameEntity& entity)
{
    Set(entity, ThemeParameter, static_cast<float>(static_cast<int>(entity.mainBackgroundSound().Theme)));
}

LayerStateUpdateLogic::LayerStateUpdateLogic(GameContext& gameContext, std::shared_ptr<IAudioMiddleware> middleware)
    : SoundParameterSystem(gameContext, GameMatcher::LayerStateSound(), GameComponentsLookup::LayerStateSound,
                           std::move(middleware))
{
}

// The theme's number is the parameter value, so Love is sent as 3.0. Renumbering the themes would
// change what the sound event receives.
void LayerStateUpdateLogic::Apply(GameEntity& entity)
{
    Set(entity, ThemeParameter, static_cast<float>(static_cast<int>(entity.layerStateSound().Theme)));
}

FanSoundUpdateLogic::FanSoundUpdateLogic(GameContext& gameContext, std::shared_ptr<IAudioMiddleware> middleware)
    : SoundParameterSystem(gameContext, GameMatcher::FanSound(), GameComponentsLookup::FanSound, std::move(middleware))
{
}

void FanSoundUpdateLogic::Apply(GameEntity& entity)
{
    const auto& fan = entity.fanSound();
    Set(entity, SpeedParameter, static_cast<float>(fan.FanNumber));
    // The sense is inverted: an active fan sends 0 and an idle one 1. Fan number 3, when active,
    // sends a speed of 3.0 and a work value of 0.0.
    Set(entity, WorkParameter, fan.IsActive ? 0.0f : 1.0f);
}

ToxicGraffitiUpdateLogic::ToxicGraffitiUpdateLogic(GameContext& gameContext,
                                                   std::shared_ptr<IAudioMiddleware> middleware)
    : SoundParameterSystem(gameContext, GameMatcher::ToxicGraffitiSound(), GameComponentsLookup::ToxicGraffitiSound,
                           std::move(middleware))
{
}

// A Positive state is sent as 0.0 and a Negative one as 1.0.
void ToxicGraffitiUpdateLogic::Apply(GameEntity& entity)
{
    Set(entity, StateParameter, static_cast<float>(static_cast<int>(entity.toxicGraffitiSound().State)));
}

FaceFlashSoundUpdateLogic::FaceFlashSoundUpdateLogic(GameContext& gameContext,
                                                     std::shared_ptr<IAudioMiddleware> middleware)
    : SoundParameterSystem(gameContext, GameMatcher::FaceFlashSound(), GameComponentsLookup::FaceFlashSound,
                           std::move(middleware))
{
}

// The number of the flash type itself goes out as the distance, with no conversion table between
// them.
void FaceFlashSoundUpdateLogic::Apply(GameEntity& entity)
{
    Set(entity, DistanceParameter, static_cast<float>(static_cast<int>(entity.faceFlashSound().FlashType)));
}

VorekFrictionSoundUpdateLogic::VorekFrictionSoundUpdateLogic(GameContext& gameContext,
                                                             std::shared_ptr<IAudioMiddleware> middleware)
    : SoundParameterSystem(gameContext, GameMatcher::VorekFriction(), GameComponentsLookup::VorekFriction,
                           std::move(middleware))
{
}

// Uses the same numbering as the graffiti state, 0 for Positive and 1 for Negative, but under its
// own parameter name.
void VorekFrictionSoundUpdateLogic::Apply(GameEntity& entity)
{
    Set(entity, StateParameter, static_cast<float>(static_cast<int>(entity.vorekFriction().State)));
}

HiddenInscriptionTimerSoundUpdateLogic::HiddenInscriptionTimerSoundUpdateLogic(
    GameContext& gameContext, std::shared_ptr<IAudioMiddleware> middleware)
    : SoundParameterSystem(gameContext, GameMatcher::HiddenInscriptionTimerSound(),
                           GameComponentsLookup::HiddenInscriptionTimerSound, std::move(middleware))
{
}

// The pitch is passed on as it stands, with no scaling or clamping here, so whoever sets the
// component must keep it in the range the event expects.
void HiddenInscriptionTimerSoundUpdateLogic::Apply(GameEntity& entity)
{
    Set(entity, PitchParameter, entity.hiddenInscriptionTimerSound().Pitch);
}

} // namespace Vorek::Systems::AudioSystems
