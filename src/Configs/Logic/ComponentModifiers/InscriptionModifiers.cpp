/*
 * Carries out the initialize, step and end phases of inscriptions by setting components and flags
 * on the entity and by creating logic commands and sounds. The plain initializers set the alpha
 * and push the next-step command themselves, while the assembling ones leave a cloned follow-up
 * modifier with the effect, and the syllable game pushes nothing. The step logics only arm
 * components with starting values. The end logics that destroy the inscription do so through a
 * queued command, after their other commands; the toxic one rewrites the drain instead. Params are
 * only read during a run, because entities can share one modifier.
 */
#include "Configs/Logic/ComponentModifiers/InscriptionModifiers.h"

#include "Configs/Configs.h"
#include "Configs/Logic/ComponentModifiers/InscriptionPartialCharactersParser.h"
#include "Configs/Rooms/RoomsConfig.h"
#include "Constants.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "Logic/ReactionsLogicExtentions.h"
#include "Platform/Engine/Engine.h"
#include "Systems/AudioSystems/SoundFactory.h"
#include "Systems/AudioSystems/SoundUpdateLogics.h"
#include "Systems/GraffitiLogicSystems/GraffitiLogicSystems.h"

#include "Metrics/Events/GameplayMetricEvents.h"
#include "Extentions/CalculationsExtensions.h"
#include "Systems/LogicSystems/MoodSystem/MoodExtentions.h"
#include "Tools/Math/RangeExtentions.h"
#include "Tools/WeightValueCalculator.h"
#include "Views/GraffitiEffects/TextAssembleInitializationEffect.h"
#include "Views/GraffitiEffects/ToxicInscriptionJumpsEffect.h"
#include "Views/Syllable/WordPartJsonInfo.h"

#include <array>
#include <cmath>
#include <vector>
#include <string>

using Vorek::Logic::ReactionsLogicExtentions;
using Vorek::Systems::GraffitiLogicSystems::SetAlpha;

namespace {

// A copy of the modifier with a copy of its params, default ones when it has none.
// Copied rather than made afresh: a fresh modifier makes default params of its own
// only for them to be replaced at once.
template <class Modifier>
std::shared_ptr<EntityComponentsModifier> CloneWithOwnParams(const Modifier& modifier)
{
    using Params = typename Modifier::Params_t;
    // The copy still points at the source's params here; the next line gives it a record of its
    // own, so a change to one does not show in the other.
    auto copy = std::make_shared<Modifier>(modifier);
    copy->Params = modifier.Params ? std::make_shared<Params>(*modifier.Params) : std::make_shared<Params>();
    return copy;
}

// Returns the new sound entity so that a caller can add to it, as the timed multitap does to tie
// the sound to its inscription.
GameEntity& Sound(Contexts& contexts, std::string_view path)
{
    return Vorek::Systems::AudioSystems::SoundFactory::AudioSoundComponent(*contexts.game, std::string(path));
}

// Null when the service, its value, the rooms config or the view is absent. The caller still makes
// the blackout entity, with that null as its sample.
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
    // Pushed last, when the alpha and the hidden flags are already in place.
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
    // The value for a modifier without params: the screen is blocked, and interactivity stays as
    // the entity had it.
    graffiti.isScreenBlock(true);
    if (Params) {
        graffiti.isScreenBlock(Params->BlockScreen);
        graffiti.isInteractable(Params->Interactable);
    }
    // Reads back the flag set just above, so Pulsate has no effect when Interactable is false.
    if (graffiti.isInteractable() && Params && Params->Pulsate) graffiti.isTextPulsator(true);
    PushNextStepCommand(graffiti, contexts, commandOrderHash);
}

namespace {

// The inscription as error lines name it: its localization key, then its tag.
std::string Named(GameEntity& graffiti)
{
    // Key "intro" with tag "wall" gives "intro (wall)"; with neither, the name is empty.
    std::string name = graffiti.hasLocalizationKey() ? graffiti.localizationKey().Key : std::string();
    if (graffiti.hasTag()) name.append(" (").append(graffiti.tag().Value).append(")");
    return name;
}

// The assembling initializers' common run; Effect is the record their effect reads.
template <class Effect, class Params>
void StartAssembling(std::string_view modifier, const std::shared_ptr<Params>& params,
                     const std::shared_ptr<EntityComponentsModifier>& followUp, GameEntity& graffiti)
{
    // Covers everything dereferenced below: the params, both range lists and the weights. It comes
    // before the first change to the entity, which is why a refused inscription stays as it was.
    const std::string missing = params ? params->MissingContent() : std::string("Params");
    if (!missing.empty()) {
        Vorek::Platform::Engine::Debug::LogError(std::string(modifier).append(" has no ").append(missing).append(
            " to draw from; the inscription is left as it is: ").append(Named(graffiti)));
        return;
    }
    const Vorek::Platform::Engine::Color white{1.0f, 1.0f, 1.0f, 1.0f};
    if (graffiti.hasColor())
        graffiti.ReplaceColor(white);
    else
        graffiti.AddColor(white);
    graffiti.isScreenBlock(params->BlockScreen);

    using Vorek::Tools::Math::RangeExtentions;
    // All five draws come from this one generator, so changing their order changes which value
    // each field gets from the same random state.
    auto& random = Vorek::Platform::Engine::Engine::Current().random();
    const auto element = [&random](const auto& list) {
        // The size is passed as the upper bound, so this relies on Range leaving that bound out:
        // three ranges give index 0, 1 or 2. The list must not be empty, which the check above
        // ensures.
        return list[static_cast<std::size_t>(random.Range(0, static_cast<int>(list.size())))];
    };
    auto effect = std::make_shared<Effect>();
    effect->CharAssembleTime = RangeExtentions::GetRandomFromRange(params->CharSetTime, random);
    effect->CharDeltasRange = element(*params->CharDelta);
    effect->TriangleAssembleTime = RangeExtentions::GetRandomFromRange(params->TrianglesSetTime, random);
    effect->TriangleDeltasRange = element(*params->TrianglesDelta);
    effect->AnimationType = WeightValueCalculator::GetWeightedValueFromDict(*params->AnimationWeights, random);

    // Cloned, so the component holds a follow-up of its own and not the one kept in this modifier,
    // which other entities may share.
    std::shared_ptr<EntityComponentsModifier> logic = followUp ? followUp->Clone() : nullptr;
    if (graffiti.hasGraffitiEffect())
        graffiti.ReplaceGraffitiEffect(std::move(effect), std::move(logic));
    else
        graffiti.AddGraffitiEffect(std::move(effect), std::move(logic));
}

} // namespace

void TextAssembleInitializationLogic::ExecuteLogic(GameEntity& graffiti, Contexts&, int)
{
    // Only the effect record and the name in the error line differ from the toxic variant. The
    // contexts and the order hash go unused because no command is pushed.
    StartAssembling<Vorek::Views::GraffitiEffects::TextAssembleInitializationEffectParams>(
        "TextAssembleInitializationLogic", Params, InscriptionLogic, graffiti);
}

void ToxicTextAssembleLogic::ExecuteLogic(GameEntity& graffiti, Contexts&, int)
{
    StartAssembling<Vorek::Views::GraffitiEffects::AssembleTransformEffectParams>("ToxicTextAssembleLogic", Params,
                                                                                 InscriptionLogic, graffiti);
}

void InitializeSyllableGraffitiLogic::ExecuteLogic(GameEntity& graffiti, Contexts&, int)
{
    if (!graffiti.hasText()) {
        Vorek::Platform::Engine::Debug::LogError("No word-part text for the syllable game: " + Named(graffiti));
        return;
    }
    // A copy, since it is both parsed here and stored in the game component as the source text.
    const std::string source = graffiti.text().Value;
    const std::string key = graffiti.hasLocalizationKey() ? graffiti.localizationKey().Key : std::string();
    // The list is built in full before the entity is touched: if the third part cannot be read,
    // the two already made are dropped and the inscription keeps its state. Only a word-part text
    // error is handled here; other exceptions pass through to the caller.
    auto parts = std::make_shared<std::vector<std::shared_ptr<::WordPart>>>();
    try {
        for (const ::WordPart& part : Vorek::Views::Syllable::ReadWordParts(source, key))
            parts->push_back(std::make_shared<::WordPart>(part));
    } catch (const Vorek::Views::Syllable::WordPartTextError& error) {
        Vorek::Platform::Engine::Debug::LogError(error.what());
        return;
    }
    graffiti.isUIText(false);
    graffiti.isInteractable(false);
    graffiti.isInNeedView(false);
    graffiti.isScreenBlock(true);
    // A game already on the entity starts over, with three attempts, a new empty list and the
    // parts just read.
    if (graffiti.hasSyllableGame())
        graffiti.ReplaceSyllableGame(0, 3, source, std::make_shared<std::vector<int>>(), parts);
    else
        graffiti.AddSyllableGame(0, 3, source, std::make_shared<std::vector<int>>(), parts);
    graffiti.isSavableEntity(true);
}

void InscriptionTapLogic::ExecuteLogic(GameEntity& graffiti, Contexts&, int)
{
    graffiti.isTapGraffitiLogic(true);
    // Turned on whatever the initialize phase chose about pulsing.
    graffiti.isTextPulsator(true);
}

namespace {

// Arming again replaces the component, so the two values after the tap count go back to 0 and 1
// and earlier progress is not kept.
void ArmMultitap(GameEntity& graffiti, int tapsCount)
{
    if (graffiti.hasMultitapGraffitiLogic())
        graffiti.ReplaceMultitapGraffitiLogic(tapsCount, 0, 1);
    else
        graffiti.AddMultitapGraffitiLogic(tapsCount, 0, 1);
}

// Both values start at the full time: 8 seconds are stored as 8 and 8.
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
    // Missing params count as 0 taps; the number is passed on without a range check.
    ArmMultitap(graffiti, Params ? Params->TapsCount : 0);
}

void TimingInscriptionMultitapLogic::ExecuteLogic(GameEntity& graffiti, Contexts& contexts, int)
{
    // A local copy, so that missing params become the defaults (0 taps, time 0) in one place.
    const TimingInscriptionMultitapLogicParams values = Params ? *Params : TimingInscriptionMultitapLogicParams{};
    ArmMultitap(graffiti, values.TapsCount);
    ArmTimer(graffiti, values.Time);
    GameEntity& sound = Sound(contexts, Vorek::Constants::SoundEventsMap::HiddenInscriptionTimer);
    sound.AddHiddenInscriptionTimerSound(Vorek::Platform::Engine::Engine::Current().random().Range(-5.0f, 5.0f));
    // This parent id is how CompleteDestructableTimerHiddenEndInscriptionLogic later finds the
    // ticking sound and stops it. Without it the sound could not be traced back to the
    // inscription.
    sound.AddUnsavableParentId(ReactionsLogicExtentions::EnsureUnsavableId(graffiti, *contexts.services));
    sound.isSavableEntity(true);
    graffiti.isTimerExpandableGraffiti(true);
}

void InscriptionTimerLogic::ExecuteLogic(GameEntity& graffiti, Contexts&, int)
{
    ArmTimer(graffiti, Params ? Params->Timer : 0.0f);
    // The scale at the start of the timer is recorded as the progress, replacing any from an
    // earlier run. An inscription without a scale gets none.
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
    // Missing params give a distance of 0 and Sign -1, the defaults of the record.
    const InscriptionRubLogicParams values = Params ? *Params : InscriptionRubLogicParams{};
    if (graffiti.hasRubGraffitiLogic())
        graffiti.ReplaceRubGraffitiLogic(0.0f, values.RubDistance, values.Sign);
    else
        graffiti.AddRubGraffitiLogic(0.0f, values.RubDistance, values.Sign);
}

std::shared_ptr<EntityComponentsModifier> CompleteDestructableEndInscriptionLogic::Clone() const
{
    // The inherited Clone leaves missing params missing; this one gives the copy a default record
    // instead.
    return CloneWithOwnParams(*this);
}

void CompleteDestructableEndInscriptionLogic::ExecuteLogic(GameEntity& graffiti, Contexts& contexts,
                                                           int commandOrderHash)
{
    const CompleteDestructableEndInscriptionLogicParams values =
        Params ? *Params : CompleteDestructableEndInscriptionLogicParams{};
    // Fetched once, because the completion event and the destroy command must name the same
    // inscription.
    const std::uint64_t id = ReactionsLogicExtentions::EnsureUnsavableId(graffiti, *contexts.services);
    // Queued ahead of the destroy command below, under the same order hash.
    if (!values.DontSendCompleteCommand) {
        LogicConfigEntity& command =
            ReactionsLogicExtentions::CreateHorizontalLogicCommand(contexts, graffiti, commandOrderHash);
        command.AddTriggerGameEventAction(::GameLogicEvent::CompleteGraffitiLogic, id);
    }
    // Zero and negative values are skipped, so this can only raise Love: 5 queues a change of 5,
    // -5 queues nothing. Without a state entity to receive it the change is dropped. The order
    // hash plays no part in this command.
    if (values.LoveChange > 0)
        if (GameEntity* vorek = contexts.game->vorekStateEntity())
            contexts.logicConfig->CreateEntity().AddChangeMoodParamCommand(
                static_cast<float>(values.LoveChange), GameComponentsLookup::Love,
                ReactionsLogicExtentions::EnsureUnsavableId(*vorek, *contexts.services));
    const std::array<std::uint64_t, 1> ids{id};
    ReactionsLogicExtentions::DestroyEntitiesWithIdCommand(contexts, graffiti, commandOrderHash, ids);
    // One blackout at a time: if one exists already, LeaveApplication adds nothing.
    if (values.LeaveApplication && !contexts.game->hasBlackout()) {
        GameEntity& blackout = contexts.game->CreateEntity();
        blackout.AddBlackout(1.5f, 0.0f, false);
        blackout.AddFogTextureIndex(0);
        // Opaque black from the start, at the origin, with the position bound to the camera.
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

namespace {

// Takes the value as it is, so zero and negative changes are queued too, unlike the Love change
// above. Without a state entity nothing is queued.
void ChangeMood(Contexts& contexts, float value, int component)
{
    GameEntity* vorek = contexts.game->vorekStateEntity();
    if (vorek == nullptr) return;
    contexts.logicConfig->CreateEntity().AddChangeMoodParamCommand(
        value, component, ReactionsLogicExtentions::EnsureUnsavableId(*vorek, *contexts.services));
}

// The member pointer picks the field, which keeps the null check in one place. Without a points
// set the result is 0, and ChangeMood then queues a change of 0.
float MoodPoint(Contexts& contexts, float ::MoodPointsSet::*point)
{
    const ::MoodPointsSet* points = ::MoodExtentions::MoodPoints(contexts);
    return points != nullptr ? points->*point : 0.0f;
}

} // namespace

std::shared_ptr<EntityComponentsModifier> CompleteDestructableTimerHiddenEndInscriptionLogic::Clone() const
{
    // As with the other destroying end logic, a copy of a modifier without params gets default
    // ones.
    return CloneWithOwnParams(*this);
}

void CompleteDestructableTimerHiddenEndInscriptionLogic::ExecuteLogic(GameEntity& graffiti, Contexts& contexts,
                                                                      int commandOrderHash)
{
    const std::uint64_t id = ReactionsLogicExtentions::EnsureUnsavableId(graffiti, *contexts.services);
    // Completion is reported whether or not the inscription was found; only the sound, the mood
    // change and the metric depend on the outcome.
    LogicConfigEntity& command = ReactionsLogicExtentions::CreateHorizontalLogicCommand(contexts, graffiti, commandOrderHash);
    command.AddTriggerGameEventAction(::GameLogicEvent::CompleteGraffitiLogic, id);
    if (graffiti.isMultitapGraffitiReveal()) {
        Sound(contexts, Vorek::Constants::SoundEventsMap::HiddenInscriptionReveal);
        ChangeMood(contexts, MoodPoint(contexts, &::MoodPointsSet::GraffitiFound), GameComponentsLookup::Love);
    } else {
        // The metric is named by the localization key, so an inscription without one sends none.
        if (graffiti.hasLocalizationKey())
            Vorek::Extentions::CalculationsExtensions::SendMetricEvent(
                *contexts.calculations,
                std::make_shared<Vorek::Metrics::Events::HiddenInscriptions>(graffiti.localizationKey().Key, true, 0.0f));
        Sound(contexts, Vorek::Constants::SoundEventsMap::HiddenInscriptionDissapear);
        ChangeMood(contexts, MoodPoint(contexts, &::MoodPointsSet::GraffitiNotFound), GameComponentsLookup::Shark);
        // Copied: the sounds change while they are walked.
        const auto& children = ::ContextsExtensions::GetEntitiesWithUnsavableParentId(*contexts.game, id);
        const std::vector<GameEntity*> sounds(children.begin(), children.end());
        // Other children of the inscription are left alone; only those marked as timer sounds are
        // told to stop.
        for (GameEntity* sound : sounds)
            if (sound->hasHiddenInscriptionTimerSound()) sound->isStopSound(true);
    }
    const std::array<std::uint64_t, 1> ids{id};
    // Comes after the sounds have been looked up by the inscription's id.
    ReactionsLogicExtentions::DestroyEntitiesWithIdCommand(contexts, graffiti, commandOrderHash, ids);
}

// Example: 30 changes of 1 point, 1 second apart, with 11 done and CurrentTime at 1. The whole is
// 30 points in 30 seconds and 12 seconds have passed, so 18 points remain and each of the three
// new changes is 6. The count and the time between changes must be above 0, because the whole time
// is a divisor.
void ChangeToxicGraffitiEndLogic::ChangePoints(ToxicGraffitiComponent& toxic)
{
    const float count = static_cast<float>(toxic.ChangePointsCount);
    const float wholeTime = toxic.ChangePointsTime * count;
    const float wholePoints = toxic.ChangePointsValue * count;
    const float elapsed = toxic.CurrentTime + toxic.ChangePointsTime * static_cast<float>(toxic.CurrentChangedPoints);
    // Rounded up for each change, so the total can exceed what was left: 17 points become three
    // changes of 6, which is 18.
    const float rest = std::ceil((wholePoints / wholeTime) * (wholeTime - elapsed) / 3.0f);
    // The fields are overwritten only from here on, once the sums above have read the old values.
    toxic.ChangePointsValue = rest;
    toxic.CurrentTime = 2.0f;
    toxic.ChangePointsTime = 2.0f;
    toxic.CurrentChangedPoints = 0;
    toxic.ChangePointsCount = 3;
}

void ChangeToxicGraffitiEndLogic::ExecuteLogic(GameEntity& graffiti, Contexts& contexts, int)
{
    if (graffiti.hasToxicGraffiti()) {
        // A copy, edited here and written back through ReplaceToxicGraffiti below.
        ToxicGraffitiComponent toxic = graffiti.toxicGraffiti();
        // Must run before ChangePoints, which resets the time and the count that the metric
        // reports. With 11 changes of 1 second done and CurrentTime at 1, it reports 12 seconds.
        if (graffiti.hasLocalizationKey())
            Vorek::Extentions::CalculationsExtensions::SendMetricEvent(
                *contexts.calculations,
                std::make_shared<Vorek::Metrics::Events::ToxicInscriptionEvent>(
                    graffiti.localizationKey().Key, false,
                    toxic.ChangePointsTime * static_cast<float>(toxic.CurrentChangedPoints) + toxic.CurrentTime));
        // InscriptionPartialRubLogic starts the drain with false, so this makes it true and the
        // remaining changes count as good points.
        toxic.GoodPoints = !toxic.GoodPoints;
        ChangePoints(toxic);
        graffiti.ReplaceToxicGraffiti(toxic.CurrentTime, toxic.ChangePointsTime, toxic.CurrentChangedPoints,
                                      toxic.ChangePointsCount, toxic.ChangePointsValue, toxic.GoodPoints);
    }
    if (graffiti.hasPartialGraffitiLogic()) {
        const PartialGraffitiLogicComponent& partial = graffiti.partialGraffitiLogic();
        // These three are copied out because the replace below overwrites the component that the
        // reference points into.
        const auto parts = partial.Parts;
        const auto ids = partial.CompleteConditionIDS;
        const std::string raw = partial.RawText;
        // Parts with Id 0 are the free phrases. They are changed in place through the shared
        // pointers, so the replace below writes back the same list.
        if (parts)
            for (const auto& part : *parts)
                if (part && part->Id == 0) part->Current = 0.0f;
        graffiti.ReplacePartialGraffitiLogic(parts, ids, raw);
    }
}

void InscriptionPartialRubLogic::ExecuteLogic(GameEntity& graffiti, Contexts& contexts, int)
{
    // Read before the checks, since both messages use it.
    const std::string tag = graffiti.hasTag() ? graffiti.tag().Value : std::string();
    if (!graffiti.hasText()) {
        Vorek::Platform::Engine::Debug::Log("Cant apply logic to: " + tag);
        return;
    }
    const float rubDistance = Params ? Params->RubDistance : 0.0f;
    // Texts come from the localization table, so most are met before: their reading is kept.
    const auto reading = InscriptionPartialCharactersParser::ReadKept(graffiti.text().Value);
    // A text that cannot be read stops the run here, before the first change to the entity.
    if (!reading) {
        Vorek::Platform::Engine::Debug::LogError(
            "The text is not a list of phrases: " +
            (graffiti.hasLocalizationKey() ? graffiti.localizationKey().Key : std::string()) + " (" + tag + ")");
        return;
    }
    const std::string& rich = reading->richText;
    // Text holds the rich text from now on, not the phrase list, so the reading has to come first.
    // The same string goes into the partial component as its raw text.
    graffiti.ReplaceText(rich);
    // The reading is kept for other inscriptions with the same text, so this one gets its own ids
    // and parts. ChangeToxicGraffitiEndLogic sets Current in these parts to 0; on the kept
    // reading, that would show up in the next inscription with this text.
    auto ids = std::make_shared<std::vector<int>>(reading->conditionIds);
    auto kept = std::make_shared<InscriptionPartialCharactersParser::Parts>(
        InscriptionPartialCharactersParser::Copy(*reading, rubDistance));
    if (graffiti.hasPartialGraffitiLogic())
        graffiti.ReplacePartialGraffitiLogic(kept, ids, rich);
    else
        graffiti.AddPartialGraffitiLogic(kept, ids, rich);
    auto completed = std::make_shared<std::vector<int>>();
    if (graffiti.hasPartialGraffitiLogicColliderIndex())
        graffiti.ReplacePartialGraffitiLogicColliderIndex(true, completed);
    else
        graffiti.AddPartialGraffitiLogicColliderIndex(true, completed);
    graffiti.isPartialRubGraffitiLogic(true);

    GameEntity& sound = contexts.game->CreateEntity();
    sound.AddAudioSound(std::string(Vorek::Constants::SoundEventsMap::ToxicGraffitiSound));
    // Starts in the negative state, in step with the false good-points flag given to the drain
    // below.
    sound.AddToxicGraffitiSound(Vorek::Systems::AudioSystems::ToxicGraffitiUpdateLogic::State::Negative);
    // Tied to the inscription as its sound owner, not through a parent id as the timer sound is.
    sound.AddSoundOwner(ReactionsLogicExtentions::EnsureUnsavableId(graffiti, *contexts.services));
    sound.isSavableEntity(true);

    // The drain is spread over 30 changes one second apart: 60 toxic points take 2 each time.
    // Without a points set each change is 0. ChangePoints later works out the remainder from these
    // same values.
    const float toxicPoints = MoodPoint(contexts, &::MoodPointsSet::ToxicPoints);
    if (graffiti.hasToxicGraffiti())
        graffiti.ReplaceToxicGraffiti(1.0f, 1.0f, 0, 30, toxicPoints / 30.0f, false);
    else
        graffiti.AddToxicGraffiti(1.0f, 1.0f, 0, 30, toxicPoints / 30.0f, false);
    graffiti.isUpdateViewEvent(true);
    graffiti.isCloudBlocker(true);
    graffiti.isCompleteTextEffect(false);
    auto jumps = std::make_shared<Vorek::Views::GraffitiEffects::ToxicInscriptionJumps::ToxicInscriptionJumpsEffectParams>();
    // Takes the place of an assembling effect still on the entity. The null means the jumps carry
    // no follow-up modifier.
    if (graffiti.hasGraffitiEffect())
        graffiti.ReplaceGraffitiEffect(std::move(jumps), nullptr);
    else
        graffiti.AddGraffitiEffect(std::move(jumps), nullptr);
}
