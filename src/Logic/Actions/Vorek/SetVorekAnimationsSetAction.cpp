/*
 * Switches Vorek to a named animation set. The set is looked up before anything is written, so an
 * unknown name leaves the entity as it was; otherwise the name is stored for hands and heads, and
 * sequences are drawn from the set.
 */
#include "Logic/Actions/Vorek/SetVorekAnimationsSetAction.h"

#include "Configs/Animation/VorekSequencesConfig.h"
#include "Configs/Configs.h"
#include "Contexts/Contexts.h"
#include "Platform/Engine/Engine.h"
#include "Services/ServicesContext.h"

namespace {

const Vorek::Configs::VorekAnimationsSet* FindSet(Contexts& contexts, const std::string& name)
{
    const auto configs =
        contexts.services->hasConfigsService() ? contexts.services->configsService().Value : nullptr;
    // A missing config gives null just as an unknown name does, so both end in the caller's error
    // line.
    if (!configs || !configs->VorekSequencesConfig) return nullptr;
    return configs->VorekSequencesConfig->GetAnimationsSet(name);
}

} // namespace

void SetVorekAnimationsSetAction::ExecuteCommand(Contexts& contexts, LogicConfigEntity&)
{
    if (setName.empty()) return;
    GameEntity* vorek = contexts.game->vorekStateEntity();
    if (vorek == nullptr) return;
    const Vorek::Configs::VorekAnimationsSet* set = FindSet(contexts, setName);
    if (set == nullptr) {
        Vorek::Platform::Engine::Debug::LogError("Vorek sequences: no animation set " + setName);
        return;
    }

    vorek->ReplaceCurrentHandsSet(setName);
    vorek->ReplaceCurrentHeadsSet(setName);
    // A running Chorea head is kept although the set names have changed; the hands are redrawn in
    // every case.
    if (!vorek->hasHeadSequence()) vorek->AddHeadSequence(set->GetRandomHead());
    else if (vorek->headSequence().Sequence != ::HeadSequence::Chorea) vorek->ReplaceHeadSequence(set->GetRandomHead());
    vorek->ReplaceHandSequence(set->GetRandomHand());
}
