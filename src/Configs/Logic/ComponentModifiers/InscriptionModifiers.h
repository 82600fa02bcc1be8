#pragma once

// The concrete modifiers of the inscription phases and their parameter records.
// Fields are listed by name (VisitFields): the content loader and the save file read
// and write them through the class table of ModifierClasses.h.

#include "Configs/Logic/ComponentModifiers/EntityComponentsModifier.h"

#include <memory>
#include <string>
#include <vector>

class GameEntity;

// ----- initialize phase -----

class HiddenInscriptionInitializeLogicParams final : public ModifierParamsRecord<HiddenInscriptionInitializeLogicParams> {
public:
    template <class V>
    void VisitFields(V&&) const
    {
    }
};

// Hides the inscription (alpha 0) with the appear sound and the hidden flags, then
// pushes the next-step command.
class HiddenInscriptionLogic final
    : public ModifierWithParams<HiddenInscriptionLogic, InscriptionInitializeLogicModifier,
                                HiddenInscriptionInitializeLogicParams> {
public:
    void ExecuteLogic(GameEntity& graffiti, Contexts& contexts, int commandOrderHash) override;
};

class SimpleShowInscriptionInitializeParams final : public ModifierParamsRecord<SimpleShowInscriptionInitializeParams> {
public:
    template <class V>
    void VisitFields(V&& visit)
    {
        visit("Sounds", Sounds);
    }
    template <class V>
    void VisitFields(V&& visit) const
    {
        visit("Sounds", Sounds);
    }

    std::shared_ptr<std::vector<std::string>> Sounds = std::make_shared<std::vector<std::string>>();
};

// Shows the inscription (alpha 1), then pushes the next-step command.
class SimpleShowInscriptionInitialize final
    : public ModifierWithParams<SimpleShowInscriptionInitialize, InscriptionInitializeLogicModifier,
                                SimpleShowInscriptionInitializeParams> {
public:
    void ExecuteLogic(GameEntity& graffiti, Contexts& contexts, int commandOrderHash) override;
};

class HudTextInitializeGraffitiParams final : public ModifierParamsRecord<HudTextInitializeGraffitiParams> {
public:
    template <class V>
    void VisitFields(V&& visit)
    {
        visit("Pulsate", Pulsate);
        visit("BlockScreen", BlockScreen);
        visit("Interactable", Interactable);
    }
    template <class V>
    void VisitFields(V&& visit) const
    {
        visit("Pulsate", Pulsate);
        visit("BlockScreen", BlockScreen);
        visit("Interactable", Interactable);
    }

    bool Pulsate = false;
    bool BlockScreen = true;
    bool Interactable = true;
};

// Shows a HUD text (alpha 1) with the screen block and interactivity of its params
// and, when interactable and asked to, pulsing; then pushes the next-step command.
class HudTextInitializeGraffitiLogic final
    : public ModifierWithParams<HudTextInitializeGraffitiLogic, InscriptionInitializeLogicModifier,
                                HudTextInitializeGraffitiParams> {
public:
    void ExecuteLogic(GameEntity& graffiti, Contexts& contexts, int commandOrderHash) override;
};

// ----- step phase -----

// One tap, swipe or rub ends the step.
class InscriptionTapLogic final : public ModifierWithoutParams<InscriptionTapLogic, InscriptionLogicModifier> {
public:
    void ExecuteLogic(GameEntity& graffiti, Contexts& contexts, int commandOrderHash) override;
};

class InscriptionMultitapLogicParams final : public ModifierParamsRecord<InscriptionMultitapLogicParams> {
public:
    template <class V>
    void VisitFields(V&& visit)
    {
        visit("TapsCount", TapsCount);
    }
    template <class V>
    void VisitFields(V&& visit) const
    {
        visit("TapsCount", TapsCount);
    }

    int TapsCount = 0;
};

// TapsCount taps reveal the inscription bit by bit; the last ends the step.
class InscriptionMultitapLogic final
    : public ModifierWithParams<InscriptionMultitapLogic, InscriptionLogicModifier, InscriptionMultitapLogicParams> {
public:
    void ExecuteLogic(GameEntity& graffiti, Contexts& contexts, int commandOrderHash) override;
};

class TimingInscriptionMultitapLogicParams final : public ModifierParamsRecord<TimingInscriptionMultitapLogicParams> {
public:
    template <class V>
    void VisitFields(V&& visit)
    {
        visit("TapsCount", TapsCount);
        visit("Time", Time);
    }
    template <class V>
    void VisitFields(V&& visit) const
    {
        visit("TapsCount", TapsCount);
        visit("Time", Time);
    }

    int TapsCount = 0;
    float Time = 0.0f;
};

// Taps against a timer, with a ticking sound of a random pitch in [-5, 5].
class TimingInscriptionMultitapLogic final
    : public ModifierWithParams<TimingInscriptionMultitapLogic, InscriptionLogicModifier,
                                TimingInscriptionMultitapLogicParams> {
public:
    void ExecuteLogic(GameEntity& graffiti, Contexts& contexts, int commandOrderHash) override;
};

class InscriptionTimerLogicParams final : public ModifierParamsRecord<InscriptionTimerLogicParams> {
public:
    template <class V>
    void VisitFields(V&& visit)
    {
        visit("Timer", Timer);
    }
    template <class V>
    void VisitFields(V&& visit) const
    {
        visit("Timer", Timer);
    }

    float Timer = 0.0f;
};

// A timer that fades the inscription out; the step ends when it runs out.
class InscriptionTimerLogic final
    : public ModifierWithParams<InscriptionTimerLogic, InscriptionLogicModifier, InscriptionTimerLogicParams> {
public:
    void ExecuteLogic(GameEntity& graffiti, Contexts& contexts, int commandOrderHash) override;
};

class InscriptionRubLogicParams final : public ModifierParamsRecord<InscriptionRubLogicParams> {
public:
    template <class V>
    void VisitFields(V&& visit)
    {
        visit("RubDistance", RubDistance);
        visit("Sign", Sign);
    }
    template <class V>
    void VisitFields(V&& visit) const
    {
        visit("RubDistance", RubDistance);
        visit("Sign", Sign);
    }

    float RubDistance = 0.0f;
    int Sign = -1;
};

// Rubbing the whole inscription over RubDistance inches ends the step.
class InscriptionRubLogic final
    : public ModifierWithParams<InscriptionRubLogic, InscriptionLogicModifier, InscriptionRubLogicParams> {
public:
    void ExecuteLogic(GameEntity& graffiti, Contexts& contexts, int commandOrderHash) override;
};

class InscriptionPartialRubLogicParams final : public ModifierParamsRecord<InscriptionPartialRubLogicParams> {
public:
    template <class V>
    void VisitFields(V&& visit)
    {
        visit("RubDistance", RubDistance);
    }
    template <class V>
    void VisitFields(V&& visit) const
    {
        visit("RubDistance", RubDistance);
    }

    float RubDistance = 0.0f;
};

// Rubbing single phrases of a toxic inscription free (its Text is the phrase list of
// InscriptionPartialCharactersParser) while the toxic drain takes mood points. A text
// that is missing or not a phrase list logs an error with the inscription's key and
// tag and changes nothing.
class InscriptionPartialRubLogic final
    : public ModifierWithParams<InscriptionPartialRubLogic, InscriptionLogicModifier, InscriptionPartialRubLogicParams> {
public:
    void ExecuteLogic(GameEntity& graffiti, Contexts& contexts, int commandOrderHash) override;
};

// ----- end phase -----

class CompleteDestructableEndInscriptionLogicParams final
    : public ModifierParamsRecord<CompleteDestructableEndInscriptionLogicParams> {
public:
    template <class V>
    void VisitFields(V&& visit)
    {
        visit("LoveChange", LoveChange);
        visit("SharkChange", SharkChange);
        visit("LeaveApplication", LeaveApplication);
        visit("DontSendCompleteCommand", DontSendCompleteCommand);
    }
    template <class V>
    void VisitFields(V&& visit) const
    {
        visit("LoveChange", LoveChange);
        visit("SharkChange", SharkChange);
        visit("LeaveApplication", LeaveApplication);
        visit("DontSendCompleteCommand", DontSendCompleteCommand);
    }

    int LoveChange = 0;
    // Kept and cloned; no step applies it.
    int SharkChange = 0;
    bool LeaveApplication = false;
    bool DontSendCompleteCommand = false;
};

// Reports CompleteGraffitiLogic (unless told not to), gives LoveChange to Love when
// above 0, destroys the inscription and, with LeaveApplication, closes the game
// behind a blackout. Without params it behaves as with default ones.
class CompleteDestructableEndInscriptionLogic final
    : public ModifierWithParams<CompleteDestructableEndInscriptionLogic, InscriptionEndLogicModifier,
                                CompleteDestructableEndInscriptionLogicParams> {
public:
    std::shared_ptr<EntityComponentsModifier> Clone() const override;
    void ExecuteLogic(GameEntity& graffiti, Contexts& contexts, int commandOrderHash) override;
};

class CompleteDestructableTimerHiddenEndInscriptionLogicParams final
    : public ModifierParamsRecord<CompleteDestructableTimerHiddenEndInscriptionLogicParams> {
public:
    template <class V>
    void VisitFields(V&& visit)
    {
        visit("LoveChange", LoveChange);
    }
    template <class V>
    void VisitFields(V&& visit) const
    {
        visit("LoveChange", LoveChange);
    }

    // Kept and cloned; no step applies it.
    int LoveChange = 0;
};

// Ends a timed hidden inscription: reports CompleteGraffitiLogic and destroys it;
// found in time (MultitapGraffitiReveal), the reveal sound and GraffitiFound on Love;
// not found, the metric, the disappear sound, GraffitiNotFound on Shark and its
// ticking sounds stopped.
class CompleteDestructableTimerHiddenEndInscriptionLogic final
    : public ModifierWithParams<CompleteDestructableTimerHiddenEndInscriptionLogic, InscriptionEndLogicModifier,
                                CompleteDestructableTimerHiddenEndInscriptionLogicParams> {
public:
    std::shared_ptr<EntityComponentsModifier> Clone() const override;
    void ExecuteLogic(GameEntity& graffiti, Contexts& contexts, int commandOrderHash) override;
};

struct ToxicGraffitiComponent;

// Ends a toxic inscription early: the metric, then the rest of its drain turns into a
// reward of three changes on Love (ChangePoints); its free phrases vanish. The toxic
// system completes and destroys it later.
class ChangeToxicGraffitiEndLogic final
    : public ModifierWithoutParams<ChangeToxicGraffitiEndLogic, InscriptionEndLogicModifier> {
public:
    void ExecuteLogic(GameEntity& graffiti, Contexts& contexts, int commandOrderHash) override;
    // The respread: the points not yet given, in three changes two seconds apart.
    static void ChangePoints(ToxicGraffitiComponent& toxic);
};

// Sets WaitingTapEndLogic and nothing else.
class TapWaitingInscriptionEndLogic final
    : public ModifierWithoutParams<TapWaitingInscriptionEndLogic, InscriptionEndLogicModifier> {
public:
    void ExecuteLogic(GameEntity& graffiti, Contexts& contexts, int commandOrderHash) override;
};
