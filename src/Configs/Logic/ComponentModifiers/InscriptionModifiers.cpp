#include "Configs/Logic/ComponentModifiers/InscriptionModifiers.h"

#include "Configs/Configs.h"
#include "Configs/Rooms/RoomsConfig.h"
#include "Constants.h"
#include "Contexts/Contexts.h"
#include "Logic/ReactionsLogicExtentions.h"
#include "Platform/Engine/Engine.h"
#include "Systems/AudioSystems/SoundFactory.h"
#include "Systems/GraffitiLogicSystems/GraffitiLogicSystems.h"

#include <array>
#include <string>

using Vorek::Logic::ReactionsLogicExtentions;
using Vorek::Systems::GraffitiLogicSystems::SetAlpha;

namespace {

GameEntity& Sound(Contexts& contexts, std::string_view path)
{
    return Vorek::Systems::AudioSystems::SoundFactory::AudioSoundComponent(*contexts.game, std::string(path));
}

std::shared_ptr<::IPoolObject> BlackoutView(Contexts& contexts)
{
    ServicesContext& services = *contexts.services;
    if (!services.hasConfigsService() || !services.configsService().Value) return nullptr;
    const auto& rooms = services.configsService().Value->RoomsConfig;
    return rooms ? rooms->BlackoutView : nullptr;
}

} // namespace

void HiddenInscriptionLogic::ExecuteLogic(GameEntity& graffiti, Contexts& contexts, int commandOrderHash)
{
    Sound(contexts, Vorek::Constants::SoundEventsMap::HiddenInscriptionAppear);
    SetAlpha(graffiti, 0.0f);
    graffiti.isHiddenGraffiti(true);
    graffiti.isSimpleTapHiddenDisablableGraffiti(true);
    PushNextStepCommand(graffiti, contexts, commandOrderHash);
}

void SimpleShowInscriptionInitialize::ExecuteLogic(GameEntity& graffiti, Contexts& contexts, int commandOrderHash)
{
    SetAlpha(graffiti, 1.0f);
    PushNextStepCommand(graffiti, contexts, commandOrderHash);
}

void HudTextInitializeGraffitiLogic::ExecuteLogic(GameEntity& graffiti, Contexts& contexts, int commandOrderHash)
{
    SetAlpha(graffiti, 1.0f);
    graffiti.isScreenBlock(true);
    if (Params) {
        graffiti.isScreenBlock(Params->BlockScreen);
        graffiti.isInteractable(Params->Interactable);
    }
    if (graffiti.isInteractable() && Params && Params->Pulsate) graffiti.isTextPulsator(true);
    PushNextStepCommand(graffiti, contexts, commandOrderHash);
}

void InscriptionTapLogic::ExecuteLogic(GameEntity& graffiti, Contexts&, int)
{
    graffiti.isTapGraffitiLogic(true);
    graffiti.isTextPulsator(true);
}

namespace {

void ArmMultitap(GameEntity& graffiti, int tapsCount)
{
    if (graffiti.hasMultitapGraffitiLogic())
        graffiti.ReplaceMultitapGraffitiLogic(tapsCount, 0, 1);
    else
        graffiti.AddMultitapGraffitiLogic(tapsCount, 0, 1);
}

void ArmTimer(GameEntity& graffiti, float time)
{
    if (graffiti.hasTimerGraffitiLogic())
        graffiti.ReplaceTimerGraffitiLogic(time, time);
    else
        graffiti.AddTimerGraffitiLogic(time, time);
}

} // namespace

void InscriptionMultitapLogic::ExecuteLogic(GameEntity& graffiti, Contexts&, int)
{
    ArmMultitap(graffiti, Params ? Params->TapsCount : 0);
}

void TimingInscriptionMultitapLogic::ExecuteLogic(GameEntity& graffiti, Contexts& contexts, int)
{
    const TimingInscriptionMultitapLogicParams values = Params ? *Params : TimingInscriptionMultitapLogicParams{};
    ArmMultitap(graffiti, values.TapsCount);
    ArmTimer(graffiti, values.Time);
    GameEntity& sound = Sound(contexts, Vorek::Constants::SoundEventsMap::HiddenInscriptionTimer);
    sound.AddHiddenInscriptionTimerSound(Vorek::Platform::Engine::Engine::Current().random().Range(-5.0f, 5.0f));
    sound.AddUnsavableParentId(ReactionsLogicExtentions::EnsureUnsavableId(graffiti, *contexts.services));
    sound.isSavableEntity(true);
    graffiti.isTimerExpandableGraffiti(true);
}

void InscriptionTimerLogic::ExecuteLogic(GameEntity& graffiti, Contexts&, int)
{
    ArmTimer(graffiti, Params ? Params->Timer : 0.0f);
    if (graffiti.hasScale()) {
        if (graffiti.hasScaleProgress())
            graffiti.ReplaceScaleProgress(graffiti.scale().Value);
        else
            graffiti.AddScaleProgress(graffiti.scale().Value);
    }
    graffiti.isVorekInscription(true);
}

void InscriptionRubLogic::ExecuteLogic(GameEntity& graffiti, Contexts&, int)
{
    const InscriptionRubLogicParams values = Params ? *Params : InscriptionRubLogicParams{};
    if (graffiti.hasRubGraffitiLogic())
        graffiti.ReplaceRubGraffitiLogic(0.0f, values.RubDistance, values.Sign);
    else
        graffiti.AddRubGraffitiLogic(0.0f, values.RubDistance, values.Sign);
}

std::shared_ptr<EntityComponentsModifier> CompleteDestructableEndInscriptionLogic::Clone() const
{
    auto copy = std::make_shared<CompleteDestructableEndInscriptionLogic>();
    copy->Params = Params ? std::static_pointer_cast<CompleteDestructableEndInscriptionLogicParams>(Params->Clone())
                          : std::make_shared<CompleteDestructableEndInscriptionLogicParams>();
    return copy;
}

void CompleteDestructableEndInscriptionLogic::ExecuteLogic(GameEntity& graffiti, Contexts& contexts,
                                                           int commandOrderHash)
{
    const CompleteDestructableEndInscriptionLogicParams values =
        Params ? *Params : CompleteDestructableEndInscriptionLogicParams{};
    const std::uint64_t id = ReactionsLogicExtentions::EnsureUnsavableId(graffiti, *contexts.services);
    if (!values.DontSendCompleteCommand) {
        LogicConfigEntity& command =
            ReactionsLogicExtentions::CreateHorizontalLogicCommand(contexts, graffiti, commandOrderHash);
        command.AddTriggerGameEventAction(::GameLogicEvent::CompleteGraffitiLogic, id);
    }
    if (values.LoveChange > 0)
        if (GameEntity* vorek = contexts.game->vorekStateEntity())
            contexts.logicConfig->CreateEntity().AddChangeMoodParamCommand(
                static_cast<float>(values.LoveChange), GameComponentsLookup::Love,
                ReactionsLogicExtentions::EnsureUnsavableId(*vorek, *contexts.services));
    const std::array<std::uint64_t, 1> ids{id};
    ReactionsLogicExtentions::DestroyEntitiesWithIdCommand(contexts, graffiti, commandOrderHash, ids);
    if (values.LeaveApplication && !contexts.game->hasBlackout()) {
        GameEntity& blackout = contexts.game->CreateEntity();
        blackout.AddBlackout(1.5f, 0.0f, false);
        blackout.AddFogTextureIndex(0);
        blackout.AddColor(Vorek::Platform::Engine::Color{0.0f, 0.0f, 0.0f, 1.0f});
        blackout.AddOrderInLayer(0, 0);
        blackout.AddSortingGroupMember(178);
        blackout.AddPoolObjectSample(BlackoutView(contexts), nullptr);
        blackout.AddSizeScaleAnchor(Vorek::Platform::Engine::Vector2{1.0f, 1.0f});
        blackout.AddPosition(Vorek::Platform::Engine::Vector3{0.0f, 0.0f, 0.0f});
        blackout.isBindToCameraPosition(true);
    }
}

void TapWaitingInscriptionEndLogic::ExecuteLogic(GameEntity& graffiti, Contexts&, int)
{
    graffiti.isWaitingTapEndLogic(true);
}
