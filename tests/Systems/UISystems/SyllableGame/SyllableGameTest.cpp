/*
 * Plays a word game through SyllableGameFeature and checks layout, taps, wins, failures and
 * losses. The fixture measures one glyph, sizes the board in whole cells of that size and
 * registers the service. Game creates an entity that carries the word, and the first Frame lays it
 * out as syllable entities, so these can be collected only after it. Tap marks one syllable and
 * runs a frame, which makes the effect readable at once. Results come back as command entities in
 * the logicConfig context, as metric events and as sound entities, each read by a small helper.
 */
#include "Contexts/ContextsExtensions.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "LogicConfig/LogicConfigEntity.h"
#include "Logic/ReactionsLogicExtentions.h"
#include "Metrics/Events/GameplayMetricEvents.h"
#include "Platform/Ecs/Systems.h"
#include "Platform/Engine/Objects.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Text/TextComponent.h"
#include "Platform/UI/RectTransform.h"
#include "Services/SyllableGame/SyllableGameService.h"
#include "Systems/UISystems/SyllableGame/SyllableGameFeature.h"
#include "Views/GraffitiEffects/EffectsTestSupport.h"
#include "Views/Syllable/WordPartJsonInfo.h"
#include "support/FrameTestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace Vorek::Systems::UISystems::SyllableGame;
using Vorek::Platform::Engine::SceneObject;
using Vorek::Platform::Engine::Vector2;
using Vorek::Platform::Engine::Vector3;
using TextPart = Vorek::Platform::Text::TextComponent;

namespace {

// A board of `columns` by `rows` cells for words of one-letter syllables: the cell
// is one glyph of the measuring text wide and one line high.
class SyllableGame : public ::testing::Test {
protected:
    // Members are initialised in declaration order: world and random exist before scope ties them
    // together, and the feature is built from the contexts before this body runs. The body
    // therefore has to register the service, the mood points and the vorek entity before the first
    // Frame.
    SyllableGame() : scope(world.engine().random(), random)
    {
        measuring = &Vorek::Platform::Engine::Objects().CreateChild(board.transform(), "Measure").AddPart<TextPart>();
        // The rectangle is far wider than one glyph, so wrapping plays no part in the measured
        // line.
        measuring->rectSize({100000.0f, 1000.0f});
        service = &board.AddPart<::SyllableGameService>();
        service->textMesh = measuring;
        rect = &board.AddPart<Vorek::Platform::UI::RectTransform>();
        world.contexts.services->SetSyllableGameService(Vorek::Platform::Engine::SharedPart(*service));
        measuring->text("a");
        // The cell is read from lineInfo on the next line, so the mesh has to be rebuilt for the
        // new text first.
        measuring->ForceMeshUpdate();
        cell = {measuring->lineInfo()[0].length, measuring->lineInfo()[0].lineHeight};
        Board(8, 6);
        // The two values differ so that the tests can tell the rewards apart. A win is expected to
        // give 3, and a first failure 2, which equals 6 divided by the default three attempts.
        auto points = std::make_shared<MoodPointsSet>();
        points->SyllableGameComplete = 3.0f;
        points->SyllableGameInComplete = 6.0f;
        world.contexts.calculations->SetMoodPoints(points);
        GameEntity& vorek = world.contexts.game->CreateEntity();
        vorek.isVorekState(true);
        // The id is kept because the mood command of a failed attempt has to name this entity as
        // its container.
        vorekId = Vorek::Logic::ReactionsLogicExtentions::EnsureUnsavableId(vorek, *world.contexts.services);
    }

    void Board(int columns, int rows)
    {
        // The extra half unit keeps float rounding from costing a column or row when the size is
        // divided into cells. It has to stay smaller than a cell, or the board would gain one.
        rect->sizeDelta({cell.x * static_cast<float>(columns) + 0.5f, cell.y * static_cast<float>(rows) + 0.5f});
    }

    // Creates a game whose parts are the single letters of the word. Entries of assembled are part
    // indexes in slot order: {2, 0} puts part 2 in the first slot and part 0 in the second.
    // Nothing is laid out until the next Frame.
    GameEntity& Game(const std::string& word, std::vector<int> assembled = {}, int attempts = 3, bool keyed = true)
    {
        std::string json = "[";
        // The word "ab" becomes [{"P":"a"},{"P":"b"}]. Letters are inserted without escaping, so a
        // word must not contain a quote or a backslash.
        for (std::size_t i = 0; i < word.size(); ++i)
            json += std::string(i == 0 ? "" : ",") + "{\"P\":\"" + word.substr(i, 1) + "\"}";
        json += "]";
        auto parts = std::make_shared<std::vector<std::shared_ptr<WordPart>>>();
        for (const WordPart& part : Vorek::Views::Syllable::ReadWordParts(json, "word"))
            parts->push_back(std::make_shared<WordPart>(part));
        GameEntity& game = world.contexts.game->CreateEntity();
        if (keyed) game.AddLocalizationKey("syllable_word");
        Vorek::Logic::ReactionsLogicExtentions::EnsureUnsavableId(game, *world.contexts.services);
        // The game component goes on last, when the entity already has its id and, if wanted, its
        // key. The leading 0 is the count of attempts used, which a first failure raises to 1.
        game.AddSyllableGame(0, attempts, json, std::make_shared<std::vector<int>>(assembled), parts);
        return game;
    }

    // Moves the clock before executing, so the systems see the new time. Execute is the one phase
    // run here; no cleanup follows it.
    void Frame(float seconds = 0.02f)
    {
        world.Advance(seconds);
        static_cast<Vorek::Platform::Ecs::IExecuteSystem&>(feature).Execute();
    }

    // Gives the live syllables in word order, so index i is letter i of the word wherever the
    // syllable lies on the board. With several games at once their syllables come back mixed, and
    // the caller has to filter by GameId.
    std::vector<GameEntity*> Syllables()
    {
        std::vector<GameEntity*> found;
        for (GameEntity* e : world.contexts.game->GetGroup(GameMatcher::Syllable()).GetEntities())
            if (!e->isDestructed()) found.push_back(e);
        std::sort(found.begin(), found.end(),
                  [](GameEntity* a, GameEntity* b) { return a->syllable().OrderIndex < b->syllable().OrderIndex; });
        return found;
    }

    // One tap lasts exactly one frame: the component is added, seen by a single Execute and taken
    // off again, so that the next frame doesn't count it as a second tap.
    void Tap(GameEntity& syllable)
    {
        syllable.AddTapped(0.1f);
        Frame();
        syllable.RemoveTapped();
    }

    // Returns the game events addressed to one entity, taken from the trigger commands waiting in
    // logicConfig. Commands of other kinds and for other ids are skipped, so comparing the whole
    // list also proves that no further event was raised for that id.
    std::vector<GameLogicEvent> Raised(std::uint64_t id)
    {
        std::vector<GameLogicEvent> events;
        for (LogicConfigEntity* command : world.contexts.logicConfig->GetEntities())
            if (command->hasTriggerGameEventAction() && command->triggerGameEventAction().TriggeredEntityId == id)
                events.push_back(command->triggerGameEventAction().GameEvent);
        return events;
    }

    std::vector<std::string> MetricParams()
    {
        std::vector<std::string> params;
        // The component may not exist before the first metric is sent, and that counts as no
        // metrics.
        if (!world.contexts.calculations->hasMetricEvents()) return params;
        for (const auto& event : *world.contexts.calculations->metricEvents().Events)
            if (event->GetName() == "SyllableComplete") params.push_back(event->GetParams());
        return params;
    }

    // Counts sound entities by path, so a result of 1 means that the sound was requested once and
    // its entity is still there.
    std::size_t Sounds(const std::string& path)
    {
        std::size_t count = 0;
        for (GameEntity* e : world.contexts.game->GetGroup(GameMatcher::AudioSound()).GetEntities())
            if (e->audioSound().Path == path) ++count;
        return count;
    }

    // No cell is held twice, none held is free, and every cell outside the answer
    // rows is either free or held.
    void ExpectCellsAccountedFor(GameEntity& game)
    {
        const SyllableGameGridInfo& grid = game.syllableGameGridInfo();
        std::set<int> held;
        for (GameEntity* s : Syllables()) {
            const int key = s->syllable().CurrentPlace.VerticalIndex;
            // A negative index means that the syllable holds no cell of the counted kind.
            if (key < 0) continue;
            EXPECT_TRUE(held.insert(key).second) << "cell " << key << " held twice";
            EXPECT_FALSE(grid.EmptyCells->contains(key)) << "held cell " << key << " is free";
        }
        // A set counts each answer row once, however many slots lie in it.
        std::set<int> answerRows;
        for (const GridCell& slot : *grid.GridCellSlotsByIndex) answerRows.insert(slot.Index.y);
        // On eight by six cells with answer rows 3 and 4 this is 8 * (6 - 2) = 32. If ten
        // syllables hold a cell each, 22 cells have to be free.
        const std::size_t outside =
            static_cast<std::size_t>(grid.GridCellsSize.x) *
            (static_cast<std::size_t>(grid.GridCellsSize.y) - answerRows.size());
        EXPECT_EQ(held.size() + grid.EmptyCells->size(), outside);
    }

    Vorek::Testing::FrameTestWorld world;
    Vorek::Testing::RuleRandom random;
    Vorek::Testing::RandomScope scope;
    SceneObject& board = Vorek::Platform::Engine::Objects().Create("Board");
    TextPart* measuring = nullptr;
    ::SyllableGameService* service = nullptr;
    Vorek::Platform::UI::RectTransform* rect = nullptr;
    Vector2 cell{};
    std::uint64_t vorekId = 0;
    // Declared last, so it is built after the contexts it works on and destroyed before them.
    SyllableGameFeature feature{world.contexts};
};

} // namespace

TEST_F(SyllableGame, CentredSubRangesStartOnePastTheCentre)
{
    struct Case {
        int n, k, first, last;
    };
    // Each case fits first = (n - k) / 2 + 1 in integer division, with last = first + k - 1. For
    // 10 and 3 that is 7 / 2 + 1 = 4, up to 6.
    for (const Case& c : {Case{6, 2, 3, 4}, Case{8, 6, 2, 7}, Case{8, 4, 3, 6}, Case{10, 3, 4, 6}, Case{7, 7, 1, 7}}) {
        const auto range = ::SyllableGameService::GetCenterSubRange(c.n, c.k);
        EXPECT_EQ(range.Min, c.first) << c.n << " " << c.k;
        EXPECT_EQ(range.Max, c.last) << c.n << " " << c.k;
    }
}

TEST_F(SyllableGame, TenPartsOnEightBySixLayOutTwoAnswerRowsCentred)
{
    GameEntity& game = Game("abcdefghij");
    Frame();
    const SyllableGameGridInfo& grid = game.syllableGameGridInfo();
    EXPECT_EQ(grid.GridCellsSize, (Vorek::Platform::Engine::Vector2Int{8, 6}));
    const auto syllables = Syllables();
    ASSERT_EQ(syllables.size(), 10u);
    for (int k = 0; k < 10; ++k) {
        const GridCell& home = syllables[static_cast<std::size_t>(k)]->syllable().HomePlace;
        // The first six letters fill row 3 and the other four row 4. Columns follow the sub-range
        // rule: six of eight start at 2, four of eight at 3, and two rows of six start at row 3.
        if (k < 6) {
            EXPECT_EQ(home.Index.y, 3);
            EXPECT_EQ(home.Index.x, 2 + k);
        } else {
            EXPECT_EQ(home.Index.y, 4);
            EXPECT_EQ(home.Index.x, 3 + (k - 6));
        }
        // Slot k has to be the home of letter k, since filling the slots in order is what spells
        // the word.
        EXPECT_EQ((*grid.GridCellSlotsByIndex)[static_cast<std::size_t>(k)].VerticalIndex, home.VerticalIndex);
        EXPECT_TRUE(syllables[static_cast<std::size_t>(k)]->hasSyllablePlaceChangeTime());
        EXPECT_EQ(syllables[static_cast<std::size_t>(k)]->poolObjectSamplePath().Path, "SyllableGame/Syllable");
    }
    // No free cell in an answer row.
    for (const auto& [key, free] : *grid.EmptyCells) EXPECT_TRUE(free.Index.y != 3 && free.Index.y != 4) << key;
    ExpectCellsAccountedFor(game);
    // A row of cells: y falls by one cell height a row, x grows by one width a column.
    const GridCell& a = grid.AllGridCells->at(0, 0);
    const GridCell& b = grid.AllGridCells->at(1, 1);
    EXPECT_FLOAT_EQ(b.Position.x - a.Position.x, cell.x);
    EXPECT_FLOAT_EQ(a.Position.y - b.Position.y, cell.y);
    EXPECT_EQ(Sounds("event:/MiniGameSounds/MG_Hum_Loop"), 1u);

    // Three parts on ten columns: one row, columns 4 to 6.
    Board(10, 6);
    Game("xyz");
    Frame();
    std::vector<int> columns;
    // The ten syllables of the first game are still on the board, so the new ones are picked out
    // by their GameId.
    for (GameEntity* s : Syllables())
        if (s->syllable().GameId != game.unsavableId().Value) columns.push_back(s->syllable().HomePlace.Index.x);
    EXPECT_EQ(columns, (std::vector<int>{4, 5, 6}));
}

TEST_F(SyllableGame, ARestoredGamePutsPlacedSyllablesBackInTheirSlots)
{
    // Part 2 was placed first and part 0 second, so they belong in slots 0 and 1, not in the slots
    // of their own letters.
    GameEntity& game = Game("abcd", {2, 0});
    Frame();
    const auto syllables = Syllables();
    const auto& slots = *game.syllableGameGridInfo().GridCellSlotsByIndex;
    EXPECT_TRUE(syllables[2]->isPlacedSyllable());
    EXPECT_EQ(syllables[2]->syllable().CurrentPlace.VerticalIndex, slots[0].VerticalIndex);
    EXPECT_TRUE(syllables[0]->isPlacedSyllable());
    // The position is already that of the slot after one frame: a restored syllable is put there
    // directly.
    EXPECT_EQ(syllables[0]->position().Value, (Vector3{slots[1].Position.x, slots[1].Position.y, 0.0f}));
    EXPECT_FALSE(syllables[1]->isPlacedSyllable());
    // A loose syllable has a time for its next change of place; a placed one must not, or it would
    // drift out of its slot.
    EXPECT_TRUE(syllables[1]->hasSyllablePlaceChangeTime());
    EXPECT_FALSE(syllables[2]->hasSyllablePlaceChangeTime());
}

TEST_F(SyllableGame, TappingInWordOrderWinsOnTheLastTap)
{
    GameEntity& game = Game("abcd");
    Frame();
    const std::uint64_t id = game.unsavableId().Value;
    const auto syllables = Syllables();
    for (std::size_t i = 0; i < 3; ++i) {
        Tap(*syllables[i]);
        EXPECT_TRUE(syllables[i]->isPlacedSyllable());
        EXPECT_TRUE(syllables[i]->hasSyllableMove());
        EXPECT_FALSE(syllables[i]->hasSyllablePlaceChangeTime());
    }
    // Three of four slots are filled, so the row must not be judged yet.
    EXPECT_TRUE(Raised(id).empty());
    Tap(*syllables[3]);
    EXPECT_FALSE(game.hasSyllableGame());
    EXPECT_FALSE(game.hasSyllableGameGridInfo());
    EXPECT_EQ(game.text().Value, "abcd");
    EXPECT_EQ(game.poolObjectSamplePath().Path, "SyllableGame/SyllableFullText");
    EXPECT_TRUE(game.isInNeedView());
    // The pointers were collected before the win, because Syllables would now skip these entities.
    // They stay readable since the frame only marks them.
    for (GameEntity* s : syllables) EXPECT_TRUE(s->isDestructed());
    EXPECT_EQ(Raised(id), (std::vector<GameLogicEvent>{GameLogicEvent::GraffitiLogicNextStep}));
    ASSERT_EQ(MetricParams().size(), 1u);
    EXPECT_NE(MetricParams()[0].find("syllable_word"), std::string::npos);
    EXPECT_NE(MetricParams()[0].find('1'), std::string::npos);
    bool love = false;
    for (LogicConfigEntity* command : world.contexts.logicConfig->GetEntities())
        if (command->hasChangeMoodParamCommand())
            love |= command->changeMoodParamCommand().ParamComponentIndex == GameComponentsLookup::Love &&
                    command->changeMoodParamCommand().Value == 3.0f;
    EXPECT_TRUE(love);
}

TEST_F(SyllableGame, AWrongRowFailsTheAttemptAndScattersTheSyllables)
{
    GameEntity& game = Game("abcd");
    Frame();
    const auto syllables = Syllables();
    // This fills the row as "bacd". The fourth tap completes it, and the row is judged within that
    // same frame.
    for (std::size_t i : {1u, 0u, 2u, 3u}) Tap(*syllables[i]);
    ASSERT_TRUE(game.hasSyllableGame());
    EXPECT_EQ(game.syllableGame().CurrentAttempts, 1);
    EXPECT_TRUE(game.syllableGame().AssembledParts->empty());
    // The mark for a failed attempt is used up in the frame that raised it, so one failure can't
    // be counted twice.
    EXPECT_FALSE(game.isSyllableGameFailAttemp());
    for (GameEntity* s : syllables) {
        EXPECT_FALSE(s->isPlacedSyllable());
        EXPECT_TRUE(s->isPlayShakeSyllableAnimation());
        EXPECT_FLOAT_EQ(s->color().Value.a, 0.6f);
        EXPECT_FLOAT_EQ(s->syllablePlaceChangeTime().Time, 0.5f);
        EXPECT_TRUE(s->hasSyllableMove());
    }
    EXPECT_EQ(Sounds("event:/MiniGameSounds/First_Fail"), 1u);
    bool shark = false;
    for (LogicConfigEntity* command : world.contexts.logicConfig->GetEntities())
        if (command->hasChangeMoodParamCommand())
            shark |= command->changeMoodParamCommand().ParamComponentIndex == GameComponentsLookup::Shark &&
                     command->changeMoodParamCommand().Value == 2.0f &&
                     command->changeMoodParamCommand().ComponentContainerId == vorekId;
    EXPECT_TRUE(shark);
    ExpectCellsAccountedFor(game);
}

TEST_F(SyllableGame, ATapOnAPlacedSyllableFailsAndTheLastFailureLosesTheGame)
{
    GameEntity& game = Game("abcd");
    Frame();
    const std::uint64_t id = game.unsavableId().Value;
    const auto syllables = Syllables();
    Tap(*syllables[0]);
    // The second tap hits a syllable that already belongs to a slot, which costs an attempt
    // although the row isn't full.
    Tap(*syllables[0]); // still flying to its slot
    EXPECT_EQ(game.syllableGame().CurrentAttempts, 1);
    EXPECT_TRUE(Raised(id).empty());
    for (int attempt = 2; attempt <= 3; ++attempt) {
        // Each failure frees the placed syllables, so the first tap places syllable 1 again and
        // the second one fails. Two rounds bring the count from 1 to the limit of 3.
        Tap(*syllables[1]);
        Tap(*syllables[1]);
    }
    EXPECT_EQ(Sounds("event:/MiniGameSounds/Second_Fail"), 1u);
    EXPECT_EQ(Sounds("event:/MiniGameSounds/Final_Fail"), 1u);
    for (GameEntity* s : syllables) EXPECT_TRUE(s->isDestructed());
    // The list holds this event alone, so neither of the earlier failures told the graffiti logic
    // anything.
    EXPECT_EQ(Raised(id), (std::vector<GameLogicEvent>{GameLogicEvent::CompleteGraffitiLogic}));
    bool destroys = false;
    for (LogicConfigEntity* command : world.contexts.logicConfig->GetEntities())
        destroys |= command->hasDestroyEntitiesWithIdAction();
    EXPECT_TRUE(destroys);
    ASSERT_EQ(MetricParams().size(), 1u);
    EXPECT_NE(MetricParams()[0].find("-1"), std::string::npos);
}

TEST_F(SyllableGame, SwappedSyllablesWithEqualTextsStillWin)
{
    GameEntity& game = Game("abab");
    Frame();
    const auto syllables = Syllables();
    // Syllables 2, 1, 0 and 3 read a, b, a, b. The row is compared by its texts, so it wins
    // although parts 0 and 2 have changed places.
    for (std::size_t i : {2u, 1u, 0u, 3u}) Tap(*syllables[i]);
    EXPECT_FALSE(game.hasSyllableGame());
    EXPECT_EQ(game.text().Value, "abab");
}

TEST_F(SyllableGame, NoCellIsEverHeldTwiceOverManyFailuresAndDrifts)
{
    // A crowded board: 6 columns, 4 rows, 4 syllables in one answer row: 18 cells
    // outside it for 4 syllables, drawn from every end of the free cells.
    Board(6, 4);
    int draw = 0;
    // The upper bound is exclusive, and an empty range returns min, which avoids a remainder by
    // zero. The step of 7 spreads successive draws over the range, and both rules share the
    // counter, so each run repeats exactly.
    random.ints = [&draw](int min, int max) { return max > min ? min + (draw++ * 7) % (max - min) : min; };
    // The remainder runs from 0 to 4, so the result moves in quarters from min to max and includes
    // both ends.
    random.floats = [&draw](float min, float max) { return min + (max - min) * static_cast<float>((draw++ * 3) % 5) / 4.0f; };
    // The limit of 1000 lies far above the 40 failures to come, so the game can't end midway.
    GameEntity& game = Game("abcd", {}, 1000);
    Frame();
    const auto syllables = Syllables();
    for (int round = 0; round < 40; ++round) {
        Tap(*syllables[static_cast<std::size_t>(round % 4)]);
        Tap(*syllables[static_cast<std::size_t>(round % 4)]);
        // Seven seconds pass in ten long frames, which gives loose syllables time to change places
        // before the cells are checked.
        for (int step = 0; step < 10; ++step) Frame(0.7f);
        ExpectCellsAccountedFor(game);
    }
    // Every round places one syllable and taps it again, which makes one failure a round.
    EXPECT_EQ(game.syllableGame().CurrentAttempts, 40);
}

TEST_F(SyllableGame, AWordTheBoardCannotHoldIsRefusedAndEndsAsLost)
{
    Board(1, 6);
    GameEntity& game = Game("ab");
    // The id is taken before the frame, so the check below doesn't need the refused game to keep
    // it.
    const std::uint64_t id = game.unsavableId().Value;
    Frame();
    EXPECT_TRUE(Syllables().empty());
    EXPECT_EQ(Raised(id), (std::vector<GameLogicEvent>{GameLogicEvent::CompleteGraffitiLogic}));
    bool named = false;
    for (const auto& record : world.log().records())
        named |= record.level == Vorek::Platform::Engine::LogLevel::Error &&
                 record.text.find("'syllable_word'") != std::string::npos &&
                 record.text.find("1 columns and 6 rows") != std::string::npos;
    EXPECT_TRUE(named);
}

TEST_F(SyllableGame, AGameWithoutAKeyReportsItsResultUnderAnEmptyKey)
{
    // The last argument leaves out AddLocalizationKey. The win must still be reported, and exactly
    // once.
    Game("ab", {}, 3, false);
    Frame();
    const auto syllables = Syllables();
    Tap(*syllables[0]);
    Tap(*syllables[1]);
    ASSERT_EQ(MetricParams().size(), 1u);
    // The whole text is compared, spaces included, so a change in the format of the parameters
    // fails here first.
    EXPECT_EQ(MetricParams()[0], R"({ "":1, "allPlots":1})");
}
