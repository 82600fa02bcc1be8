/*
 * Builds the rate-us dialog's scene tree in code and registers the builder under the template's
 * name. Small helpers make a child with a layout rectangle and hang an image, a text or a two-look
 * button on it. BuildRateUsView uses them page by page and stores pointers to the made parts in
 * the view, the grade page and the comment form, which later work through those pointers. The tree
 * carries no captions or click handlers yet.
 */
#include "Views/Grades/RateUsViewTemplates.h"

#include "Configs/Views/ViewTemplates.h"
#include "Platform/Engine/Objects.h"
#include "Platform/Input/EventSystem.h"
#include "Platform/Render/TextMesh.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/InputField.h"
#include "Platform/UI/RectTransform.h"
#include "Views/Grades/RateUsView.h"
#include "Views/Overlays/UIDisolveFogAnimationControl.h"

#include <string>

namespace Vorek::Views::Grades {

using Platform::Engine::SceneObject;
using Platform::Engine::Vector2;

namespace {

// The anchors are fractions of the parent's rectangle, so 0 to 1 on both axes fills the parent and
// nested children follow its size.
SceneObject& Child(SceneObject& parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax)
{
    SceneObject& child = Platform::Engine::Objects().CreateChild(parent.transform(), name);
    auto& rect = child.AddPart<Platform::UI::RectTransform>();
    rect.anchorMin = anchorMin;
    rect.anchorMax = anchorMax;
    return child;
}

Platform::UI::Image& AddImage(SceneObject& object, int depth)
{
    auto& image = object.AddPart<Platform::UI::Image>();
    image.depth = depth;
    return image;
}

Platform::Render::TextMesh& AddText(SceneObject& parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax)
{
    return Child(parent, name, anchorMin, anchorMax).AddPart<Platform::Render::TextMesh>();
}

// The image and the Button sit on the outer object and the two looks are its children, so the
// click target stays in place whichever look is shown. Choosing a look is left to
// SwitchButton::SetActive.
SwitchButton& AddSwitchButton(SceneObject& parent, Vector2 anchorMin, Vector2 anchorMax, int depth)
{
    SceneObject& object = Child(parent, "Submit", anchorMin, anchorMax);
    AddImage(object, depth);
    auto& button = object.AddPart<SwitchButton>();
    button.Button = &object.AddPart<Platform::UI::Button>();
    SceneObject& active = Child(object, "Active", {0.0f, 0.0f}, {1.0f, 1.0f});
    SceneObject& inactive = Child(object, "Inactive", {0.0f, 0.0f}, {1.0f, 1.0f});
    AddImage(inactive, depth + 1).alpha(0.5f);
    button.active = &active;
    button.inactive = &inactive;
    button.btnTextActive = &AddText(active, "Text", {0.0f, 0.0f}, {1.0f, 1.0f});
    button.btnTextInactive = &AddText(inactive, "Text", {0.0f, 0.0f}, {1.0f, 1.0f});
    return button;
}

} // namespace

void RateUsViewTemplates::BuildRateUsView(SceneObject& root)
{
    auto& rect = root.AddPart<Platform::UI::RectTransform>();
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    auto& view = root.AddPart<RateUsView>();
    root.AddPart<Platform::UI::Canvas>().renderMode = Platform::UI::RenderMode::ScreenSpaceCamera;
    root.AddPart<Platform::Input::GraphicRaycaster>();

    SceneObject& background = Child(root, "Background", {0.0f, 0.0f}, {1.0f, 1.0f});
    // Depth 0 keeps the fog apart from the controls, whose images use 2 and 3.
    AddImage(background, 0);
    view.disolveFogAnimationControl = &background.AddPart<UIDisolveFogAnimationControl>();

    SceneObject& gradesObject = Child(root, "Grades", {0.0f, 0.0f}, {1.0f, 1.0f});
    auto& grades = gradesObject.AddPart<GradesView>();
    grades.text = &AddText(gradesObject, "Title", {0.1f, 0.65f}, {0.9f, 0.8f});
    SceneObject& selectorObject = Child(gradesObject, "Selector", {0.1f, 0.45f}, {0.9f, 0.6f});
    auto& selector = selectorObject.AddPart<GradeSelector>();
    for (int index = 0; index < kGrades; ++index) {
        // The cast forces a float division; in integers every index from 0 to 4 would give 0.
        // Index 2 gets 0.4 to 0.6 of the selector, which is 0.42 to 0.58 of the page.
        const float left = static_cast<float>(index) / kGrades;
        SceneObject& gradeObject = Child(selectorObject, "Grade" + std::to_string(index + 1), {left, 0.0f},
                                         {left + 1.0f / kGrades, 1.0f});
        auto& grade = gradeObject.AddPart<Grade>();
        grade.ButtonImage = &AddImage(gradeObject, 2);
        grade.Button = &gradeObject.AddPart<Platform::UI::Button>();
    }
    // Must follow the loop, because it collects the Grade parts that exist by now. Their order
    // fixes the meaning of an index: the first button stands for grade 1.
    selector.OnValidate();
    grades.selector = &selector;
    grades.button = &AddSwitchButton(gradesObject, {0.3f, 0.2f}, {0.7f, 0.32f}, 2);
    // These point at the switch button's own labels, one per look, so a caption has to be written
    // to both.
    grades.buttonText = grades.button->btnTextActive;
    grades.buttonText2 = grades.button->btnTextInactive;
    view.gradesView = &grades;

    SceneObject& formObject = Child(root, "Form", {0.0f, 0.0f}, {1.0f, 1.0f});
    auto& form = formObject.AddPart<RateSubmitForm>();
    form.titleText = &AddText(formObject, "Title", {0.1f, 0.7f}, {0.9f, 0.82f});
    SceneObject& input = Child(formObject, "Input", {0.1f, 0.4f}, {0.9f, 0.66f});
    AddImage(input, 2);
    // A child of the input box, so the full-size anchors cover the box and not the whole form.
    form.placeholderText = &AddText(input, "Placeholder", {0.0f, 0.0f}, {1.0f, 1.0f});
    form.inputValue = &input.AddPart<Platform::UI::InputField>();
    form.button = &AddSwitchButton(formObject, {0.3f, 0.2f}, {0.7f, 0.32f}, 2);
    form.buttonText = form.button->btnTextActive;
    form.buttonText2 = form.button->btnTextInactive;
    SceneObject& close = Child(formObject, "Close", {0.82f, 0.84f}, {0.95f, 0.94f});
    AddImage(close, 2);
    form.closeButton = &close.AddPart<Platform::UI::Button>();
    // Both pages fill the dialog and have Submit at the same spot, so one has to start hidden; the
    // grade page is the one shown first.
    formObject.SetActive(false);
    view.rateSubmitForm = &form;
}

void RateUsViewTemplates::Register(Configs::ViewTemplates& templates)
{
    // Hands over the builder function only; no scene object is made at this point.
    templates.Register(std::string(Template), &BuildRateUsView);
}

} // namespace Vorek::Views::Grades
