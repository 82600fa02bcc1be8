// The settings menu on its entity: opening and closing with the eyes, the tabs and
// their stored choice, the about page's unlock, the banner switch and the languages.
// The view comes from its code template through the pool, in the video views' world.

#include "Views/Video/VideoRig.h"

#include "Calculations/CalculationsContext.h"
#include "Metrics/Events/AppMetricEvents.h"
#include "Platform/Render/TextMesh.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Services/Settings.h"
#include "Services/UITextHud/UITextHudFakes.h"
#include "Views/Settings/SettingsButtonEyes.h"
#include "Views/Settings/SettingsView.h"
#include "Views/Settings/SettingsViewTemplates.h"
#include "Views/Settings/SettingsWidgets.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace VideoTesting;
using Vorek::Language;
using Vorek::Views::Settings::SettingsView;

// Runs the settings menu on a game entity, with its view built through the pool. A test sets the
// banner state if it needs another one, calls Load, and then presses buttons as a player would.
// Results are read from two sides: the view's widgets, and what the presses leave behind in the
// entity's components, the calculations context and the language setting. The view pointer is null
// until Load has run, so no press may come before it.
class SettingsMenu : public ::testing::Test {
protected:
    SettingsMenu()
    {
        // The language test ends in Russian and the setting is reached through static calls, so
        // each fixture puts English back first.
        Vorek::Settings::SetLanguage(Language::English);
        auto texts = std::make_shared<Vorek::Testing::TableLocalization>();
        // The about text holds a backslash and an n, not a line break; the about page has to turn
        // the pair into one.
        texts->Text("language_settings_tab", "Язык", "Language")
            .Text("bug_report_settings_tab", "Ошибка", "Bug report")
            .Text("about_us_settings_tab", "О нас", "About us")
            .Text("chose_language_settings_title", "Выберите язык", "Choose a language")
            .Text("about_us_titles", "Авторы\\nВорек", "Made by\\nVorek's makers")
            .Text("ads_main_disable", "Выключить рекламу", "Turn ads off")
            .Text("ads_main_enable", "Включить рекламу", "Turn ads on");
        rig.world.contexts.services->ReplaceLocalization(texts);
        rig.templates.Register(std::string(Vorek::Views::Settings::SettingsViewTemplates::Template),
                               &Vorek::Views::Settings::SettingsViewTemplates::BuildSettingsView);
        // The default for every test is a banner that is available and on. A test that needs
        // another start calls SetAds again before Load.
        SetAds(true, true);
    }
    void SetAds(bool available, bool banner)
    {
        rig.world.contexts.calculations->ReplaceAdsControl(available, banner, std::make_shared<::BannerTimings>(),
                                                           AdsProvider::NetworkOne);
    }
    // The settings entity as the start-up makes it for a new game, with its view.
    GameEntity& Load()
    {
        GameEntity& entity = rig.world.contexts.game->CreateEntity();
        entity.AddSettingsMenu(SettingsState::None, false, false);
        entity.AddSortingGroupMember(179);
        entity.AddOrderInLayer(0, 0);
        entity.AddPoolObjectSample(rig.templates.Find("SettingsView"), nullptr);
        rig.Frame(0.0f);
        view = VideoRig::ViewOf<SettingsView>(entity);
        // A throw, because GoogleTest's fatal assertions work only in functions returning void,
        // and this one returns the entity.
        if (view == nullptr) throw std::logic_error("the menu did not load");
        return entity;
    }
    void PressEyes() { view->vorekButton->button->Click(); }
    static void Press(Vorek::Views::Settings::StateButton* button) { button->button->Click(); }
    // Takes the parents into account, so a page inside a closed menu does not count as shown even
    // if its own object is active.
    bool Shown(Vorek::Platform::Engine::ScenePart* part) const { return part->sceneObject().activeInHierarchy(); }
    bool BackdropShown() const { return view->backgroundImage->sceneObject().activeSelf(); }
    // Lists the isDisabled flag of each ad button event in the order sent, skipping other kinds of
    // event. Without a metric events component the list is empty.
    std::vector<bool> AdButtonEvents() const
    {
        std::vector<bool> found;
        if (!rig.world.contexts.calculations->hasMetricEvents()) return found;
        for (const auto& event : *rig.world.contexts.calculations->metricEvents().Events)
            if (const auto* button = dynamic_cast<const Vorek::Metrics::Events::AdButtonEvent*>(event.get()))
                found.push_back(button->isDisabled);
        return found;
    }

    VideoRig rig;
    SettingsView* view = nullptr;
};

TEST_F(SettingsMenu, ANewGamesFirstOpeningShowsNoPageUntilATabIsChosenAndKeepsTheChoice)
{
    GameEntity& entity = Load();
    EXPECT_FALSE(view->settingsRoot->activeSelf());
    PressEyes();
    EXPECT_TRUE(view->isOpened);
    EXPECT_TRUE(entity.isMenuOpened());
    auto& tabs = *view->tabs;
    for (auto* button : {tabs.languageButton, tabs.bugReportButton, tabs.aboutUsButton})
        EXPECT_FALSE(button->looksActive());
    EXPECT_FALSE(Shown(view->pages->language));
    EXPECT_FALSE(Shown(view->pages->bugReportPage));
    EXPECT_FALSE(Shown(view->pages->aboutUsPage));
    EXPECT_FALSE(Shown(tabs.aboutUsButton)) << "the about tab waits for the story";

    Press(tabs.bugReportButton);
    EXPECT_TRUE(Shown(view->pages->bugReportPage));
    EXPECT_TRUE(tabs.bugReportButton->looksActive());
    // The tab choice is written to the entity on the press itself; no frame has run in between.
    EXPECT_EQ(entity.settingsMenu().State, SettingsState::BugReport);
    Press(tabs.languageButton);
    EXPECT_TRUE(Shown(view->pages->language));
    EXPECT_FALSE(Shown(view->pages->bugReportPage));
    EXPECT_EQ(entity.settingsMenu().State, SettingsState::Language);

    PressEyes();
    EXPECT_FALSE(entity.isMenuOpened());
    // Frames here are 0.05 s long, so this gives the closing fade one second to run before the
    // eyes are pressed again.
    rig.Frames(20);
    PressEyes();
    EXPECT_TRUE(Shown(view->pages->language)) << "the stored tab opens again";
    EXPECT_TRUE(tabs.languageButton->looksActive());
}

TEST_F(SettingsMenu, TheUnlockedAboutPageShowsItsTabPulsesTheEyesAndTheNextOpeningStopsThePulse)
{
    GameEntity& entity = Load();
    // What the story's unlock does to the settings entity.
    entity.ReplaceSettingsMenu(SettingsState::AboutUs, true, false);
    // The replaced component reaches the view through this event, which is picked up in the next
    // frame.
    entity.isUpdateViewEvent(true);
    rig.Frame();
    EXPECT_TRUE(view->tabs->aboutUsButton->sceneObject().activeSelf());
    EXPECT_TRUE(rig.tweens.IsTweening(view->vorekButton));
    rig.Frames(5);
    // A quarter of a second into the pulse the outline is visible, so the zero checks after the
    // press mean something.
    EXPECT_GT(view->vorekButton->outlineImage1->color.a, 0.0f);

    PressEyes();
    EXPECT_TRUE(Shown(view->pages->aboutUsPage));
    EXPECT_EQ(view->pages->aboutUsPage->text->text, "Made by\nVorek's makers") << "escapes resolved";
    // Opening the menu on the about page is what marks it as seen; the test never sets this flag
    // itself.
    EXPECT_TRUE(entity.settingsMenu().UserSawAboutUs);
    EXPECT_FALSE(rig.tweens.IsTweening(view->vorekButton));
    EXPECT_EQ(view->vorekButton->outlineImage1->color.a, 0.0f);
    EXPECT_EQ(view->vorekButton->outlineImage2->color.a, 0.0f);
}

TEST_F(SettingsMenu, ClosingDuringTheFogReversesItAndTheBackdropGoesOnlyWhenTheFadeEnds)
{
    GameEntity& entity = Load();
    PressEyes();
    EXPECT_TRUE(BackdropShown());
    EXPECT_TRUE(view->backgroundImage->raycastTarget);
    rig.Frames(8); // 0.4 s
    PressEyes();
    // Closing has two speeds: the entity's flag, the menu's content and the backdrop's hold on
    // clicks end with the press, and only the picture of the backdrop fades on.
    EXPECT_FALSE(entity.isMenuOpened()) << "cleared at once";
    EXPECT_FALSE(view->settingsRoot->activeSelf());
    EXPECT_FALSE(view->backgroundImage->raycastTarget);
    rig.Frames(15); // 0.75 s of the closing fade
    // The fade started from a fog that had run for 0.4 s. The backdrop is still there after 0.75 s
    // of closing and gone by 0.85 s, so its end lies between the two checks.
    EXPECT_TRUE(BackdropShown());
    rig.Frames(2);
    EXPECT_FALSE(BackdropShown());
}

TEST_F(SettingsMenu, TheBannerSwitchIsHiddenWhenTheBannerIsNotAvailable)
{
    // Availability decides, not the banner's state: the banner is set as on here, yet the switch
    // stays hidden.
    SetAds(false, true);
    Load();
    EXPECT_FALSE(view->adsControlView->sceneObject().activeSelf());
    SetAds(true, true);
    GameEntity& entity = *rig.world.contexts.game->settingsMenuEntity();
    // The switch is brought up to date through the entity's update event, so a changed ads
    // component needs it and one more frame.
    entity.isUpdateViewEvent(true);
    rig.Frame();
    EXPECT_TRUE(view->adsControlView->sceneObject().activeSelf());
}

TEST_F(SettingsMenu, TurningTheBannerOffAndOnAsksEachTimeAndSendsTheButtonEvents)
{
    Load();
    PressEyes();
    auto& ads = *view->adsControlView;
    EXPECT_FALSE(ads.switchButton->looksActive()) << "inactive look while the banner is on";
    EXPECT_EQ(ads.buttonText->text, "Turn ads off");
    // The press itself only opens the question. The banner changes when yes is pressed, and either
    // answer closes the window.
    Press(ads.switchButton);
    ASSERT_TRUE(ads.disableWindow->sceneObject().activeSelf());
    ads.disableWindow->noButton->Click();
    EXPECT_FALSE(ads.disableWindow->sceneObject().activeSelf());
    EXPECT_TRUE(rig.world.contexts.calculations->adsControl().hasBanner) << "no changes nothing";

    Press(ads.switchButton);
    ads.disableWindow->yesButton->Click();
    EXPECT_FALSE(rig.world.contexts.calculations->adsControl().hasBanner);
    EXPECT_FALSE(ads.disableWindow->sceneObject().activeSelf());
    EXPECT_TRUE(ads.switchButton->looksActive());
    EXPECT_EQ(ads.buttonText->text, "Turn ads on");

    Press(ads.switchButton);
    // With the banner off the same switch asks through the other window.
    ASSERT_TRUE(ads.enableWindow->sceneObject().activeSelf());
    ads.enableWindow->yesButton->Click();
    EXPECT_TRUE(rig.world.contexts.calculations->adsControl().hasBanner);
    // Three presses of the switch give two events, as the refused one sends none. The flag tells
    // what was confirmed: true for turning the banner off, false for turning it on.
    EXPECT_EQ(AdButtonEvents(), (std::vector<bool>{true, false}));
}

TEST_F(SettingsMenu, ALanguagePressRelocalizesTheWholeMenuAtOnce)
{
    Load();
    PressEyes();
    Press(view->tabs->languageButton);
    auto& page = *view->pages->language;
    EXPECT_TRUE(page.english->looksActive());
    // English is already active, so this shows that pressing the current language keeps it rather
    // than switching away.
    Press(page.english);
    EXPECT_EQ(Vorek::Settings::Language(), Language::English);
    EXPECT_EQ(view->tabs->languageButton->text->text, "Language") << "English again re-localizes as English";
    Press(page.russian);
    EXPECT_EQ(Vorek::Settings::Language(), Language::Russian);
    EXPECT_TRUE(page.russian->looksActive());
    EXPECT_FALSE(page.english->looksActive());
    // No frame runs between the press and these checks, so the texts must change inside the click.
    // The tab, the page title and the ads switch lie in different parts of the menu, which shows
    // that the change reaches beyond the language page.
    EXPECT_EQ(view->tabs->languageButton->text->text, "Язык");
    EXPECT_EQ(page.titleText->text, "Выберите язык");
    EXPECT_EQ(view->adsControlView->buttonText->text, "Выключить рекламу");
}

} // namespace
