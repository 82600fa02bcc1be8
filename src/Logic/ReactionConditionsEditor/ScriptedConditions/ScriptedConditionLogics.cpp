/*
 * Decides, for one event at a time, whether a predefined condition holds. Nearly every Execute
 * follows one path: TriggeredObject resolves the entity, Record casts the parameters, and
 * component tests reject with an early false. Components are tested for presence before their
 * accessors are read, and that order has to survive any edit. Apart from debug logging, only the
 * gesture conditions have effects: MarkCombo writes to the request and Report sends a metric, both
 * after the last test that can fail, so a rejected condition leaves neither behind. The classes
 * keep no members; apart from two static matchers, everything comes in through the arguments.
 */
#include "Logic/ReactionConditionsEditor/ScriptedConditions/ScriptedConditionLogics.h"

#include "Constants.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "Extentions/CalculationsExtensions.h"
#include "Logic/ReactionConditionsEditor/ScriptedConditions/ScriptedConditionParams.h"
#include "Logic/ReactionsLogicExtentions.h"
#include "Metrics/Events/MetricEventPool.h"
#include "Metrics/Events/StoryMetricEvents.h"
#include "Platform/Engine/Engine.h"

#include <memory>

namespace Vorek::Logic::Nodes::DefinedConditions {

namespace {

using Platform::Engine::Debug;

// T: the game entity the event happened to; null when the container names none.
GameEntity* TriggeredObject(Contexts& contexts, const LogicConfigEntity* eventDataContainer)
{
    // A missing container and a container without an id both end as null, which callers turn into
    // false. The null test must stay first, since the second operand dereferences the pointer.
    if (eventDataContainer == nullptr || !eventDataContainer->hasTriggeredObjectId()) return nullptr;
    // The lookup may also find no entity for the id, so callers test the result before touching
    // it.
    return ContextsExtensions::GetEntityWithUnsavableId(*contexts.game, eventDataContainer->triggeredObjectId().Value);
}

// The record when it is of the kind's own class.
template <class P>
const P* Record(const ScriptedConditionNodeParams* conditionParams)
{
    // dynamic_cast on a null pointer yields null, so a missing record and a record of another
    // class look the same to callers. Conditions that ignore their parameters skip this call and
    // can hold without a record.
    return dynamic_cast<const P*>(conditionParams);
}

// A game logic event of that type is pending for the entity in this pass.
bool HasEvent(const GameEntity& entity, GameLogicEvent type)
{
    // An entity without the component counts as having no events; this guard is what allows the
    // accessor on the next line to be called.
    if (!entity.hasGameLogicEvents()) return false;
    const auto& events = entity.gameLogicEvents().Events;
    // Events can itself be null even when the component is present, hence the test before
    // contains. The event is only looked up here, not consumed, so several conditions can match
    // the same one.
    return events && events->contains(type);
}

bool HasTag(const GameEntity& entity, const std::string& tag)
{
    // The match is exact. An empty tag argument is no wildcard here: it matches only an entity
    // whose tag is present and empty, so callers wanting "any tag" test for emptiness first.
    return entity.hasTag() && entity.tag().Value == tag;
}

bool HasSpeed(const GameEntity& entity, ReactionSpeedType speed)
{
    // An entity without a speed component matches no speed at all, not even
    // ReactionSpeedType::None. Because a true result proves the component is there, callers may
    // read reactionEventSpeed() directly afterwards.
    return entity.hasReactionEventSpeed() && entity.reactionEventSpeed().Speed == speed;
}

// A request holds one combo mark; a later mark of the same request replaces it.
void MarkCombo(LogicConfigEntity& checkReactionRequest, GestureType gesture, ReactionSpeedType speed)
{
    checkReactionRequest.ReplaceVorekComboEvent(gesture, speed);
}

// The main script id is looked up at the moment of sending, so the reaction is attributed to the
// script current while the condition is evaluated. Call it only once the condition is certain to
// hold, because the metric goes out at once.
void Report(Contexts& contexts, GestureType gesture, ReactionSpeedType speed)
{
    Extentions::CalculationsExtensions::SendMetricEvent(
        *contexts.calculations,
        Metrics::Events::MakeMetricEvent<Metrics::Events::VorekReactionEvent>(
            ReactionsLogicExtentions::GetCurrentMainScriptId(*contexts.game), gesture, speed));
}

// The completing inscription is the last of its kind on screen: fewer than two
// entities of the kind remain without OutscreenGraffiti.
bool IsLastInscriptionOfKind(Contexts& contexts, LogicConfigEntity* eventDataContainer, int kindIndex,
                             const Platform::Ecs::Matcher& onScreenOfKind)
{
    // kindIndex and onScreenOfKind must describe the same component: the first checks the
    // completing entity, the second selects the entities that are counted.
    GameEntity* triggered = TriggeredObject(contexts, eventDataContainer);
    if (triggered == nullptr) return false;
    if (!HasEvent(*triggered, GameLogicEvent::CompleteGraffitiLogic)) return false;
    if (!triggered->HasComponent(kindIndex)) return false;
    // The completing entity may still be in the group, so a count of 1 passes as well as 0. With
    // one other inscription of the kind on screen beside it the count is 2 and the condition
    // fails.
    return contexts.game->GetGroup(onScreenOfKind).count() < 2;
}

} // namespace

// ---- Gestures on Vorek ------------------------------------------------------------

bool VorekTapComboConditionLogic::Execute(Contexts& contexts, const ScriptedConditionNodeParams* conditionParams,
                                          LogicConfigEntity* eventDataContainer, LogicConfigEntity& checkReactionRequest)
{
    GameEntity* triggered = TriggeredObject(contexts, eventDataContainer);
    if (triggered == nullptr || !triggered->isVorekState()) return false;
    const auto* params = Record<VorekTapComboConditionParams>(conditionParams);
    if (params == nullptr || !triggered->hasTapped()) return false;
    // The count is a minimum. With comboCount 3, a multitap of 2 fails while 3, 4 and 5 all pass,
    // so a longer series can satisfy the condition again at each evaluation.
    if (!triggered->hasMultitapCount() || triggered->multitapCount().Value < params->comboCount) return false;
    if (!HasSpeed(*triggered, params->speed)) return false;
    // HasSpeed has just proved the entity's speed equal to params->speed, so the mark and the
    // metric below carry the same value. The flag governs the mark alone; the metric is sent
    // either way.
    if (params->markAsCombo) MarkCombo(checkReactionRequest, GestureType::Tap, triggered->reactionEventSpeed().Speed);
    Report(contexts, GestureType::Tap, params->speed);
    return true;
}

bool VorekRubComboConditionLogic::Execute(Contexts& contexts, const ScriptedConditionNodeParams* conditionParams,
                                          LogicConfigEntity* eventDataContainer, LogicConfigEntity& checkReactionRequest)
{
    GameEntity* triggered = TriggeredObject(contexts, eventDataContainer);
    if (triggered == nullptr || !triggered->isVorekState()) return false;
    const auto* params = Record<VorekRubComboConditionParams>(conditionParams);
    // A rub has no repeat count to compare, so the presence of the event and its speed decide the
    // result.
    if (params == nullptr || !triggered->hasRubEvent()) return false;
    if (!HasSpeed(*triggered, params->speed)) return false;
    if (params->markAsCombo) MarkCombo(checkReactionRequest, GestureType::Rub, triggered->reactionEventSpeed().Speed);
    Report(contexts, GestureType::Rub, params->speed);
    return true;
}

bool VorekSwipeComboConditionLogic::Execute(Contexts& contexts, const ScriptedConditionNodeParams* conditionParams,
                                            LogicConfigEntity* eventDataContainer, LogicConfigEntity& checkReactionRequest)
{
    GameEntity* triggered = TriggeredObject(contexts, eventDataContainer);
    if (triggered == nullptr) return false;
    const auto* params = Record<VorekSwipeComboConditionParams>(conditionParams);
    if (params == nullptr || !triggered->isVorekState()) return false;
    // The multiswipe count must be present even when the record asks for no custom combo, because
    // the comparison below reads it in both cases.
    if (!triggered->hasSwipeEvent() || !triggered->hasMultiswipeCount()) return false;
    // comboCount is used only with customCombo set. With customCombo false and comboCount 3, one
    // swipe is enough; with it true, two swipes fail and three pass.
    const int leastCount = params->customCombo ? params->comboCount : 1;
    if (triggered->multiswipeCount().Value < leastCount) return false;
    if (!HasSpeed(*triggered, params->speed)) return false;
    if (params->markAsCombo) MarkCombo(checkReactionRequest, GestureType::Swipe, triggered->reactionEventSpeed().Speed);
    Report(contexts, GestureType::Swipe, params->speed);
    return true;
}

bool VorekSimpleEventConditionLogic::Execute(Contexts& contexts, const ScriptedConditionNodeParams* conditionParams,
                                             LogicConfigEntity* eventDataContainer, LogicConfigEntity& checkReactionRequest)
{
    GameEntity* triggered = TriggeredObject(contexts, eventDataContainer);
    if (triggered == nullptr || !triggered->isVorekState()) return false;
    const auto* params = Record<VorekSimpleEventConditionParams>(conditionParams);
    if (params == nullptr || !triggered->hasTapped()) return false;
    // The threshold is fixed here rather than taken from the record, which supplies only the
    // speed: 2 taps fail, 3 pass.
    if (!triggered->hasMultitapCount() || triggered->multitapCount().Value <= 2) return false;
    if (!HasSpeed(*triggered, params->speed)) return false;
    // The mark is unconditional in this condition, and no metric is sent, unlike in the tap combo
    // condition.
    MarkCombo(checkReactionRequest, GestureType::Tap, triggered->reactionEventSpeed().Speed);
    return true;
}

// Neither the record nor the request is used, so this condition can hold with a null record and
// does not mark a combo. Its one effect is the metric.
bool VorekAnyEventComboConditionLogic::Execute(Contexts& contexts, const ScriptedConditionNodeParams* conditionParams,
                                               LogicConfigEntity* eventDataContainer, LogicConfigEntity& checkReactionRequest)
{
    (void)conditionParams;
    (void)checkReactionRequest;
    GameEntity* triggered = TriggeredObject(contexts, eventDataContainer);
    if (triggered == nullptr || !triggered->isVorekState()) return false;
    GestureType gesture;
    // The first match wins, in the order tap, rub, swipe: an entity carrying both a tap and a
    // swipe is reported as a tap. The final else returns, so gesture has a value whenever
    // execution goes past this chain.
    if (triggered->hasTapped()) gesture = GestureType::Tap;
    else if (triggered->hasRubEvent()) gesture = GestureType::Rub;
    else if (triggered->hasSwipeEvent()) gesture = GestureType::Swipe;
    else return false;
    // A missing speed does not fail this condition; it is reported as None. This differs from the
    // conditions built on HasSpeed, which reject such an entity.
    const ReactionSpeedType speed =
        triggered->hasReactionEventSpeed() ? triggered->reactionEventSpeed().Speed : ReactionSpeedType::None;
    Report(contexts, gesture, speed);
    return true;
}

bool VorekSimpleTapConditionNodeConditionLogic::Execute(Contexts& contexts,
                                                        const ScriptedConditionNodeParams* conditionParams,
                                                        LogicConfigEntity* eventDataContainer,
                                                        LogicConfigEntity& checkReactionRequest)
{
    (void)conditionParams;
    (void)checkReactionRequest;
    GameEntity* triggered = TriggeredObject(contexts, eventDataContainer);
    if (triggered == nullptr || !triggered->isVorekState()) return false;
    // The multitap count only has to be present; its value is not compared, so a first tap and a
    // later one are treated alike.
    if (!triggered->hasTapped() || !triggered->hasMultitapCount()) return false;
    // The speed is reported as None even when the entity carries one, since this condition does
    // not look at speed.
    Report(contexts, GestureType::Tap, ReactionSpeedType::None);
    return true;
}

bool VorekAnyEventWithSpeedConditionLogic::Execute(Contexts& contexts, const ScriptedConditionNodeParams* conditionParams,
                                                   LogicConfigEntity* eventDataContainer,
                                                   LogicConfigEntity& checkReactionRequest)
{
    GameEntity* triggered = TriggeredObject(contexts, eventDataContainer);
    if (triggered == nullptr || !triggered->isVorekState()) return false;
    // A later match replaces an earlier one: a rub, a triple tap, a single swipe.
    bool matched = false;
    // The three tests below are independent ifs, not an else chain, so their order sets the
    // priority. An entity with both a rub and a matching swipe ends up as Swipe; reordering the
    // blocks would change the gesture that is marked and reported.
    GestureType gesture = GestureType::None;
    // Each branch below requires this flag, so matched implies that the speed component exists. A
    // new branch has to require it too, because the speed is read without another check once a
    // match is found.
    const bool hasSpeed = triggered->hasReactionEventSpeed();
    if (triggered->hasRubEvent() && hasSpeed) {
        matched = true;
        gesture = GestureType::Rub;
    }
    // The count must equal the constant, so a series that has run past it no longer matches. The
    // tap combo condition, by contrast, accepts its count or more.
    if (triggered->hasTapped() && triggered->hasMultitapCount() &&
        triggered->multitapCount().Value == Constants::VorekCombo::VorekTapDefaultCombo && hasSpeed) {
        matched = true;
        gesture = GestureType::Tap;
    }
    // Equality applies here as well: a swipe series longer than the default count does not match,
    // though a rub or tap found above would still stand.
    if (triggered->hasSwipeEvent() && triggered->hasMultiswipeCount() &&
        triggered->multiswipeCount().Value == Constants::VorekCombo::VorekSwipeDefaultCombo && hasSpeed) {
        matched = true;
        gesture = GestureType::Swipe;
    }
    if (!matched) return false;
    const ReactionSpeedType speed = triggered->reactionEventSpeed().Speed;
    // None is rejected before the record is consulted, so a record that asks for speed None cannot
    // hold here.
    if (speed == ReactionSpeedType::None) return false;
    const auto* params = Record<VorekAnyEventWithSpeedConditionParams>(conditionParams);
    if (params == nullptr || speed != params->speed) return false;
    if (params->markAsCombo) MarkCombo(checkReactionRequest, gesture, speed);
    Report(contexts, gesture, speed);
    return true;
}

// ---- Game logic events and state ---------------------------------------------------

bool ScriptControledEventConditionLogic::Execute(Contexts& contexts, const ScriptedConditionNodeParams* conditionParams,
                                                 LogicConfigEntity* eventDataContainer,
                                                 LogicConfigEntity& checkReactionRequest)
{
    (void)checkReactionRequest;
    GameEntity* triggered = TriggeredObject(contexts, eventDataContainer);
    if (triggered == nullptr || !HasEvent(*triggered, GameLogicEvent::LogicScriptControledEvent)) return false;
    const auto* params = Record<ScriptControledEventConditionParams>(conditionParams);
    // The tag is compared exactly, and an empty EventId does not stand for any event. The record
    // is tested first, as the right-hand operand reads from it.
    return params != nullptr && HasTag(*triggered, params->EventId);
}

bool ActionsIteratorEventConditionLogic::Execute(Contexts& contexts, const ScriptedConditionNodeParams* conditionParams,
                                                 LogicConfigEntity* eventDataContainer,
                                                 LogicConfigEntity& checkReactionRequest)
{
    (void)checkReactionRequest;
    GameEntity* triggered = TriggeredObject(contexts, eventDataContainer);
    // No game logic event is required: being an action iterator with a tag is enough. The hasTag
    // test also covers the tag() read in the return statement.
    if (triggered == nullptr || !triggered->isLogicActionIterator() || !triggered->hasTag()) return false;
    const auto* params = Record<ActionsIteratorEventConditionParams>(conditionParams);
    return params != nullptr && params->eventId == triggered->tag().Value;
}

bool IsGraffitiConditionLogic::Execute(Contexts& contexts, const ScriptedConditionNodeParams* conditionParams,
                                       LogicConfigEntity* eventDataContainer, LogicConfigEntity& checkReactionRequest)
{
    (void)checkReactionRequest;
    GameEntity* triggered = TriggeredObject(contexts, eventDataContainer);
    if (triggered == nullptr || !HasEvent(*triggered, GameLogicEvent::CompleteGraffitiLogic)) return false;
    const auto* params = Record<IsGraffitiConditionParams>(conditionParams);
    if (params == nullptr) return false;
    // The flag restricts in one direction only. When set, the inscription must be one of Vorek's;
    // when clear, both kinds go on to the tests below.
    if (params->isVorekGraffiti && !triggered->isVorekInscription()) return false;
    // Event data takes precedence over the tag: both paths in this block return, so params->tag
    // has no influence when hasEventData is set. An entity whose data is missing or empty passes;
    // otherwise the two strings must be equal.
    if (params->hasEventData) {
        if (!triggered->hasEventStringData() || triggered->eventStringData().Data.empty()) return true;
        return triggered->eventStringData().Data == params->eventData;
    }
    // An empty tag in the record accepts any completed inscription that got this far, whether or
    // not the entity has a tag of its own.
    return params->tag.empty() || HasTag(*triggered, params->tag);
}

bool AfterNotificationGameStartConditionLogic::Execute(Contexts& contexts,
                                                       const ScriptedConditionNodeParams* conditionParams,
                                                       LogicConfigEntity* eventDataContainer,
                                                       LogicConfigEntity& checkReactionRequest)
{
    (void)checkReactionRequest;
    GameEntity* triggered = TriggeredObject(contexts, eventDataContainer);
    if (triggered == nullptr || !HasEvent(*triggered, GameLogicEvent::AfterNotificationGameStart)) return false;
    const auto* params = Record<AfterNotificationGameStartConditionParams>(conditionParams);
    if (params == nullptr || !triggered->hasNotificationEventResponseType()) return false;
    // The boolean picks exactly one response type to compare with: inRange true wants InRange,
    // false wants Overdue. There is no setting that accepts both.
    const NotificationResponseType wanted =
        params->inRange ? NotificationResponseType::InRange : NotificationResponseType::Overdue;
    return triggered->notificationEventResponseType().Type == wanted;
}

bool MainScriptCompleteConditionLogic::Execute(Contexts& contexts, const ScriptedConditionNodeParams* conditionParams,
                                               LogicConfigEntity* eventDataContainer,
                                               LogicConfigEntity& checkReactionRequest)
{
    (void)checkReactionRequest;
    GameEntity* triggered = TriggeredObject(contexts, eventDataContainer);
    if (triggered == nullptr || !HasEvent(*triggered, GameLogicEvent::ScriptEnd)) return false;
    // No field of the record is read, yet a record of the right class must still be supplied for
    // the condition to hold.
    if (Record<MainScriptCompleteConditionParams>(conditionParams) == nullptr) return false;
    // ScriptEnd is raised for an entity whose graph may be of another user type, so the type is
    // what singles out the main script. The && keeps the accessor from being called when the
    // component is absent.
    return triggered->hasScriptGraphUserType() &&
           triggered->scriptGraphUserType().GraphUserType == ScriptGraphUserType::Main;
}

bool IsLastSceneGraffitiConditionLogic::Execute(Contexts& contexts, const ScriptedConditionNodeParams* conditionParams,
                                                LogicConfigEntity* eventDataContainer,
                                                LogicConfigEntity& checkReactionRequest)
{
    (void)conditionParams;
    (void)checkReactionRequest;
    // The matcher is built on the first call and reused by later ones. It must name the same
    // component as the GraffitiText index passed below.
    static const Platform::Ecs::Matcher onScreen = GameMatcher::GraffitiText().NoneOf({&GameMatcher::OutscreenGraffiti()});
    return IsLastInscriptionOfKind(contexts, eventDataContainer, GameComponentsLookup::GraffitiText, onScreen);
}

bool IsLastHudGraffitiConditionLogic::Execute(Contexts& contexts, const ScriptedConditionNodeParams* conditionParams,
                                              LogicConfigEntity* eventDataContainer,
                                              LogicConfigEntity& checkReactionRequest)
{
    (void)conditionParams;
    (void)checkReactionRequest;
    // Only UIText entities are counted, so GraffitiText inscriptions without UIText do not keep
    // this condition from holding.
    static const Platform::Ecs::Matcher onScreen = GameMatcher::UIText().NoneOf({&GameMatcher::OutscreenGraffiti()});
    return IsLastInscriptionOfKind(contexts, eventDataContainer, GameComponentsLookup::UIText, onScreen);
}

bool IsGroupConditionLogic::Execute(Contexts& contexts, const ScriptedConditionNodeParams* conditionParams,
                                    LogicConfigEntity* eventDataContainer, LogicConfigEntity& checkReactionRequest)
{
    (void)checkReactionRequest;
    GameEntity* triggered = TriggeredObject(contexts, eventDataContainer);
    // The kind of event is not checked, so any event whose triggered entity belongs to the group
    // satisfies this condition.
    if (triggered == nullptr || !triggered->hasGroupId()) return false;
    const auto* params = Record<IsGroupConditionParams>(conditionParams);
    return params != nullptr && params->groupId == triggered->groupId().Id;
}

bool HasEndMessageConditionLogic::Execute(Contexts& contexts, const ScriptedConditionNodeParams* conditionParams,
                                          LogicConfigEntity* eventDataContainer, LogicConfigEntity& checkReactionRequest)
{
    (void)checkReactionRequest;
    GameEntity* triggered = TriggeredObject(contexts, eventDataContainer);
    // An empty message is treated like a missing one. A record with an empty message therefore
    // never holds, rather than matching entities without text.
    if (triggered == nullptr || !triggered->hasEndMessageData() || triggered->endMessageData().Message.empty())
        return false;
    const auto* params = Record<HasEndMessageConditionParams>(conditionParams);
    return params != nullptr && triggered->endMessageData().Message == params->message;
}

bool IsToxicGraffitiConditionLogic::Execute(Contexts& contexts, const ScriptedConditionNodeParams* conditionParams,
                                            LogicConfigEntity* eventDataContainer,
                                            LogicConfigEntity& checkReactionRequest)
{
    (void)checkReactionRequest;
    GameEntity* triggered = TriggeredObject(contexts, eventDataContainer);
    if (triggered == nullptr || !HasEvent(*triggered, GameLogicEvent::CompleteGraffitiLogic)) return false;
    if (!triggered->hasToxicGraffiti()) return false;
    const auto* params = Record<IsToxicGraffitiConditionParams>(conditionParams);
    // The two flags are opposites, hence the negation. With completedAsToxic true, an inscription
    // with GoodPoints set gives true == false and fails; with completedAsToxic false, the same
    // inscription passes.
    return params != nullptr && params->completedAsToxic == !triggered->toxicGraffiti().GoodPoints;
}

bool IsVideoCompleteConditionLogic::Execute(Contexts& contexts, const ScriptedConditionNodeParams* conditionParams,
                                            LogicConfigEntity* eventDataContainer,
                                            LogicConfigEntity& checkReactionRequest)
{
    (void)checkReactionRequest;
    GameEntity* triggered = TriggeredObject(contexts, eventDataContainer);
    if (triggered == nullptr) {
        // Each exit logs its own number, which shows in the log where the evaluation stopped.
        // Numbers 4 and 5 are the exits that return true; the other four return false.
        Debug::Log("Vid compl 1");
        return false;
    }
    if (!HasEvent(*triggered, GameLogicEvent::VideoComplete)) {
        Debug::Log("Vid compl 2");
        return false;
    }
    const auto* params = Record<IsVideoCompleteConditionParams>(conditionParams);
    if (params == nullptr) {
        Debug::Log("Vid compl 3");
        return false;
    }
    // An empty tag accepts the end of any video. It has to be handled before HasTag, which would
    // look for an entity with an empty tag instead.
    if (params->tag.empty()) {
        Debug::Log("Vid compl 4");
        return true;
    }
    if (HasTag(*triggered, params->tag)) {
        Debug::Log("Vid compl 5");
        return true;
    }
    Debug::Log("Vid compl 6");
    return false;
}

bool IsUnpauseGameConditionLogic::Execute(Contexts& contexts, const ScriptedConditionNodeParams* conditionParams,
                                          LogicConfigEntity* eventDataContainer, LogicConfigEntity& checkReactionRequest)
{
    (void)checkReactionRequest;
    GameEntity* triggered = TriggeredObject(contexts, eventDataContainer);
    if (triggered == nullptr || !HasEvent(*triggered, GameLogicEvent::UnpauseGame)) return false;
    const auto* params = Record<IsUnpauseGameConditionParams>(conditionParams);
    // The flag must agree both ways: isDiary false does not mean "either", it requires an entity
    // without the diary mark.
    if (params == nullptr || triggered->isDiaryStartGame() != params->isDiary) return false;
    Debug::Log("Is unpause condition");
    return true;
}

bool IsRateUsEventConditionLogic::Execute(Contexts& contexts, const ScriptedConditionNodeParams* conditionParams,
                                          LogicConfigEntity* eventDataContainer, LogicConfigEntity& checkReactionRequest)
{
    (void)checkReactionRequest;
    GameEntity* triggered = TriggeredObject(contexts, eventDataContainer);
    if (triggered == nullptr || !HasEvent(*triggered, GameLogicEvent::RateUsEvent)) return false;
    const auto* params = Record<IsRateUsEventConditionParams>(conditionParams);
    // An entity that carries the event but no grade fails here, before the grade is read.
    return params != nullptr && triggered->hasRateUsUserGrade() &&
           triggered->rateUsUserGrade().AnswerType == params->rateUsAnswerType;
}

bool IsRoomConditionLogic::Execute(Contexts& contexts, const ScriptedConditionNodeParams* conditionParams,
                                   LogicConfigEntity* eventDataContainer, LogicConfigEntity& checkReactionRequest)
{
    (void)eventDataContainer;
    (void)checkReactionRequest;
    // This tests current state rather than an event: the container is ignored, so the condition
    // can hold even when no triggered entity exists.
    const auto* params = Record<IsRoomConditionParams>(conditionParams);
    if (params == nullptr) return false;
    GameEntity* roomState = contexts.game->roomStateEntity();
    // If no entity holds the room state, the condition is false for every room name.
    return roomState != nullptr && roomState->roomState().Value == params->roomName;
}

// ---- Answers, room triggers, screen pulls and script ends --------------------------

bool QuestionAnswerConditionLogic::Execute(Contexts& contexts, const ScriptedConditionNodeParams* conditionParams,
                                           LogicConfigEntity* eventDataContainer, LogicConfigEntity& checkReactionRequest)
{
    (void)checkReactionRequest;
    GameEntity* triggered = TriggeredObject(contexts, eventDataContainer);
    const auto* params = Record<QuestionAnswerConditionParams>(conditionParams);
    // From here on the conditions resolve both the entity and the record first and reject them in
    // one test, so everything below may dereference either pointer.
    if (triggered == nullptr || params == nullptr) return false;
    // Answers arrive under the same event type that ScriptControledEventConditionLogic tests for.
    // The response component sets them apart, so one event can satisfy both conditions if the
    // entity also has the matching tag.
    if (!HasEvent(*triggered, GameLogicEvent::LogicScriptControledEvent) || !triggered->hasQuestionResponse()) return false;
    // Any is a wildcard on the record's side only; the entity must still carry a response, as
    // tested above.
    return params->answer == QuestionResponseType::Any || triggered->questionResponse().Response == params->answer;
}

bool IsRoomTriggerConditionLogic::Execute(Contexts& contexts, const ScriptedConditionNodeParams* conditionParams,
                                          LogicConfigEntity* eventDataContainer, LogicConfigEntity& checkReactionRequest)
{
    (void)checkReactionRequest;
    GameEntity* triggered = TriggeredObject(contexts, eventDataContainer);
    const auto* params = Record<IsRoomTriggerConditionParams>(conditionParams);
    if (triggered == nullptr || params == nullptr) return false;
    if (!HasEvent(*triggered, GameLogicEvent::RoomTriggerEvent)) return false;
    // An empty EventData accepts every room trigger, with or without data on the entity. Once the
    // record names some data, an entity without any fails, whereas IsGraffitiConditionLogic lets
    // it pass.
    if (params->EventData.empty()) return true;
    return triggered->hasEventStringData() && triggered->eventStringData().Data == params->EventData;
}

bool PullScreenConditionLogic::Execute(Contexts& contexts, const ScriptedConditionNodeParams* conditionParams,
                                       LogicConfigEntity* eventDataContainer, LogicConfigEntity& checkReactionRequest)
{
    (void)checkReactionRequest;
    GameEntity* triggered = TriggeredObject(contexts, eventDataContainer);
    const auto* params = Record<PullScreenConditionParams>(conditionParams);
    if (triggered == nullptr || params == nullptr) return false;
    // The direction component is required together with the event, so a pull without a recorded
    // direction matches no record.
    if (!HasEvent(*triggered, GameLogicEvent::PullScreenEvent) || !triggered->hasSwitchDirection()) return false;
    return triggered->switchDirection().Value == params->direction;
}

bool ScriptEndConditionLogic::Execute(Contexts& contexts, const ScriptedConditionNodeParams* conditionParams,
                                      LogicConfigEntity* eventDataContainer, LogicConfigEntity& checkReactionRequest)
{
    (void)checkReactionRequest;
    GameEntity* triggered = TriggeredObject(contexts, eventDataContainer);
    const auto* params = Record<ScriptEndConditionParams>(conditionParams);
    if (triggered == nullptr || params == nullptr) return false;
    // This shares the ScriptEnd event with MainScriptCompleteConditionLogic but identifies the
    // script by its end tag instead of its user type, so the end of a main script can satisfy
    // both.
    if (!HasEvent(*triggered, GameLogicEvent::ScriptEnd) || !triggered->hasScriptEndTag()) return false;
    // The tags must be equal; an empty scriptTag is not a wildcard, unlike the empty tag of the
    // video and graffiti conditions.
    return triggered->scriptEndTag().Tag == params->scriptTag;
}

} // namespace Vorek::Logic::Nodes::DefinedConditions
