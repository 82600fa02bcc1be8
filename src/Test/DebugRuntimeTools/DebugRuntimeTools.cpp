/*
 * Keeps a table of named debug operations, filled in the constructor and run by name through Run,
 * which checks the number of words before an operation sees them. The operations change the game
 * by creating entities or replacing components, or write what they find to the log. They reach the
 * game through Game() and the audio through Audio(), and many return quietly when the contexts or
 * the entity they need are absent. Update does separate work each frame: it logs lines queued by
 * an audio callback and can step the tweens by hand.
 */
#include "Test/DebugRuntimeTools/DebugRuntimeTools.h"

#include "Components/EnumNames.h"
#include "Components/SavableComponentTypes.h"
#include "Configs/Rooms/Graffiti/GraffitiImages.h"
#include "Configs/Rooms/Graffiti/GraffitiTextConfig.h"
#include "Constants.h"
#include "Logic/Actions/Diary/DiaryActions.h"
#include "Metrics/Events/AppMetricEvents.h"
#include "Metrics/Events/GameplayMetricEvents.h"
#include "Metrics/Events/StoryMetricEvents.h"
#include "Platform/Audio/Audio.h"
#include "Platform/Core/Json.h"
#include "Services/RemoteConfig/RemoteRecords.h"
#include "Systems/RestartAvailableData.h"
#include "Systems/AudioSystems/AudioEventsStatic.h"
#include "Systems/AudioSystems/SoundFactory.h"
#include "Configs/Configs.h"
#include "Configs/Rooms/RoomsConfig.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "Logic/ILogicCommand.h"
#include "Logic/Actions/MiniGames/SetSyllableGameAction.h"
#include "Logic/ReactionsLogicExtentions.h"
#include "Platform/Core/EnumNames.h"
#include "Platform/Core/PrintableText.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Tween/TweenManager.h"
#include "Services/Localization/ILocalization.h"
#include "Services/SaveLoadService/FieldCodec.h"
#include "Services/Settings.h"
#include "Systems/LogicSystems/MoodSystem/MoodExtentions.h"
#include "Tools/Math/RoundTools.h"

#include <algorithm>
#include <charconv>
#include <deque>
#include <memory>
#include <optional>
#include <type_traits>
#include <typeindex>

namespace {

using Vorek::Platform::Engine::Color;
using Vorek::Platform::Engine::Debug;
using Vorek::Platform::Engine::Engine;
using Vorek::Platform::Engine::Vector2;
using Vorek::Platform::Engine::Vector3;
using Vorek::Services::SaveLoadService::SerializableClasses;
namespace Codec = Vorek::Services::SaveLoadService::Codec;

// The shortest text that reads back as the same float.
std::string Text(float value)
{
    // The shortest form of a float fits well within 32 characters. to_chars writes no terminating
    // zero, so the string is built from the range up to its end pointer.
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string("NaN");
}

// The whole text as a number, or nothing (an error naming the argument is logged).
template <class T>
std::optional<T> Parse(const std::string& text, const char* name)
{
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end is compared because from_chars stops without an error at the first character that
    // does not fit: "5x" would pass as 5. For an unsigned type a leading minus is refused as well,
    // so "-1" is no id.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        Debug::LogError(std::string("Not a number in ").append(name).append(": \"").append(
            Vorek::Platform::Core::PrintableText(text)).append("\""));
        return std::nullopt;
    }
    return value;
}

// An enumeration value by its name or its number.
template <class E>
std::optional<E> ParseNamed(const std::string& text, const char* name)
{
    // Names are tried first, and a text that is no name is then read as a number. A misspelt name
    // is therefore logged as "Not a number in" the argument.
    if (const auto named = Vorek::Platform::Core::ParseEnum<E>(text)) return named;
    const auto number = Parse<int>(text, name);
    if (!number) return std::nullopt;
    return static_cast<E>(*number);
}

} // namespace

// Registers each operation with its argument hint, its least and greatest number of words and a
// lambda that parses them. Run has checked the count before a lambda starts, so indexing args
// needs no test of its own. The lambdas hold this, so the object must stay at its address as long
// as the table is in use.
DebugRuntimeTools::DebugRuntimeTools()
{
    using Args = std::vector<std::string>;
    Add("Measure", "", 0, 0, [this](const Args&) { Measure(); });
    Add("UpdateInscription", "", 0, 0, [this](const Args&) { UpdateInscription(); });
    // The text argument of the original button is ignored.
    Add("LogicCommands", "[TEXT]", 0, 1, [this](const Args&) { ListLogicCommands(); });
    Add("TestSub", "", 0, 0, [this](const Args&) { TestSub(); });
    Add("TestSerialization", "", 0, 0, [this](const Args&) { TestSerialization(); });
    Add("Test", "", 0, 0, [this](const Args&) { Test(); });
    Add("CreateTestEntity", "", 0, 0, [this](const Args&) { CreateTestEntity(); });
    Add("AddDiaryNote", "", 0, 0, [this](const Args&) { AddDiaryNote(); });
    Add("TestMetricEvents", "", 0, 0, [this](const Args&) { TestMetricEvents(); });
    Add("TestDreamEndEvent", "", 0, 0, [this](const Args&) { TestDreamEndEvent(); });
    Add("StreamingAssent", "", 0, 0, [this](const Args&) { StreamingAssent(); });
    Add("SoundTest", "", 0, 0, [this](const Args&) { SoundTest(); });
    Add("ShowSoundEvents", "", 0, 0, [this](const Args&) { ShowSoundEvents(); });
    Add("ShowEvent", "", 0, 0, [this](const Args&) { ShowEvent(); });
    Add("AddGraffitiText", "", 0, 0, [this](const Args&) { AddGraffitiText(); });
    Add("AddGraffitiImage", "", 0, 0, [this](const Args&) { AddGraffitiImage(); });
    Add("SetGyro", "", 0, 0, [this](const Args&) { SetGyro(); });
    Add("TestRounding", "", 0, 0, [this](const Args&) { TestRounding(); });
    Add("Blackout", "", 0, 0, [this](const Args&) { Blackout(); });
    Add("TestGenderChanger", "He|She|They", 1, 1, [this](const Args& args) {
        if (const auto gender = ParseNamed<GenderType>(args[0], "the gender")) TestGenderChanger(static_cast<int>(*gender));
    });
    Add("SetCameraWeb", "", 0, 0, [this](const Args&) { SetCameraWeb(); });
    Add("SkipIntervalPause", "", 0, 0, [this](const Args&) { SkipIntervalPause(); });
    Add("TestBtn", "", 0, 0, [this](const Args&) { TestBtn(); });
    Add("TestRange", "", 0, 0, [this](const Args&) { TestRange(); });
    Add("SetQuestion", "", 0, 0, [this](const Args&) { SetQuestion(); });
    Add("AddMoodLove", "", 0, 0, [this](const Args&) { AddMoodLove(); });
    Add("TestBtn2", "", 0, 0, [this](const Args&) { TestBtn2(); });
    Add("TestCondition", "", 0, 0, [this](const Args&) { TestCondition(); });
    Add("CreateSyllableGame", "", 0, 0, [this](const Args&) { CreateSyllableGame(); });
    // Both words are parsed before either result is tested, so two bad words give two errors in
    // one go, and the event is created only when both are good.
    Add("CreateEventFor", "EVENT ID", 2, 2, [this](const Args& args) {
        const auto type = ParseNamed<GameLogicEvent>(args[0], "the event type");
        const auto id = Parse<std::uint64_t>(args[1], "the id");
        if (type && id) CreateEventFor(static_cast<int>(*type), *id);
    });
    Add("GetReaction", "ID", 1, 1, [this](const Args& args) {
        if (const auto id = Parse<std::uint64_t>(args[0], "the id")) GetReaction(*id);
    });
    Add("ShakeVorek", "", 0, 0, [this](const Args&) { ShakeVorek(); });
    Add("SetLanguage", "1|2", 1, 1, [this](const Args& args) {
        if (const auto language = Parse<int>(args[0], "the language")) SetLanguage(*language);
    });
    Add("SetVorekChorea", "", 0, 0, [this](const Args&) { SetVorekChorea(); });
    Add("SetDiaryView", "", 0, 0, [this](const Args&) { SetDiaryView(); });
    Add("SetCameraShaker", "", 0, 0, [this](const Args&) { SetCameraShaker(); });
    // The tag is passed on as typed. All four numbers are parsed first, so each bad one is logged
    // and a single one is enough to stop the move.
    Add("MoveTo", "TAG X Y Z SPEED", 5, 5, [this](const Args& args) {
        const auto x = Parse<float>(args[1], "x");
        const auto y = Parse<float>(args[2], "y");
        const auto z = Parse<float>(args[3], "z");
        const auto speed = Parse<float>(args[4], "the speed");
        if (x && y && z && speed) MoveTo(args[0], *x, *y, *z, *speed);
    });
    Add("SetNullTime", "BODY_PART", 1, 1, [this](const Args& args) { SetNullTime(args[0]); });
    Add("MoveCameraTo", "X Y Z SPEED", 4, 4, [this](const Args& args) {
        const auto x = Parse<float>(args[0], "x");
        const auto y = Parse<float>(args[1], "y");
        const auto z = Parse<float>(args[2], "z");
        const auto speed = Parse<float>(args[3], "the speed");
        if (x && y && z && speed) MoveCameraTo(*x, *y, *z, *speed);
    });
    Add("EventScreenMoveSimulation", "X Y", 2, 2, [this](const Args& args) {
        const auto x = Parse<float>(args[0], "x");
        const auto y = Parse<float>(args[1], "y");
        if (x && y) EventScreenMoveSimulation(*x, *y);
    });
}

// Hands the tweens back to their automatic update if this object still has them in manual mode.
// OnDestroy does the same and clears the flag, so after it nothing is left to do here.
DebugRuntimeTools::~DebugRuntimeTools()
{
    if (steering_ && Vorek::Platform::Tween::TweenManager::HasCurrent())
        Vorek::Platform::Tween::TweenManager::Current().manualUpdate(false);
}

void DebugRuntimeTools::Add(std::string name, std::string arguments, std::size_t min, std::size_t max,
                            std::function<void(const std::vector<std::string>&)> run)
{
    operations_.push_back(Operation{std::move(name), std::move(arguments), min, max, std::move(run)});
}

// Looks the name up by exact match, case included, and returns true only if the operation was
// started. True does not mean that it had an effect: a word that fails to parse is logged by the
// operation and not reported back here.
bool DebugRuntimeTools::Run(std::string_view name, const std::vector<std::string>& arguments)
{
    for (const auto& operation : operations_) {
        if (operation.name != name) continue;
        // Both bounds are inclusive: LogicCommands, with 0 and 1, takes no word or one.
        if (arguments.size() < operation.minArguments || arguments.size() > operation.maxArguments) {
            Debug::LogError(std::string("usage: debug ").append(operation.name).append(
                operation.arguments.empty() ? "" : " " + operation.arguments));
            return false;
        }
        operation.run(arguments);
        return true;
    }
    Debug::LogError(std::string("Unknown debug operation: ").append(Vorek::Platform::Core::PrintableText(name)));
    return false;
}

void DebugRuntimeTools::Update()
{
    // Comes before the tween check, so queued lines are logged even when there is no tween
    // manager.
    LogCallbackLines();
    if (!Vorek::Platform::Tween::TweenManager::HasCurrent()) return;
    auto& tweens = Vorek::Platform::Tween::TweenManager::Current();
    // steering_ remembers that manual mode was switched on from here. When fixedUpdate goes from
    // true to false, this runs once more to switch manual mode off and clears steering_; after
    // that the setting is left alone, so a mode chosen elsewhere is not overwritten each frame.
    if (fixedUpdate || steering_) {
        tweens.manualUpdate(fixedUpdate);
        steering_ = fixedUpdate;
    }
    // The tween library has no unscaled tweens, so the scaled time steps them all.
    if (fixedUpdate) tweens.Update(Engine::Current().time().deltaTime());
}

void DebugRuntimeTools::OnDestroy()
{
    if (steering_ && Vorek::Platform::Tween::TweenManager::HasCurrent())
        Vorek::Platform::Tween::TweenManager::Current().manualUpdate(false);
    // Cleared so that the destructor does not switch the mode a second time, when another owner
    // may have set it.
    steering_ = false;
}

// A game context set directly wins over the one in contexts. The result is null when neither is
// set, so callers test it before use.
GameContext* DebugRuntimeTools::Game() const
{
    if (gameContext != nullptr) return gameContext;
    return contexts != nullptr ? contexts->game.get() : nullptr;
}

// Logs the distance from left to right, the distance from up to down and their quotient, followed
// by the current time. A width of 6 and a height of 3 log an aspect of 2.
void DebugRuntimeTools::Measure()
{
    if (left == nullptr || right == nullptr || up == nullptr || down == nullptr) {
        Debug::LogError("Measure needs the left, right, up and down transforms.");
        return;
    }
    const float width = Vector3::Distance(left->position(), right->position());
    const float height = Vector3::Distance(up->position(), down->position());
    Debug::Log("Width: " + Text(width) + "; Height: " + Text(height));
    Debug::Log("Aspect: " + Text(width / height));
    Debug::Log(Engine::Current().clock().Now().ToInvariantString());
}

void DebugRuntimeTools::UpdateInscription()
{
    GameContext* game = Game();
    if (game == nullptr) return;
    for (GameEntity* entity : game->GetGroup(GameMatcher::Graffiti()).GetEntities()) {
        // The flag is dropped and raised again so that it changes even on an entity that already
        // had it; setting true over true would be no change.
        entity->isInNeedView(false);
        entity->isInNeedView(true);
    }
}

void DebugRuntimeTools::ListLogicCommands()
{
    // The serializable classes are those of the save-class registry; the logic
    // commands among them are those held through ILogicCommand.
    const void* commandKey = Codec::TypeKey<::ILogicCommand>();
    const auto classes = SerializableClasses::All();
    std::vector<std::string> matches;
    for (const auto* entry : classes) {
        // An entry lists the base types it can be held through, so a class counts as a logic
        // command when the key of ILogicCommand is among them.
        if (entry->bases.contains(commandKey)) {
            matches.push_back(entry->name);
            Debug::Log(entry->name);
        }
    }
    // Captures the matches by reference and is used below while they are still complete and in
    // registry order.
    const auto among = [&](std::string_view name) {
        return std::find(matches.begin(), matches.end(), name) != matches.end() ? "True" : "False";
    };
    Debug::Log(std::string("Identifier table: ").append(among("IdentifierTable")));
    Debug::Log(std::string("DateTime: ").append(among("DateTime")));
    Debug::Log("All types: " + std::to_string(classes.size()));
    Debug::Log("Matches: " + std::to_string(matches.size()));
    // unique drops only equal neighbours, so the names must be sorted first. "Set" is then lower
    // than "Matches" only if several matching classes share a name.
    std::sort(matches.begin(), matches.end());
    matches.erase(std::unique(matches.begin(), matches.end()), matches.end());
    Debug::Log("Set: " + std::to_string(matches.size()));
}

std::vector<std::string> DebugRuntimeTools::SubclassesOfBaseLol()
{
    // No reflection here: the fixtures are listed as declared.
    static_assert(std::is_base_of_v<BaseLol, BaseLol1> && std::is_base_of_v<BaseLol1, BaseLol2>);
    // The list is kept by hand. The assertion above breaks the build if these two leave the
    // hierarchy, but a new subclass has to be added here.
    return {"BaseLol1", "BaseLol2"};
}

void DebugRuntimeTools::TestSub()
{
    for (const auto& name : SubclassesOfBaseLol()) Debug::Log(name);
}

// Creates one savable entity with components of varied shapes, such as vectors, a colour, times, a
// shared queue, an enumeration and strings, so that a save made afterwards has to write all of
// them.
void DebugRuntimeTools::TestSerialization()
{
    GameContext* game = Game();
    if (game == nullptr) return;
    const auto now = Engine::Current().clock().Now();
    GameEntity& entity = game->CreateEntity();
    entity.isSavableEntity(true);
    entity.AddPosition(Vector3{3.0f, 2.0f, 1.0f});
    entity.AddColor(Color{0.0f, 0.0f, 1.0f, 1.0f});
    // The queue holds a single time one hour ahead (3600 seconds); the other time is one day ahead
    // (86400 seconds).
    entity.AddIntervalPauseStateData(now,
                                     std::make_shared<std::deque<Vorek::Platform::Core::DateTime>>(
                                         std::deque<Vorek::Platform::Core::DateTime>{now.AddSeconds(3600.0)}),
                                     now.AddSeconds(86400.0), ::IntervalPauseState::None, false, false);
    entity.AddPortal("", Vorek::Platform::Engine::Rect{}, "", "room");
    entity.AddSizeScaleAnchor(Vector2{1.0f, 2.0f});
}

void DebugRuntimeTools::SetGyro()
{
    if (GameContext* game = Game()) game->CreateEntity().AddPoolObjectSamplePath("GyroHiddenGraffitiView");
}

void DebugRuntimeTools::TestRounding()
{
    const float rounded = Vorek::Tools::Math::RoundTools::RoundToNearestMultiplier(0.3f, 1.0f);
    Debug::Log(Text(rounded));
}

void DebugRuntimeTools::Blackout()
{
    GameContext* game = Game();
    // One blackout at a time: if the context already has one, nothing is created.
    if (game == nullptr || game->hasBlackout()) return;
    // The view stays null when the configuration service, its value or the rooms configuration is
    // absent; the blackout entity is created all the same.
    std::shared_ptr<::IPoolObject> view;
    if (contexts != nullptr && contexts->services->hasConfigsService() && contexts->services->configsService().Value) {
        const auto& rooms = contexts->services->configsService().Value->RoomsConfig;
        if (rooms) view = rooms->BlackoutView;
    }
    GameEntity& blackout = game->CreateEntity();
    blackout.AddBlackout(1.5f, 0.0f, false);
    // Opaque black.
    blackout.AddColor(Color{0.0f, 0.0f, 0.0f, 1.0f});
    blackout.AddOrderInLayer(0, 0);
    blackout.AddSortingGroupMember(178);
    blackout.AddPoolObjectSample(view, nullptr);
    blackout.AddSizeScaleAnchor(Vector2{5.661779f, 9.957039f});
    blackout.AddScale(Vector3{1.0f, 1.0f, 1.0f});
}

// Replaces the component on the character's state entity; without that entity the call does
// nothing and logs nothing.
void DebugRuntimeTools::TestGenderChanger(int gender)
{
    GameContext* game = Game();
    GameEntity* vorek = game != nullptr ? game->vorekStateEntity() : nullptr;
    if (vorek != nullptr) vorek->ReplacePlayerGender(static_cast<GenderType>(gender));
}

void DebugRuntimeTools::SetCameraWeb()
{
    GameContext* game = Game();
    if (game == nullptr) return;
    GameEntity& entity = game->CreateEntity();
    entity.AddPoolObjectSamplePath("CameraWebView");
    entity.AddOrderInLayer(0, 0);
    entity.AddSortingGroupMember(-10);
}

void DebugRuntimeTools::SkipIntervalPause()
{
    GameContext* game = Game();
    if (game == nullptr) return;
    // The time is read once, so all pauses end at the same instant.
    const auto now = Engine::Current().clock().Now();
    for (GameEntity* entity : game->GetGroup(GameMatcher::IntervalPauseStateData()).GetEntities()) {
        entity->intervalPauseStateData().EndTime = now;
        entity->ReplaceComponent(GameComponentsLookup::IntervalPauseStateData, &entity->intervalPauseStateData());
    }
}

void DebugRuntimeTools::TestBtn()
{
    if (contexts == nullptr || !contexts->services->hasLocalization() || !contexts->services->localization().Value)
        return;
    // Asks for the Russian text explicitly, whatever language the game is set to.
    Debug::Log(contexts->services->localization().Value->Get("not_in_time", Vorek::Language::Russian));
}

void DebugRuntimeTools::TestRange()
{
    std::vector<int> list;
    for (int value = 1; value <= 11; ++value) list.push_back(value);
    const std::size_t from = 10;
    // The inner min keeps the unsigned subtraction from wrapping if the start lay beyond the end.
    // Here the list holds 1 to 11, so 11 - 10 leaves one element, min(15, 1) is 1, and the loop
    // logs only "11".
    const std::size_t count = std::min<std::size_t>(15, list.size() - std::min(from, list.size()));
    for (std::size_t at = from; at < from + count; ++at) Debug::Log(std::to_string(list[at]));
}

// Creates a savable entity with a question and its text keys, so the question can be tried without
// playing up to it and is eligible for a save.
void DebugRuntimeTools::SetQuestion()
{
    GameContext* game = Game();
    if (game == nullptr) return;
    GameEntity& entity = game->CreateEntity();
    entity.isSavableEntity(true);
    entity.AddQuestion("Stone", "love_episode1_who_are_you", "story2_yes", "love_episode2_no");
    entity.AddQuestion25("tutorial1_hl_they_show_hide");
}

// Issues a mood change as a command entity in the logic context rather than writing the component
// here. The command names its target by id, so the character is first given one if it has none.
// The component is an index from GameComponentsLookup, such as Love or Shark.
void DebugRuntimeTools::ChangeMood(float value, int component)
{
    GameContext* game = Game();
    GameEntity* vorek = game != nullptr ? game->vorekStateEntity() : nullptr;
    if (vorek == nullptr || contexts == nullptr) return;
    const std::uint64_t id = Vorek::Logic::ReactionsLogicExtentions::EnsureUnsavableId(*vorek, *contexts->services);
    contexts->logicConfig->CreateEntity().AddChangeMoodParamCommand(value, component, id);
}

void DebugRuntimeTools::AddMoodLove()
{
    if (contexts == nullptr) return;
    const ::MoodPointsSet* points = ::MoodExtentions::MoodPoints(*contexts);
    // Without a points set the amount is 0, and a command is still created.
    ChangeMood(points != nullptr ? points->SyllableGameComplete : 0.0f, GameComponentsLookup::Love);
}

void DebugRuntimeTools::TestBtn2() { ChangeMood(20.0f, GameComponentsLookup::Shark); }

void DebugRuntimeTools::TestCondition()
{
    GameContext* game = Game();
    GameEntity* vorek = game != nullptr ? game->vorekStateEntity() : nullptr;
    // Creates the command without attaching any action to it; CreateSyllableGame takes the same
    // first step and then adds one.
    if (vorek != nullptr && contexts != nullptr)
        Vorek::Logic::ReactionsLogicExtentions::CreateHorizontalLogicCommand(*contexts, *vorek, 0);
}

void DebugRuntimeTools::CreateSyllableGame()
{
    GameContext* game = Game();
    GameEntity* vorek = game != nullptr ? game->vorekStateEntity() : nullptr;
    if (vorek == nullptr || contexts == nullptr) return;
    LogicConfigEntity& command = Vorek::Logic::ReactionsLogicExtentions::CreateHorizontalLogicCommand(*contexts, *vorek, 0);
    // The action is attached to the command just created, so the game starts by way of the logic
    // command and not by a direct call.
    Vorek::Logic::ReactionsLogicExtentions::AddVerticalLogicCommand(
        command, std::make_shared<Vorek::Logic::Actions::MiniGames::SetSyllableGameAction>("shark_plot7_slbl_stay_here"));
}

void DebugRuntimeTools::CreateEventFor(int eventType, std::uint64_t id)
{
    GameContext* game = Game();
    // An event for an id that no entity has would have no target, so it is not created. Nothing is
    // logged in that case.
    if (game == nullptr || ContextsExtensions::GetEntityWithUnsavableId(*game, id) == nullptr) return;
    game->CreateEntity().AddGameLogicEvent(static_cast<::GameLogicEvent>(eventType), id);
}

// Logs the reaction with this id, or "Reaction: null", and then the game entities bound to the
// same id. The second part does not depend on the first, so entities that point to a reaction
// which does not exist are shown too.
void DebugRuntimeTools::GetReaction(std::uint64_t id)
{
    if (contexts == nullptr) return;
    LogicConfigEntity* reaction = ContextsExtensions::GetEntityWithCommonId(*contexts->logicConfig, id);
    Debug::Log("Reaction: " + (reaction != nullptr ? reaction->ToString() : std::string("null")));
    if (GameContext* game = Game()) {
        for (GameEntity* bound : ContextsExtensions::GetEntitiesWithEventReactionLoockupReactionObjId(*game, id))
            Debug::Log(bound->ToString());
    }
}

void DebugRuntimeTools::ShakeVorek()
{
    GameContext* game = Game();
    if (GameEntity* vorek = game != nullptr ? game->vorekStateEntity() : nullptr) vorek->isShakedEvent(true);
}

// Takes the language's own number, not a dropdown position: 1 here is the same language as entry 0
// in the console. Other numbers are refused before the cast.
void DebugRuntimeTools::SetLanguage(int language)
{
    if (language != static_cast<int>(Vorek::Language::Russian) && language != static_cast<int>(Vorek::Language::English)) {
        Debug::LogError("SetLanguage takes 1 (Russian) or 2 (English)");
        return;
    }
    Vorek::Settings::SetLanguage(static_cast<Vorek::Language>(language));
}

void DebugRuntimeTools::SetVorekChorea()
{
    GameContext* game = Game();
    if (GameEntity* vorek = game != nullptr ? game->vorekStateEntity() : nullptr) {
        // An existing component is replaced and a missing one added; either way the values end up
        // as 0 and 2, so the operation can be repeated.
        if (vorek->hasVorekChoreaCondition()) vorek->ReplaceVorekChoreaCondition(0, 2);
        else vorek->AddVorekChoreaCondition(0, 2);
    }
}

void DebugRuntimeTools::SetDiaryView()
{
    GameContext* game = Game();
    if (GameEntity* diary = game != nullptr ? game->diaryEntity() : nullptr) diary->isInNeedView(true);
}

void DebugRuntimeTools::SetCameraShaker()
{
    GameContext* game = Game();
    GameEntity* vorek = game != nullptr ? game->vorekStateEntity() : nullptr;
    if (vorek == nullptr) return;
    using Vorek::Tools::Math::Range;
    // The context is asked, not the character, so a shaker on any entity stops a second one from
    // being added.
    if (game->hasCameraShakeController()) {
        Debug::LogError("A camera shaker is already running.");
        return;
    }
    vorek->AddCameraShakeController(Range<float>(1.0f, 3.0f), Range<float>(0.2f, 0.5f), Range<float>(0.0f, 2.0f), 0.0f);
}

void DebugRuntimeTools::MoveTo(const std::string& tag, float x, float y, float z, float speed)
{
    GameContext* game = Game();
    GameEntity* entity = game != nullptr ? ContextsExtensions::GetEntityWithTag(*game, tag) : nullptr;
    // The move starts from the entity's present position, so an entity without one cannot be
    // moved.
    if (entity == nullptr || !entity->hasPosition()) return;
    entity->ReplaceMoveTo(entity->position().Value, Vector3{x, y, z}, speed);
}

void DebugRuntimeTools::SetNullTime(const std::string& bodyPart)
{
    GameContext* game = Game();
    if (game == nullptr) return;
    const auto& parts = ContextsExtensions::GetEntitiesWithBodyPart(*game, bodyPart);
    // The entities are copied to a vector first, so the loop does not walk the looked-up
    // collection while ReplaceTimer changes its entities.
    for (GameEntity* entity : std::vector<GameEntity*>(parts.begin(), parts.end()))
        if (entity->hasTimer()) entity->ReplaceTimer(0.0f);
}

void DebugRuntimeTools::MoveCameraTo(float x, float y, float z, float speed)
{
    GameContext* game = Game();
    if (game == nullptr) return;
    // Only entities that have both the camera component and the draggable mark are affected. The
    // three coordinates are set as the direction of the move, not as a point to arrive at.
    for (GameEntity* camera :
         game->GetGroup(GameMatcher::AllOf({&GameMatcher::DragableCamera(), &GameMatcher::IsDragable()})).GetEntities()) {
        camera->ReplaceCameraMoveSpeed(speed);
        camera->ReplaceCameraMoveDirection(Vector3{x, y, z});
    }
}

void DebugRuntimeTools::EventScreenMoveSimulation(float x, float y)
{
    if (contexts == nullptr) return;
    InputEntity* input = contexts->input->cameraMoveDataEntity();
    if (input == nullptr || !input->hasEventLastPosition()) return;
    const Vector2 last = input->eventLastPosition().Value;
    // The numbers are an offset from the last position: from (100, 200), an input of 10 and -5
    // gives (110, 195). The last position itself is not changed here.
    input->ReplaceEventPosition(Vector2{last.x + x, last.y + y});
}

// An audio middleware set on this object wins over the current one, which lets a caller substitute
// its own.
std::shared_ptr<Vorek::Platform::Audio::IAudioMiddleware> DebugRuntimeTools::Audio() const
{
    return audio ? audio : Vorek::Platform::Audio::IAudioMiddleware::Current();
}

// Empties the queue that the callback of ShowEvent fills. The lines are swapped out under the lock
// and logged after it is released, so the middleware's thread never waits for the logging.
void DebugRuntimeTools::LogCallbackLines()
{
    std::vector<std::string> lines;
    {
        std::lock_guard lock(*callbackMutex_);
        lines.swap(*callbackLines_);
    }
    for (const auto& line : lines) Debug::Log(line);
}

const std::vector<std::string>& DebugRuntimeTools::SampleDiaryNotes()
{
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::vector<std::string> notes{"first_night", "the_owl", "the_answer"};
    return notes;
}

void DebugRuntimeTools::AddDiaryNote()
{
    if (contexts == nullptr) return;
    for (const auto& note : SampleDiaryNotes()) {
        // The action needs an entity to run in. Each note gets a temporary one that is destroyed
        // right after, so none pile up in the logic context; the reference must not be used past
        // that point.
        LogicConfigEntity& container = contexts->logicConfig->CreateEntity();
        ::AddDiaryNoteAction(note).ExecuteCommand(*contexts, container);
        container.Destroy();
    }
}

// Only logs the event's name and parameters; nothing is sent to a metrics service from here.
void DebugRuntimeTools::ShowMetricEvent(const IMetricEvent& event)
{
    Debug::Log(event.GetName() + ": " + event.GetParams());
}

// Builds one event of each listed kind with made-up values and logs it, which shows how the
// parameters are written without playing through the situations that raise them.
void DebugRuntimeTools::TestMetricEvents()
{
    namespace Events = Vorek::Metrics::Events;
    const auto now = Engine::Current().clock().Now();
    ShowMetricEvent(Events::AdButtonEvent(true));
    ShowMetricEvent(Events::AdClickedEvent());
    ShowMetricEvent(Events::AdRequestStatusEvent(true));
    ShowMetricEvent(Events::StartMessageBatteryEvent("start_message"));
    ShowMetricEvent(Events::StartMessageEvent("start_message", false));
    ShowMetricEvent(Events::RateUsMetricEvent(false, true, 3));
    ShowMetricEvent(Events::EnterTimeAfterNotificationSheduledEvent(60.0));
    ShowMetricEvent(Events::TestEvent());
    ShowMetricEvent(Events::PointsOnClearEvent("plot", 3.0f, 1.0f));
    ShowMetricEvent(Events::VorekSlowFastEndEvent("config", "Fast"));
    ShowMetricEvent(Events::InscriptionLogicEndEvent("inscription"));
    ShowMetricEvent(Events::QuestionResponseEvent("question", ::QuestionResponseType::Yes));
    ShowMetricEvent(Events::VorekDreamEndTypeEvent("config", Events::VorekDreamEndTypeEvent::VorekDreamEndType::Shake));
    ShowMetricEvent(Events::SyllableCompleteEvent("syllable", 2));
    ShowMetricEvent(Events::HiddenInscriptions("hidden", true, 1.5f));
    ShowMetricEvent(Events::ToxicInscriptionEvent("toxic", false, 2.5f));
    // The start lies 90 seconds before the end, so the event covers a known span.
    ShowMetricEvent(Events::StartMainGraphEvent("MainStory", now.AddSeconds(-90.0), now));
    ShowMetricEvent(Events::VorekReactionEvent("plot", ::GestureType::Rub, ::ReactionSpeedType::Slow));
    ShowMetricEvent(Events::QuestionBranchEvent("plot", "Yes"));
    ShowMetricEvent(Events::CounterBranchSelectorEvent("plot", "counter", "max"));
    ShowMetricEvent(Events::VorekMoodSelectorEvent("plot", true, 3.0f, 1.0f));
}

void DebugRuntimeTools::TestDreamEndEvent()
{
    namespace Events = Vorek::Metrics::Events;
    // The object's own name stands in for a configuration name; the fixed text is used when the
    // part is not attached to an object.
    const std::string name = hasSceneObject() ? sceneObject().name() : std::string("DebugRuntimeTools");
    Debug::Log(Events::VorekDreamEndTypeEvent(name, Events::VorekDreamEndTypeEvent::VorekDreamEndType::InRange)
                   .GetParams());
}

void DebugRuntimeTools::StreamingAssent()
{
    const auto middleware = Audio();
    for (const auto& bank : middleware->Banks()) {
        Debug::Log("For bank: " + bank.path);
        for (const auto& event : bank.eventPaths) Debug::Log(event);
        Debug::Log(bank.path);
    }
    const auto yesNo = [](bool value) { return value ? std::string("True") : std::string("False"); };
    Debug::Log("All banks loaded: " + yesNo(middleware->HaveAllBanksLoaded()));
    Debug::Log("Master banks loaded: " + yesNo(middleware->HaveMasterBanksLoaded()));
    Debug::Log("bank:/Master loaded: " + yesNo(middleware->IsBankLoaded("bank:/Master")));
    Debug::Log("bank:/Master.strings loaded: " + yesNo(middleware->IsBankLoaded("bank:/Master.strings")));
}

void DebugRuntimeTools::SoundTest()
{
    GameContext* game = Game();
    if (game == nullptr) return;
    // The factory creates the sound entity, and the timer component is then added to that same
    // entity with a random number from the range -5 to 3.
    GameEntity& sound = Vorek::Systems::AudioSystems::SoundFactory::AudioSoundComponent(
        *game, std::string(Vorek::Constants::SoundEventsMap::HiddenInscriptionTimer));
    sound.AddHiddenInscriptionTimerSound(Engine::Current().random().Range(-5.0f, 3.0f));
}

void DebugRuntimeTools::ShowSoundEvents()
{
    for (const auto& [key, entry] : Vorek::Systems::AudioSystems::AudioEventsStatic::Instance().EntitiesByEvent) {
        GameEntity* entity = entry.entity.Get();
        // An entry can outlive its entity, so a null one is logged as "null" instead of being
        // dereferenced.
        Debug::Log(std::to_string(key) + "; " + (entity != nullptr ? entity->ToString() : std::string("null")));
    }
}

void DebugRuntimeTools::ShowEvent()
{
    namespace AudioApi = Vorek::Platform::Audio;
    const auto middleware = Audio();
    AudioApi::InstanceHandle handle = 0;
    const auto path = Vorek::Constants::SoundEventsMap::ScreenSwipe;
    const AudioApi::Result created = middleware->CreateInstance(path, handle);
    // Without an instance there is nothing to start or release, so the method ends here.
    if (created != AudioApi::Result::Ok) {
        Debug::LogError(std::string("Could not play the sound '").append(path).append("': ").append(
            AudioApi::ResultName(created)).append("."));
        return;
    }
    // The callback runs on the middleware's thread: it only queues its line.
    middleware->SetCallback(
        handle,
        [mutex = callbackMutex_, lines = callbackLines_](AudioApi::CallbackType type, AudioApi::InstanceHandle, void*) {
            std::lock_guard lock(*mutex);
            lines->emplace_back(AudioApi::CallbackTypeName(type));
            return AudioApi::Result::Ok;
        },
        AudioApi::AllCallbackTypes);
    // The callback is already set at this point, so it does not miss what happens at the start.
    // The handle is released straight away because nothing here uses it again.
    middleware->Start(handle);
    middleware->Release(handle);
}

const std::vector<std::string>& DebugRuntimeTools::SampleGraffitiTexts()
{
    // The samples run from one short word to several words, and two of them contain a line feed,
    // so the measuring in AddGraffitiText meets different shapes.
    static const std::vector<std::string> texts{
        "Привет",
        "Кто здесь?",
        "Не уходи",
        "Мне страшно одному",
        "Ты меня видишь?",
        "Здесь темно\nи тихо",
        "Я жду",
        "Открой глаза",
        "Где ты был так долго?",
        "Тсс",
        "Он смотрит на тебя",
        "Не верь стенам",
        "Всё будет хорошо\nнаверное",
        "Посиди со мной ещё немного",
        "Ой",
        "Кажется, я помню это место",
    };
    return texts;
}

void DebugRuntimeTools::AddGraffitiText()
{
    GameContext* game = Game();
    if (game == nullptr) return;
    const auto& texts = SampleGraffitiTexts();
    // The size is passed as the upper bound, so this relies on the integer Range leaving that
    // bound out.
    const std::string& text = texts[static_cast<std::size_t>(Engine::Current().random().Range(0, static_cast<int>(texts.size())))];
    Vorek::Configs::Rooms::Graffiti::GraffitiTextPlaceInfo shape;
    // SetInfo measures the text. The request then carries the number of characters, the longest
    // word, the words and the line breaks next to the text itself, so a place can be sought by
    // shape.
    shape.SetInfo(text);
    GameEntity& request = game->CreateEntity();
    request.AddCharacters(shape.Characters);
    request.AddMaxCharactersInWord(shape.MaxCharactersInWord);
    request.AddWords(shape.Words);
    request.AddLineBreaks(shape.LineBreaks);
    request.AddText(text);
    // Despite its name this marks the request and reads nothing back; AddGraffitiImage does the
    // same.
    request.GetGraffitiPlace(true);
}

void DebugRuntimeTools::AddGraffitiImage()
{
    GameContext* game = Game();
    // Images set on this object win; the catalogue of the configuration service is used only when
    // there are none.
    auto catalogue = images;
    if (!catalogue && contexts != nullptr && contexts->services->hasConfigsService() &&
        contexts->services->configsService().Value)
        catalogue = contexts->services->configsService().Value->GraffitiImages;
    if (game == nullptr || !catalogue || catalogue->Images.empty()) {
        Debug::LogError("AddGraffitiImage needs inscription images.");
        return;
    }
    const int pick = Engine::Current().random().Range(0, static_cast<int>(catalogue->Images.size()));
    // The images are held in a map, which has no access by position, so an iterator is moved
    // forward by the number drawn.
    auto chosen = catalogue->Images.begin();
    std::advance(chosen, pick);
    GameEntity& request = game->CreateEntity();
    request.AddHeight(chosen->second.Info.Height);
    request.AddWidth(chosen->second.Info.Width);
    request.GetGraffitiPlace(true);
    request.AddGraffitiId(chosen->first);
}

// Writes three small JSON texts, reads each back with the parser the game uses and logs both
// sides, so a mismatch in key names or number formats can be seen in the log.
void DebugRuntimeTools::Test()
{
    using Vorek::Platform::Core::DateTime;
    using Vorek::Systems::RestartAvailableData;
    const auto yesNo = [](bool value) { return value ? std::string("True") : std::string("False"); };

    // 30 October 2023, 10:00 local time, written as the UTC instant it is.
    const DateTime local = DateTime::FromParts(2023, 10, 30, 10, 0, 0);
    // Converting the local time as if it were UTC shifts it by the zone's offset, and taking that
    // shift away gives the real UTC instant. In a zone three hours ahead, 10:00 becomes 13:00, the
    // difference is 10800 seconds and the result is 07:00.
    const DateTime utc = local.AddSeconds(-RestartAvailableData::ToLocalTime(local).SecondsSince(local));
    // The ordered type keeps the keys as written here, whereas the plain one would sort them.
    const std::string restartText =
        nlohmann::ordered_json{{"RestartAvailable", true}, {"RestartAvailableAt", utc.ToInvariantString()}}.dump();
    Debug::Log(restartText);
    if (const auto restart = RestartAvailableData::FromJson(restartText))
        Debug::Log("RestartAvailable: " + yesNo(restart->RestartAvailable) +
                   "; RestartAvailableAt: " + restart->RestartAvailableAt.ToInvariantString());
    else
        Debug::LogError("RestartAvailableData did not read back.");

    // The inner list becomes a JSON array, since its elements are numbers and not pairs of a key
    // and a value.
    const std::string timingsText =
        nlohmann::ordered_json{{"NewBannerTime", 45.0}, {"Attempts", {30.0, 60.0, 120.0}}}.dump();
    Debug::Log(timingsText);
    const auto timings = Vorek::Ads::BannerTimingsFromJson(timingsText);
    std::string attempts;
    // The attempts may be absent after reading, in which case the list in the log stays empty.
    // Read back unchanged, they are joined as "30, 60, 120".
    if (timings->Attempts)
        for (const float attempt : *timings->Attempts) attempts += (attempts.empty() ? "" : ", ") + Text(attempt);
    Debug::Log("NewBannerTime: " + Text(timings->NewBannerTime) + "; Attempts: " + attempts);

    // The provider is written as a plain number and logged as a number again after passing through
    // its enumeration.
    const std::string bannerText = nlohmann::ordered_json{{"AdsAvailable", true}, {"ProviderType", 2}}.dump();
    Debug::Log(bannerText);
    const auto banner = ::ActiveBannerData::FromJson(bannerText);
    Debug::Log("AdsAvailable: " + yesNo(banner.AdsAvailable) +
               "; ProviderType: " + std::to_string(static_cast<int>(banner.ProviderType)));
}
