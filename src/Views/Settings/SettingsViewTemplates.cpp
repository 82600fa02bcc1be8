/*
 * Builds the object tree of the settings menu in code and registers that recipe under the
 * template's name. Small helpers create a child, add its parts and return a reference, and the
 * Build functions store the addresses in the fields of the owning widgets, so those pointers refer
 * to objects of the same tree. BuildSettingsView runs the whole sequence: root and canvas, fog
 * backdrop, tabs and pages, then the eyes. SettingsView::OnValidate has to come last, since it
 * gives input handlers only to graphics that exist by then.
 */
#include "Views/Settings/SettingsViewTemplates.h"

#include "Configs/Views/ViewTemplates.h"
#include "Platform/Engine/Objects.h"
#include "Platform/Input/EventSystem.h"
#include "Platform/Render/TextMesh.h"
#include "Platform/Spline/Spline.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/InputField.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/ScrollRect.h"
#include "Views/Overlays/UIDisolveFogAnimationControl.h"
#include "Views/Settings/SettingsButtonEyes.h"
#include "Views/Settings/SettingsView.h"
#include "Views/Settings/SettingsWidgets.h"

#include <string>

namespace Vorek::Views::Settings {

using Platform::Engine::SceneObject;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;

namespace {

SceneObject& Child(SceneObject& parent, const std::string& name)
{
    return Platform::Engine::Objects().CreateChild(parent.transform(), name);
}

// A child laid out between the anchors, with an image drawn at `depth`.
SceneObject& AddImageChild(SceneObject& parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax,
                           int depth, Platform::UI::Image** image = nullptr)
{
    SceneObject& child = Child(parent, name);
    auto& rect = child.AddPart<Platform::UI::RectTransform>();
    // Anchors are fractions of the parent's rectangle, so nested ones multiply. Pages spans 0.2 to
    // 0.78 of the height, and a title at 0.8 to 0.95 inside a full-size page lands at about 0.66
    // to 0.75 of the menu.
    rect.anchorMin = anchorMin;
    rect.anchorMax = anchorMax;
    auto& added = child.AddPart<Platform::UI::Image>();
    added.depth = depth;
    if (image != nullptr) *image = &added;
    return child;
}

// The text shares its object with an image that takes no touches, so a label does not catch
// presses meant for the button or input beneath it.
Platform::Render::TextMesh& AddText(SceneObject& parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax,
                                    int depth)
{
    SceneObject& object = AddImageChild(parent, name, anchorMin, anchorMax, depth);
    object.GetPart<Platform::UI::Image>()->raycastTarget = false;
    return object.AddPart<Platform::Render::TextMesh>();
}

// The label fills the whole button and is drawn one depth above it: a button at depth 3 has its
// text at 4. Pass null for `label` when the caller does not need the text.
Platform::UI::Button& AddButton(SceneObject& parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax,
                                int depth, Platform::Render::TextMesh** label)
{
    SceneObject& object = AddImageChild(parent, name, anchorMin, anchorMax, depth);
    Platform::Render::TextMesh& text = AddText(object, "Text", {0.0f, 0.0f}, {1.0f, 1.0f}, depth + 1);
    if (label != nullptr) *label = &text;
    return object.AddPart<Platform::UI::Button>();
}

StateButton& AddStateButton(SceneObject& parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax,
                            int depth)
{
    // AddButton fills this in, so it is not null when it is used below.
    Platform::Render::TextMesh* label = nullptr;
    Platform::UI::Button& button = AddButton(parent, name, anchorMin, anchorMax, depth, &label);
    auto& state = button.sceneObject().AddPart<StateButton>();
    state.button = &button;
    state.text = label;
    // The image that AddImageChild put on the button's own object, not the one behind the label.
    state.buttonImage = button.sceneObject().GetPart<Platform::UI::Image>();
    // The label takes the touches the inactive look lets through.
    label->sceneObject().GetPart<Platform::UI::Image>()->raycastTarget = true;
    return state;
}

// One eye: an almond outline around its centre, with the pupil inside.
SettingsButtonPupil& AddEye(SceneObject& button, const std::string& name, Vector3 at, Platform::Engine::Transform& target)
{
    SceneObject& eye = Child(button, name);
    // The outline reaches 0.3 to either side of this point. With the eyes at -0.4 and 0.4 they
    // cover -0.7 to -0.1 and 0.1 to 0.7, which leaves a gap of 0.2 between them.
    eye.transform().localPosition(at);
    auto& outline = eye.AddPart<Platform::Spline::Spline>();
    outline.points = {{-0.3f, 0.0f, 0.0f}, {0.0f, 0.18f, 0.0f}, {0.3f, 0.0f, 0.0f}, {0.0f, -0.18f, 0.0f}};
    outline.closed = true;
    // Called after the points and the closed flag are set, so that the refresh sees the finished
    // shape.
    outline.Refresh();
    SceneObject& center = Child(eye, "Center");
    SceneObject& pupil = AddImageChild(eye, "Pupil", {0.45f, 0.45f}, {0.55f, 0.55f}, 3);
    pupil.GetPart<Platform::UI::Image>()->raycastTarget = false;
    auto& part = eye.AddPart<SettingsButtonPupil>();
    part.spline1 = &outline;
    part.center = &center.transform();
    part.pupil = &pupil.transform();
    // Both eyes are given the same transform, so one moving target turns both pupils.
    part.target = &target;
    return part;
}

// The eyes hang below the root and not below the settings object. Closing the menu deactivates
// that object, and the eyes must stay visible and pressable to open it again.
void BuildEyes(SceneObject& root, SettingsView& view)
{
    SceneObject& object = AddImageChild(root, "VorekButton", {0.84f, 0.90f}, {0.98f, 0.98f}, 10);
    auto& eyes = object.AddPart<SettingsOpenCloseButton>();
    eyes.button = &object.AddPart<Platform::UI::Button>();
    AddImageChild(object, "Outline1", {0.0f, 0.0f}, {1.0f, 1.0f}, 11, &eyes.outlineImage1);
    AddImageChild(object, "Outline2", {0.0f, 0.0f}, {1.0f, 1.0f}, 11, &eyes.outlineImage2);
    // AddImageChild has set both outline pointers by now, so they can be used directly. Alpha 0
    // keeps the outlines invisible until the pulse runs.
    eyes.outlineImage1->color = {0.9f, 0.2f, 0.2f, 0.0f};
    eyes.outlineImage2->color = {0.9f, 0.2f, 0.2f, 0.0f};
    eyes.outlineImage1->raycastTarget = false;
    eyes.outlineImage2->raycastTarget = false;
    SceneObject& target = Child(object, "Target");
    SceneObject& path = Child(object, "Path");
    auto& spline = path.AddPart<Platform::Spline::Spline>();
    // The wandering state picks its points from this curve. Its points lie outside both eyes: seen
    // from the right eye's centre at 0.4, the point (1.2, 0.5) is (0.8, 0.5) away, while the
    // almond ends at 0.3 and 0.18. The pupil is therefore held at the outline, on the side of the
    // target.
    spline.points = {{-1.2f, 0.5f, 0.0f}, {0.0f, 1.0f, 0.0f}, {1.2f, 0.5f, 0.0f}, {0.6f, -0.8f, 0.0f},
                     {-0.6f, -0.8f, 0.0f}};
    spline.closed = true;
    spline.Refresh();
    eyes.target = &target.transform();
    eyes.targetSpline = &spline;
    eyes.pupilLeft = &AddEye(object, "EyeLeft", {-0.4f, 0.0f, 0.0f}, target.transform());
    eyes.pupilRight = &AddEye(object, "EyeRight", {0.4f, 0.0f, 0.0f}, target.transform());
    eyes.delayRange = {2.0f, 5.0f};
    eyes.blinkRange = {0.1f, 0.2f};
    eyes.observerStateTime = {2.0f, 4.0f};
    eyes.haywireStateTime = {1.0f, 3.0f};
    eyes.inactiveStateTime = {1.0f, 2.0f};
    // Replaces the default of 1.0 in the button class; the five ranges above repeat their
    // defaults.
    eyes.animationTime = 1.2f;
    view.vorekButton = &eyes;
}

// A text input with its placeholder label.
Platform::UI::InputField& AddInput(SceneObject& parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax,
                                   int depth, Platform::Render::TextMesh** placeholder)
{
    // `placeholder` is written without a check, so unlike the label of AddButton it must not be
    // null.
    SceneObject& object = AddImageChild(parent, name, anchorMin, anchorMax, depth);
    *placeholder = &AddText(object, "Placeholder", {0.0f, 0.0f}, {1.0f, 1.0f}, depth + 1);
    return object.AddPart<Platform::UI::InputField>();
}

// Builds two forms over the same area of the page, one to write the report and one to confirm its
// delivery. The second starts inactive so that they do not show on top of each other.
void BuildBugReportPage(SceneObject& page, SettingsBugReportPage& part)
{
    SceneObject& send = Child(page, "SendForm");
    part.sendMessageForm = &send;
    part.titleText = &AddText(send, "Title", {0.1f, 0.8f}, {0.9f, 0.95f}, 3);
    part.email = &AddInput(send, "Email", {0.1f, 0.62f}, {0.9f, 0.72f}, 3, &part.emailPlaceholder);
    part.comment = &AddInput(send, "Comment", {0.1f, 0.3f}, {0.9f, 0.58f}, 3, &part.commentPlaceholderText);
    part.sendComment = &AddStateButton(send, "Send", {0.3f, 0.1f}, {0.7f, 0.22f}, 3);
    // The same label the state button holds, not a second text; a change through either pointer
    // shows in both.
    part.sendButtonText = part.sendComment->text;
    SceneObject& delivered = Child(page, "DeliveredForm");
    part.reportDeliveredForm = &delivered;
    part.reportDeliveredTitle = &AddText(delivered, "Title", {0.1f, 0.5f}, {0.9f, 0.8f}, 3);
    part.reportDeliveredButton = &AddStateButton(delivered, "Close", {0.3f, 0.1f}, {0.7f, 0.22f}, 3);
    part.reportDeliveredButtonTitle = part.reportDeliveredButton->text;
    delivered.SetActive(false);
}

void BuildPages(SceneObject& settings, SettingsView& view)
{
    // The strip ends at 0.78, exactly where the pages below begin, and the banner switch at 0.12
    // to 0.18 lies under the pages, which end at 0.2. Moving one edge means moving its neighbour.
    SceneObject& tabsObject = AddImageChild(settings, "Tabs", {0.0f, 0.78f}, {1.0f, 0.88f}, 1);
    tabsObject.GetPart<Platform::UI::Image>()->raycastTarget = false;
    auto& tabs = tabsObject.AddPart<SettingsTab>();
    // The three tabs divide 0.05 to 0.95 of the strip into equal widths of 0.3 without gaps.
    tabs.languageButton = &AddStateButton(tabsObject, "LanguageTab", {0.05f, 0.2f}, {0.35f, 0.8f}, 2);
    tabs.bugReportButton = &AddStateButton(tabsObject, "BugReportTab", {0.35f, 0.2f}, {0.65f, 0.8f}, 2);
    tabs.aboutUsButton = &AddStateButton(tabsObject, "AboutUsTab", {0.65f, 0.2f}, {0.95f, 0.8f}, 2);
    view.tabs = &tabs;

    SceneObject& pagesObject = AddImageChild(settings, "Pages", {0.0f, 0.2f}, {1.0f, 0.78f}, 1);
    pagesObject.GetPart<Platform::UI::Image>()->raycastTarget = false;
    auto& pages = pagesObject.AddPart<SettingsPages>();
    // The three pages fill the same rectangle and are all left active here; SettingsPages is given
    // a pointer to each, and the view picks one through SetPage.
    SceneObject& languageObject = AddImageChild(pagesObject, "LanguagePage", {0.0f, 0.0f}, {1.0f, 1.0f}, 2);
    languageObject.GetPart<Platform::UI::Image>()->raycastTarget = false;
    auto& language = languageObject.AddPart<SettingsLanguagePage>();
    language.titleText = &AddText(languageObject, "Title", {0.1f, 0.8f}, {0.9f, 0.95f}, 3);
    language.russian = &AddStateButton(languageObject, "Russian", {0.1f, 0.6f}, {0.45f, 0.72f}, 3);
    language.english = &AddStateButton(languageObject, "English", {0.55f, 0.6f}, {0.9f, 0.72f}, 3);
    pages.language = &language;
    SceneObject& bugObject = AddImageChild(pagesObject, "BugReportPage", {0.0f, 0.0f}, {1.0f, 1.0f}, 2);
    bugObject.GetPart<Platform::UI::Image>()->raycastTarget = false;
    auto& bugReport = bugObject.AddPart<SettingsBugReportPage>();
    BuildBugReportPage(bugObject, bugReport);
    pages.bugReportPage = &bugReport;
    SceneObject& aboutObject = AddImageChild(pagesObject, "AboutUsPage", {0.0f, 0.0f}, {1.0f, 1.0f}, 2);
    auto& about = aboutObject.AddPart<SettingsAboutUsPage>();
    // The scroll part sits on the page object itself, and raycastTarget is not cleared for this
    // page's image as it is for the other two.
    about.scrollRect = &aboutObject.AddPart<Platform::UI::ScrollRect>();
    about.text = &AddText(aboutObject, "Text", {0.05f, 0.05f}, {0.95f, 0.95f}, 3);
    pages.aboutUsPage = &about;
    view.pages = &pages;

    SceneObject& adsObject = AddImageChild(settings, "Ads", {0.2f, 0.12f}, {0.8f, 0.18f}, 2);
    auto& ads = adsObject.AddPart<AdsControlView>();
    // Put together by hand because its parts are spread over two objects: the state button and its
    // image are on the Ads object, while the button and the label belong to the child Switch.
    // AddStateButton would place them all on one object.
    auto& switchButton = adsObject.AddPart<StateButton>();
    Platform::Render::TextMesh* label = nullptr;
    switchButton.button = &AddButton(adsObject, "Switch", {0.0f, 0.0f}, {1.0f, 1.0f}, 3, &label);
    switchButton.text = label;
    switchButton.buttonImage = adsObject.GetPart<Platform::UI::Image>();
    ads.switchButton = &switchButton;
    ads.buttonText = label;
    // The window is a child of the settings object, not of the narrow Ads strip, so its anchors
    // span the menu. Depth 20 puts it above the pages, whose labels reach 4, and above the eyes at
    // 10 and 11.
    SceneObject& disableObject = AddImageChild(settings, "DisableWindow", {0.1f, 0.35f}, {0.9f, 0.6f}, 20);
    auto& disable = disableObject.AddPart<::AdsDisableWindow>();
    disable.message = &AddText(disableObject, "Message", {0.05f, 0.5f}, {0.95f, 0.95f}, 21);
    disable.yesButton = &AddButton(disableObject, "Yes", {0.55f, 0.1f}, {0.9f, 0.4f}, 21, &disable.yesButtonText);
    disable.noButton = &AddButton(disableObject, "No", {0.1f, 0.1f}, {0.45f, 0.4f}, 21, &disable.noButtonText);
    // Both windows start inactive, and SettingsView::Open hides them again each time the menu
    // opens.
    disableObject.SetActive(false);
    // Takes the same rectangle and depth as the disable window, so the two are meant to be shown
    // one at a time. It has a single button, centred at 0.3 to 0.7.
    SceneObject& enableObject = AddImageChild(settings, "EnableWindow", {0.1f, 0.35f}, {0.9f, 0.6f}, 20);
    auto& enable = enableObject.AddPart<AdsEnableWindow>();
    enable.message = &AddText(enableObject, "Message", {0.05f, 0.5f}, {0.95f, 0.95f}, 21);
    enable.yesButton = &AddButton(enableObject, "Yes", {0.3f, 0.1f}, {0.7f, 0.4f}, 21, &enable.yesButtonText);
    enableObject.SetActive(false);
    ads.disableWindow = &disable;
    ads.enableWindow = &enable;
    view.adsControlView = &ads;
}

} // namespace

void SettingsViewTemplates::BuildSettingsView(SceneObject& root)
{
    auto& rect = root.AddPart<Platform::UI::RectTransform>();
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    auto& view = root.AddPart<SettingsView>();
    view.canvas = &root.AddPart<Platform::UI::Canvas>();
    // This mode draws through a camera, which the recipe does not have; SettingsView sets
    // worldCamera when it is initialised.
    view.canvas->renderMode = Platform::UI::RenderMode::ScreenSpaceCamera;
    root.AddPart<Platform::Input::GraphicRaycaster>();

    // Depth 0 keeps the backdrop behind everything else. It is a sibling of the settings object,
    // so the fog can go on dissolving after the menu's content is hidden.
    SceneObject& background = AddImageChild(root, "Background", {0.0f, 0.0f}, {1.0f, 1.0f}, 0, &view.backgroundImage);
    auto& fog = background.AddPart<UIDisolveFogAnimationControl>();
    view.disolveFogAnimationControl = &fog;
    SceneObject& settings = Child(root, "Settings");
    auto& settingsRect = settings.AddPart<Platform::UI::RectTransform>();
    settingsRect.anchorMin = {0.0f, 0.0f};
    settingsRect.anchorMax = {1.0f, 1.0f};
    view.settingsRoot = &settings;
    BuildPages(settings, view);
    BuildEyes(root, view);
    // A graphic added after this call would have no input handler, and touches on it would not be
    // reported as touches on the menu.
    view.OnValidate();
}

void SettingsViewTemplates::Register(Configs::ViewTemplates& templates)
{
    // Only the function's address is handed over; nothing is built at registration.
    templates.Register(std::string(Template), &BuildSettingsView);
}

} // namespace Vorek::Views::Settings
