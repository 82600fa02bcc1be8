#pragma once

// The concrete modifiers of the inscription phases and their parameter records.
// Fields are listed by name (VisitFields): the content loader and the save file read
// and write them through the class table of ModifierClasses.h.

#include "Configs/Logic/ComponentModifiers/EntityComponentsModifier.h"
#include "Platform/Core/OrderedMap.h"
#include "Tools/Math/Range.h"
#include "Views/GraffitiEffects/AssembleAnimationType.h"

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

// The six fields of the assembling initializers' params. The range lists and the
// weights are read-only configuration: a clone shares them. Content must give at
// least one range in each list and one weight (MissingContent names what it lacks).
template <class Self>
class TextAssembleParamsRecord : public ModifierParamsRecord<Self> {
public:
    using FloatRange = ::Vorek::Tools::Math::Range<float>;
    using RangeList = std::shared_ptr<std::vector<FloatRange>>;
    using AnimationType = ::Vorek::Views::GraffitiEffects::AssembleAnimationType;
    using Weights = std::shared_ptr<::Vorek::Platform::Core::OrderedMap<AnimationType, float>>;

    template <class V>
    void VisitFields(V&& visit)
    {
        visit("TrianglesDelta", TrianglesDelta);
        visit("CharDelta", CharDelta);
        visit("TrianglesSetTime", TrianglesSetTime);
        visit("CharSetTime", CharSetTime);
        visit("AnimationWeights", AnimationWeights);
        visit("BlockScreen", BlockScreen);
    }
    template <class V>
    void VisitFields(V&& visit) const
    {
        const_cast<TextAssembleParamsRecord&>(*this).VisitFields(visit);
    }

    // The first field that holds nothing to draw from; empty when every one does.
    std::string MissingContent() const
    {
        if (!TrianglesDelta || TrianglesDelta->empty()) return "TrianglesDelta";
        if (!CharDelta || CharDelta->empty()) return "CharDelta";
        if (!AnimationWeights || AnimationWeights->empty()) return "AnimationWeights";
        return {};
    }

    RangeList TrianglesDelta = std::make_shared<std::vector<FloatRange>>();
    RangeList CharDelta = std::make_shared<std::vector<FloatRange>>();
    FloatRange TrianglesSetTime{};
    FloatRange CharSetTime{};
    Weights AnimationWeights = std::make_shared<typename Weights::element_type>();
    bool BlockScreen = false;
};

class TextAssembleInitializationLogicParams final
    : public TextAssembleParamsRecord<TextAssembleInitializationLogicParams> {};

class ToxicTextAssembleLogicParams final : public TextAssembleParamsRecord<ToxicTextAssembleLogicParams> {};

// Shows the inscription opaque white with the screen block of its params and gives it
// a GraffitiEffect whose values are drawn from the params, in this order: the glyph
// time, the glyph offset range (a random element), the piece time, the piece offset
// range (a random element), the animation kind (weighted). The follow-up modifier
// (InscriptionLogic, may be none) runs when the view reports the effect complete; no
// command is pushed here. Without params, or with a range list or the weights empty,
// it logs an error and changes nothing.
template <class Self, class ParamsType>
class TextAssembleLogicModifier
    : public ModifierWithParams<Self, InscriptionInitializeLogicModifier, ParamsType> {
public:
    std::shared_ptr<EntityComponentsModifier> Clone() const override
    {
        auto copy = std::static_pointer_cast<Self>(
            ModifierWithParams<Self, InscriptionInitializeLogicModifier, ParamsType>::Clone());
        copy->InscriptionLogic = InscriptionLogic ? InscriptionLogic->Clone() : nullptr;
        return copy;
    }
    template <class V>
    void VisitFields(V&& visit)
    {
        visit("InscriptionLogic", InscriptionLogic);
        visit("Params", this->Params);
    }
    template <class V>
    void VisitFields(V&& visit) const
    {
        const_cast<TextAssembleLogicModifier&>(*this).VisitFields(visit);
    }
    // "Params", or the params' field that holds nothing; empty when the modifier can run.
    std::string MissingContent() const
    {
        if (!this->Params) return "Params";
        const std::string missing = this->Params->MissingContent();
        return missing.empty() ? missing : "Params." + missing;
    }

    std::shared_ptr<EntityComponentsModifier> InscriptionLogic;
};

class TextAssembleInitializationLogic final
    : public TextAssembleLogicModifier<TextAssembleInitializationLogic, TextAssembleInitializationLogicParams> {
public:
    void ExecuteLogic(GameEntity& graffiti, Contexts& contexts, int commandOrderHash) override;
};

// The same with the tilt-and-settle effect (AssembleTransformEffectParams).
class ToxicTextAssembleLogic final
    : public TextAssembleLogicModifier<ToxicTextAssembleLogic, ToxicTextAssembleLogicParams> {
public:
    void ExecuteLogic(GameEntity& graffiti, Contexts& contexts, int commandOrderHash) override;
};

class InitializeSyllableGraffitiParams final : public ModifierParamsRecord<InitializeSyllableGraffitiParams> {
public:
    template <class V>
    void VisitFields(V&&) const
    {
    }
};

// Turns the inscription into the syllable game over its word-part text (Text): no
// longer a HUD text nor interactable, no view of its own, the screen blocked, three
// attempts. The game reports its own end. A text that is missing or not a word-part
// list logs an error naming the key and changes nothing.
class InitializeSyllableGraffitiLogic final
    : public ModifierWithParams<InitializeSyllableGraffitiLogic, InscriptionInitializeLogicModifier,
                                InitializeSyllableGraffitiParams> {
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
