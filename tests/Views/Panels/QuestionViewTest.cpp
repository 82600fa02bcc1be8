/*
 * Runs the question panel and the two systems around it without a real frame loop. The fixture
 * prepares one question entity in a PanelWorld; a test binds the view to it, drags the cloud or
 * presses a button, and then moves time on by calling the tween manager. A response lands on the
 * entity only after the zoom has run, so tests that wait for one must advance the tweens first.
 * The later tests feed entities straight to the systems, one choosing the view by the question's
 * name and one adding responses to tagged counters.
 */
#include "Views/Panels/PanelWorld.h"

#include "Configs/UI/QuestionsConfig.h"
#include "Contexts/ContextsExtensions.h"
#include "Game/GameMatcher.h"
#include "LogicConfig/LogicConfigEntity.h"
#include "LogicConfig/LogicConfigMatcher.h"
#include "Platform/Text/TextComponent.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/RectTransform.h"
#include "Systems/LogicSystems/MoodSystem/HandleQuestionResponseSystem.h"
#include "Systems/UISystems/Questions/QuestionControlSystem.h"
#include "Views/Questions/QuestionView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace Vorek::Testing {
namespace {

using Platform::Engine::Vector2;
using Platform::Engine::Vector3;
using Views::Questions::QuestionView;

// Holds one bound-to-be question per test. Components that change what the view shows, such as the
// alternate text, have to be added before Bind.
class QuestionViewTest : public ::testing::Test {
protected:
    QuestionViewTest()
    {
        // The entity carries text keys and the view shows what the table gives for them. The tests
        // expect the first of the two strings, so "question_forest" appears as "Лес?".
        panels.localization->Text("question_forest", "Лес?", "The forest?")
            .Text("question_forest_25", "Слышит.", "It hears.")
            .Text("question_yes", "Да", "Yes")
            .Text("question_no", "Нет", "No");
        question.AddQuestion("Forest", "question_forest", "question_yes", "question_no");
        question.AddQuestionCounterType("Forest", ::QuestionResponseCouterType::Direct);
        // The id is how a queued command names this question; the answer test looks for 7 in the
        // command's triggered object id.
        question.AddUnsavableId(7u);
    }

    // Pulls a view made from the registered template and ties it to the fixture's question. The
    // reference points at a pooled object, so the caller must not delete it.
    QuestionView& Bind()
    {
        return panels.Bind<QuestionView>(panels.Template<QuestionView>(Views::PanelViewTemplates::QuestionView), question);
    }

    // The cloud dragged to a point `squared` squared units from the yes button.
    void DragNearYes(QuestionView& view, float squared)
    {
        // The whole offset lies on x and y stays level with the button, so the squared distance is
        // the given number: for 0.3 the cloud stands about 0.548 to the right, and 0.548 squared
        // is 0.3.
        const Vector3 yes = view.yesButton->transform().position();
        view.cloudControl.Grab();
        view.cloudControl.Move({yes.x + std::sqrt(squared), yes.y});
    }

    // Copies the group into a vector that a test can sort, since the order in which the group
    // yields its entities is not relied on.
    std::vector<LogicConfigEntity*> Commands()
    {
        std::vector<LogicConfigEntity*> commands;
        for (LogicConfigEntity* command :
             panels.world.contexts.logicConfig->GetGroup(LogicConfigMatcher::LogicCommand()).GetEntities())
            commands.push_back(command);
        return commands;
    }

    PanelWorld panels;
    // Made through panels, so it must stay declared after it: members are initialized in
    // declaration order.
    GameEntity& question = panels.world.contexts.game->CreateEntity();
};

TEST_F(QuestionViewTest, ACloudBelowTheThresholdGrowsItsTargetAndItsDropAnswers)
{
    QuestionView& view = Bind();
    EXPECT_EQ(view.question->text(), "Лес?");
    EXPECT_EQ(view.yes->text(), "Да");
    EXPECT_EQ(view.no->text(), "Нет");
    EXPECT_FALSE(view.question25->sceneObject().activeSelf()) << "no alternate text";

    DragNearYes(view, 0.3f);
    // The scale is 1 + 0.5 * (0.6 - d) / 0.6 for a squared distance d below 0.6. Here d is 0.3,
    // which gives 1 + 0.5 * 0.5 = 1.25.
    EXPECT_FLOAT_EQ(view.yesButton->transform().localScale().x, 1.25f);
    EXPECT_FLOAT_EQ(view.noButton->transform().localScale().x, 1.0f);
    // A drop on a live target works in two stages. The interactive layer goes off and the scales
    // return to 1 at once; the response is written when the zoom ends.
    view.cloudControl.Drop();
    EXPECT_FALSE(view.interactiveLayer->sceneObject().activeSelf());
    EXPECT_FLOAT_EQ(view.yesButton->transform().localScale().x, 1.0f) << "the targets are refreshed";
    EXPECT_FALSE(question.hasQuestionResponse()) << "the answer waits for the zoom";
    panels.tweens.Update(0.0f);
    // Goes 0.01 s beyond the zoom time, so rounding cannot leave the tween just short of its end
    // and the response unset.
    panels.tweens.Update(QuestionView::ZoomTime + 0.01f);
    ASSERT_TRUE(question.hasQuestionResponse());
    EXPECT_EQ(question.questionResponse().Response, ::QuestionResponseType::Yes);
}

TEST_F(QuestionViewTest, AtOrPastTheThresholdNothingAnswersAndTheCloudFliesHome)
{
    QuestionView& view = Bind();
    // Read before the first drag, so both rounds of the loop are compared with the same point.
    const Vector3 home = view.cloudControl.defaultPosition->transform().position();
    // 0.64 is slightly beyond the 0.6 limit and 1.0 is well beyond it. The second round also shows
    // that a cloud which has flown home can be dragged again.
    for (const float squared : {0.64f, 1.0f}) {
        SCOPED_TRACE(squared);
        DragNearYes(view, squared);
        EXPECT_FLOAT_EQ(view.yesButton->transform().localScale().x, 1.0f);
        view.cloudControl.Drop();
        // The layer stays on because no answer was given; the player can still pick the cloud up.
        EXPECT_TRUE(view.interactiveLayer->sceneObject().activeSelf());
        panels.tweens.Update(0.0f);
        // A quarter of a second is enough for the flight home, so the cloud has to be at its
        // starting point after this update.
        panels.tweens.Update(0.25f);
        EXPECT_NEAR(view.cloudControl.cloud->transform().position().x, home.x, 1e-4f);
        EXPECT_NEAR(view.cloudControl.cloud->transform().position().y, home.y, 1e-4f);
    }
    // A drop without a move answers nothing: the last drop refreshed the targets.
    view.cloudControl.Drop();
    panels.tweens.Update(0.5f);
    EXPECT_FALSE(question.hasQuestionResponse());
}

TEST(CloudTargetTest, ATargetIsLiveBelowTheSquaredThresholdAndGrowsTowardsTheCloud)
{
    Platform::Engine::SceneObject object("Target");
    // The target stays at the origin, so the cloud position passed in later is also its offset
    // from the target.
    auto& rect = object.AddPart<Platform::UI::RectTransform>();
    Views::Questions::CloudTarget target;
    bool answered = false;
    // The callback only sets a flag, which lets the end of the test prove that measuring distances
    // does not answer by itself.
    target.Init([&] { answered = true; }, &rect);
    struct Case {
        float dx, dy;
        bool live;
        float scale;
    };
    // Offset (0.5, 0.5) has the squared distance 0.25 + 0.25 = 0.5, so the scale is 1 + 0.5 * 0.1
    // / 0.6, about 1.083. On the target itself it reaches its largest value, 1.5. Offset 0.8 gives
    // 0.64, past 0.6, so the target is not live and keeps scale 1.
    for (const Case c : {Case{0.0f, 0.0f, true, 1.5f}, Case{0.5f, 0.0f, true, 1.0f + 0.5f * (0.35f / 0.6f)},
                         Case{0.5f, 0.5f, true, 1.0f + 0.5f * (0.1f / 0.6f)}, Case{0.8f, 0.0f, false, 1.0f},
                         Case{0.0f, -2.0f, false, 1.0f}}) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        target.UpdateDistance({c.dx, c.dy, 0.0f});
        // The distance is kept squared, without a root, so the limit of 0.6 is a squared one too;
        // as a plain distance it is about 0.775.
        EXPECT_FLOAT_EQ(target.DistanceToCloud(), c.dx * c.dx + c.dy * c.dy);
        EXPECT_EQ(target.executable(), c.live);
        EXPECT_NEAR(rect.transform().localScale().x, c.scale, 1e-6f);
    }
    // Refresh puts the distance at the largest float, which is above any limit. A drop that
    // follows therefore finds no live target until a new distance is measured.
    target.Refresh();
    EXPECT_FALSE(target.executable());
    EXPECT_EQ(target.DistanceToCloud(), std::numeric_limits<float>::max());
    EXPECT_FALSE(answered);
}

TEST_F(QuestionViewTest, AGrabWhileTheCloudFliesHomeStopsItWhereItIs)
{
    QuestionView& view = Bind();
    // A squared distance of 2 is past the limit, so the drop starts the flight home and not an
    // answer.
    DragNearYes(view, 2.0f);
    const Vector3 dropped = view.cloudControl.cloud->transform().position();
    view.cloudControl.Drop();
    panels.tweens.Update(0.0f);
    // Stops partway through the flight, which takes no more than the 0.25 s used in the test
    // above.
    panels.tweens.Update(0.05f);
    const Vector3 midway = view.cloudControl.cloud->transform().position();
    // Without this check the last comparison would also pass for a cloud that had not moved at
    // all.
    EXPECT_NE(midway.x, dropped.x);
    view.cloudControl.Grab();
    // Longer than the whole flight. A tween left running by Grab would have brought the cloud home
    // by now.
    panels.tweens.Update(0.3f);
    EXPECT_EQ(view.cloudControl.cloud->transform().position(), midway);
}

TEST_F(QuestionViewTest, TheZoomGoesIntoTheAnswersHalf)
{
    QuestionView& view = Bind();
    // The expected end state is worked out from the root's size and position, so the layout is set
    // before they are read.
    view.ResetLayout();
    const Vector2 size = view.root->sizeDelta();
    const Vector3 at = view.root->transform().position();
    const QuestionView::ZoomState end = view.ZoomInto(*view.right);
    // 1080 x 1920 into the right half, 540 x 1920: W/H > w/h, so k = w/W = 1/2.
    const Vector2 half = view.right->sizeDelta();
    const float k = half.x / size.x;
    EXPECT_FLOAT_EQ(k, 0.5f);
    // Dividing by k = 0.5 doubles the root, 1080 x 1920 to 2160 x 3840, and the right half grows
    // to 1080 wide, the width the root had.
    EXPECT_FLOAT_EQ(end.size.x, size.x / k);
    EXPECT_FLOAT_EQ(end.size.y, size.y / k);
    // Growing by 1/k also moves the half's centre 1/k times as far from the root's. Shifting the
    // root back by that amount puts the half's centre where the root's centre was: with an offset
    // d, at.x - 2d + 2d = at.x.
    EXPECT_FLOAT_EQ(end.position.x, at.x - (view.right->transform().position().x - at.x) / k);
    // The no button zooms into the right half, so the root must finish at the position computed
    // above.
    view.noButton->Click();
    panels.tweens.Update(0.0f);
    panels.tweens.Update(QuestionView::ZoomTime + 0.01f);
    EXPECT_NEAR(view.root->transform().position().x, end.position.x, 1e-4f);
    ASSERT_TRUE(question.hasQuestionResponse());
    EXPECT_EQ(question.questionResponse().Response, ::QuestionResponseType::No);
    // Answered once: the second press does nothing.
    view.yesButton->Click();
    panels.tweens.Update(1.0f);
    EXPECT_EQ(question.questionResponse().Response, ::QuestionResponseType::No);
}

TEST_F(QuestionViewTest, TheAnswerQueuesTheEventThenTheDestroyAndStartsTheQuestionsPortal)
{
    QuestionView& view = Bind();
    // The integer bound is exclusive, so max - 1 is the highest value a draw can give. With both
    // draws at their top, the reversed flag and the rate of 1.5 below are fixed.
    panels.random.ints = [](int, int max) { return max - 1; };
    panels.random.floats = [](float, float max) { return max; };
    // Called directly, so neither the cloud nor the zoom is needed to reach the commands.
    view.SendResponse(::QuestionResponseType::Yes);

    std::vector<LogicConfigEntity*> commands = Commands();
    ASSERT_EQ(commands.size(), 2u);
    // Sorted by id so that the lower one, taken as queued earlier, comes first. The order matters:
    // the response is looked up through the question's id, so the event has to be handled before
    // the question is destroyed.
    std::sort(commands.begin(), commands.end(),
              [](LogicConfigEntity* a, LogicConfigEntity* b) { return a->unsavableId().Value < b->unsavableId().Value; });
    LogicConfigEntity& event = *commands[0];
    ASSERT_TRUE(event.hasTriggerGameEventAction());
    EXPECT_EQ(event.triggerGameEventAction().GameEvent, ::GameLogicEvent::LogicScriptControledEvent);
    EXPECT_EQ(event.triggeredObjectId().Value, 7u);
    EXPECT_TRUE(event.isQuestionResponseEvent());
    EXPECT_TRUE(commands[1]->hasDestroyEntitiesWithIdAction());
    // The flag belongs to the event alone; on both commands, one answer would be announced twice.
    EXPECT_FALSE(commands[1]->isQuestionResponseEvent());

    std::vector<GameEntity*> videos;
    for (GameEntity* each : panels.world.contexts.game->GetGroup(GameMatcher::QuestionPortalVideo()).GetEntities())
        videos.push_back(each);
    ASSERT_EQ(videos.size(), 1u);
    GameEntity& video = *videos[0];
    EXPECT_TRUE(video.isVideo());
    EXPECT_TRUE(video.isPortalVideoTransition());
    EXPECT_TRUE(video.isInNeedView());
    EXPECT_EQ(video.sortingGroupMember().Order, 120);
    EXPECT_TRUE(video.portalViewRngParams().Reverse) << "the draw from {0, 1} gave 1";
    EXPECT_FLOAT_EQ(video.portalViewRngParams().RateScale, 1.5f);
}

TEST_F(QuestionViewTest, TheAlternateTextShowsBetweenTwoSpellsOfTheMainText)
{
    question.AddQuestion25("question_forest_25");
    // delay 5 s, visible 2 s.
    panels.random.ints = [](int min, int) { return min == 4 ? 5 : 2; };
    // The random source is scripted before this call because the first timer starts with the
    // binding. The draw with lower bound 4 gives the 5 s delay, and other draws give 2.
    QuestionView& view = Bind();
    EXPECT_EQ(view.question25->text(), "Слышит.");
    // Whether the alternate text's object is active tells which of the two texts is on show.
    const auto showing = [&] { return view.question25->sceneObject().activeSelf() ? "alternate" : "main"; };
    EXPECT_STREQ(showing(), "main");
    EXPECT_NE(view.question25Tweener, nullptr);
    panels.tweens.Update(0.0f);
    panels.tweens.Update(4.9f);
    EXPECT_STREQ(showing(), "main");
    // 4.9 + 0.2 = 5.1 s, so this update crosses the 5 s delay and the texts change over.
    panels.tweens.Update(0.2f);
    EXPECT_STREQ(showing(), "alternate");
    // A timer started by a completion counts from the next update.
    panels.tweens.Update(1.9f);
    EXPECT_STREQ(showing(), "alternate");
    // 1.9 + 0.15 = 2.05 s passes the visible time of 2 s. The 0.1 s overshoot of the delay is not
    // carried over, or the text would already have changed at 0.1 + 1.9 = 2.0.
    panels.tweens.Update(0.15f);
    EXPECT_STREQ(showing(), "main");
    // Ten seconds exceed delay and visible time together, 7 s, so a pattern that repeated would
    // still have a timer running on the view.
    panels.tweens.Update(10.0f);
    EXPECT_STREQ(showing(), "main");
    EXPECT_FALSE(panels.tweens.IsTweening(&view)) << "the pattern ends";
    EXPECT_EQ(view.question25Tweener, nullptr);
}

// ---- Showing and counting --------------------------------------------------------------

TEST(QuestionControlSystemTest, AQuestionGetsItsViewByNameAndAnUnknownNameIsLogged)
{
    PanelWorld panels;
    auto config = std::make_shared<Configs::QuestionsConfig>();
    // The map's key is what a question's name is looked up by, so "Forest" finds this sample and
    // "Sea" finds nothing.
    config->questionViews.insert_or_assign(
        "Forest", Platform::Engine::SharedPart(panels.Template<QuestionView>(Views::PanelViewTemplates::QuestionView)));
    panels.configs->QuestionsConfig = config;
    Systems::UISystems::QuestionControlSystem system(panels.world.contexts);
    GameEntity& known = panels.world.contexts.game->CreateEntity();
    known.AddQuestion("Forest", "q", "question_yes", "question_no");
    GameEntity& unknown = panels.world.contexts.game->CreateEntity();
    unknown.AddQuestion("Sea", "q", "question_yes", "question_no");
    system.Execute();
    ASSERT_TRUE(known.hasPoolObjectSample());
    // The entity gets the registered template itself as its sample; no copy is pulled from the
    // pool here.
    EXPECT_EQ(known.poolObjectSample().Value.get(),
              static_cast<IPoolObject*>(&panels.Template<QuestionView>(Views::PanelViewTemplates::QuestionView)));
    EXPECT_TRUE(known.isUpdateViewEvent());
    EXPECT_FALSE(unknown.hasPoolObjectSample());
    // An unknown name still raises the view update, just without a sample, and the error in the
    // log names the question.
    EXPECT_TRUE(unknown.isUpdateViewEvent());
    EXPECT_TRUE(panels.world.log().Contains("Cant find question with name: Sea", Platform::Engine::LogLevel::Error));
}

TEST(HandleQuestionResponseSystemTest, AnswersCountByTheirCounterType)
{
    struct Answer {
        const char* dataName;
        ::QuestionResponseCouterType type;
        ::QuestionResponseType response;
    };
    // The answers are handled one by one and the two numbers are the totals after the last of
    // them.
    struct Case {
        const char* name;
        std::vector<Answer> answers;
        int good, bad;  // of the counter "A"; -1: no counter entity
    };
    using T = ::QuestionResponseCouterType;
    using R = ::QuestionResponseType;
    const Case cases[] = {
        {"direct yes is good", {{"A", T::Direct, R::Yes}}, 1, 0},
        {"direct no is bad", {{"A", T::Direct, R::No}}, 0, 1},
        {"inverse yes is bad", {{"A", T::Inverse, R::Yes}}, 0, 1},
        {"inverse no is good", {{"A", T::Inverse, R::No}}, 1, 0},
        {"none makes no counter", {{"A", T::None, R::Yes}}, -1, -1},
        {"any counts nothing", {{"A", T::Direct, R::Any}}, 0, 0},
        {"one tag, one counter", {{"A", T::Direct, R::Yes}, {"A", T::Inverse, R::Yes}, {"A", T::Direct, R::Yes}}, 2, 1},
        {"other tags count apart", {{"B", T::Direct, R::Yes}, {"A", T::Direct, R::No}}, 0, 1},
    };
    // A new world for each case keeps counters from one case out of the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PanelWorld panels;
        Contexts& contexts = panels.world.contexts;
        Systems::LogicSystems::MoodSystem::HandleQuestionResponseSystem system(contexts);
        // Raised before use, so the questions get 51, 52 and so on. Distinct ids matter because
        // the command finds its question by id alone.
        std::uint64_t id = 50;
        for (const Answer& answer : c.answers) {
            GameEntity& question = contexts.game->CreateEntity();
            question.AddUnsavableId(++id);
            question.AddQuestionCounterType(answer.dataName, answer.type);
            question.AddQuestionResponse(answer.response);
            LogicConfigEntity& command = contexts.logicConfig->CreateEntity();
            command.AddTriggeredObjectId(id);
            command.isQuestionResponseEvent(true);
            // Runs after each answer, so totals must build up over several runs. Direct yes,
            // inverse yes, direct yes goes 1/0, 1/1, 2/1 on the one counter "A".
            system.Execute();
        }
        // Looks at tag "A" only. In the case with two tags the yes given to "B" must leave no
        // trace here, so "A" reads 0 good and 1 bad.
        GameEntity* counter = ContextsExtensions::GetEntityWithTag(*contexts.game, "A");
        if (c.good < 0) {
            EXPECT_EQ(counter, nullptr);
            continue;
        }
        ASSERT_NE(counter, nullptr);
        EXPECT_TRUE(counter->isSavableEntity());
        // A response of Any still yields a counter, standing at 0/0, while the type None yields
        // none: the type decides whether a counter exists, the response which side goes up.
        EXPECT_EQ(counter->questionCounter().Good, c.good);
        EXPECT_EQ(counter->questionCounter().Bad, c.bad);
    }
}

TEST(HandleQuestionResponseSystemTest, AResponseWithoutItsQuestionCountsNothing)
{
    PanelWorld panels;
    Contexts& contexts = panels.world.contexts;
    Systems::LogicSystems::MoodSystem::HandleQuestionResponseSystem system(contexts);
    LogicConfigEntity& command = contexts.logicConfig->CreateEntity();
    // No entity has the id 404, so the lookup fails and the command has to pass without effect.
    command.AddTriggeredObjectId(404u);
    command.isQuestionResponseEvent(true);
    system.Execute();
    // Counts the whole group, so a counter made under any tag would show.
    EXPECT_EQ(contexts.game->GetGroup(GameMatcher::QuestionCounter()).count(), 0);
}

} // namespace
} // namespace Vorek::Testing
