// The start messages' views as the game loads them: from their templates through the
// view-loading systems, bound to message entities, with their texts, the consent
// checkbox, the accept buttons, the privacy link and the canvas order.

#include "Views/StartMessageGDPRView.h"
#include "Views/StartMessageRequestIgnoreBatteryOptimizations.h"
#include "Views/StartMessageViewTemplates.h"
#include "Views/UIInputHandler.h"

#include "ComponentListeners/IViewController.h"
#include "Configs/Configs.h"
#include "Configs/Views/CommonViewsConfig.h"
#include "Configs/Views/ViewTemplates.h"
#include "Constants.h"
#include "Events/GameEventSystems.h"
#include "Extentions/CalculationsExtensions.h"
#include "Game/GameEntity.h"
#include "Game/GameMatcher.h"
#include "Metrics/Events/AppMetricEvents.h"
#include "Platform/Ecs/Systems.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Objects.h"
#include "Platform/Render/TextMesh.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/Toggle.h"
#include "Services/Localization/ILocalization.h"
#include "Services/Permissions/IPermissionsService.h"
#include "Services/Pool/PoolManager.h"
#include "Services/Pool/PoolObjectInstantiater.h"
#include "Services/Settings.h"
#include "Systems/AnimationSystems/PushDestroyedViewsToPoolSystem.h"
#include "Systems/ApplicationPauseSystems/StartMessages/StartMessageEntities.h"
#include "Systems/LoadPoolObjSampleFromCommonViewsSystem.h"
#include "Systems/LoadViewSystem.h"
#include "Views/ViewsRoot.h"
#include "support/FrameTestWorld.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Vorek::Testing {
namespace {

using Platform::Engine::SceneObject;
using Views::StartMessageGDPRView;
using Views::StartMessageView;
using Views::StartMessageViewTemplates;
using Views::UIInputHandler;
using BatteryView = Views::StartMessageRequestIgnoreBatteryOptimizations;

// Texts by key and language; a key it lacks reads as itself.
class TableLocalization final : public ILocalization {
public:
    // The result refers either to the stored text or to the caller's own `key`, so it must not be
    // kept longer than that key lives. A missing text is therefore visible in a test as the bare
    // key.
    const std::string& Get(const std::string& key, Language language) const override
    {
        const auto found = texts.find({key, language});
        return found != texts.end() ? found->second : key;
    }

    // The language is part of the key, so one text can differ between languages. Adding entries to
    // a std::map leaves references to the others valid, so texts handed out earlier survive later
    // additions.
    std::map<std::pair<std::string, Language>, std::string> texts;
};

// Reports the battery exemption as not granted whatever was requested before, and only counts the
// requests, so a test can tell one request from two.
class RecordingPermissions final : public IPermissionsService {
public:
    void RequestIgnoringBatteryOptimizations() override { ++requests; }
    bool IsIgnoringBatteryOptimizations() override { return false; }

    int requests = 0;
};

// The loading part of the main list over the two message templates, with the pool's
// new objects injected as the game injects them, then the view events and the
// destruction of Destructed entities.
class MessageViewsWorld {
public:
    // The order matters: the templates are registered before the views config looks them up, and
    // the services are in their context before the systems that use them are built and
    // initialized.
    MessageViewsWorld()
    {
        StartMessageViewTemplates::Register(templates);
        // Runs for an object the pool has to make, not for one it hands out again, so `made`
        // counts new objects rather than messages shown. The `true` includes inactive children in
        // the search. The lambda keeps `this`, so the pool must not make objects after this world
        // is gone.
        pool.InjectTest(std::make_shared<PoolObjectInstantiater>([this](SceneObject& object) {
            std::vector<StartMessageView*> views;
            object.GetPartsInChildren(views, true);
            for (StartMessageView* view : views) view->Inject(contexts());
            ++made;
        }));
        ServicesContext& services = *contexts().services;
        services.ReplacePool(Platform::Engine::SharedPart<IPoolManager>(pool));
        services.ReplaceLocalization(localization);
        services.ReplacePermissionService(permissions);
        auto configs = std::make_shared<Configs::Configs>();
        configs->CommonViewsConfig = std::make_shared<Configs::CommonViewsConfig::CommonViewsConfig>();
        auto& views = configs->CommonViewsConfig->views.emplace();
        for (std::string_view path : {Constants::Views::StartMessageGDPR,
                                      Constants::Views::StartMessageRequestIgnoreBatteryPermission})
            views[std::string(path)] = {templates.Find(std::string(path)), ""};
        services.ReplaceConfigsService(configs);

        // The two loading systems come first and the event systems last. A test can thus change an
        // entity between two calls of Frame() and find the change in the view after the second.
        frame.Add<Systems::LoadPoolObjSampleFromCommonViewsSystem>(contexts());
        frame.Add<Systems::LoadViewSystem>(*contexts().game, services, viewsRoot);
        frame.Add<Systems::AnimationSystems::PushDestroyedViewsToPoolSystem>(*contexts().game, services);
        frame.Add<GameEventSystems>(contexts());
        frame.Initialize();
    }
    // The destructor's body runs before the members are destroyed, so the systems are torn down
    // while the contexts, the pool and the views root still exist.
    ~MessageViewsWorld() { frame.TearDown(); }

    Contexts& contexts() { return world.contexts; }

    // Entities marked Destructed are destroyed last, after the systems have run on them; destroyed
    // any earlier, their views could not be handed back to the pool. An entity pointer kept by a
    // test is not to be used as a live message after the frame that follows its accept.
    void Frame()
    {
        frame.Execute();
        frame.Cleanup();
        for (GameEntity* entity : contexts().game->GetGroup(GameMatcher::Destructed()).GetEntities())
            if (entity != nullptr) entity->Destroy();
    }

    // A message entity on `path`, and its view after one frame.
    template <class View>
    View& Show(std::string_view path, GameEntity** entity = nullptr)
    {
        // Needs one of the two paths put into the views config by the constructor. `entity` is
        // filled in before the frame runs, so the caller has the message even when loading then
        // fails.
        GameEntity& message = Systems::ApplicationPauseSystems::StartMessages::CreateMessageEntity(contexts(), path);
        if (entity != nullptr) *entity = &message;
        Frame();
        View* view = message.hasPoolObject() ? dynamic_cast<View*>(message.poolObject().Value.get()) : nullptr;
        // Reached when no pool object was attached and also when the view is of another type than
        // `View`, as the cast then gives null. Throwing fails the test at once, where returning a
        // reference would need a valid view. Asking for the base StartMessageView works for both
        // messages.
        if (view == nullptr) throw std::logic_error("the message's view did not load");
        return *view;
    }

    // Gives a copy of the list, empty when the component or its list is not there yet. A test can
    // therefore compare sizes without first checking that anything was recorded, but must call
    // again to see later events.
    std::vector<std::shared_ptr<IMetricEvent>> Events()
    {
        CalculationsContext& calculations = *contexts().calculations;
        if (!calculations.hasMetricEvents() || !calculations.metricEvents().Events) return {};
        return *calculations.metricEvents().Events;
    }

    // Members are initialized in the order they are declared and destroyed in reverse. The world
    // has to stay first, because the initializers of `pool` and `viewsRoot` below create engine
    // objects, and it must outlive them all.
    FrameTestWorld world;
    Configs::ViewTemplates templates;
    PoolManager& pool = Platform::Engine::Objects().Create("Pool").AddPart<PoolManager>();
    Views::ViewsRoot& viewsRoot = Platform::Engine::Objects().Create("Views").AddPart<Views::ViewsRoot>();
    std::shared_ptr<TableLocalization> localization = std::make_shared<TableLocalization>();
    std::shared_ptr<RecordingPermissions> permissions = std::make_shared<RecordingPermissions>();
    // Declared after the world, the pool and the services, so the systems are destroyed before
    // what they work on.
    Platform::Ecs::Systems frame;
    int made = 0;
};

// The accept of a message: closed, and the next one asked for.
void ExpectClosedAndNextAskedFor(GameEntity& message)
{
    // Call this before the next Frame(), which destroys the closed entity and with it the two
    // flags read here. Both are EXPECTs, so the calling test goes on after a failure.
    EXPECT_TRUE(message.isDestructed());
    EXPECT_TRUE(message.isExecuteStartMessageCommand());
}

// Compares what each handler answers with what the view itself answers: controller, entity,
// instance id and touch data. A tap on a child graphic then counts as a tap on the message.
TEST(StartMessageViews, TheTemplatesHandEveryGraphicBelowTheRootAHandlerBoundToTheLoadedView)
{
    MessageViewsWorld w;
    struct Case {
        std::string_view path;
        std::size_t graphics;
    };
    // GDPR: backdrop, panel, title, notice, checkbox, check mark, link and its text,
    // accept and its text. Battery: backdrop, panel, warning, accept and its text.
    for (const Case& c : {Case{Constants::Views::StartMessageGDPR, 10},
                          Case{Constants::Views::StartMessageRequestIgnoreBatteryPermission, 5}}) {
        SCOPED_TRACE(std::string(c.path));
        GameEntity* entity = nullptr;
        StartMessageView& view = w.Show<StartMessageView>(c.path, &entity);
        std::vector<Platform::UI::Graphic*> graphics;
        view.sceneObject().GetPartsInChildren(graphics, true);
        // Both sizes are asserted before the loop, because the same index reads the two lists. The
        // loop also fixes their order: handler i belongs to graphic i as the search through the
        // children finds them.
        ASSERT_EQ(graphics.size(), c.graphics);
        ASSERT_EQ(view.inputHandlers.size(), c.graphics);
        for (std::size_t i = 0; i < graphics.size(); ++i) {
            UIInputHandler* handler = graphics[i]->sceneObject().GetPart<UIInputHandler>();
            ASSERT_NE(handler, nullptr) << graphics[i]->sceneObject().name();
            EXPECT_EQ(view.inputHandlers[i], handler);
            // The root carries the canvas and the view but no graphic of its own, so it must not
            // turn up among the handled objects.
            EXPECT_NE(&graphics[i]->sceneObject(), &view.sceneObject());
            ASSERT_NE(handler->GetViewController(), nullptr);
            EXPECT_EQ(handler->GetViewController(), view.View());
            EXPECT_EQ(handler->GetViewController()->Entity(), entity);
            EXPECT_EQ(handler->GetInstanceId(), view.GetInstanceId());
            EXPECT_EQ(handler->ObjectData(), view.ObjectData());
        }
        EXPECT_NE(view.sceneObject().GetPart<Platform::UI::Canvas>(), nullptr);
        EXPECT_EQ(view.canvas, view.sceneObject().GetPart<Platform::UI::Canvas>());
    }
}

// Works on a hand-built tree without the loading systems, so OnValidate alone accounts for the
// handlers. The tree holds four graphics: one on the root, one on `withHandler` and two on
// `hidden`. The root is left out and the two on `hidden` share a handler, which leaves two
// handlers.
TEST(StartMessageViews, OnValidateGathersOneHandlerPerGraphicObjectAndAddsOnlyTheMissingOnes)
{
    FrameTestWorld world;
    SceneObject& root = Platform::Engine::Objects().Create("Message");
    auto& view = root.AddPart<StartMessageGDPRView>();
    root.AddPart<Platform::UI::Graphic>(); // the view's own object: no handler
    SceneObject& withHandler = Platform::Engine::Objects().CreateChild(root.transform(), "WithHandler");
    withHandler.AddPart<Platform::UI::Graphic>();
    UIInputHandler& authored = withHandler.AddPart<UIInputHandler>();
    SceneObject& hidden = Platform::Engine::Objects().CreateChild(withHandler.transform(), "Hidden");
    // Three conditions in one object: it lies two levels below the root, has two graphics, and is
    // inactive. It still has to get a handler, and just one.
    hidden.AddPart<Platform::UI::Graphic>();
    hidden.AddPart<Platform::UI::Graphic>();
    hidden.SetActive(false);
    Platform::Engine::Objects().CreateChild(root.transform(), "Plain");

    view.OnValidate();
    ASSERT_EQ(view.inputHandlers.size(), 2u);
    // The handler that was already there is taken into the list as it is, not replaced by a new
    // one.
    EXPECT_EQ(view.inputHandlers[0], &authored);
    EXPECT_EQ(view.inputHandlers[1], hidden.GetPart<UIInputHandler>());
    EXPECT_EQ(root.GetPart<UIInputHandler>(), nullptr);

    // Run again, nothing more is added.
    const int parts = hidden.partCount();
    // The list's size alone would not show a second handler added to the hidden object but left
    // out of the list; the unchanged part count does.
    view.OnValidate();
    EXPECT_EQ(view.inputHandlers.size(), 2u);
    EXPECT_EQ(hidden.partCount(), parts);
}

TEST(StartMessageViews, TheConsentTextsAreThoseOfTheSettingsLanguage)
{
    for (const Language language : {Language::Russian, Language::English}) {
        SCOPED_TRACE(static_cast<int>(language));
        MessageViewsWorld w;
        const std::string suffix = language == Language::Russian ? " (ru)" : " (en)";
        // Each key gets a text in both languages, so a view that read the wrong language would
        // show the wrong suffix, and one that asked for an unknown key would show no suffix at
        // all.
        for (std::string_view key : {"gdpr_ads_personalized", "gdpr_title", "gdpr_link", "gdpr_accept"})
            for (const Language other : {Language::Russian, Language::English})
                w.localization->texts[{std::string(key), other}] =
                    std::string(key) + (other == Language::Russian ? " (ru)" : " (en)");
        // Set before Show(), because the view is expected to have its texts as soon as it has
        // loaded.
        Settings::SetLanguage(language);

        auto& view = w.Show<StartMessageGDPRView>(Constants::Views::StartMessageGDPR);
        EXPECT_EQ(view.adsPersonalizedText->text, "gdpr_ads_personalized" + suffix);
        EXPECT_EQ(view.titleText->text, "gdpr_title" + suffix);
        EXPECT_EQ(view.linkText->text, "gdpr_link" + suffix);
        EXPECT_EQ(view.buttonText->text, "gdpr_accept" + suffix);
    }
}

TEST(StartMessageViews, TheCheckboxStartsTickedAndEachTapFlipsTheAnswerThatAcceptStores)
{
    // Zero taps checks that the initial tick is stored as consent. With three taps the answer goes
    // true, false, true, false, and accept must store false. A fresh world for each count keeps
    // the stored answers and events apart.
    for (int taps = 0; taps <= 3; ++taps) {
        SCOPED_TRACE("taps " + std::to_string(taps));
        MessageViewsWorld w;
        GameEntity* message = nullptr;
        auto& view = w.Show<StartMessageGDPRView>(Constants::Views::StartMessageGDPR, &message);
        SceneObject& checkMark = view.checkMark->sceneObject();
        ASSERT_TRUE(view.adsPersonalized);
        ASSERT_TRUE(checkMark.activeSelf());

        bool expected = true;
        for (int tap = 0; tap < taps; ++tap) {
            view.adsCollectCheckbox->Click();
            expected = !expected;
            // The answer is held in three places: the view's flag, the visibility of the check
            // mark and the toggle's own state. They must agree after every tap, or the player
            // would see another answer than the one stored.
            EXPECT_EQ(view.adsPersonalized, expected);
            EXPECT_EQ(checkMark.activeSelf(), expected);
            EXPECT_EQ(view.adsCollectCheckbox->isOn, expected);
        }

        view.button->Click();
        ExpectClosedAndNextAskedFor(*message);
        // Accept passes the answer on twice, to the start messages' info entity and to the metric
        // event; both are compared with the same expected value.
        CalculationsEntity& info = Extentions::CalculationsExtensions::GetStartMessagesInfo(*w.contexts().calculations);
        ASSERT_TRUE(info.hasPersonalizedAds());
        EXPECT_EQ(info.personalizedAds().Enabled, expected);
        const auto events = w.Events();
        ASSERT_EQ(events.size(), 1u);
        const auto* event = dynamic_cast<const Metrics::Events::StartMessageEvent*>(events[0].get());
        ASSERT_NE(event, nullptr);
        EXPECT_EQ(event->startMessageId, "gdpr_accept");
        EXPECT_EQ(event->adsPersonalized, expected);
        EXPECT_TRUE(w.world.log().Contains("GDPR accepted", Platform::Engine::LogLevel::Info));
    }
}

// Listeners left over from the first use would double each click after the view is bound again.
// The test looks for that in the checkbox, where a double flip cancels itself out, and in the
// number of events.
TEST(StartMessageViews, AViewBackFromThePoolAnswersEachTapOnce)
{
    MessageViewsWorld w;
    GameEntity* first = nullptr;
    auto& view = w.Show<StartMessageGDPRView>(Constants::Views::StartMessageGDPR, &first);
    view.button->Click();
    // A second tap before the frame ends finds the message closed already.
    view.button->Click();
    EXPECT_EQ(w.Events().size(), 1u);
    // This frame destroys the first message and returns its view to the pool, so `first` is not
    // read again below.
    w.Frame();

    GameEntity* second = nullptr;
    auto& again = w.Show<StartMessageGDPRView>(Constants::Views::StartMessageGDPR, &second);
    ASSERT_EQ(&again, &view) << "the pooled view is reused";
    EXPECT_EQ(w.made, 1);
    EXPECT_TRUE(again.adsPersonalized) << "ticked again";
    // The view starts ticked, so one flip gives false. Were the click handled twice, the flag
    // would be back at true and the next line would fail.
    again.adsCollectCheckbox->Click();
    EXPECT_FALSE(again.adsPersonalized) << "one flip per tap";
    again.button->Click();
    ExpectClosedAndNextAskedFor(*second);
    ASSERT_EQ(w.Events().size(), 2u);
    // Index 1 is the second accept, as events are kept in the order they came. The copied list
    // lives to the end of the whole expression, so the event stays valid while its flag is read.
    // The cast to a reference throws if the event is of another type.
    EXPECT_FALSE(dynamic_cast<const Metrics::Events::StartMessageEvent&>(*w.Events()[1]).adsPersonalized);
}

TEST(StartMessageViews, TheLinkOpensThePrivacyPolicyAddressOfTheSettings)
{
    // The links are process-wide, so they are saved here and put back after the loop. The loop
    // uses EXPECT only, since an ASSERT would leave the test before they were restored.
    const Constants::Links::Settings saved{Constants::Links::PrivacyPolicy(), Constants::Links::FullGameLink(),
                                           Constants::Links::RateLink(), Constants::Links::RateLinkIOS()};
    for (const std::string address : {"https://privacy.example/vorek", ""}) {
        SCOPED_TRACE(address);
        MessageViewsWorld w;
        // Opened addresses are recorded process-wide too; without this reset the second case would
        // still see the one opened in the first.
        Platform::Engine::Application::Reset();
        Constants::Links::Set({address, "", "", ""});
        auto& view = w.Show<StartMessageGDPRView>(Constants::Views::StartMessageGDPR);
        view.linkButton->Click();
        if (address.empty()) {
            EXPECT_TRUE(Platform::Engine::Application::openedUrls().empty());
            EXPECT_TRUE(w.world.log().Contains("StartMessageGDPRView: no privacy-policy address is set.",
                                               Platform::Engine::LogLevel::Error));
        } else {
            EXPECT_EQ(Platform::Engine::Application::openedUrls(), std::vector<std::string>{address});
        }
        EXPECT_TRUE(w.Events().empty()) << "the link does not answer the message";
    }
    Constants::Links::Set(saved);
    Platform::Engine::Application::Reset();
}

TEST(StartMessageViews, TheBatteryTextsHaveTheirEscapesTurnedAndABrokenOneStaysAsWritten)
{
    // `warning` and `accept` are the texts as the localization holds them, the `shown` pair is
    // what the view must display, and `error` tells whether an error must be logged.
    struct Case {
        const char* name;
        std::string warning;
        std::string accept;
        std::string shownWarning;
        std::string shownAccept;
        bool error;
    };
    const Case cases[] = {
        {"new lines and tabs", R"(Let him\nrun\tfree)", R"(\u0041llow)", "Let him\nrun\tfree", "Allow", false},
        {"escaped backslash and quote", R"(a\\b \"c\")", "Allow", "a\\b \"c\"", "Allow", false},
        {"an unknown escape", R"(broken \q)", "Allow", R"(broken \q)", "Allow", true},
        {"a backslash at the end", "Allow", "Allow\\", "Allow", "Allow\\", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MessageViewsWorld w;
        Settings::SetLanguage(Language::English);
        w.localization->texts[{"start_message_battery", Language::English}] = c.warning;
        w.localization->texts[{"start_message_accept", Language::English}] = c.accept;
        auto& view = w.Show<BatteryView>(Constants::Views::StartMessageRequestIgnoreBatteryPermission);
        EXPECT_EQ(view.warningText->text, c.shownWarning);
        EXPECT_EQ(view.acceptButtonText->text, c.shownAccept);
        // An error from anywhere in the run counts, so the cases that expect none also require the
        // view to load without one.
        bool errorLogged = false;
        for (const auto& record : w.world.log().records())
            errorLogged = errorLogged || record.level == Platform::Engine::LogLevel::Error;
        EXPECT_EQ(errorLogged, c.error);
    }
}

TEST(StartMessageViews, TheBatteryAcceptClosesTheMessageAndRequestsTheExemptionOnce)
{
    MessageViewsWorld w;
    GameEntity* message = nullptr;
    auto& view = w.Show<BatteryView>(Constants::Views::StartMessageRequestIgnoreBatteryPermission, &message);
    EXPECT_EQ(view.permissionsService, w.permissions) << "injected from the services";
    view.button->Click();
    // The second click comes in the same frame, while the view is still bound. It finds the
    // message closed, so the counts below stay at one request and one event.
    view.button->Click();
    ExpectClosedAndNextAskedFor(*message);
    EXPECT_EQ(w.permissions->requests, 1);
    const auto events = w.Events();
    ASSERT_EQ(events.size(), 1u);
    const auto* event = dynamic_cast<const Metrics::Events::StartMessageBatteryEvent*>(events[0].get());
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->startMessageId, "battery_optimizations_accept");
}

TEST(StartMessageViews, AViewThatWasNotInjectedLogsAndLeavesTheMessageOpen)
{
    MessageViewsWorld w;
    GameEntity* consent = nullptr;
    auto& gdpr = w.Show<StartMessageGDPRView>(Constants::Views::StartMessageGDPR, &consent);
    // Taking the pointer away after loading puts the view in the state it would have without
    // injection, while its button and its entity still work.
    gdpr.contexts = nullptr;
    gdpr.button->Click();
    GameEntity* battery = nullptr;
    auto& request = w.Show<BatteryView>(Constants::Views::StartMessageRequestIgnoreBatteryPermission, &battery);
    request.permissionsService = nullptr;
    request.button->Click();

    for (GameEntity* message : {consent, battery}) {
        EXPECT_FALSE(message->isDestructed());
        EXPECT_FALSE(message->isExecuteStartMessageCommand());
    }
    EXPECT_TRUE(w.Events().empty());
    EXPECT_EQ(w.permissions->requests, 0);
    int errors = 0;
    for (const auto& record : w.world.log().records()) errors += record.level == Platform::Engine::LogLevel::Error;
    // Exactly one error for each of the two views, which also means that loading them logged none.
    EXPECT_EQ(errors, 2);
}

TEST(StartMessageViews, TheCanvasIsDrawnAtTheEntitysOrderInLayerWhileBound)
{
    MessageViewsWorld w;
    GameEntity& message = Systems::ApplicationPauseSystems::StartMessages::CreateMessageEntity(
        w.contexts(), Constants::Views::StartMessageGDPR);
    // Set before the first frame, so 37 is already on the entity when the view is bound. The later
    // change to 181 reaches a bound view instead, which is the other way an order can arrive.
    message.ReplaceOrderInLayer(37, 0);
    w.Frame();
    auto* view = dynamic_cast<StartMessageGDPRView*>(message.poolObject().Value.get());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->canvas->sortingOrder, 37) << "taken when the view is bound";
    EXPECT_EQ(view->Depth(), 37);
    // A handler takes its depth from the view, so touches are ranked by the same number the canvas
    // is drawn at. First and last handler stand for the list.
    EXPECT_EQ(view->inputHandlers.front()->Depth(), 37);

    message.ReplaceOrderInLayer(181, 0);
    w.Frame();
    EXPECT_EQ(view->canvas->sortingOrder, 181);
    EXPECT_EQ(view->inputHandlers.back()->Depth(), 181);

    // Back in the pool, then bound to the next message: it follows that one.
    view->button->Click();
    w.Frame();
    ASSERT_FALSE(message.isEnabled());
    GameEntity& next = Systems::ApplicationPauseSystems::StartMessages::CreateMessageEntity(
        w.contexts(), Constants::Views::StartMessageGDPR);
    next.ReplaceOrderInLayer(9, 0);
    w.Frame();
    // The pool hands out the same view, so what follows is about one object bound to two entities
    // in turn.
    ASSERT_EQ(next.poolObject().Value.get(), static_cast<IPoolObject*>(view));
    EXPECT_EQ(view->canvas->sortingOrder, 9);
    // The step from 9 to 12 shows that the view listens to the new entity, not merely that it read
    // the order once while being bound.
    next.ReplaceOrderInLayer(12, 0);
    w.Frame();
    EXPECT_EQ(view->canvas->sortingOrder, 12);
}

} // namespace
} // namespace Vorek::Testing
