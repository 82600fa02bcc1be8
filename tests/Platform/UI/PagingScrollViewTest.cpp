/*
 * Checks paged scrolling, the sharing of a drag between two scroll views, and typing into a text
 * field. Scene objects are built on the stack, parts are attached to them, and drags are fed in as
 * begin, drag and end events with no frame run in between. What the parts report goes into
 * vectors, so a test can compare the exact sequence of reports as well as the final state. The
 * paging fixture is used alone and as the view to which a separate scrolling body hands its
 * sideways drags.
 */
#include "Platform/Engine/SceneObject.h"
#include "Platform/UI/DragEvents.h"
#include "Platform/UI/InputField.h"
#include "Platform/UI/PagingScrollView.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/ScrollConflictManager.h"
#include "Platform/UI/ScrollRect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vorek::Platform::UI {
namespace {

using Engine::SceneObject;
using Engine::Vector2;

// A 100-wide viewport over `pages` pages of content, paged.
struct Pages {
    // The content is as wide as all pages together, so n pages leave (n - 1) * 100 to scroll.
    explicit Pages(int pages)
    {
        view.AddPart<RectTransform>().sizeDelta({100.0f, 50.0f});
        scroll = &view.AddPart<ScrollRect>();
        scroll->vertical = false;
        snap = &view.AddPart<PagingScrollView>();
        snap->scroll = scroll;
        content.transform().SetParent(&view.transform(), false);
        scroll->content = &content.AddPart<RectTransform>();
        scroll->content->sizeDelta({100.0f * static_cast<float>(pages), 50.0f});
        // Added before Init and SetActivePages, so a report made during set-up would show in the
        // first comparison. The handler captures this, so a Pages must stay where it was built.
        snap->onPageChange.Add([this](int page) { reported.push_back(page); });
        snap->Init();
        snap->SetActivePages(pages);
    }
    // All three events carry the same delta, yet it counts as one movement: 15 counted three times
    // would be enough to turn a page.
    void Drag(float dx, float dy = 0.0f)
    {
        PointerEventData data;
        data.delta = {dx, dy};
        ExecuteDrag(view, DragPhase::Begin, data);
        ExecuteDrag(view, DragPhase::Drag, data);
        ExecuteDrag(view, DragPhase::End, data);
    }
    float x() const { return scroll->contentPosition().x; }

    SceneObject view{"Pages"};
    SceneObject content{"Content"};
    ScrollRect* scroll = nullptr;
    PagingScrollView* snap = nullptr;
    std::vector<int> reported;
};

TEST(PagingScrollView, EveryChangeOfPageIsReportedAtOnceWhoeverAskedForIt)
{
    Pages pages(4);
    EXPECT_EQ(pages.snap->CurrentPage(), -1) << "no page chosen yet";
    // The content of 400 is 300 wider than the view, and page 0 rests at half of that; each
    // further page moves it 100 to the left.
    EXPECT_FLOAT_EQ(pages.x(), 150.0f) << "the content rests at page 0";
    pages.snap->ChangePage(2);
    EXPECT_EQ(pages.reported, (std::vector<int>{2}));
    EXPECT_FLOAT_EQ(pages.x(), 150.0f - 200.0f);
    // Page 2 has scrolled 200 of the 300 available.
    EXPECT_FLOAT_EQ(pages.scroll->horizontalNormalizedPosition(), 2.0f / 3.0f);
    for (const int none : {2, -1, 4}) pages.snap->ChangePage(none);
    EXPECT_EQ(pages.reported, (std::vector<int>{2})) << "the same page or one outside the pages";

    // A drag of a fifth of a page or more turns one page towards it; a shorter one snaps back.
    struct Case {
        float dx;
        int page;
    };
    // Each row starts on the page the row before it left, the first on page 2. The second -30
    // finds no page after the last, 15 falls short of the 20 needed, and 90 still turns only one
    // page.
    for (const Case c : {Case{-30.0f, 3}, Case{-30.0f, 3}, Case{15.0f, 3}, Case{25.0f, 2}, Case{90.0f, 1}}) {
        SCOPED_TRACE(c.dx);
        pages.Drag(c.dx);
        EXPECT_EQ(pages.snap->CurrentPage(), c.page);
        EXPECT_FLOAT_EQ(pages.x(), 150.0f - 100.0f * static_cast<float>(c.page));
    }
    EXPECT_EQ(pages.reported, (std::vector<int>{2, 3, 2, 1}));

    // Fewer pages keep the page while it exists.
    pages.snap->SetActivePages(1);
    // The page in use was 1, which no longer exists when there is a single page.
    EXPECT_EQ(pages.snap->CurrentPage(), 0);
    EXPECT_EQ(pages.reported.size(), 4u) << "setting the pages reports nothing";
}

TEST(ScrollConflictManager, ASidewaysDragGoesToThePagesAndAnUprightOneStaysWithTheBody)
{
    Pages pages(3);
    // Leaves the initial -1, so that turning one page ends on page 1.
    pages.snap->ChangePage(0);
    SceneObject body("Body");
    body.AddPart<RectTransform>().sizeDelta({100.0f, 50.0f});
    auto& manager = body.AddPart<ScrollConflictManager>();
    auto& own = body.AddPart<ScrollRect>();
    own.horizontal = false;
    SceneObject text("Text");
    text.transform().SetParent(&body.transform(), false);
    own.content = &text.AddPart<RectTransform>();
    own.content->sizeDelta({100.0f, 150.0f});
    // Set before the handler is added, so that scrolled records the drags alone.
    own.verticalNormalizedPosition(1.0f);
    manager.childScroll = &own;
    manager.parentScrollRect = pages.scroll;
    std::vector<Vector2> scrolled;
    own.onValueChanged.Add([&](Vector2 at) { scrolled.push_back(at); });

    PointerEventData sideways;
    // Mostly sideways, so the pages get it, and 40 is also enough to turn one.
    sideways.delta = {-40.0f, 5.0f};
    ExecuteDrag(body, DragPhase::Begin, sideways);
    EXPECT_TRUE(manager.handedToParent());
    ExecuteDrag(body, DragPhase::Drag, sideways);
    ExecuteDrag(body, DragPhase::End, sideways);
    EXPECT_EQ(pages.snap->CurrentPage(), 1);
    EXPECT_TRUE(scrolled.empty()) << "the body did not move";
    // The body's own scrolling has to be usable again, since the upright drag below needs it.
    EXPECT_TRUE(own.enabled);

    PointerEventData upright;
    upright.delta = {3.0f, 40.0f};
    ExecuteDrag(body, DragPhase::Begin, upright);
    EXPECT_FALSE(manager.handedToParent());
    ExecuteDrag(body, DragPhase::Drag, upright);
    ExecuteDrag(body, DragPhase::End, upright);
    EXPECT_EQ(pages.snap->CurrentPage(), 1);
    ASSERT_EQ(scrolled.size(), 1u);
    // A text of 150 in a body of 50 leaves 100 to scroll, so the position goes from 1 to 1 - 0.4.
    EXPECT_FLOAT_EQ(scrolled[0].y, 0.6f) << "40 of the 100 it can scroll, from the top";
}

TEST(InputField, TypingKeepsToTheLimitInCodePointsAndReportsChangesAndTheEnd)
{
    InputField field;
    field.characterLimit = 4;
    std::vector<std::string> changes;
    std::vector<std::string> ended;
    field.onValueChanged.Add([&](const std::string& text) { changes.push_back(text); });
    field.onEndEdit.Add([&](const std::string& text) { ended.push_back(text); });
    field.Type("ab");
    EXPECT_TRUE(changes.empty()) << "a field without the focus takes no typing";
    field.ActivateInputField();
    // The first letter takes two bytes in UTF-8: this is three bytes but two code points, which
    // leaves room for two more.
    field.Type("дa");
    // Text over the limit is cut, not refused: x and y fit, z is dropped, and the call makes one
    // report.
    field.Type("xyz");
    EXPECT_EQ(field.text(), "дaxy");
    field.Backspace();
    EXPECT_EQ(field.text(), "дax");
    // Missing from changes, yet EndEdit reports it, because it passes on the text as it stands.
    field.SetTextWithoutNotify("q");
    field.EndEdit();
    EXPECT_EQ(changes, (std::vector<std::string>{"дa", "дaxy", "дax"}));
    EXPECT_EQ(ended, (std::vector<std::string>{"q"}));
    EXPECT_FALSE(field.isFocused());
    field.interactable = false;
    field.ActivateInputField();
    EXPECT_FALSE(field.isFocused());
}

} // namespace
} // namespace Vorek::Platform::UI
