// The bug report tab of the settings menu: what it records from the log, when its
// reports count as delivered, and the two documents each report uploads to a loopback
// bot server.

#include "Views/Video/VideoRig.h"

#include "Platform/Core/Guid.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Objects.h"
#include "Platform/Render/TextMesh.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/InputField.h"
#include "Services/SaveLoadService/SaveLoadService.h"
#include "Services/Settings.h"
#include "Services/UITextHud/UITextHudFakes.h"
#include "Tools/DebugTools.h"
#include "Views/Grades/BotRequests.h"
#include "Views/Settings/SettingsButtonEyes.h"
#include "Views/Settings/SettingsView.h"
#include "Views/Settings/SettingsViewTemplates.h"
#include "Views/Settings/SettingsWidgets.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace VideoTesting;
using Test::DebugConsole::SettingsBugReportPage;
using Vorek::Views::Grades::BotRequests;
using Vorek::Views::Grades::BotSettings;
using Vorek::Views::Settings::SettingsView;
namespace Engine = Vorek::Platform::Engine;

// The server test expects this in the request path, and also searches the whole engine log for it,
// where it must not turn up.
const std::string kToken = "1234567890:ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefg_-";
const std::string kBugChat = "-1000000000002";
// Text form of the id that the fixture's Guid source yields: bytes 0 to 15 in order, as 32
// lower-case hex digits without dashes.
const std::string kId = "000102030405060708090a0b0c0d0e0f";

// Loads a real settings menu through the pool and gives its bug report page a BotRequests that
// talks to the loopback server. A test opens the tab, fills the fields and presses send. The
// uploads then become routines on the fixture's own runner, which RunRequests steps until none is
// left. What the page did is read from its widgets, from the requests the server received and from
// the engine log, which the page also listens to for errors.
class BugReportPage : public ::testing::Test {
protected:
    BugReportPage() : folder(Vorek::Testing::FreshTempFolder("vorek-bugreport"))
    {
        // Every Guid comes out the same, so the captions and the page title can be compared as
        // whole strings with kId.
        Vorek::Platform::Core::Guid::SetSource([] {
            Vorek::Platform::Core::Guid guid;
            for (std::size_t at = 0; at < guid.bytes.size(); ++at) guid.bytes[at] = static_cast<std::uint8_t>(at);
            return guid;
        });
        Vorek::Settings::SetLanguage(Vorek::Language::English);
        auto texts = std::make_shared<Vorek::Testing::TableLocalization>();
        texts->Text("bug_report_settings_title", "Ошибка", "Report a bug")
            .Text("bug_report_settings_email", "Почта", "E-mail")
            .Text("bug_report_settings_comment", "Комментарий", "Comment")
            .Text("bug_report_settings_report_button", "Отправить", "Send")
            .Text("bugReport_settings_report_delivered_title", "Доставлено", "Delivered")
            .Text("bug_report_settings_report_delivered_button_title", "Закрыть", "Close");
        rig.world.contexts.services->ReplaceLocalization(texts);
        rig.world.contexts.services->ReplaceSaveLoadService(
            std::make_shared<Vorek::Services::SaveLoadService::SaveLoadService>());
        // The template has to be registered before Find looks it up for the pool sample below.
        rig.templates.Register(std::string(Vorek::Views::Settings::SettingsViewTemplates::Template),
                               &Vorek::Views::Settings::SettingsViewTemplates::BuildSettingsView);
        menu = &rig.world.contexts.game->CreateEntity();
        menu->AddSettingsMenu(SettingsState::None, false, false);
        menu->AddSortingGroupMember(179);
        menu->AddOrderInLayer(0, 0);
        menu->AddPoolObjectSample(rig.templates.Find("SettingsView"), nullptr);
        // The view is created during this frame, so it can be looked up only afterwards. A length
        // of zero loads it without moving time on.
        rig.Frame(0.0f);
        view = VideoRig::ViewOf<SettingsView>(*menu);
        // A throw, because GoogleTest's fatal assertions cannot be used in a constructor. Going on
        // would dereference a null view on the next line.
        if (view == nullptr) throw std::logic_error("the menu did not load");
        page = view->pages->bugReportPage;
        UseBot(server.host());
    }
    ~BugReportPage() override
    {
        // The connections go before the server does (it would wait out their keep-alive).
        page->InjectBot(nullptr);
        bot.reset();
        // The source is set through a static call and would outlast the fixture, giving later
        // tests the fixed id.
        Vorek::Platform::Core::Guid::SetSource(nullptr);
        std::filesystem::remove_all(folder);
    }

    // Builds the bot from a lookup function in place of real environment variables, then hands it
    // to the page; a second call replaces the first bot. The two chats differ, so a report
    // addressed to the feedback chat would fail the chat_id check. The routines go to the
    // fixture's runner, which is why a test has to call RunRequests before it looks at the
    // outcome.
    void UseBot(const std::string& host)
    {
        bot = std::make_shared<BotRequests>(
            BotSettings::Read([host](const char* name) -> std::optional<std::string> {
                const std::string key = name;
                if (key == "VOREK_BOT_API_HOST") return host;
                if (key == "VOREK_BOT_TOKEN") return kToken;
                if (key == "VOREK_BOT_FEEDBACK_CHAT") return std::string("-1000000000001");
                if (key == "VOREK_BOT_BUG_REPORT_CHAT") return kBugChat;
                return std::nullopt;
            }),
            folder, [this](Engine::Routine routine) { runner.Start(std::move(routine)); });
        page->InjectBot(bot);
    }
    // The eyes button toggles the menu, so this works only while the menu is closed. Tests that
    // call it in a loop therefore press the eyes again at the end of each pass.
    void OpenTab()
    {
        view->vorekButton->button->Click();
        view->tabs->bugReportButton->button->Click();
    }
    void Fill(const std::string& mail, const std::string& comment)
    {
        page->email->text(mail);
        page->comment->text(comment);
    }
    void Send() { page->sendComment->button->Click(); }
    bool DeliveredShown() const { return page->reportDeliveredForm->activeInHierarchy(); }
    bool SendFormShown() const { return page->sendMessageForm->activeInHierarchy(); }
    // Steps the routines until all have ended. Two clocks run here: each pass moves engine time on
    // by 1/60 s, while the sleep lets real time pass for the server's answers. An answer held back
    // for 150 ms thus spans at most about 150 passes, or 2.5 s of engine time. The ten-second
    // limit is real time and turns a hang into a failure. That assertion leaves only this helper,
    // so the calling test carries on.
    void RunRequests()
    {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (runner.running() > 0 && std::chrono::steady_clock::now() < giveUp) {
            rig.world.engine().time().Advance(1.0f / 60.0f);
            runner.Step(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(runner.running(), 0u);
    }
    // Returns the content of the first errors.html the server received, or an empty string if none
    // came, in which case a search for expected text fails. The check for three parts comes first,
    // so a malformed request is skipped rather than indexed out of range.
    std::string ErrorsPage() const
    {
        for (const auto& request : server.requests())
            if (request.parts.size() == 3 && request.parts[2].fileName == "errors.html") return request.parts[2].content;
        return {};
    }
    // Counts over the whole log so far, so a test compares the number before and after an action.
    std::size_t ErrorLines()
    {
        std::size_t count = 0;
        for (const auto& record : rig.world.engine().log().records()) count += record.level == Engine::LogLevel::Error;
        return count;
    }
    std::string ScriptState() { return Vorek::Tools::DebugTools::GetScriptState(*rig.world.contexts.game); }

    std::filesystem::path folder;
    VideoRig rig;
    // Declared before the runner and the bot and so destroyed after them: no routine or bot
    // outlives the server. The bot in turn goes before the runner that its start callback uses.
    VorekTest::LoopbackServer server;
    Engine::RoutineRunner runner;
    std::shared_ptr<BotRequests> bot;
    GameEntity* menu = nullptr;
    SettingsView* view = nullptr;
    SettingsBugReportPage* page = nullptr;
};

TEST_F(BugReportPage, OpensOnItsSendFormWithItsTexts)
{
    OpenTab();
    EXPECT_TRUE(SendFormShown());
    EXPECT_FALSE(DeliveredShown());
    EXPECT_EQ(page->titleText->text, "Report a bug");
    EXPECT_EQ(page->emailPlaceholder->text, "E-mail");
    EXPECT_EQ(page->commentPlaceholderText->text, "Comment");
    EXPECT_EQ(page->sendButtonText->text, "Send");
    EXPECT_EQ(page->reportDeliveredTitle->text, "Delivered");
    EXPECT_EQ(page->reportDeliveredButtonTitle->text, "Close");
}

TEST_F(BugReportPage, RecordsOnlyErrorsOncePerMessageAndScriptPosition)
{
    Engine::Debug::Log("a plain line");
    Engine::Debug::LogError("broken <b>\nline");
    Engine::Debug::LogError("broken <b>\nline");
    // An error is known by its message together with the script state at that moment. The repeat
    // adds nothing, and the plain line was never recorded.
    ASSERT_EQ(page->errors().size(), 1u);
    // The script moves on: the same error is recorded again, with the next number.
    rig.world.contexts.game->CreateEntity().AddLogicScriptMode("Intro", "node-3", 0);
    ASSERT_EQ(ScriptState(), "State: \nIntro; node-3\n");
    Engine::Debug::LogError("broken <b>\nline");
    EXPECT_EQ(page->errors().size(), 2u);
    // The index is the number the next error would get: 0 and 1 are taken, and the dropped repeat
    // used none.
    EXPECT_EQ(page->errors().errorIndex(), 2);

    OpenTab();
    // Neither field has been filled here: recorded errors alone are enough for a report to go out.
    Send();
    RunRequests();
    const std::string html = ErrorsPage();
    // Angle brackets arrive as character entities and the newline as a line break element, so a
    // logged message cannot change the structure of the page.
    EXPECT_NE(html.find("<summary>0: broken &#60;b&#62;<br>line</summary>"), std::string::npos) << html;
    EXPECT_NE(html.find("<summary>1: broken &#60;b&#62;<br>line</summary>"), std::string::npos) << html;
    EXPECT_EQ(html.find("a plain line"), std::string::npos);
}

TEST_F(BugReportPage, UploadsBothDocumentsFieldByFieldAndShowsDeliveredOnlyOnceBothArrived)
{
    Engine::Debug::LogError("boom");
    OpenTab();
    Fill("Player <player@example.com>", "it froze");
    server.Answer(200, "{\"ok\":true}", std::chrono::milliseconds(150));
    Send();
    EXPECT_TRUE(page->sending());
    EXPECT_FALSE(page->sendComment->looksActive()) << "inactive while the uploads run";
    EXPECT_TRUE(SendFormShown()) << "not delivered yet";
    Send();
    RunRequests();

    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u) << "a press while sending sends nothing more";
    // The two uploads run at once, so they may reach the server in either order.
    const auto document = [](const auto& request) {
        // A request without exactly three parts gives an empty name here, and the part count
        // assertion in the loop then reports it.
        return request.parts.size() == 3 ? request.parts[2].fileName : std::string();
    };
    // Puts the game state first and the error page second, the order of the expected array. Only
    // the local copy of the requests is swapped.
    if (document(requests[0]) == "errors.html") std::swap(requests[0], requests[1]);
    const std::string title = kId + "\nPlayer <player@example.com>\nit froze";
    struct Expected {
        std::string fileName;
        std::string caption;
    };
    // The captions differ: the game state's has the version, id, mail and script state but no
    // comment, while the error page's has id, mail and comment. Both carry the mail unescaped.
    const Expected expected[] = {
        {"MainState.dat", std::string(Engine::Application::version()) + ": " + kId +
                              "\nPlayer <player@example.com>\n" + ScriptState()},
        {"errors.html", title},
    };
    for (std::size_t at = 0; at < 2; ++at) {
        SCOPED_TRACE(expected[at].fileName);
        const auto& request = requests[at];
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.target, "/bot" + kToken + "/sendDocument?");
        ASSERT_EQ(request.parts.size(), 3u);
        EXPECT_EQ(request.parts[0].name, "chat_id");
        EXPECT_EQ(request.parts[0].content, kBugChat);
        EXPECT_EQ(request.parts[1].name, "caption");
        EXPECT_EQ(request.parts[1].content, expected[at].caption);
        EXPECT_EQ(request.parts[2].name, "document");
        EXPECT_EQ(request.parts[2].fileName, expected[at].fileName);
        EXPECT_EQ(request.parts[2].contentType, "application/octet-stream");
    }
    EXPECT_FALSE(requests[0].parts[2].content.empty()) << "the game state in the save format";
    // In the title the brackets are escaped but the newlines stay, whereas in the body newlines
    // become line breaks. No script is running, so the state under the error is just its heading.
    EXPECT_EQ(requests[1].parts[2].content,
              "<!DOCTYPE html><html><title>" + kId + "\nPlayer &#60;player@example.com&#62;\nit froze</title>" +
                  "<head></head><body><details><summary>0: boom</summary><hr></hr>State: <br><hr></hr><hr></hr>" +
                  "</details><hr></hr></body></html>");
    // Checked by itself, since the expected caption above calls version() too and would follow any
    // change of it.
    EXPECT_EQ(std::string(Engine::Application::version()), "1.0.0");

    EXPECT_TRUE(DeliveredShown());
    EXPECT_FALSE(SendFormShown());
    EXPECT_EQ(page->email->text(), "");
    EXPECT_EQ(page->comment->text(), "");
    EXPECT_TRUE(page->sendComment->looksActive());
    // The token is part of the request path, so a log line that quoted the path would expose it.
    for (const auto& record : rig.world.engine().log().records())
        EXPECT_EQ(record.text.find(kToken), std::string::npos) << record.text;
}

TEST_F(BugReportPage, AFailedUploadOrBotOffBringsBackTheSendFormWithItsTexts)
{
    struct Case {
        const char* name;
        int status;
        bool botOff;
    };
    // The bot-off case has to come last, because the bot it installs stays for the rest of the
    // test. Its status is 200, so a failure there cannot be the server's doing.
    for (const Case& c : {Case{"server error", 500, false}, Case{"bot off", 200, true}}) {
        SCOPED_TRACE(c.name);
        if (c.botOff) UseBot("");
        server.Answer(c.status);
        OpenTab();
        Fill("player@example.com", "it froze");
        const std::size_t errorsBefore = ErrorLines();
        Send();
        RunRequests();
        EXPECT_TRUE(SendFormShown());
        EXPECT_FALSE(DeliveredShown());
        EXPECT_EQ(page->email->text(), "player@example.com");
        EXPECT_EQ(page->comment->text(), "it froze");
        EXPECT_TRUE(page->sendComment->looksActive());
        EXPECT_GT(ErrorLines(), errorsBefore);
        view->vorekButton->button->Click(); // closes the menu
    }
}

TEST_F(BugReportPage, NothingToSendKeepsTheSendFormAndUploadsNothing)
{
    struct Case {
        const char* mail;
        const char* comment;
    };
    // Malformed addresses and comments made only of blanks count as nothing entered. No error may
    // be logged before these presses, since a recorded error would make the report worth sending.
    // The request count is a running total, so zero must hold after each case.
    for (const Case& c : {Case{"", ""}, Case{"not an address", "   "}, Case{"@", "\t"}}) {
        SCOPED_TRACE(c.mail);
        OpenTab();
        Fill(c.mail, c.comment);
        Send();
        RunRequests();
        EXPECT_EQ(server.requestCount(), 0u);
        EXPECT_TRUE(SendFormShown());
        EXPECT_FALSE(page->sending());
        view->vorekButton->button->Click();
    }
    OpenTab();
    Fill("player@example.com", "");
    Send();
    RunRequests();
    EXPECT_EQ(server.requestCount(), 2u) << "a valid address alone is enough";
    // The error page is uploaded even when no error was recorded, with an empty body.
    EXPECT_NE(ErrorsPage().find("<body></body>"), std::string::npos);
}

TEST_F(BugReportPage, ACompletionAfterThePageIsGoneTouchesNothing)
{
    // A page of its own, freed while its uploads run.
    SceneObject& object = Vorek::Platform::Engine::Objects().Create("LonePage");
    auto& lone = object.AddPart<SettingsBugReportPage>();
    lone.Init(rig.world.contexts, *view);
    lone.InjectBot(bot);
    // Gives the lone page something to send, as its mail and comment were never filled.
    Engine::Debug::LogError("boom");
    server.Answer(200, "{\"ok\":true}", std::chrono::milliseconds(100));
    lone.SendComment();
    ASSERT_TRUE(lone.sending());
    // Frees the page while its routines still wait in the runner, so their completions arrive with
    // no page left.
    Vorek::Platform::Engine::Objects().Destroy(object);
    // Would reach the freed page if it were still listening to the log.
    Engine::Debug::LogError("after the page went");
    RunRequests();
    // Destroying the page does not cancel the uploads: both still arrive, and no failure is logged
    // for them.
    EXPECT_EQ(server.requestCount(), 2u);
    for (const auto& record : rig.world.engine().log().records())
        EXPECT_EQ(record.text.find("not delivered"), std::string::npos) << record.text;
}

TEST_F(BugReportPage, TheDeliveredButtonClosesTheMenuAndTheNextOpeningShowsTheLanguageTab)
{
    OpenTab();
    Fill("player@example.com", "");
    Send();
    RunRequests();
    ASSERT_TRUE(DeliveredShown());
    page->reportDeliveredButton->button->Click();
    EXPECT_FALSE(view->isOpened);
    // Closing from here replaces the stored BugReport tab with Language, which the next press of
    // the eyes then opens.
    EXPECT_EQ(menu->settingsMenu().State, SettingsState::Language);
    view->vorekButton->button->Click();
    EXPECT_TRUE(view->pages->language->sceneObject().activeInHierarchy());
}

} // namespace
