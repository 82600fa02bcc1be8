/*
 * Binds a diary view to a game entity and checks what follows from the current note: the bodies on
 * the pages, the title and date, the view counts and the strip of dots. A test first puts a note
 * list on the entity with AddNotes, then Open sets the current note, binds the view and runs the
 * event system. A page turn travels the other way, from the scroll snap to the entity, and its
 * event reaches the view at the next Execute. The last test covers the system that creates the
 * diary entity and requests its view.
 */
#include "Views/Panels/PanelWorld.h"

#include "Configs/UI/DiaryConfig.h"
#include "Events/GameEventSystems.h"
#include "Platform/Text/TextComponent.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/PagingScrollView.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/ScrollRect.h"
#include "Services/Settings.h"
#include "Systems/UISystems/Diary/DiaryViewSystem.h"
#include "Views/Diary/DiaryView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Vorek::Testing {
namespace {

using Views::Diary::DiaryNoteBody;
using Views::Diary::DiaryScrollView;
using Views::Diary::DiaryView;

class DiaryViewTest : public ::testing::Test {
protected:
    DiaryViewTest()
    {
        // The date format depends on the language, which is set through a static call and so
        // outlives a single test. Each test of the fixture starts from English, and one that
        // switches has to switch back, because tests outside the fixture do not set it.
        Settings::SetLanguage(Language::English);
        auto config = std::make_shared<Configs::DiaryConfig>();
        config->diaryView = Platform::Engine::SharedPart(panels.Template<DiaryView>(Views::PanelViewTemplates::DiaryView));
        config->diaryViewNoteBodyView =
            Platform::Engine::SharedPart(panels.Template<DiaryNoteBody>(Views::PanelViewTemplates::DiaryNoteBody));
        // Twenty notes cover the largest diary the tests open, so every "noteN" id is found and
        // only an id such as "gone" is missing.
        for (int i = 0; i < 20; ++i) {
            const std::string key = "note" + std::to_string(i);
            Configs::DiaryNoteConfig note;
            note.TitleKey = key + "_title";
            note.BodyKey = key + "_body";
            config->Notes.insert_or_assign(key, note);
        }
        panels.configs->DiaryConfig = config;
        // Keys without a text show as the key itself, for example "note2_body". The body of note 0
        // holds a backslash and an n as two characters, which the view has to turn into a line
        // break.
        panels.localization->Text("note0_body", "", "one\\ntwo").Text("note1_title", "", "The owl");
    }

    // A diary of `count` notes (note0, note1, ...), or of the given ids.
    void AddNotes(int count) { AddNotes(Ids(count)); }
    void AddNotes(const std::vector<std::string>& ids)
    {
        // A new list replaces the old one and its notes start with a view count of 0, so calling
        // this again also resets the counts.
        auto notes = std::make_shared<std::vector<std::shared_ptr<::DiaryNoteRDM>>>();
        for (const std::string& id : ids)
            notes->push_back(std::make_shared<::DiaryNoteRDM>(
                ::DiaryNoteRDM{id, Platform::Core::DateTime::FromParts(2026, 12, 30, 13, 5, 7), 0}));
        diary.ReplaceDiary(notes);
    }
    static std::vector<std::string> Ids(int count)
    {
        std::vector<std::string> ids;
        for (int i = 0; i < count; ++i) ids.push_back("note" + std::to_string(i));
        return ids;
    }

    DiaryView& Open(int note)
    {
        // The current note is on the entity before the binding, so the view opens at that page.
        // Execute then delivers the waiting note events, and callers see the settled view.
        diary.ReplaceDiaryCurrentNote(note);
        DiaryView& view =
            panels.Bind<DiaryView>(*panels.configs->DiaryConfig->diaryView, diary);
        static_cast<Platform::Ecs::IExecuteSystem&>(events).Execute();
        return view;
    }

    // The Views:: qualifiers in this class still find the namespace despite this method's name,
    // because lookup before :: ignores functions. The index is not checked, so it must lie within
    // the list.
    int Views(int note) const { return (*diary.diary().Notes)[static_cast<std::size_t>(note)]->ViewsCount; }

    // The notes whose bodies are shown, by their x from the content's centre.
    std::vector<std::string> Bodies(const DiaryView& view) const
    {
        // The order is that of viewedNotes: the current note, then the next, then the previous
        // one. A note without a body is left out, so positions shift.
        std::vector<std::string> texts;
        for (const DiaryNoteBody* body : view.viewedNotes) texts.push_back(body->BodyText->text());
        return texts;
    }

    // Must stay the first member: diary and events are initialised from it, and members are
    // constructed in the order of their declaration.
    PanelWorld panels;
    GameEntity& diary = panels.world.contexts.game->CreateEntity();
    DiaryCurrentNoteEventSystem events{panels.world.contexts};
};

// Note 1 has neighbours on both sides, note 0 only a next one and note 2 only a previous one. For
// note 1 the expected bodies are those of notes 1, 2 and 0, in that order.
TEST_F(DiaryViewTest, AFreshlyOpenedNoteCountsTwiceAndShowsItsNeighbours)
{
    AddNotes(3);
    for (const int note : {1, 0, 2}) {
        SCOPED_TRACE(note);
        AddNotes(3);
        DiaryView& view = Open(note);
        EXPECT_EQ(Views(note), 2) << "the binding and the scroll view's report";
        // Note 0's body is "one\ntwo" unescaped.
        const auto body = [](int index) {
            return index == 0 ? std::string("one\ntwo") : "note" + std::to_string(index) + "_body";
        };
        std::vector<std::string> expected{body(note)};
        if (note < 2) expected.push_back(body(note + 1));
        if (note > 0) expected.push_back(body(note - 1));
        EXPECT_EQ(Bodies(view), expected);
        EXPECT_EQ(view.scrollSnap->CurrentPage(), note);
        for (int other = 0; other < 3; ++other) {
            if (other != note) {
                EXPECT_EQ(Views(other), 0);
            }
        }
        // The view goes back to the pool before the next round binds a view to the same diary
        // entity.
        panels.pool.Push(view);
    }
}

TEST_F(DiaryViewTest, ATurnShowsTheTitleAndTheDateAndDimsABodyOnItsSecondShowing)
{
    AddNotes(3);
    DiaryView& view = Open(0);
    view.scrollSnap->ChangePage(1);
    static_cast<Platform::Ecs::IExecuteSystem&>(events).Execute();
    EXPECT_EQ(diary.diaryCurrentNote().CurrentNode, 1);
    // A note reached by turning the page counts once; only an opened note gets the additional
    // count from the binding.
    EXPECT_EQ(Views(1), 1);
    EXPECT_EQ(view.TitleText->text(), "The owl");
    EXPECT_EQ(view.DateText->text(), "12/30/2026 1:05:07 PM");
    ASSERT_EQ(view.viewedNotes.size(), 3u);
    // Index 0 is the current note 1 with a count of 1, and index 2 is the previous note 0, which
    // already stood at 2 from the opening.
    EXPECT_FLOAT_EQ(view.viewedNotes[0]->BodyText->alpha(), 1.0f) << "shown once: bright";
    EXPECT_FLOAT_EQ(view.viewedNotes[2]->BodyText->alpha(), DiaryNoteBody::ReadAlpha) << "note 0, seen twice";
    // Pages sit side by side from the content's left edge.
    const float width = view.horizontalScroll->viewSize().x;
    // Page 1 of 3 has its middle at 1.5 widths from the left edge, and the content's centre is at
    // 1.5 widths too, so the expected x is 0.
    EXPECT_FLOAT_EQ(view.viewedNotes[0]->transform().localPosition().x, width * 1 + width / 2 - width * 3 / 2);

    // Leaving note 1 and coming back raises its count to 2, which is enough to dim it.
    view.scrollSnap->ChangePage(0);
    static_cast<Platform::Ecs::IExecuteSystem&>(events).Execute();
    view.scrollSnap->ChangePage(1);
    static_cast<Platform::Ecs::IExecuteSystem&>(events).Execute();
    EXPECT_EQ(Views(1), 2);
    EXPECT_FLOAT_EQ(view.viewedNotes[0]->BodyText->alpha(), DiaryNoteBody::ReadAlpha);
    Settings::SetLanguage(Language::Russian);
    // Calling the handler with the same note formats the date again in the new language without a
    // page turn.
    view.OnDiaryCurrentNote(diary, 1);
    EXPECT_EQ(view.DateText->text(), "30.12.2026 13:05:07");
    Settings::SetLanguage(Language::English);
}

TEST_F(DiaryViewTest, TheStripStaysForFourteenNotesAndSlidesForFifteen)
{
    struct Case {
        int notes, current;
        float x;
    };
    // The first note pulls the strip to the right and the last one to the left. The end position
    // moves from 60 at 15 notes to 160 at 20, or 20 for each added note, while 14 notes leave the
    // strip at 0.
    for (const Case& c : {Case{14, 13, 0.0f}, Case{15, 14, -60.0f}, Case{15, 0, 60.0f}, Case{20, 19, -160.0f}}) {
        SCOPED_TRACE(c.notes);
        AddNotes(c.notes);
        DiaryView& view = Open(c.current);
        DiaryScrollView& strip = *view.scrollView;
        EXPECT_EQ(strip.items.size(), static_cast<std::size_t>(c.notes));
        EXPECT_FLOAT_EQ(strip.TargetX(), c.x);
        panels.tweens.Update(0.0f);
        // The target is known at once but the content gets there by a tween; the extra 0.01 s
        // carries the update past its end.
        panels.tweens.Update(strip.changePositionTime + 0.01f);
        EXPECT_FLOAT_EQ(strip.scroll->content->transform().localPosition().x, c.x);
        panels.pool.Push(view);
    }
}

TEST_F(DiaryViewTest, DotsShrinkWithTheirDistanceFromTheCurrentNote)
{
    AddNotes(14);
    DiaryView& view = Open(8);
    // The scale drops by 0.2 per note of distance from note 8 and stops at 0.2: dot 5 is three
    // away and has 0.4, dot 4 is four away and has 0.2, and dot 0 stays at 0.2. The alpha has just
    // two levels, current or not.
    const float expected[] = {0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 0.8f, 0.6f, 0.4f, 0.2f, 0.2f};
    ASSERT_EQ(view.scrollView->items.size(), 14u);
    for (int i = 0; i < 14; ++i) {
        SCOPED_TRACE(i);
        const auto& dot = *view.scrollView->items[static_cast<std::size_t>(i)];
        EXPECT_FLOAT_EQ(dot.transform().localScale().x, expected[i]);
        EXPECT_FLOAT_EQ(dot.image->alpha(), i == 8 ? 1.0f : 0.5f);
    }
}

TEST_F(DiaryViewTest, ANoteTheConfigLacksIsLoggedAndShowsNoTitleOrBody)
{
    AddNotes({"note0", "gone", "note2"});
    DiaryView& view = Open(1);
    EXPECT_TRUE(panels.world.log().Contains("Cant find note: gone", Platform::Engine::LogLevel::Error));
    EXPECT_EQ(view.TitleText->text(), "");
    // The missing note keeps its page, so both neighbours still load, and the list holds two
    // bodies instead of three.
    EXPECT_EQ(Bodies(view), (std::vector<std::string>{"note2_body", "one\ntwo"}));
}

TEST_F(DiaryViewTest, ABodyWithABrokenEscapeShowsAsWrittenAndIsLogged)
{
    // The text is a, backslash, q, b. As \q is not a valid escape, the view falls back to the raw
    // text. This replaces the fixture's text, so it has to be set before the view opens.
    panels.localization->Text("note0_body", "", "a\\qb");
    AddNotes(1);
    DiaryView& view = Open(0);
    EXPECT_EQ(Bodies(view), (std::vector<std::string>{"a\\qb"}));
    const auto& records = panels.world.log().records();
    EXPECT_TRUE(std::any_of(records.begin(), records.end(), [](const auto& record) {
        return record.level == Platform::Engine::LogLevel::Error &&
               record.text.starts_with("Diary note body cannot be unescaped: ");
    }));
}

TEST_F(DiaryViewTest, TheCharacterButtonClosesTheDiaryAndLeavesItsNotes)
{
    AddNotes(2);
    DiaryView& view = Open(0);
    // The entity gets a tap first so that the click has one to remove; without it the hasTapped
    // check below would pass even if the click left taps alone.
    diary.AddTapped(0.1f);
    view.VorekButton->Click();
    EXPECT_TRUE(diary.isCloseDiaryCommand());
    EXPECT_FALSE(diary.hasTapped());
    EXPECT_EQ(diary.diary().Notes->size(), 2u);
}

TEST(DiaryViewSystemTest, MakesAnEmptySavableDiaryOnceAndLoadsItsViewInItsSortingGroup)
{
    PanelWorld panels;
    GameContext& game = *panels.world.contexts.game;
    auto config = std::make_shared<Configs::DiaryConfig>();
    config->diaryView = Platform::Engine::SharedPart(panels.Template<DiaryView>(Views::PanelViewTemplates::DiaryView));
    panels.configs->DiaryConfig = config;
    Systems::UISystems::DiaryViewSystem system(game, panels.world.contexts);
    system.Initialize();
    ASSERT_TRUE(game.hasDiary());
    GameEntity& diary = *game.diaryEntity();
    EXPECT_TRUE(diary.diary().Notes && diary.diary().Notes->empty());
    EXPECT_TRUE(diary.isSavableEntity());
    EXPECT_TRUE(diary.isIgnoredByInputSystem());
    // Keeping the shared pointer lets the check tell the same list from another empty one after
    // the second Initialize.
    const auto notes = diary.diary().Notes;
    system.Initialize();
    EXPECT_EQ(game.diaryEntity()->diary().Notes, notes) << "a diary is made once";

    diary.isInNeedView(true);
    // Execute answers the view request: it puts the config's view on the entity as the pool sample
    // and clears the request flag.
    system.Execute();
    ASSERT_TRUE(diary.hasPoolObjectSample());
    // The two pointers have different static types, so the view is cast to its IPoolObject base
    // before the addresses are compared.
    EXPECT_EQ(diary.poolObjectSample().Value.get(), static_cast<IPoolObject*>(config->diaryView.get()));
    EXPECT_FALSE(diary.isInNeedView());
    EXPECT_EQ(diary.sortingGroupMember().Order, 115);
    EXPECT_EQ(diary.orderInLayer().Value, 0);
}

} // namespace
} // namespace Vorek::Testing
