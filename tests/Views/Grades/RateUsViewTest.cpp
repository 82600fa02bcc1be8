// The rate-us dialog on its entity, with its view from the code template through the
// pool, the bot requests going to a loopback server and the pause handling of the game.

#include "Views/Video/VideoRig.h"

#include "Calculations/CalculationsContext.h"
#include "Metrics/Events/AppMetricEvents.h"
#include "Platform/Engine/Application.h"
#include "Platform/Render/TextMesh.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/InputField.h"
#include "Services/Settings.h"
#include "Services/UITextHud/UITextHudFakes.h"
#include "Systems/ApplicationPauseSystems/ApplicationPauseSystems.h"
#include "Views/Grades/BotRequests.h"
#include "Views/Grades/RateUsView.h"
#include "Views/Grades/RateUsViewTemplates.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace {

using namespace VideoTesting;
using Vorek::Views::Grades::BotRequests;
using Vorek::Views::Grades::BotSettings;
using Vorek::Views::Grades::RateUsView;
namespace Engine = Vorek::Platform::Engine;

const std::string kToken = "1234567890:ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefg_-";
const std::string kFeedbackChat = "-1000000000001";

// Wires the dialog, the request object and the server together. A test opens the dialog, presses
// its controls through the small helpers, and reads the outcome from the entity, the analytics
// events, the opened urls and the server. Game and requests move separately: rig.Frame and
// rig.Frames drive the game, RunRequests the request routines.
class RateUsDialog : public ::testing::Test {
protected:
    RateUsDialog() : folder(Vorek::Testing::FreshTempFolder("vorek-rateus"))
    {
        // The opened urls are static state, so they are reset before and after each test;
        // otherwise one test's visit to the store would show in the next.
        Engine::Application::Reset();
        // Each key below has a Russian and an English text; with English chosen, the tests can
        // expect the second.
        Vorek::Settings::SetLanguage(Vorek::Language::English);
        auto texts = std::make_shared<Vorek::Testing::TableLocalization>();
        texts->Text("rang_how_do_you_like_it_here", "Нравится?", "Do you like it here?")
            .Text("rang_speak_out", "Сказать", "Speak out")
            .Text("rang_how_can_that_be", "Как так?", "How can that be?")
            .Text("rang_provide_details", "Подробнее", "Provide details");
        rig.world.contexts.services->ReplaceLocalization(texts);
        // Must come before Open, which looks the template up by name.
        rig.templates.Register(std::string(Vorek::Views::Grades::RateUsViewTemplates::Template),
                               &Vorek::Views::Grades::RateUsViewTemplates::BuildRateUsView);
        const std::string host = server.host();
        bot = std::make_shared<BotRequests>(
            BotSettings::Read([host](const char* name) -> std::optional<std::string> {
                // As a std::string the name is compared by its text; two char pointers would be
                // compared by address.
                const std::string key = name;
                if (key == "VOREK_BOT_API_HOST") return host;
                if (key == "VOREK_BOT_TOKEN") return kToken;
                if (key == "VOREK_BOT_FEEDBACK_CHAT") return kFeedbackChat;
                if (key == "VOREK_BOT_BUG_REPORT_CHAT") return std::string("-1000000000002");
                if (key == "VOREK_STORE_URL_ANDROID") return std::string("https://store.example/android");
                if (key == "VOREK_STORE_URL_OTHER") return std::string("https://store.example/other");
                // The time-out is left without a value here, so its default applies.
                return std::nullopt;
            }),
            folder, [this](Engine::Routine routine) { runner.Start(std::move(routine)); });
    }
    ~RateUsDialog() override
    {
        // The connections go before the server does (it would wait out their keep-alive).
        if (view != nullptr) view->InjectBot(nullptr);
        // The bot is shared, so the view's reference and this one both have to go before it is
        // destroyed.
        bot.reset();
        Engine::Application::Reset();
        std::filesystem::remove_all(folder);
    }

    // The dialog entity as the story action makes it, with its view.
    GameEntity& Open(const std::string& config = "")
    {
        GameEntity& entity = rig.world.contexts.game->CreateEntity();
        entity.AddRateUsState(RateUsState::GradeState, config);
        entity.isUpdateViewEvent(true);
        entity.AddPoolObjectSample(rig.templates.Find("RateUsView"), nullptr);
        // A frame of no length lets the game load the view without moving time on; the lookup
        // after it depends on that.
        rig.Frame(0.0f);
        view = VideoRig::ViewOf<RateUsView>(entity);
        // An ASSERT cannot be used in a function that returns a value, so a missing view ends the
        // test with an exception.
        if (view == nullptr) throw std::logic_error("the dialog did not load");
        // Done on every Open, also when the pool hands out a view that has served before.
        view->InjectBot(bot);
        return entity;
    }
    // Grades count from 1 and the buttons from 0, so grade 3 presses grades[2]. A grade without a
    // button, such as 0, throws instead of reading past the list.
    void ChooseGrade(int grade) { view->gradesView->selector->grades.at(grade - 1)->Button->Click(); }
    void SubmitGrade() { view->gradesView->button->Button->Click(); }
    void Type(const std::string& text) { view->rateSubmitForm->inputValue->text(text); }
    void SubmitComment() { view->rateSubmitForm->button->Button->Click(); }
    void Close() { view->rateSubmitForm->closeButton->Click(); }
    static bool Shown(Engine::ScenePart* part) { return part->sceneObject().activeInHierarchy(); }

    // (isGood, isComment, rate) of every rate-us analytics event, in order.
    std::vector<std::tuple<bool, bool, int>> Metrics() const
    {
        std::vector<std::tuple<bool, bool, int>> found;
        // Without the component there has been no event, so the answer is an empty list.
        if (!rig.world.contexts.calculations->hasMetricEvents()) return found;
        // The list can hold events of several types; the cast picks out the rate-us ones and keeps
        // their order.
        for (const auto& event : *rig.world.contexts.calculations->metricEvents().Events)
            if (const auto* rate = dynamic_cast<const Vorek::Metrics::Events::RateUsMetricEvent*>(event.get()))
                found.emplace_back(rate->isGood, rate->isComment, rate->rate);
        return found;
    }
    // Steps the request routines until they end (bounded, so a broken layer fails, not hangs).
    void RunRequests()
    {
        // The clock advances here but no rig frame runs, so requests can finish while the dialog
        // entity stays as it is.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (runner.running() > 0 && std::chrono::steady_clock::now() < giveUp) {
            rig.world.engine().time().Advance(1.0f / 60.0f);
            runner.Step(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(runner.running(), 0u);
    }
    std::vector<std::string> FeedbackTexts() const
    {
        // Requests are matched by the end of their path, because the token stands in front of the
        // method name.
        std::vector<std::string> texts;
        for (const auto& request : server.requests())
            if (request.path.ends_with("/sendMessage")) texts.push_back(request.params.find("text")->second);
        return texts;
    }

    std::filesystem::path folder;
    VideoRig rig;
    VorekTest::LoopbackServer server;
    // Declared after the server and therefore destroyed before it, so no routine outlives the
    // server it talks to.
    Engine::RoutineRunner runner;
    std::shared_ptr<BotRequests> bot;
    // Points to the view of the last dialog opened and does not own it. It stays null if a test
    // never gets that far, which is why the destructor checks it.
    RateUsView* view = nullptr;
};

TEST_F(RateUsDialog, OpensOnTheGradePageWithItsTextsAndTakesNoSubmitBeforeAGrade)
{
    GameEntity& entity = Open();
    EXPECT_TRUE(Shown(view->gradesView));
    EXPECT_FALSE(Shown(view->rateSubmitForm));
    EXPECT_EQ(view->gradesView->text->text, "Do you like it here?");
    EXPECT_EQ(view->gradesView->buttonText->text, "Speak out");
    EXPECT_EQ(view->gradesView->buttonText2->text, "Speak out");
    EXPECT_EQ(view->rateSubmitForm->titleText->text, "How can that be?");
    EXPECT_EQ(view->rateSubmitForm->placeholderText->text, "Provide details");
    EXPECT_FALSE(view->gradesView->button->isActive());
    // -1 means that no grade has been chosen, the state in which the submit button is inactive.
    EXPECT_EQ(view->gradesView->selector->Grade(), -1);

    SubmitGrade();
    EXPECT_FALSE(entity.hasRateUsUserGrade()) << "no grade, no submit";
    EXPECT_TRUE(Metrics().empty());

    ChooseGrade(2);
    EXPECT_TRUE(view->gradesView->button->isActive());
    const auto& grades = view->gradesView->selector->grades;
    // Grade 2 lights the buttons at index 0 and 1 and leaves the others in the inactive colour.
    for (std::size_t at = 0; at < grades.size(); ++at)
        EXPECT_EQ(grades[at]->ButtonImage->color, at < 2 ? view->gradesView->selector->activeColor
                                                         : view->gradesView->selector->inactiveColor)
            << at;
}

TEST_F(RateUsDialog, GradeThreeShowsTheCommentFormAndStoresABadGrade)
{
    // A config text is given here to show that it survives the change to the comment state.
    GameEntity& entity = Open("default");
    ChooseGrade(3);
    // Grade 3 still counts as bad: it leads to the form and opens no store. Grade 4 in the next
    // test already counts as good.
    SubmitGrade();
    EXPECT_FALSE(Shown(view->gradesView));
    EXPECT_TRUE(Shown(view->rateSubmitForm));
    EXPECT_EQ(entity.rateUsState().State, RateUsState::CommentState);
    EXPECT_EQ(entity.rateUsState().LocalizationConfig, "default");
    ASSERT_TRUE(entity.hasRateUsUserGrade());
    EXPECT_EQ(entity.rateUsUserGrade().AnswerType, RateUsAnswerType::Bad);
    EXPECT_EQ(entity.rateUsUserGrade().Grade, 3);
    // Being an observer is what lets the background end the dialog, so a dialog with a bad grade
    // must not be one.
    EXPECT_FALSE(entity.isApplicationPauseObserver()) << "a bad grade outlives the background";
    EXPECT_TRUE(Engine::Application::openedUrls().empty());
}

TEST_F(RateUsDialog, GradeFourOpensTheStoreAndTheBackgroundEndsTheDialogWithAGoodAnswer)
{
    GameEntity& entity = Open();
    // Taken while the entity lives, because the reference alone does not tell later whether it is
    // still the same entity.
    const std::int64_t created = entity.creationIndex();
    ChooseGrade(4);
    SubmitGrade();
    // This is the value of VOREK_STORE_URL_OTHER, so the test does not run as Android.
    EXPECT_EQ(Engine::Application::openedUrls(), std::vector<std::string>{"https://store.example/other"});
    // Recorded at the submit itself, before the background: good, no comment, grade 4.
    EXPECT_EQ(Metrics(), (std::vector<std::tuple<bool, bool, int>>{{true, false, 4}}));
    EXPECT_TRUE(Shown(view->gradesView)) << "the dialog waits for the background";
    EXPECT_EQ(entity.rateUsUserGrade().AnswerType, RateUsAnswerType::Good);
    EXPECT_EQ(entity.rateUsUserGrade().Grade, 4);
    EXPECT_TRUE(entity.isApplicationPauseObserver());
    // Frames alone must not end the dialog; it takes the pause below.
    rig.Frames(3);
    EXPECT_TRUE(rig.Alive(entity, created));

    Vorek::Systems::ApplicationPauseSystems::ApplicationPauseSystems pause(rig.world.contexts);
    // The game goes to the background and comes back, with a cleanup after each step. The entity
    // outlives both steps and is gone after the frames that follow.
    for (bool paused : {true, false}) {
        rig.world.contexts.game->ReplaceApplicationPauseState(paused);
        pause.Execute();
        pause.Cleanup();
    }
    ASSERT_TRUE(rig.Alive(entity, created));
    EXPECT_EQ(entity.rateUsUserGrade().AnswerType, RateUsAnswerType::Good) << "what the story's condition reads";
    // Read now, because the entity is destroyed during the frames below and the raised events are
    // looked up by this id.
    const std::uint64_t id = entity.unsavableId().Value;
    rig.Frames(3);
    EXPECT_EQ(rig.RaisedFor(id, GameLogicEvent::RateUsEvent).size(), 1u);
    EXPECT_FALSE(rig.Alive(entity, created));
}

TEST_F(RateUsDialog, AnEmptySubmitSendsOnlyTheAnalyticsEventAndKeepsTheForm)
{
    GameEntity& entity = Open();
    const std::int64_t created = entity.creationIndex();
    ChooseGrade(1);
    SubmitGrade();
    SubmitComment();
    // The event is marked as a comment although nothing was typed, and the press neither starts a
    // request nor ends the dialog.
    EXPECT_EQ(Metrics(), (std::vector<std::tuple<bool, bool, int>>{{false, true, 1}}));
    SubmitComment();
    EXPECT_EQ(Metrics().size(), 2u) << "each press is one event";
    // Run before the count is checked, so that a request still waiting to be sent would show up in
    // it.
    RunRequests();
    rig.Frames(3);
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_TRUE(rig.Alive(entity, created));
    EXPECT_TRUE(Shown(view->rateSubmitForm));
}

TEST_F(RateUsDialog, ClosingSendsWhatWasTypedThenEndsTheDialog)
{
    GameEntity& entity = Open();
    const std::int64_t created = entity.creationIndex();
    ChooseGrade(2);
    SubmitGrade();
    Type("a&b=c#d/e+f g");
    Close();
    // The comment flag is false although a text was typed and is sent. After a bad grade it tells
    // the submit button from the close button, not whether there was any text.
    EXPECT_EQ(Metrics(), (std::vector<std::tuple<bool, bool, int>>{{false, false, 2}}));
    // The form is hidden at once, while the entity itself lives on until the game frames below.
    EXPECT_FALSE(Shown(view->rateSubmitForm));
    const std::uint64_t id = entity.unsavableId().Value;
    RunRequests();
    EXPECT_EQ(FeedbackTexts(), std::vector<std::string>{"a&b=c#d/e+f g"});
    rig.Frames(3);
    EXPECT_EQ(rig.RaisedFor(id, GameLogicEvent::RateUsEvent).size(), 1u);
    EXPECT_FALSE(rig.Alive(entity, created));
}

TEST_F(RateUsDialog, ClosingWithNothingTypedSendsNoRequestButEndsTheDialog)
{
    GameEntity& entity = Open();
    ChooseGrade(3);
    SubmitGrade();
    Close();
    const std::uint64_t id = entity.unsavableId().Value;
    RunRequests();
    rig.Frames(3);
    EXPECT_EQ(server.requestCount(), 0u);
    // The event is raised without any text too, so whatever waits for the end of the dialog is
    // still told, and told once.
    EXPECT_EQ(rig.RaisedFor(id, GameLogicEvent::RateUsEvent).size(), 1u);
}

TEST_F(RateUsDialog, AViewReusedForASecondDialogHandlesEachClickOnce)
{
    GameEntity& first = Open();
    // Kept for comparison, since the second Open overwrites view.
    RateUsView* const firstView = view;
    ChooseGrade(3);
    SubmitGrade();
    Close();
    // These frames end the first dialog and return its view to the pool; without them there would
    // be no view to reuse.
    rig.Frames(3);
    ASSERT_EQ(Metrics().size(), 1u);

    GameEntity& second = Open();
    ASSERT_EQ(view, firstView) << "the pool hands the same view out again";
    EXPECT_FALSE(second.hasRateUsUserGrade());
    EXPECT_TRUE(Shown(view->gradesView)) << "a new dialog starts on the grade page";
    // A grade left over from the first dialog would allow a submit before anything was chosen.
    EXPECT_EQ(view->gradesView->selector->Grade(), -1);
    ChooseGrade(2);
    SubmitGrade();
    Type("slow");
    SubmitComment();
    // One event comes from closing the first dialog and one from this submit. If the click
    // handlers of the first were still attached, the submit would count twice and give three.
    EXPECT_EQ(Metrics().size(), 2u);
    const std::uint64_t id = second.unsavableId().Value;
    RunRequests();
    // The first dialog closed with nothing typed and sent nothing, so a second entry here would
    // mean a doubled handler.
    EXPECT_EQ(FeedbackTexts(), std::vector<std::string>{"slow"});
    rig.Frames(3);
    // The close button was not pressed this time: a submit with text ends the dialog by itself,
    // unlike an empty one.
    EXPECT_EQ(rig.RaisedFor(id, GameLogicEvent::RateUsEvent).size(), 1u);
    (void)first;
}

TEST_F(RateUsDialog, ADialogSavedOnItsCommentPageShowsTheFormAtOnce)
{
    // Built by hand instead of through Open, because the state and the grade must be on the entity
    // before the view loads, as they are for a saved dialog.
    GameEntity& entity = rig.world.contexts.game->CreateEntity();
    entity.AddRateUsState(RateUsState::CommentState, "");
    entity.AddRateUsUserGrade(RateUsAnswerType::Bad, 2);
    entity.AddPoolObjectSample(rig.templates.Find("RateUsView"), nullptr);
    rig.Frame(0.0f);
    // No bot is injected, as this test presses nothing that would send a request.
    view = VideoRig::ViewOf<RateUsView>(entity);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Shown(view->rateSubmitForm));
    EXPECT_FALSE(Shown(view->gradesView));
}

} // namespace
