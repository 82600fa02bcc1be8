/*
 * Drives the story's entity actions through a small test world and checks the components and log
 * lines they leave behind. The action tests set up tagged entities, call Start, push hand-built
 * command entities and run a frame, so the systems act on the targets before the assertions read
 * them. Start also marks where the error log stands, which lets a test compare only the errors of
 * its own commands. The inscription tests swap the actions feature for a short chain of systems
 * whose order decides the outcome. The node tests run no frame: they parse JSON fields into a
 * node, let it fill a fresh command entity and inspect the action written there.
 */
#include "Configs/Rooms/Graffiti/GraffitiTextConfig.h"
#include "Contexts/ContextsExtensions.h"
#include "Extentions/TagExtentions.h"
#include "Logic/ReactionConditionsEditor/ActionNodes/EntityActionNodes.h"
#include "Logic/ReactionConditionsEditor/StoryNodeTypes.h"
#include "Logic/ReactionsLogicExtentions.h"
#include "Platform/Core/Json.h"
#include "Platform/Graph/Graph.h"
#include "Platform/Graph/NodeFields.h"
#include "Services/Localization/ILocalization.h"
#include "Services/Settings.h"
#include "Systems/LogicSystems/Actions/SetGraffitiColorActionSystem.h"
#include "Systems/LogicSystems/Actions/SpawnGraffitiTextActionSystem.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Vorek::ReactionConditionsEditor;
using Vorek::Configs::Rooms::Graffiti::GraffitiTextConfig;
using Vorek::Configs::Rooms::Graffiti::GraffitiTextPlaceInfo;
using Vorek::Logic::ReactionsLogicExtentions;
using Vorek::Platform::Engine::Color;
using Vorek::Platform::Engine::LogLevel;
using Vorek::Platform::Engine::Vector3;
using Vorek::Testing::TestWorld;

// The hand-pushed commands and those built by the id-destroy helper share this one value, so both
// kinds are queued alike.
constexpr int Lane = 5103;

// Texts by key, the same in every language, each key shown as "<key>!" when listed.
class KeyLocalization final : public ::ILocalization {
public:
    std::map<std::string, std::string> texts;
    // An unknown key comes back as its own text. In that case the result refers to the caller's
    // argument, so the key has to outlive the returned reference.
    const std::string& Get(const std::string& key, Vorek::Language) const override
    {
        const auto found = texts.find(key);
        return found == texts.end() ? key : found->second;
    }
};

// Sets only the target type and the tag; the other fields of the target keep their defaults.
ActionTargetInfo TagTarget(const std::string& tag)
{
    ActionTargetInfo target;
    target.TargetType = ActionTargetType::TagId;
    target.Tag = tag;
    return target;
}

// The inscription place systems, as small as a test needs: every request becomes an
// inscription with the request's text, key, place, batch and tags (taken over from any
// holder, as the story's tag policy says), and the request is destroyed.
class TestTextPlacer final : public Vorek::Platform::Ecs::IExecuteSystem {
public:
    // The group is fetched once and kept by reference, so Execute sees whatever requests exist at
    // that moment, including ones created earlier in the same pass.
    explicit TestTextPlacer(Contexts& contexts)
        : contexts_(contexts), requests_(contexts.game->GetGroup(GameMatcher::GetGraffitiPlace()))
    {
    }
    void Execute() override
    {
        // The inscriptions made here do not receive the GraffitiPlace component, so they stay out
        // of the group this loop works through.
        for (GameEntity* request : requests_.GetEntities()) {
            GameEntity& inscription = contexts_.game->CreateEntity();
            // The id is given before the tags are taken over, because the log line about a moving
            // tag names both entities by this id.
            inscription.AddUnsavableId(contexts_.services->identifier().Value->Next(
                Vorek::Services::Idenifier::Identity::Unsavable));
            // Text and localization key are copied without a check, so a request must have both.
            // The place, batch and tags below are optional and are copied only when present.
            inscription.AddText(request->text().Value);
            inscription.AddLocalizationKey(request->localizationKey().Key);
            if (request->hasGraffitiPlaceId()) inscription.AddGraffitiPlaceId(request->graffitiPlaceId().Value);
            if (request->hasGraffitiBatchInfo())
                inscription.AddGraffitiBatchInfo(request->graffitiBatchInfo().GraffitiBatchId);
            // A plain AddTag would leave two entities with the same tag; taking it over removes it
            // from the earlier holder first or along with the change, so a lookup by tag finds the
            // inscription.
            if (request->hasMarkAsTag())
                Vorek::Extentions::TagExtentions::TakeOverTag(*contexts_.game, inscription, request->markAsTag().Value);
            if (request->hasMarkAsActionProcessingTag())
                Vorek::Extentions::TagExtentions::TakeOverActionProcessingTag(
                    *contexts_.game, inscription, request->markAsActionProcessingTag().Value);
            // A request left alive would match the group again in the next frame and produce a
            // second inscription.
            request->Destroy();
        }
    }

private:
    Contexts& contexts_;
    Vorek::Platform::Ecs::Group<GameEntity>& requests_;
};

// A story world without a story; commands are built by hand and pushed between
// frames, so each runs in the next frame, one object per command.
class EntityActionsTest : public ::testing::Test {
protected:
    // The fixture keeps its own pointer to the localization it installs, so a derived fixture can
    // still fill in texts afterwards. The language is a static setting, so it is set for each test
    // rather than inherited from an earlier one.
    EntityActionsTest()
    {
        localization = std::make_shared<KeyLocalization>();
        world.contexts.services->ReplaceLocalization(localization);
        Vorek::Settings::SetLanguage(Vorek::Language::English);
    }

    // Creates an entity that commands can find by tag, with a distinct id for lookups by id and
    // for log lines. The returned reference belongs to the world's game context.
    GameEntity& Tagged(const std::string& tag)
    {
        GameEntity& entity = world.contexts.game->CreateEntity();
        entity.AddUnsavableId(nextId_++);
        entity.AddTag(tag);
        return entity;
    }
    // The caller adds the action component to the returned entity before the next frame; until
    // then the command has nothing to carry out.
    LogicConfigEntity& Command(std::uint64_t objectId) { return world.PushCommand(objectId, "cmd", Lane); }
    void Start()
    {
        world.Start();
        // Errors already logged while starting are counted here and skipped by Errors(). Without a
        // call to Start the count stays 0 and the whole error log would be returned.
        startErrors_ = world.Errors().size();
    }
    // The errors logged since the start.
    std::vector<std::string> Errors()
    {
        // Both iterators below must come from one container, so the list is held in a local first.
        // With 2 errors at the start and 3 now, only the third is returned.
        const auto all = world.Errors();
        return {all.begin() + static_cast<std::ptrdiff_t>(startErrors_), all.end()};
    }

    // Filters the whole log by level, start-up lines included, so tests should search it for a
    // line rather than compare its full contents.
    std::vector<std::string> Lines(LogLevel level)
    {
        std::vector<std::string> lines;
        for (const auto& record : world.log().records())
            if (record.level == level) lines.push_back(record.text);
        return lines;
    }

    TestWorld world;
    std::shared_ptr<KeyLocalization> localization;

private:
    // Grows by one for each tagged entity, which keeps their ids distinct within a test.
    std::uint64_t nextId_ = 50;
    std::size_t startErrors_ = 0;
};

// ----- value changes -----

struct ValueCase {
    // Doubles as the tag of the case's target entity, so names must be unique within the table.
    const char* name;
    // A component index from the lookup, used both in the command and to read the result back.
    int component;
    std::optional<float> before; // none: the target lacks the component
    ValueParamSign sign;
    float delta;
    std::optional<float> after; // none: the target still lacks it
};

// Returns the value as a float whichever type the component stores. The component must be present,
// since neither the accessor nor the cast result is checked for null; callers assert its presence
// first.
float ReadNumber(GameEntity& entity, int component)
{
    // Trust is read through its own accessor, while the others go through the parameter interface
    // at field 0.
    if (component == GameComponentsLookup::Trust) return static_cast<float>(entity.trust().Value);
    auto* param = dynamic_cast<Vorek::Logic::ILogicParamValue*>(entity.GetComponent(component));
    const std::any value = param->GetValue(0);
    // The pointer form of any_cast gives null on a type mismatch, so a float falls through to the
    // next line. Any third type would throw there.
    if (const int* number = std::any_cast<int>(&value)) return static_cast<float>(*number);
    return std::any_cast<float>(value);
}

// Each case has its own target and its own command, and all the commands run in a single frame, so
// the cases also show that they do not disturb one another.
TEST_F(EntityActionsTest, ValueChangesFollowTheSignTableInPlaceAndLeaveTrustAlone)
{
    constexpr int Counter = GameComponentsLookup::GameLogicIntCounter;
    constexpr int Love = GameComponentsLookup::Love;
    constexpr int Shark = GameComponentsLookup::Shark;
    constexpr int Trust = GameComponentsLookup::Trust;
    using S = ValueParamSign;
    // An absent component counts as 0 and is then added: minus 0.5 gives -0.5, and a clamped minus
    // 3 gives 0. Integers drop the fraction toward zero: 3 minus -1.7 ends at 4, where rounding
    // the step down to -2 would give 5. Trust is neither changed nor added.
    const std::vector<ValueCase> cases = {
        {"int clamp", Counter, 3, S::MinusWithZeroClamp, 5, 0},
        {"int minus", Counter, 3, S::Minus, 5, -2},
        {"int plus truncates", Counter, 3, S::Plus, 2.9f, 5},
        {"int minus truncates toward zero", Counter, 3, S::Minus, -1.7f, 4},
        {"float plus", Love, 0.5f, S::Plus, 0.25f, 0.75f},
        {"float minus", Love, 0.5f, S::Minus, 1, -0.5f},
        {"float clamp", Love, 0.5f, S::MinusWithZeroClamp, 1, 0},
        {"missing int plus", Counter, std::nullopt, S::Plus, 3, 3},
        {"missing int clamp", Counter, std::nullopt, S::MinusWithZeroClamp, 3, 0},
        {"missing float minus", Shark, std::nullopt, S::Minus, 0.5f, -0.5f},
        {"trust kept", Trust, 4, S::Plus, 3, 4},
        {"trust not added", Trust, std::nullopt, S::Plus, 3, std::nullopt},
    };
    std::map<std::string, GameEntity*> targets;
    for (const ValueCase& c : cases) {
        GameEntity& target = Tagged(c.name);
        targets[c.name] = &target;
        // Targets without a starting value stay without the component, which sets up the
        // add-on-first-change cases. Shark needs no branch because its only case starts without
        // one.
        if (c.before) {
            if (c.component == Counter) target.AddGameLogicIntCounter(static_cast<int>(*c.before));
            if (c.component == Love) target.AddLove(*c.before);
            if (c.component == Trust) target.AddTrust(static_cast<int>(*c.before));
        }
    }
    // The starting values are in place before the collector below exists, so it gathers only what
    // the commands themselves add.
    Start();
    // An in-place change is no replace: a collector of additions (which a replace also
    // feeds) sees nothing for the targets that had the component.
    auto collector = world.contexts.game->CreateCollector(GameMatcher::AnyOf(
        {&GameMatcher::GameLogicIntCounter(), &GameMatcher::Love(), &GameMatcher::Trust()}));
    std::uint64_t object = 900;
    for (const ValueCase& c : cases)
        Command(object++).AddChangeValueParamAction(TagTarget(c.name), c.component, 0, c.delta, c.sign);
    // No entity has this tag. The command is expected to pass silently, unlike a move or a colour
    // change, which log an error for an absent target.
    Command(object++).AddChangeValueParamAction(TagTarget("nobody"), Counter, 0, 1, S::Plus);
    world.Frame();

    int added = 0;
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameEntity& target = *targets[c.name];
        // Stops the test on a mismatch, because ReadNumber would otherwise dereference a component
        // that is not there.
        ASSERT_EQ(target.HasComponent(c.component), c.after.has_value());
        if (c.after) {
            EXPECT_FLOAT_EQ(ReadNumber(target, c.component), *c.after);
        }
        // Shark is left out because the collector does not watch it, and the absent trust because
        // it stays absent. That leaves the two counters that were added, so the expected count is
        // 2.
        if (!c.before && c.after && c.component != Shark) ++added;
    }
    EXPECT_EQ(static_cast<int>(collector->collectedEntities().size()), added);
    EXPECT_TRUE(Errors().empty());
}

// Checks that a result or step outside the int range is held at the nearest end and reported,
// instead of wrapping around.
TEST_F(EntityActionsTest, IntValuesStopAtTheEndsOfTheIntRangeWithAnErrorLine)
{
    constexpr int Counter = GameComponentsLookup::GameLogicIntCounter;
    constexpr int Most = std::numeric_limits<int>::max();
    constexpr int Least = std::numeric_limits<int>::min();
    using S = ValueParamSign;
    struct IntCase {
        const char* name;
        std::optional<int> before; // none: the target lacks the counter
        ValueParamSign sign;
        float delta;
        int after;
        // True when the change is expected to log an error. It is separate from the result because
        // a value can reach an end of the range without passing it.
        bool held;
    };
    // One below the top plus 5 is held at the top with an error, while 5 below the top plus 5
    // lands exactly there without one. Subtracting -1e10 counts as going up. The clamped case ends
    // at 0 as usual, yet still logs an error because its step of 1e10 does not fit an int.
    const std::vector<IntCase> cases = {
        {"past the top", Most - 1, S::Plus, 5, Most, true},
        {"past the bottom", Least + 1, S::Minus, 5, Least, true},
        {"a minus of a negative past the top", 7, S::Minus, -1e10f, Most, true},
        {"a step past the range", 0, S::Plus, 1e10f, Most, true},
        {"a negative step past the range", 0, S::Plus, -1e10f, Least, true},
        {"a clamped step past the range", 5, S::MinusWithZeroClamp, 1e10f, 0, true},
        {"a missing counter", std::nullopt, S::Plus, 3e9f, Most, true},
        {"up to the top", Most - 5, S::Plus, 5, Most, false},
        {"down to the bottom", Least + 5, S::Minus, 5, Least, false},
    };
    std::map<std::string, GameEntity*> targets;
    for (const IntCase& c : cases) {
        GameEntity& target = Tagged(c.name);
        targets[c.name] = &target;
        if (c.before) target.AddGameLogicIntCounter(*c.before);
    }
    Start();
    std::uint64_t object = 900;
    for (const IntCase& c : cases)
        Command(object++).AddChangeValueParamAction(TagTarget(c.name), Counter, 0, c.delta, c.sign);
    world.Frame();

    std::size_t held = 0;
    for (const IntCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(targets[c.name]->hasGameLogicIntCounter());
        EXPECT_EQ(targets[c.name]->gameLogicIntCounter().Count, c.after);
        held += c.held ? 1 : 0;
    }
    const std::vector<std::string> errors = Errors();
    // Exactly one error for each held case: seven of the nine here. The two that land exactly on
    // an end must add none.
    EXPECT_EQ(errors.size(), held) << ::testing::PrintToString(errors);
    // The full text is compared for one case, so the wording, the sign name, the target's
    // description and both numbers are fixed by this test. The starting value is the top minus 1.
    EXPECT_NE(std::find(errors.begin(), errors.end(),
                        "The value change Plus 5 of GameLogicIntCounter on Tag: past the top leaves the int range "
                        "from 2147483646; it stops at 2147483647."),
              errors.end())
        << ::testing::PrintToString(errors);
}

// ----- moves -----

TEST_F(EntityActionsTest, AMissingMoveTargetCostsOnlyItsOwnMove)
{
    // The first and last targets surround the absent one in command order, which shows that a
    // failed lookup does not stop the commands after it.
    GameEntity& first = Tagged("first");
    first.AddPosition({1, 2, 3});
    GameEntity& last = Tagged("last");
    last.AddPosition({0, 0, 0});
    GameEntity& moving = Tagged("moving");
    moving.AddPosition({5, 5, 5});
    // This glide is already under way with a start of 0, 0, 0 while the entity stands at 5, 5, 5.
    // The two differ so that the check can tell a fresh start from a reused one.
    moving.AddMoveTo({0, 0, 0}, {9, 9, 9}, 1);
    // Has a tag but no position, so a glide would have no starting point.
    GameEntity& unplaced = Tagged("unplaced");
    Start();
    Command(901).AddMoveObjectToPointAction(TagTarget("first"), {4, 5, 6}, 2.5f);
    Command(902).AddMoveObjectToPointAction(TagTarget("gone"), {1, 1, 1}, 1);
    Command(903).AddMoveObjectToPointAction(TagTarget("last"), {-1, 0, 0}, 3);
    Command(904).AddMoveObjectToPointAction(TagTarget("moving"), {7, 7, 7}, 4);
    Command(905).AddMoveObjectToPointAction(TagTarget("unplaced"), {7, 7, 7}, 4);
    world.Frame();

    ASSERT_TRUE(first.hasMoveTo());
    EXPECT_EQ(first.moveTo().StartPosition, (Vector3{1, 2, 3}));
    EXPECT_EQ(first.moveTo().EndPosition, (Vector3{4, 5, 6}));
    EXPECT_FLOAT_EQ(first.moveTo().Speed, 2.5f);
    ASSERT_TRUE(last.hasMoveTo());
    EXPECT_EQ(last.moveTo().EndPosition, (Vector3{-1, 0, 0}));
    // A replaced glide starts again from where the entity is.
    EXPECT_EQ(moving.moveTo().StartPosition, (Vector3{5, 5, 5}));
    EXPECT_EQ(moving.moveTo().EndPosition, (Vector3{7, 7, 7}));
    EXPECT_FALSE(unplaced.hasMoveTo());
    // The whole list is compared, so the entity without a position must be skipped without an
    // error; only the tag nobody has is reported.
    EXPECT_EQ(Errors(), (std::vector<std::string>{"Null move target: Tag: gone"}));
}

// ----- observer, colour, destroys -----

TEST_F(EntityActionsTest, TheObserverIsAddedOnceWithTheRoomOfItsAdditionAndRemovedOnlyWhenThere)
{
    // The commands below leave their target empty. The observer still lands on this entity, the
    // one with the room state.
    GameEntity& roomState = world.contexts.game->CreateEntity();
    roomState.AddRoomState("Kitchen", RoomsType{});
    Start();
    const int observer = GameComponentsLookup::RoomStateObserver;

    Command(901).AddSetObserverAction({}, observer, false);
    world.Frame();
    ASSERT_TRUE(roomState.hasRoomStateObserver());
    EXPECT_EQ(roomState.roomStateObserver().PrevRoomName, "Kitchen");

    // The stored room is changed by hand to differ from the current one. A second add that rebuilt
    // the observer would write Kitchen again, so Cellar remaining shows that an existing observer
    // is left alone.
    roomState.ReplaceRoomStateObserver("Cellar");
    Command(901).AddSetObserverAction({}, observer, false);
    world.Frame();
    EXPECT_EQ(roomState.roomStateObserver().PrevRoomName, "Cellar");

    Command(901).AddSetObserverAction({}, observer, true);
    world.Frame();
    EXPECT_FALSE(roomState.hasRoomStateObserver());
    // Removing an observer that is already gone must change nothing and log nothing.
    Command(901).AddSetObserverAction({}, observer, true);
    world.Frame();
    EXPECT_FALSE(roomState.hasRoomStateObserver());
    EXPECT_TRUE(Errors().empty());

    // With the room state entity destroyed there is nothing to attach the observer to, and the
    // command must log an error rather than fail. The error check before this point keeps the two
    // halves apart.
    roomState.Destroy();
    Command(901).AddSetObserverAction({}, observer, false);
    world.Frame();
    EXPECT_EQ(Errors(), (std::vector<std::string>{"Null target"}));
}

TEST_F(EntityActionsTest, ColourIsSetOnTheTargetAndAMissingTargetIsLogged)
{
    GameEntity& target = Tagged("wall");
    Start();
    Command(901).AddSetGraffitiColorAction(TagTarget("wall"), Color{0.1f, 0.2f, 0.3f, 0.4f});
    Command(902).AddSetGraffitiColorAction(TagTarget("nowhere"), Color::white());
    world.Frame();
    ASSERT_TRUE(target.hasColor());
    EXPECT_EQ(target.color().Value, (Color{0.1f, 0.2f, 0.3f, 0.4f}));
    // One error for two commands: the colour that found its target adds none.
    EXPECT_EQ(Errors(), (std::vector<std::string>{"Null target"}));
}

TEST_F(EntityActionsTest, DestroysFlagTheHoldersAndGiveTheIdSetBack)
{
    // Covers both ways of destroying, by tag and by id, each mixed with an entry that no entity
    // matches. The entity passed to the id helper is not itself in the id list and must survive.
    GameEntity& byTag = Tagged("x");
    GameEntity& byId = Tagged("y");
    GameEntity& kept = Tagged("z");
    Start();
    auto tags = std::make_shared<Vorek::Platform::Core::OrderedSet<std::string>>();
    tags->insert("x");
    tags->insert("missing");
    Command(901).AddDestroyEntitiesWithTagAction(tags);
    const std::uint64_t ids[] = {byId.unsavableId().Value, 12345};
    ReactionsLogicExtentions::DestroyEntitiesWithIdCommand(world.contexts, kept, Lane, ids);
    const std::uint64_t none[] = {777};
    // None of the entities has id 777. This command finds nothing to destroy, which is the path
    // where a borrowed set could easily be left unreturned.
    LogicConfigEntity& nothing = ReactionsLogicExtentions::DestroyEntitiesWithIdCommand(world.contexts, kept, Lane, none);
    // A weak pointer lets the test watch the set without becoming an owner that keeps it alive.
    std::weak_ptr<ReactionsLogicExtentions::EntityIdSet> unusedSet = nothing.destroyEntitiesWithIdAction().Ids;
    auto& pool = ReactionsLogicExtentions::EntityIdSetPool();
    // Counted after both commands have taken their sets, so the later rise by 2 measures only what
    // the frame gives back.
    const std::size_t idleBefore = pool.idle();

    world.Frame();

    // The holders are flagged rather than removed within the frame, which is why their references
    // can still be read here.
    EXPECT_TRUE(byTag.isDestructed());
    EXPECT_TRUE(byId.isDestructed());
    EXPECT_FALSE(kept.isDestructed());
    // Both sets are back, the one whose ids no entity held included, emptied.
    EXPECT_EQ(pool.idle(), idleBefore + 2);
    // A live set shows that it was kept for reuse and not freed, and the next check that no ids
    // are carried over to its next user.
    ASSERT_FALSE(unusedSet.expired());
    EXPECT_TRUE(unusedSet.lock()->empty());
}

// ----- text inscriptions -----

class SpawnTextTest : public EntityActionsTest {
protected:
    // The base constructor has already installed the localization and chosen English, so the text
    // can be filled in here and the measurements are stored under the language in use.
    SpawnTextTest()
    {
        localization->texts = {{"hello", "hi there"}};
        auto config = std::make_shared<GraffitiTextConfig>();
        // The four numbers are words, longest word, line breaks and characters, as the request
        // test reads them back. For "hi there" that is 2 words, a longest word of 5 and 8
        // characters with the space.
        config->placeInfo[Vorek::Language::English]["hello"] = GraffitiTextPlaceInfo{2, 5, 1, 8};
        world.configs.GraffitiTextConfig = config;
    }
    // The actions feature as far as these tests reach: spawn, the test placer in the
    // place systems' position, colour.
    void WithPlacer()
    {
        // Order matters: the spawn creates requests, the placer turns them into tagged
        // inscriptions, and the colour then looks up its target. With the colour ahead of the
        // placer, the tag would still lead to the old holder.
        auto& feature = world.ReplaceMember<Feature>("ActionsFeature", "ActionsFeature");
        feature.Add<Vorek::Systems::LogicSystems::SpawnGraffitiTextActionSystem>(world.contexts, world.configs);
        feature.Add<TestTextPlacer>(world.contexts);
        feature.Add<Vorek::Systems::LogicSystems::SetGraffitiColorActionSystem>(world.contexts);
    }
    // Copies the pointers out of the group. The order is not promised, so callers should tell
    // requests apart by their contents.
    std::vector<GameEntity*> Requests()
    {
        auto found = world.contexts.game->GetGroup(GameMatcher::GetGraffitiPlace()).GetEntities();
        return {found.begin(), found.end()};
    }
};

TEST_F(SpawnTextTest, ARequestCarriesTheMeasuredShapeItsPlacesTagsTextAndBatch)
{
    // The spawn alone: the place systems would place or drop the requests in the pass.
    world.ReplaceMember<Feature>("ActionsFeature", "ActionsFeature")
        .Add<Vorek::Systems::LogicSystems::SpawnGraffitiTextActionSystem>(world.contexts, world.configs);
    Start();
    LogicConfigEntity& command = Command(901);
    command.AddSpawnGraffitiTextAction("hello", "Hall", "door", "sign", "fresh");
    // The batch is a component of the command entity, not a field of the spawn action, and the
    // request must still end up with it.
    command.AddGraffitiBatchInfo("batch-1");
    // This key has neither a text nor measurements, and its optional strings are empty, so it
    // exercises the defaults all at once.
    Command(902).AddSpawnGraffitiTextAction("unmeasured", "", "", "", "");
    world.Frame();

    const auto requests = Requests();
    ASSERT_EQ(requests.size(), 2u);
    // Identifies the two requests by key instead of relying on the order in which the group
    // returns them.
    GameEntity* measured = requests[0]->localizationKey().Key == "hello" ? requests[0] : requests[1];
    GameEntity* plain = measured == requests[0] ? requests[1] : requests[0];
    EXPECT_EQ(measured->words().Value, 2);
    EXPECT_EQ(measured->maxCharactersInWord().Value, 5);
    EXPECT_EQ(measured->lineBreaks().Value, 1);
    EXPECT_EQ(measured->characters().Value, 8);
    EXPECT_EQ(measured->roomId().Value, "Hall");
    EXPECT_EQ(measured->graffitiPlaceId().Value, "door");
    EXPECT_EQ(measured->markAsTag().Value, "sign");
    EXPECT_EQ(measured->markAsActionProcessingTag().Value, "fresh");
    EXPECT_EQ(measured->text().Value, "hi there");
    EXPECT_EQ(measured->graffitiBatchInfo().GraffitiBatchId, "batch-1");
    // Nothing measured: all zeros, and no empty room, place, tags or batch.
    EXPECT_EQ(plain->words().Value + plain->maxCharactersInWord().Value + plain->lineBreaks().Value +
                  plain->characters().Value,
              0);
    // With no text stored, the localization returns the key itself, and that becomes the text of
    // the request.
    EXPECT_EQ(plain->text().Value, "unmeasured");
    EXPECT_FALSE(plain->hasRoomId() || plain->hasGraffitiPlaceId() || plain->hasMarkAsTag() ||
                 plain->hasMarkAsActionProcessingTag() || plain->hasGraffitiBatchInfo());
}

// One command carries both a spawn and a colour change aimed at the tag the spawn hands over, so
// the colour must reach an entity that did not exist when the frame began.
TEST_F(SpawnTextTest, ANewInscriptionIsRecolouredInItsOwnPassAndTakesItsTagOver)
{
    GameEntity& oldHolder = Tagged("x");
    // Black differs from the red of the command, so painting the wrong holder would show in the
    // checks below.
    oldHolder.AddColor(Color::black());
    WithPlacer();
    Start();
    LogicConfigEntity& command = Command(901);
    command.AddSpawnGraffitiTextAction("hello", "", "", "x", "defaultProcessingTag");
    command.AddSetGraffitiColorAction(TagTarget("x"), Color{1, 0, 0, 1});
    world.Frame();

    GameEntity* inscription = ContextsExtensions::GetEntityWithTag(*world.contexts.game, "x");
    ASSERT_NE(inscription, nullptr);
    // If the tag had not moved, the lookup would return the old holder and the remaining checks
    // would describe the wrong entity.
    ASSERT_NE(inscription, &oldHolder);
    EXPECT_EQ(inscription->text().Value, "hi there");
    ASSERT_TRUE(inscription->hasColor());
    EXPECT_EQ(inscription->color().Value, (Color{1, 0, 0, 1}));
    // The old holder only lost its tag.
    EXPECT_FALSE(oldHolder.hasTag());
    EXPECT_EQ(oldHolder.color().Value, Color::black());
    EXPECT_TRUE(Requests().empty());
    // Both ids are read from the entities because the inscription's id is handed out during the
    // frame.
    const std::string line = "Tag \"x\" moves from entity " + std::to_string(oldHolder.unsavableId().Value) +
                             " to entity " + std::to_string(inscription->unsavableId().Value);
    const auto info = Lines(LogLevel::Info);
    EXPECT_NE(std::find(info.begin(), info.end(), line), info.end());
}

// ----- nodes -----

struct Assets final : Vorek::Platform::Graph::GraphAssetTable {
    // The transparent comparison lets FindAsset search with a string_view without building a
    // string. Names are stored without the leading @ that the JSON uses for a reference.
    std::map<std::string, std::shared_ptr<const Vorek::Platform::Graph::GraphAsset>, std::less<>> byName;
    // An unknown name gives null, which the bad-field test relies on to have the node report its
    // ColorSO field.
    std::shared_ptr<const Vorek::Platform::Graph::GraphAsset> FindAsset(std::string_view name) const override
    {
        const auto found = byName.find(name);
        return found == byName.end() ? nullptr : found->second;
    }
};

class EntityActionNodesTest : public ::testing::Test {
protected:
    EntityActionNodesTest() : graph("Story") { RegisterStoryNodeTypes(registry); }

    // Reads a node of the type with the fields (JSON text) and adds it to the graph.
    const IActionLogicNode& Read(const std::string& type, const std::string& uid, const std::string& fieldsJson)
    {
        // The node is created by type name, reads its fields, and joins the graph only if that
        // succeeds. A content error therefore leaves the graph as it was.
        auto node = registry.Create(type);
        // An unregistered type is a mistake in the test, so it throws a different kind of
        // exception from the content errors the tests catch.
        if (!node) throw std::logic_error("unregistered " + type);
        const nlohmann::json json = nlohmann::json::parse(fieldsJson);
        Vorek::Platform::Graph::NodeFields fields(json, "Story.json", uid, &assets);
        node->ReadFields(fields);
        // Must follow ReadFields, since only then is it known which fields the node left unread.
        fields.RefuseUnread();
        // Ownership moves to the graph, so the returned reference stays usable for as long as the
        // fixture's graph keeps the node.
        auto& added = graph.AddNode(std::move(node), uid, type);
        return dynamic_cast<const IActionLogicNode&>(added);
    }
    // Makes a new command entity on each call, so filling the same node twice gives two
    // independent results. The action is only written, not executed.
    LogicConfigEntity& Filled(const IActionLogicNode& node)
    {
        LogicConfigEntity& entity = world.contexts.logicConfig->CreateEntity();
        node.InitializeAction(entity);
        return entity;
    }

    TestWorld world;
    Vorek::Platform::Graph::NodeTypeRegistry registry;
    Vorek::Platform::Graph::Graph graph;
    Assets assets;
};

// Fields left out of the JSON matter as much as those given: the checks fix the default target,
// tag, sign-independent field index and empty room that story content may rely on.
TEST_F(EntityActionNodesTest, EachNodeWritesItsActionWithItsFieldsAndDefaults)
{
    auto red = std::make_shared<Vorek::Configs::EditorConstants::ColorSOValue>();
    red->color = {1, 0, 0, 1};
    assets.byName["Red"] = red;

    const auto& colour =
        Filled(Read("SetGraffitiColorActionNode", "c1", R"({"Color": [0, 1, 0, 1]})")).setGraffitiColorAction();
    EXPECT_EQ(colour.Target.TargetType, ActionTargetType::ProcessingTag);
    EXPECT_EQ(colour.Target.ProcessingTag, "defaultProcessingTag");
    EXPECT_EQ(colour.Color, (Color{0, 1, 0, 1}));
    // Both a literal colour and a colour asset are given. The asset wins, so the result is red and
    // not the green of the literal.
    const Color constant =
        Filled(Read("SetGraffitiColorActionNode", "c2", R"({"Color": [0, 1, 0, 1], "ColorSO": "@Red"})"))
            .setGraffitiColorAction()
            .Color;
    EXPECT_EQ(constant, (Color{1, 0, 0, 1}));

    const auto& value = Filled(Read("ChangeValueParamActionNode", "v1",
                                    R"({"Param": "Love", "Sign": "MinusWithZeroClamp", "Delta": 1.5,
                                        "Target": {"TargetType": "TagId", "Tag": "vorek"}})"))
                            .changeValueParamAction();
    EXPECT_EQ(value.ComponentIndex, GameComponentsLookup::Love);
    EXPECT_EQ(value.FieldIndex, 0);
    EXPECT_FLOAT_EQ(value.Delta, 1.5f);
    EXPECT_EQ(value.Sign, ValueParamSign::MinusWithZeroClamp);
    EXPECT_EQ(value.TargetInfo.GetTag(), "vorek");
    // The ends of the int range that a single-precision delta can hold.
    EXPECT_FLOAT_EQ(Filled(Read("ChangeValueParamActionNode", "v2", R"({"Param": "Love", "Delta": -2147483648.9})"))
                        .changeValueParamAction()
                        .Delta,
                    -2147483648.0f);
    // Floats just below 2147483648 are 128 apart, so 2147483500 rounds to 2147483520, the largest
    // float that still fits an int.
    EXPECT_FLOAT_EQ(Filled(Read("ChangeValueParamActionNode", "v3", R"({"Param": "Love", "Delta": 2147483500})"))
                        .changeValueParamAction()
                        .Delta,
                    2147483520.0f);

    // The same node is filled twice to compare the sets. A shared one would tie together commands
    // that run at different times.
    const IActionLogicNode& destroy = Read("DestroyEntitiesWithTagActionNode", "d1", R"({"Tags": ["a", "b"]})");
    auto first = Filled(destroy).destroyEntitiesWithTagAction().Tags;
    auto second = Filled(destroy).destroyEntitiesWithTagAction().Tags;
    EXPECT_EQ(std::vector<std::string>(first->begin(), first->end()), (std::vector<std::string>{"a", "b"}));
    EXPECT_NE(first, second); // a set of its own for each command

    const auto& spawn =
        Filled(Read("SpawnGraffitiTextAction", "s1", R"({"Key": "hello", "AtPoint": "door", "TagId": "sign"})"))
            .spawnGraffitiTextAction();
    EXPECT_EQ(spawn.Key, "hello");
    EXPECT_EQ(spawn.AtRoom, "");
    EXPECT_EQ(spawn.AtPoint, "door");
    EXPECT_EQ(spawn.Tag, "sign");
    EXPECT_EQ(spawn.ProcessingTag, "defaultProcessingTag");

    // This node takes its target as flat fields, TargetType and ActionTagId, where the value
    // change above uses a nested Target object.
    const auto& move = Filled(Read("MoveObjectToPointActionNode", "m1",
                                   R"({"PointPosition": [1, 2, 3], "Speed": 4, "TargetType": "TagId",
                                       "ActionTagId": "crate"})"))
                           .moveObjectToPointAction();
    EXPECT_EQ(move.Point, (Vector3{1, 2, 3}));
    EXPECT_FLOAT_EQ(move.Speed, 4);
    EXPECT_EQ(move.TargetInfo.TargetType, ActionTargetType::TagId);
    EXPECT_EQ(move.TargetInfo.Tag, "crate");

    const auto& observer =
        Filled(Read("SetObserverActionNode", "o1", R"({"ObserverType": "RoomStateObserver", "IsRemoveAction": true})"))
            .setObserverAction();
    EXPECT_EQ(observer.ObserverComponentIndex, GameComponentsLookup::RoomStateObserver);
    EXPECT_TRUE(observer.IsRemoveObserverAction);

    EXPECT_TRUE(Filled(Read("SpawnRandomGraffitiAction", "r1", "{}")).isSpawnRandomTextGraffiti());
    EXPECT_TRUE(world.Errors().empty());
}

TEST_F(EntityActionNodesTest, RetiredInertAndWrongNodesWriteNothing)
{
    // Each node is paired with the last error it should log, or with an empty text when it should
    // stay silent. The pointers stay valid because the graph owns the nodes.
    const std::vector<std::pair<const IActionLogicNode*, std::string>> cases = {
        {&Read("SetVorekAnimationActionNode", "a1", R"({"AnimationName": "wave"})"), "Delete this node!: a1!! Story"},
        {&Read("SetVorekRootPointActionNode", "p1", R"({"RootPointName": "root"})"), "Delete this node!: p1!! Story"},
        {&Read("SetObserverActionNode", "o1", R"({"ObserverType": "None"})"),
         "Wrong observer type: None at: o1 in graph: Story"},
        {&Read("SpawnTrackablesAction", "t1",
               R"({"Trackables": [{"TrackedParam": "Love", "TrackableType": "TagId", "TagId": "vorek"}]})"),
         ""},
    };
    for (const auto& [node, message] : cases) {
        SCOPED_TRACE(message);
        // Counted before filling, so the silent case can show that nothing was added to the log.
        const std::size_t before = world.Errors().size();
        LogicConfigEntity& entity = Filled(*node);
        EXPECT_EQ(entity.componentCount(), 0);
        const auto errors = world.Errors();
        if (message.empty()) {
            EXPECT_EQ(errors.size(), before);
        } else {
            // Calling back() on an empty list is undefined, so the test has to stop here if
            // nothing was logged.
            ASSERT_FALSE(errors.empty());
            EXPECT_EQ(errors.back(), message);
        }
    }
}

TEST_F(EntityActionNodesTest, BadFieldsAreContentErrorsNamingFileNodeAndField)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"ChangeValueParamActionNode", R"({"Sign": "Plus"})"},
        {"ChangeValueParamActionNode", R"({"Param": "Love", "Sign": "Sideways"})"},
        {"SetGraffitiColorActionNode", R"({"Color": [1, 0]})"},
        {"SetGraffitiColorActionNode", R"({"ColorSO": "@Nothing"})"},
        {"MoveObjectToPointActionNode", R"({"PointPosition": "here"})"},
        {"SetObserverActionNode", R"({"Target": {"TargetType": "Somewhere"}})"},
        {"SpawnTrackablesAction", R"({"Trackables": [{"TrackedParam": "Weather"}]})"},
        {"ChangeValueParamActionNode", R"({"Param": "Love", "Delta": 1e10})"},
        {"ChangeValueParamActionNode", R"({"Param": "Love", "Delta": -2147483904})"},
        {"ChangeValueParamActionNode", R"({"Param": "Love", "Delta": 2147483648})"},
    };
    // Runs parallel to the cases by index, so a new case needs an entry at the same position. A
    // fault inside a nested object or list is reported under its outer field, such as Target or
    // Trackables.
    const std::vector<std::string> expectedFields = {"Param", "Sign", "Color", "ColorSO", "PointPosition", "Target",
                                                     "Trackables", "Delta", "Delta", "Delta"};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].second);
        try {
            Read(cases[i].first, "bad" + std::to_string(i), cases[i].second);
            // Reached only when the read succeeds. Without it, a bad field that was accepted would
            // let the test pass.
            ADD_FAILURE() << "read without an error";
        } catch (const Vorek::Platform::Graph::GraphFormatError& error) {
            // File, node and field are checked separately because together they lead an author to
            // the faulty entry. For the deltas, 2147483648 is one past the top of the int range
            // and -2147483904 is the next float below its bottom.
            EXPECT_EQ(error.file(), "Story.json");
            EXPECT_EQ(error.node(), "bad" + std::to_string(i));
            EXPECT_EQ(error.field(), expectedFields[i]);
        }
    }
}

} // namespace
