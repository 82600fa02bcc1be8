/*
 * Turns component changes in the game, input and logic configuration contexts into a log of lines
 * stamped with the frame number. The constructor subscribes handlers to entity groups through one
 * local helper, and the handlers format what they see and pass it to Add, which keeps the line
 * and, with a file open, queues it for writing. HUD queue texts take a second route: a command
 * handler records the expected parts, and EndFrame looks for them among the visible texts before
 * it flushes. The handlers hold this object and references to the groups, so the groups must
 * outlive it and the destructor unsubscribes.
 */
#include "Tools/StoryTranscript.h"

#include "Components/EnumNames.h"
#include "Constants.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "Game/GameMatcher.h"
#include "Input/InputMatcher.h"
#include "Logic/ILogicCommand.h"
#include "LogicConfig/LogicConfigComponentsLookup.h"
#include "LogicConfig/LogicConfigMatcher.h"
#include "Platform/Core/EnumNames.h"
#include "Platform/Core/TypeNames.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Objects.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Scenes.h"
#include "Platform/Text/TextComponent.h"
#include "Views/GraffitiEffects/TextAssembleInitializationEffect.h"

#include <cmath>
#include <iomanip>
#include <sstream>
#include <type_traits>
#include <unordered_map>

namespace Vorek::Tools {

namespace {

using Platform::Ecs::Entity;
using Platform::Ecs::GroupBase;
using Platform::Ecs::IComponent;

// Wraps the text in double quotes and puts a backslash before inner quotes and backslashes, so the
// end of a value stays recognisable within a line. An empty text gives a bare pair of quotes.
std::string Quoted(const std::string& text)
{
    std::ostringstream out;
    out << std::quoted(text);
    return out.str();
}

// Default stream formatting: six significant digits and no trailing zeros, so 1.0 gives 1 and
// 12.3456789 gives 12.3457.
std::string Number(float value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}

// Whether the added event runs for a replace (which raises its own updated event).
bool Replacing(const GroupBase& group, const Entity& entity) { return group.replacingEntity() == &entity; }

} // namespace

// An empty path means no file, and lines are then held in memory alone. A null scene manager is
// accepted too: the search for queue texts then covers just the store's objects.
StoryTranscript::StoryTranscript(Contexts& contexts, Platform::Engine::SceneManager* scenes, std::filesystem::path file,
                                 std::size_t keptLines)
    : contexts_(contexts), scenes_(scenes), kept_(keptLines)
{
    if (!file.empty()) {
        // A bare file name has no parent path, so there is no directory to create.
        if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
        // Truncates, so a new transcript replaces what the file held before.
        file_.open(file, std::ios::out | std::ios::trunc);
        // Thrown before the first subscription. The destructor does not run for a constructor that
        // throws, so a handler registered earlier would stay behind with a dangling this.
        if (!file_) throw std::runtime_error("Cannot write the story transcript to " + file.string());
    }

    // Watches a group: `added` for an entity entering it (not for a replace), `updated`
    // for a replace of a component it watches, `removed` for one leaving it.
    const auto watch = [this](GroupBase& group, auto added, auto updated, auto removed) {
        // A caller passes nullptr for an event it does not want. The test is made at compile time
        // because the body calls the handler, which would not compile for a nullptr_t.
        if constexpr (!std::is_same_v<decltype(added), std::nullptr_t>) {
            const int token = group.OnEntityAdded.Add([&group, added](GroupBase&, Entity& entity, int, IComponent* component) {
                if (!Replacing(group, entity)) added(entity, component);
            });
            // Each subscription stores its own undo step with the token it got, so the destructor
            // needs no knowledge of which groups were watched.
            unsubscribe_.push_back([&group, token] { group.OnEntityAdded.Remove(token); });
        }
        if constexpr (!std::is_same_v<decltype(updated), std::nullptr_t>) {
            const int token = group.OnEntityUpdated.Add(
                [updated](GroupBase&, Entity& entity, int, IComponent* previous, IComponent* replacement) {
                    // The same pointer on both sides means the component was changed in place and
                    // its old values are gone. Handlers get null for previous then, and must test
                    // it before comparing.
                    updated(entity, previous == replacement ? nullptr : previous, replacement);
                });
            unsubscribe_.push_back([&group, token] { group.OnEntityUpdated.Remove(token); });
        }
        if constexpr (!std::is_same_v<decltype(removed), std::nullptr_t>) {
            const int token =
                group.OnEntityRemoved.Add([&group, removed](GroupBase&, Entity& entity, int, IComponent* component) {
                    // A replace also passes through the removed event; without this test it would
                    // be logged as an end although the entity keeps the component.
                    if (Replacing(group, entity)) return;
                    // A removed handler may take the component, to read its last values, or the
                    // entity alone. The signature is checked at compile time, so both kinds can be
                    // passed to the same helper.
                    if constexpr (std::is_invocable_v<decltype(removed), Entity&, IComponent*>)
                        removed(entity, component);
                    else
                        removed(entity);
                });
            unsubscribe_.push_back([&group, token] { group.OnEntityRemoved.Remove(token); });
        }
    };
    GameContext& game = *contexts.game;
    // The cast holds because this is used on groups of the game context, whose entities are
    // GameEntity objects.
    const auto isVorek = [](Entity& entity) { return static_cast<GameEntity&>(entity).isVorekState(); };

    // Story events.
    watch(
        game.GetGroup(GameMatcher::GameLogicEvent()),
        [this](Entity&, IComponent* component) {
            const auto& event = *static_cast<GameLogicEventComponent*>(component);
            // Completion events carry no queue of their own here, so they are matched by order:
            // each one completes the oldest queue still open. With two queues waiting, the first
            // event closes the first and the second event the other. With none open, the event is
            // just logged.
            if (event.EventType == ::GameLogicEvent::HudAnimationActionComplete)
                for (Queue& queue : queues_)
                    if (!queue.completed) {
                        queue.completed = true;
                        break;
                    }
            Add("event " + std::string(Platform::Core::EnumName(event.EventType)) + " for " +
                Target(event.TriggeredEntityId));
        },
        nullptr, nullptr);

    // Commands, as the executor flags them to run.
    watch(
        contexts.logicConfig->GetGroup(LogicConfigMatcher::ExecuteReactionActions()),
        [this](Entity& entity, IComponent*) {
            auto& command = static_cast<LogicConfigEntity&>(entity);
            std::vector<int> indices;
            command.GetComponentIndices(indices);
            std::string kinds;
            for (const int index : indices) {
                // These components are left out of the list of kinds: the first is the flag being
                // watched, and the triggered object is written separately as the target.
                if (index == LogicConfigComponentsLookup::ExecuteReactionActions ||
                    index == LogicConfigComponentsLookup::TriggeredObjectId ||
                    index == LogicConfigComponentsLookup::ActionsExecutionProcessDataId)
                    continue;
                if (!kinds.empty()) kinds += ", ";
                kinds += LogicConfigComponentsLookup::componentNames[static_cast<std::size_t>(index)];
                if (index == LogicConfigComponentsLookup::ExecuteCommandsAction && command.executeCommandsAction().Commands) {
                    std::string list;
                    for (const auto& each : *command.executeCommandsAction().Commands) {
                        // A null entry is written as "null" instead of being skipped, so the
                        // logged list keeps the length and order of the commands.
                        std::string name("null");
                        if (each) {
                            const auto& object = *each;
                            name = Platform::Core::ShortTypeName(typeid(object));
                        }
                        list += (list.empty() ? "" : ", ") + name;
                    }
                    kinds += " [" + list + "]";
                } else if (index == LogicConfigComponentsLookup::StartScriptAction) {
                    kinds += " " + command.startScriptAction().ScriptId;
                } else if (index == LogicConfigComponentsLookup::ShowHudQueueTextAction) {
                    const auto& parts = command.showHudQueueTextAction().Parts;
                    std::string keys;
                    if (parts)
                        for (const auto& part : *parts) keys += (keys.empty() ? "" : ", ") + (part ? part->LocalKey : "null");
                    // The log names parts by LocalKey, while the search on screen compares their
                    // LocalizedText.
                    kinds += " [" + keys + "]";
                    // Remembers the parts for FindQueueTextsOnScreen, with none shown, not
                    // completed and no text claimed. A null or empty list has nothing to look for
                    // and is not queued.
                    if (parts && !parts->empty()) queues_.push_back(Queue{parts, 0, false, {}});
                } else if (index == LogicConfigComponentsLookup::ShowHudTextAction) {
                    kinds += " " + command.showHudTextAction().Text;
                }
            }
            // Fillers: the empty commands that keep the objects in step.
            if (kinds.empty()) return;
            const std::string target =
                command.hasTriggeredObjectId() ? " for " + Target(command.triggeredObjectId().Value) : std::string();
            Add("command" + target + ": " + kinds);
        },
        nullptr, nullptr);

    // The scripts' moves.
    const auto scriptAt = [this](Entity&, IComponent* component) {
        const auto& mode = *static_cast<LogicScriptMode*>(component);
        Add("script " + mode.ScriptId + " at " + mode.ScriptNodeId);
    };
    watch(
        game.GetGroup(GameMatcher::LogicScriptMode()), scriptAt,
        [scriptAt](Entity& entity, IComponent* previous, IComponent* replacement) {
            const auto& now = *static_cast<LogicScriptMode*>(replacement);
            if (previous != nullptr) {
                const auto& before = *static_cast<LogicScriptMode*>(previous);
                // A replace that leaves both ids as they were is no move and writes nothing. When
                // the previous values are unknown the position is written anyway.
                if (before.ScriptId == now.ScriptId && before.ScriptNodeId == now.ScriptNodeId) return;
            }
            scriptAt(entity, replacement);
        },
        [this](Entity& entity) {
            // The component is gone already: name the script by what the container held.
            auto& container = static_cast<GameEntity&>(entity);
            // The tests run in order and the first match names the container, so an entity flagged
            // as the main container is called that even if it also has a sub-script mode.
            const std::string which = container.isLogicMainScriptContainer() ? "the main container"
                                      : container.isLogicRootGraphContainer() ? "the root container"
                                      : container.hasLogicSubScriptMode()     ? "a sub-script container"
                                                                               : "a container";
            Add("script of " + which + " ends");
        });

    // HUD texts made as entities.
    const auto hudText = [this](Entity& entity, IComponent*) {
        Add("hud text " + Quoted(static_cast<GameEntity&>(entity).text().Value));
    };
    watch(
        game.GetGroup(GameMatcher::AllOf({&GameMatcher::UIText(), &GameMatcher::Text()})), hudText,
        [this](Entity&, IComponent*, IComponent* replacement) {
            Add("hud text changes to " + Quoted(static_cast<::TextComponent*>(replacement)->Value));
        },
        nullptr);

    // Vorek: mood values, mood, animation set, sequences, room.
    const auto watchMoodValue = [this, isVorek, watch]<class Value>(GroupBase& group, const char* name, Value*) {
        watch(
            group,
            [this, isVorek, name](Entity& entity, IComponent* component) {
                if (isVorek(entity)) Add(std::string("vorek ") + name + " " + Number(static_cast<Value*>(component)->Value));
            },
            [this, isVorek, name](Entity& entity, IComponent* previous, IComponent* replacement) {
                if (!isVorek(entity)) return;
                const float now = static_cast<Value*>(replacement)->Value;
                // A replace with an equal value is dropped. A change from 0.5 to 0.75 in Love
                // writes "vorek Love 0.5 -> 0.75"; with the previous value unknown it writes
                // "vorek Love 0.75".
                if (previous != nullptr && static_cast<Value*>(previous)->Value == now) return;
                Add(std::string("vorek ") + name + " " +
                    (previous != nullptr ? Number(static_cast<Value*>(previous)->Value) + " -> " : std::string()) +
                    Number(now));
            },
            nullptr);
    };
    watchMoodValue(game.GetGroup(GameMatcher::Love()), "Love", static_cast<LoveComponent*>(nullptr));
    watchMoodValue(game.GetGroup(GameMatcher::Shark()), "Shark", static_cast<SharkComponent*>(nullptr));
    // These moods are followed by presence alone: entering the group is "on", leaving it is "off",
    // and there is no updated handler because no value is read from them.
    for (const auto& [matcher, name] : {std::pair{&GameMatcher::LyricMood, "Lyric"}, std::pair{&GameMatcher::AggroMood, "Aggro"}}) {
        // An owned string that the handlers copy into their captures, since they outlive this
        // loop.
        const std::string mood = name;
        watch(
            game.GetGroup(matcher()),
            [this, isVorek, mood](Entity& entity, IComponent*) {
                if (isVorek(entity)) Add("vorek mood " + mood + " on");
            },
            nullptr,
            [this, isVorek, mood](Entity& entity) {
                if (isVorek(entity)) Add("vorek mood " + mood + " off");
            });
    }
    const auto setLine = [this, isVorek](Entity& entity, IComponent* component) {
        if (isVorek(entity)) Add("vorek animation set " + static_cast<CurrentHeadsSetComponent*>(component)->ConfigName);
    };
    // A replace is written even when ConfigName stays the same, so applying a set again shows in
    // the log, unlike the head and hand sequences below.
    watch(game.GetGroup(GameMatcher::CurrentHeadsSet()), setLine,
          [setLine](Entity& entity, IComponent*, IComponent* replacement) { setLine(entity, replacement); }, nullptr);
    const auto headLine = [this, isVorek](Entity& entity, IComponent* component) {
        if (isVorek(entity))
            Add("vorek head " + std::string(Platform::Core::EnumName(static_cast<HeadSequenceComponent*>(component)->Sequence)));
    };
    // Only a different Sequence is written on a replace, or one whose previous value is unknown.
    // Setting the same head again, as an update might do frame after frame, adds no line.
    watch(game.GetGroup(GameMatcher::HeadSequence()), headLine,
          [headLine](Entity& entity, IComponent* previous, IComponent* replacement) {
              if (previous == nullptr || static_cast<HeadSequenceComponent*>(previous)->Sequence !=
                                             static_cast<HeadSequenceComponent*>(replacement)->Sequence)
                  headLine(entity, replacement);
          },
          nullptr);
    const auto handLine = [this, isVorek](Entity& entity, IComponent* component) {
        if (isVorek(entity))
            Add("vorek hand " + std::string(Platform::Core::EnumName(static_cast<HandSequenceComponent*>(component)->Sequence)));
    };
    // Follows the same rule as the head: equal sequences are dropped, unknown previous ones are
    // written.
    watch(game.GetGroup(GameMatcher::HandSequence()), handLine,
          [handLine](Entity& entity, IComponent* previous, IComponent* replacement) {
              if (previous == nullptr || static_cast<HandSequenceComponent*>(previous)->Sequence !=
                                             static_cast<HandSequenceComponent*>(replacement)->Sequence)
                  handLine(entity, replacement);
          },
          nullptr);
    const auto roomLine = [this, isVorek](Entity& entity, IComponent* component) {
        if (isVorek(entity)) Add("vorek room " + static_cast<CurrentVorekRoom*>(component)->Value);
    };
    // As with the animation set, a replace is written without comparing, so entering the same room
    // again gives another line.
    watch(game.GetGroup(GameMatcher::CurrentVorekRoom()), roomLine,
          [roomLine](Entity& entity, IComponent*, IComponent* replacement) { roomLine(entity, replacement); }, nullptr);

    // The current room and its switches.
    const auto roomStateLine = [this](IComponent* component) {
        const auto* state = static_cast<RoomState*>(component);
        Add("room " + state->Value + " " + std::string(Platform::Core::EnumName(state->RoomsType)));
    };
    watch(
        game.GetGroup(GameMatcher::RoomState()), [roomStateLine](Entity&, IComponent* component) { roomStateLine(component); },
        [roomStateLine](Entity&, IComponent* previous, IComponent* replacement) {
            const auto* before = static_cast<RoomState*>(previous);
            const auto* now = static_cast<RoomState*>(replacement);
            // Needs the previous state to tell a change, so a state altered in place, whose old
            // values are unknown, writes nothing. A new room type under the same name counts as a
            // change.
            if (before != nullptr && (before->Value != now->Value || before->RoomsType != now->RoomsType))
                roomStateLine(replacement);
        },
        nullptr);
    watch(
        game.GetGroup(GameMatcher::SwitchToDirectionTransition()),
        [this](Entity&, IComponent* component) {
            const auto* transition = static_cast<SwitchToDirectionTransitionComponent*>(component);
            Add("room switch " + std::string(Platform::Core::EnumName(transition->Value)) + " from " +
                transition->PrevRoom + " to " + transition->NextRoom);
        },
        nullptr, [this](Entity&) { Add("room switch ends"); });

    // The pinch zoom towards the active portal: it starts with two fingers down and
    // ends either in the portal (at full progress) or back at the room's view.
    const auto portalName = [&game]() -> std::string {
        GameEntity* portal = game.portalActiveEntity();
        return portal != nullptr && portal->hasPortal() ? portal->portal().PortalId : std::string("no portal");
    };
    watch(
        contexts.input->GetGroup(InputMatcher::CameraZoomPortalTransitionProgress()),
        [this, portalName](Entity&, IComponent*) { Add("portal zoom starts on " + portalName()); },
        nullptr,
        [this, portalName](Entity&, IComponent* component) {
            // The component is already leaving the entity, so its last Value comes from the
            // handler's argument. It tells how the zoom ended: 1 or more entered the portal, 0 or
            // less fell back, and 0.4 writes "portal zoom stops at 0.4".
            const float progress = static_cast<CameraZoomPortalTransitionProgress*>(component)->Value;
            if (progress >= 1.0f)
                Add("portal zoom enters " + portalName());
            else if (progress <= 0.0f)
                Add("portal zoom falls back from " + portalName());
            else
                Add("portal zoom stops at " + Number(progress) + " on " + portalName());
        });

    // Syllable games: the word's parts at the start; at the end the won word (the game
    // entity then shows it) or the loss.
    watch(
        game.GetGroup(GameMatcher::SyllableGame()),
        [this](Entity&, IComponent* component) {
            const auto* state = static_cast<SyllableGameComponent*>(component);
            std::string parts;
            // A missing list gives an empty word and null parts are skipped. Each part is quoted
            // on its own, so the split of the word stays visible, as in "ma" "ma".
            if (state->Parts)
                for (const auto& part : *state->Parts)
                    if (part) parts += (parts.empty() ? "" : " ") + Quoted(part->Part);
            Add("syllable game starts, " + std::to_string(state->Attempts) + " attempts: " + parts);
        },
        nullptr,
        [this](Entity& entity, IComponent* component) {
            const auto* state = static_cast<SyllableGameComponent*>(component);
            const auto& game = static_cast<GameEntity&>(entity);
            // The component does not say who won, so the result is read from what the entity has
            // become: still alive and showing the view of the full word. Anything else, a
            // destroyed game included, counts as lost.
            const bool won = !game.isDestructed() && game.hasPoolObjectSamplePath() &&
                             game.poolObjectSamplePath().Path == Constants::Views::SyllableFullTextPath;
            if (won)
                Add("syllable game won " + Quoted(game.hasText() ? game.text().Value : std::string()) + " after " +
                    std::to_string(state->CurrentAttempts) + " failed attempts");
            else
                Add("syllable game lost after " + std::to_string(state->CurrentAttempts) + " failed attempts");
        });

    // Inscriptions: the request and the place it lands on, the phases their scripts
    // run, the progress of a rub (by quarters) and of a multitap, a hidden one's
    // reveal, and the end. Named by tag (else key); the untagged mood bars are left out.
    const auto inscriptionName = [](GameEntity& inscription) {
        if (inscription.hasTag()) return inscription.tag().Value;
        if (inscription.hasLocalizationKey()) return inscription.localizationKey().Key;
        return std::string("without a tag");
    };
    watch(
        game.GetGroup(GameMatcher::GetGraffitiPlace()),
        [this](Entity& entity, IComponent*) {
            auto& request = static_cast<GameEntity&>(entity);
            // The narrowest wish wins: a request with both a place and a room is logged with the
            // place.
            const std::string where = request.hasGraffitiPlaceId() ? "place " + request.graffitiPlaceId().Value
                                      : request.hasRoomId()        ? "room " + request.roomId().Value
                                                                   : std::string("any room");
            Add("inscription request " +
                Quoted(request.hasLocalizationKey() ? request.localizationKey().Key : std::string()) + " for " + where);
        },
        nullptr, nullptr);
    // An entity enters this group when the last of the three components arrives, so the tag and
    // the place can both be read without a test. The room is optional and is tested.
    watch(
        game.GetGroup(GameMatcher::AllOf({&GameMatcher::Graffiti(), &GameMatcher::GraffitiPlaceId(), &GameMatcher::Tag()})),
        [this](Entity& entity, IComponent*) {
            auto& inscription = static_cast<GameEntity&>(entity);
            Add("inscription " + inscription.tag().Value + " on " + inscription.graffitiPlaceId().Value +
                (inscription.hasBindToRoomState() ? " in " + inscription.bindToRoomState().Value : std::string()));
        },
        nullptr, nullptr);
    // Works like watchMoodValue: the null pointer argument supplies the component type. Added and
    // replaced components share one handler.
    const auto watchPhase = [this, watch, inscriptionName]<class Phase>(GroupBase& group, const char* phase, Phase*) {
        const auto line = [this, inscriptionName, phase](Entity& entity, IComponent* component) {
            auto& inscription = static_cast<GameEntity&>(entity);
            // The component may be present with Execute false, which starts nothing, so just a
            // true flag on an inscription is written. A replace with Execute true again is a new
            // run and gets its own line.
            if (inscription.isGraffiti() && static_cast<Phase*>(component)->Execute)
                Add("inscription " + inscriptionName(inscription) + " runs its " + phase + " phase");
        };
        watch(group, line, [line](Entity& entity, IComponent*, IComponent* replacement) { line(entity, replacement); },
              nullptr);
    };
    watchPhase(game.GetGroup(GameMatcher::ExecuteGraffitiInitializeLogicAction()), "initialize",
               static_cast<ExecuteGraffitiInitializeLogicActionComponent*>(nullptr));
    watchPhase(game.GetGroup(GameMatcher::ExecuteGraffitiLogicAction()), "step",
               static_cast<ExecuteGraffitiLogicActionComponent*>(nullptr));
    watchPhase(game.GetGroup(GameMatcher::ExecuteGraffitiEndLogicAction()), "end",
               static_cast<ExecuteGraffitiEndLogicActionComponent*>(nullptr));
    // The quarter last written for each rubbed inscription.
    auto rubbed = std::make_shared<std::unordered_map<const Entity*, int>>();
    // Starting at 0 means no "0/4" line is written at the beginning; the first line comes when the
    // first quarter is reached.
    watch(
        game.GetGroup(GameMatcher::RubGraffitiLogic()), [rubbed](Entity& entity, IComponent*) { (*rubbed)[&entity] = 0; },
        [this, inscriptionName, rubbed](Entity& entity, IComponent*, IComponent* replacement) {
            const auto* rub = static_cast<RubGraffitiLogicComponent*>(replacement);
            // Rounds down to whole quarters: 30 of 100 gives floor(1.2), so 1, and 75 of 100 gives
            // 3. A total distance of 0 or less counts as fully rubbed, which also avoids the
            // division by zero.
            const int now = rub->AllRubDistance > 0.0f
                                ? static_cast<int>(std::floor(4.0f * rub->CurrentRubDistance / rub->AllRubDistance))
                                : 4;
            int& written = (*rubbed)[&entity];
            // Rubbing replaces the component many times, and only a change of quarter is worth a
            // line. A fall back to a lower quarter is a change too.
            if (written == now) return;
            written = now;
            Add("inscription " + inscriptionName(static_cast<GameEntity&>(entity)) + " rubbed " + std::to_string(now) +
                "/4");
        },
        [rubbed](Entity& entity) { rubbed->erase(&entity); });
    // The added event is not watched, so an untouched inscription writes nothing.
    watch(
        game.GetGroup(GameMatcher::MultitapGraffitiLogic()), nullptr,
        [this, inscriptionName](Entity& entity, IComponent* previous, IComponent* replacement) {
            const auto* now = static_cast<MultitapGraffitiLogicComponent*>(replacement);
            // Other fields of the component may change without a tap; comparing CurrentTaps keeps
            // those replaces out of the log.
            if (previous != nullptr && static_cast<MultitapGraffitiLogicComponent*>(previous)->CurrentTaps == now->CurrentTaps)
                return;
            Add("inscription " + inscriptionName(static_cast<GameEntity&>(entity)) + " taps " +
                std::to_string(now->CurrentTaps) + "/" + std::to_string(now->FullViewTapsCount));
        },
        nullptr);
    watch(game.GetGroup(GameMatcher::HiddenGraffiti()), nullptr, nullptr,
          [this, inscriptionName](Entity& entity) {
              // A destroyed inscription loses Graffiti before its hidden flag.
              auto& inscription = static_cast<GameEntity&>(entity);
              if (inscription.isGraffiti()) Add("inscription " + inscriptionName(inscription) + " revealed");
          });
    // Being marked Destructed while still a Graffiti is what counts as the end, so the line is
    // written before the entity is torn down and its tag can still be read.
    watch(
        game.GetGroup(GameMatcher::AllOf({&GameMatcher::Graffiti(), &GameMatcher::Destructed()})),
        [this](Entity& entity, IComponent*) {
            auto& inscription = static_cast<GameEntity&>(entity);
            if (inscription.hasTag()) Add("inscription " + inscription.tag().Value + " ends");
        },
        nullptr, nullptr);
    // Inscription text effects: the effect given (an assembling one with its kind and
    // times), given again when the view loads, reported complete by the view, and gone.
    const auto effectTarget = [this](Entity& entity) {
        auto& inscription = static_cast<GameEntity&>(entity);
        return inscription.hasUnsavableId() ? Target(inscription.unsavableId().Value) : std::string("an entity");
    };
    const auto effectLine = [this, effectTarget](Entity& entity, IComponent* component, const char* what) {
        const auto& effect = *static_cast<GraffitiEffectComponent*>(component);
        std::string line = "text effect " + std::string(what);
        if (effect.EffectParams) {
            const auto& params = *effect.EffectParams;
            // Binding the object to a reference first lets typeid report its actual class and not
            // the declared base, because the type is polymorphic.
            line += " " + Platform::Core::ShortTypeName(typeid(params));
            if (const auto* assembling = dynamic_cast<const Views::GraffitiEffects::TextAssembleInitializationEffectParams*>(
                    effect.EffectParams.get())) {
                // The tilted record's own fields hide the inherited ones.
                const auto* tilted =
                    dynamic_cast<const Views::GraffitiEffects::AssembleTransformEffectParams*>(assembling);
                // Field access follows the pointer's static type, so reading through the base
                // pointer would give the hidden inherited values. All three values must come from
                // the same choice.
                const auto type = tilted ? tilted->AnimationType : assembling->AnimationType;
                const float pieces = tilted ? tilted->TriangleAssembleTime : assembling->TriangleAssembleTime;
                const float letters = tilted ? tilted->CharAssembleTime : assembling->CharAssembleTime;
                line += " " + std::string(Platform::Core::EnumName(type)) + " pieces " + Number(pieces) + " s letters " +
                        Number(letters) + " s";
            }
        }
        Add(line + " for " + effectTarget(entity));
    };
    // The same line builder serves the first two events with a different word. The end needs just
    // the target, so its handler takes no component.
    watch(
        game.GetGroup(GameMatcher::GraffitiEffect()),
        [effectLine](Entity& entity, IComponent* component) { effectLine(entity, component, "starts"); },
        [effectLine](Entity& entity, IComponent*, IComponent* replacement) {
            effectLine(entity, replacement, "given again");
        },
        [this, effectTarget](Entity& entity) { Add("text effect ends for " + effectTarget(entity)); });
    watch(
        game.GetGroup(GameMatcher::CompleteTextEffect()),
        [this, effectTarget](Entity& entity, IComponent*) { Add("text effect complete for " + effectTarget(entity)); },
        nullptr, nullptr);
    // The settings menu opening and closing, with the tab it shows or was left on.
    const auto settingsTab = [](Entity& entity) {
        const auto& settings = static_cast<GameEntity&>(entity);
        // The menu component may be absent when the menu opens or closes; the tab is then written
        // as "None".
        return std::string(settings.hasSettingsMenu() ? Platform::Core::EnumName(settings.settingsMenu().State)
                                                      : std::string_view("None"));
    };
    watch(
        game.GetGroup(GameMatcher::MenuOpened()),
        [this, settingsTab](Entity& entity, IComponent*) { Add("settings menu opens on " + settingsTab(entity)); },
        nullptr, [this, settingsTab](Entity& entity) { Add("settings menu closes on " + settingsTab(entity)); });
    // Questions: asked, answered and counted.
    const auto questionKey = [](Entity& entity) {
        const auto& question = static_cast<GameEntity&>(entity);
        return question.hasQuestion() ? Quoted(question.question().questionKey) : std::string("\"\"");
    };
    watch(
        game.GetGroup(GameMatcher::Question()),
        [this, questionKey](Entity& entity, IComponent*) { Add("question " + questionKey(entity) + " asked"); },
        nullptr, nullptr);
    watch(
        game.GetGroup(GameMatcher::QuestionResponse()),
        [this, questionKey](Entity& entity, IComponent* component) {
            Add("question " + questionKey(entity) + " answered " +
                std::string(Platform::Core::EnumName(static_cast<QuestionResponseComponent*>(component)->Response)));
        },
        nullptr, nullptr);
    // Writes the totals, not the difference, both when the counter first appears and on each
    // replace. A counter without a tag is shown as "?".
    const auto counted = [this](Entity& entity, IComponent* component) {
        const auto& counter = static_cast<GameEntity&>(entity);
        const auto* values = static_cast<QuestionCounterComponent*>(component);
        Add("question counter " + (counter.hasTag() ? counter.tag().Value : std::string("?")) + ": good " +
            std::to_string(values->Good) + ", bad " + std::to_string(values->Bad));
    };
    watch(game.GetGroup(GameMatcher::QuestionCounter()), counted,
          [counted](Entity& entity, IComponent*, IComponent* component) { counted(entity, component); }, nullptr);

    // The diary's notes and its page, the gallery's opening and closing.
    const auto diaryNotes = [this](Entity&, IComponent* component) {
        const auto* diary = static_cast<DiaryComponent*>(component);
        const std::size_t count = diary->Notes ? diary->Notes->size() : 0;
        std::string last;
        // The count is tested first because count - 1 would wrap around for an empty list. If the
        // last entry is null the line still gives the count, without a note id.
        if (count > 0 && (*diary->Notes)[count - 1]) last = ", the last " + Quoted((*diary->Notes)[count - 1]->NoteId);
        Add("diary holds " + std::to_string(count) + " notes" + last);
    };
    // A diary made or loaded at the start is no happening; a note added replaces it.
    watch(game.GetGroup(GameMatcher::Diary()), nullptr,
          [diaryNotes](Entity& entity, IComponent*, IComponent* component) { diaryNotes(entity, component); }, nullptr);
    const auto diaryPage = [this](Entity&, IComponent* component) {
        Add("diary at note " + std::to_string(static_cast<DiaryCurrentNoteComponent*>(component)->CurrentNode));
    };
    // Unlike the notes, the page is also written when its component first appears, so the log
    // shows where reading starts.
    watch(game.GetGroup(GameMatcher::DiaryCurrentNote()), diaryPage,
          [diaryPage](Entity& entity, IComponent*, IComponent* component) { diaryPage(entity, component); }, nullptr);
    const auto galleryState = [this](Entity&, IComponent* component) {
        // Made closed at every start; the button replaces it.
        Add(static_cast<GalleryStateComponent*>(component)->IsOpened ? "gallery opened" : "gallery closed");
    };
    // Just replaces are watched, so the first line of a session comes from a real press. IsOpened
    // is read from the replacement, which holds the new state.
    watch(game.GetGroup(GameMatcher::GalleryState()), nullptr,
          [galleryState](Entity& entity, IComponent*, IComponent* component) { galleryState(entity, component); },
          nullptr);

    // Sounds.
    watch(
        game.GetGroup(GameMatcher::AudioSound()),
        [this](Entity&, IComponent* component) { Add("sound " + static_cast<AudioSoundComponent*>(component)->Path); },
        nullptr, nullptr);
}

StoryTranscript::~StoryTranscript()
{
    // Done before the members are destroyed: the handlers hold this, and a component change
    // arriving later would otherwise call into a dead object. Each step removes its own token, so
    // their order does not matter.
    for (auto& undo : unsubscribe_) undo();
    // Writes out what was added after the last EndFrame.
    Flush();
}

void StoryTranscript::Add(std::string text)
{
    // Without a current engine, as during start or shutdown, lines are stamped with frame 0
    // instead of failing.
    const std::uint64_t frame =
        Platform::Engine::Engine::HasCurrent() ? Platform::Engine::Engine::Current().time().frameCount() : 0;
    // The frame comes first, then a space and the text, for example "1520 gallery opened".
    std::string line = std::to_string(frame) + " " + std::move(text);
    ++lineCount_;
    // Copied here before the line is moved into kept_, so these two steps must stay in this order.
    // Without a file nothing is queued, because Flush returns early then and the list would grow
    // without end.
    if (file_.is_open()) unwritten_.push_back(line);
    kept_.push_back(std::move(line));
}

// Gives the id with a readable hint when one is found: "42 (vorek)" for the entity with the state
// flag, "42 (door)" for one tagged door, and a bare "42" for an untagged entity or one that cannot
// be found. The flag is tested before the tag.
std::string StoryTranscript::Target(std::uint64_t unsavableId) const
{
    std::string name = std::to_string(unsavableId);
    GameEntity* entity = ContextsExtensions::GetEntityWithUnsavableId(*contexts_.game, unsavableId);
    if (entity == nullptr) return name;
    if (entity->isVorekState()) return name + " (vorek)";
    if (entity->hasTag()) return name + " (" + entity->tag().Value + ")";
    return name;
}

void StoryTranscript::EndFrame()
{
    // The search comes first so that the lines it adds are written in the same flush.
    FindQueueTextsOnScreen();
    Flush();
}

void StoryTranscript::FindQueueTextsOnScreen()
{
    // Walking the objects is the costly part, so it is skipped while no queue is waiting.
    if (queues_.empty()) return;
    // The visible texts of the scene and of the store's objects (pooled views), each once.
    std::vector<Platform::Text::TextComponent*> found;
    std::vector<Platform::Text::TextComponent*> visible;
    std::set<const Platform::Text::TextComponent*> seen;
    const auto gather = [&](const std::vector<std::unique_ptr<Platform::Engine::SceneObject>>& objects) {
        for (const auto& object : objects) {
            // Starts from root objects alone: the call below collects from their children, so
            // starting at a child as well would walk the same branch again.
            if (!object || object->transform().parent() != nullptr) continue;
            object->GetPartsInChildren(found, false);
            // A text is marked as seen before enabled is tested, so a disabled one is not looked
            // at twice either.
            for (auto* text : found)
                if (seen.insert(text).second && text->enabled) visible.push_back(text);
            found.clear();
        }
    };
    if (scenes_ != nullptr && scenes_->activeScene() != nullptr) gather(scenes_->activeScene()->objects());
    gather(Platform::Engine::Objects().objects());

    // Parts show in order: the first queue waiting for a part looks for its next one.
    for (Queue& queue : queues_) {
        // Loops so that several parts appearing within one frame are all found in the same call.
        // shown is both the count of parts found and the index of the next one.
        while (queue.shown < queue.parts->size()) {
            const auto& part = (*queue.parts)[queue.shown];
            // A null part is looked up as an empty text.
            const std::string wanted = part ? part->LocalizedText : std::string();
            Platform::Text::TextComponent* match = nullptr;
            for (auto* text : visible)
                if (text->text() == wanted && !queue.claimed.contains({text, wanted})) {
                    match = text;
                    break;
                }
            // The part is not on screen yet. shown keeps its value, so the next EndFrame resumes
            // at this part.
            if (match == nullptr) break;
            queue.claimed.insert({match, wanted});
            ++queue.shown;
            // shown has just been raised, so it now serves as the part's number counted from 1:
            // the first of three parts is written as 1/3.
            Add("hud queue part " + std::to_string(queue.shown) + "/" + std::to_string(queue.parts->size()) + " " +
                Quoted(wanted));
        }
        // Tested after the search, so a part that appears in the frame of the completion still
        // counts as shown. With 2 of 5 parts found, the line names part 3/5, the first one
        // missing.
        if (queue.shown < queue.parts->size() && queue.completed) {
            Add("hud queue completed without showing part " + std::to_string(queue.shown + 1) + "/" +
                std::to_string(queue.parts->size()));
            // Treats the remaining parts as dealt with, so the queue is removed below and the next
            // one can be searched in this same pass.
            queue.shown = queue.parts->size();
        }
        // Later queues wait while this one still lacks parts; otherwise a queue could claim a text
        // that belongs to an earlier one with the same wording.
        if (queue.shown < queue.parts->size()) break;
    }
    // Both conditions are needed. A queue with all its parts shown stays until its completion
    // event, because that event goes to the first open queue and would otherwise close the one
    // behind it.
    std::erase_if(queues_, [](const Queue& queue) { return queue.shown == queue.parts->size() && queue.completed; });
}

// Without an open file this does nothing, which is fine because Add queues no lines then.
void StoryTranscript::Flush()
{
    if (!file_.is_open()) return;
    for (const std::string& line : unwritten_) file_ << line << '\n';
    unwritten_.clear();
    // Pushes the lines out of the stream's buffer on each call, so the file can be read while the
    // game runs and holds the story up to the last finished frame if the process ends abruptly.
    file_.flush();
}

} // namespace Vorek::Tools
