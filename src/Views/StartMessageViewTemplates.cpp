/*
 * Builds the object trees of the two start messages in code and registers the build functions by
 * name. Both recipes add the view part first, let BuildFrame make the canvas, backdrop and panel,
 * then hang texts and controls on the panel and store their pointers in the view. They end with
 * OnValidate, which can only see what exists by then. Depths rise from backdrop 0 and panel 1 to
 * controls 2 and their labels or marks 3, so what lies inside is drawn in front.
 */
#include "Views/StartMessageViewTemplates.h"

#include "Configs/Views/ViewTemplates.h"
#include "Platform/Engine/Objects.h"
#include "Platform/Input/EventSystem.h"
#include "Platform/Render/TextMesh.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Toggle.h"
#include "Views/StartMessageGDPRView.h"
#include "Views/StartMessageRequestIgnoreBatteryOptimizations.h"

#include <string>

namespace Vorek::Views {

using Platform::Engine::SceneObject;
using Platform::Engine::Vector2;

namespace {

// A child laid out between the anchors (fractions of the parent's rectangle),
// drawn at `depth` of the canvas.
SceneObject& AddGraphicChild(SceneObject& parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax,
                             int depth)
{
    SceneObject& child = Platform::Engine::Objects().CreateChild(parent.transform(), name);
    auto& rect = child.AddPart<Platform::UI::RectTransform>();
    rect.anchorMin = anchorMin;
    rect.anchorMax = anchorMax;
    // This graphic is also what makes OnValidate give the object an input handler.
    child.AddPart<Platform::UI::Graphic>().depth = depth;
    return child;
}

Platform::Render::TextMesh& AddText(SceneObject& parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax,
                                    int depth)
{
    // The object carries the plain graphic as well as the text, so a touch on the words is
    // forwarded too.
    return AddGraphicChild(parent, name, anchorMin, anchorMax, depth).AddPart<Platform::Render::TextMesh>();
}

// The root's canvas and caster, the backdrop and the panel the message sits on.
SceneObject& BuildFrame(SceneObject& root, Platform::UI::Canvas*& canvas)
{
    auto& rect = root.AddPart<Platform::UI::RectTransform>();
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    // `canvas` is a reference to the view's own pointer and is filled in here, which is why the
    // view part has to exist before the frame is built.
    canvas = &root.AddPart<Platform::UI::Canvas>();
    root.AddPart<Platform::Input::GraphicRaycaster>();
    AddGraphicChild(root, "Background", {0.0f, 0.0f}, {1.0f, 1.0f}, 0);
    // The panel spans 0.84 of the root's width and 0.5 of its height, centred. Anchors inside it
    // are fractions of the panel: an accept button from 0.25 to 0.75 across runs from 0.08 + 0.25
    // * 0.84 = 0.29 to 0.71 of the root.
    return AddGraphicChild(root, "Panel", {0.08f, 0.25f}, {0.92f, 0.75f}, 1);
}

// A button with its label.
Platform::UI::Button& AddButton(SceneObject& parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax,
                                Platform::Render::TextMesh*& label)
{
    // The button and its graphic share one object; the label is a child that fills it and is
    // handed back through `label`.
    SceneObject& object = AddGraphicChild(parent, name, anchorMin, anchorMax, 2);
    label = &AddText(object, "Text", {0.0f, 0.0f}, {1.0f, 1.0f}, 3);
    return object.AddPart<Platform::UI::Button>();
}

} // namespace

void StartMessageViewTemplates::BuildGDPRView(SceneObject& root)
{
    auto& view = root.AddPart<StartMessageGDPRView>();
    SceneObject& panel = BuildFrame(root, view.canvas);
    view.titleText = &AddText(panel, "Title", {0.05f, 0.82f}, {0.95f, 0.97f}, 2);
    view.adsPersonalizedText = &AddText(panel, "AdsPersonalized", {0.2f, 0.45f}, {0.95f, 0.78f}, 2);

    SceneObject& checkbox = AddGraphicChild(panel, "AdsCollectCheckbox", {0.05f, 0.55f}, {0.17f, 0.68f}, 2);
    view.adsCollectCheckbox = &checkbox.AddPart<Platform::UI::Toggle>();
    // Agrees with the ticked state the view sets when it is initialised.
    view.adsCollectCheckbox->isOn = true;
    // The part is the graphic AddGraphicChild has just added. The mark is an object of its own, so
    // hiding it leaves the checkbox in place.
    view.checkMark = AddGraphicChild(checkbox, "CheckMark", {0.15f, 0.15f}, {0.85f, 0.85f}, 3)
                         .GetPart<Platform::UI::Graphic>();

    view.linkButton = &AddButton(panel, "Link", {0.05f, 0.28f}, {0.95f, 0.4f}, view.linkText);
    view.button = &AddButton(panel, "AcceptButton", {0.25f, 0.05f}, {0.75f, 0.2f}, view.buttonText);
    // Has to stay last: a graphic added after it would get no handler, and touches on it would not
    // reach the message.
    view.OnValidate();
}

void StartMessageViewTemplates::BuildBatteryView(SceneObject& root)
{
    auto& view = root.AddPart<StartMessageRequestIgnoreBatteryOptimizations>();
    SceneObject& panel = BuildFrame(root, view.canvas);
    // The warning starts at 0.3 of the panel's height and the button ends at 0.2, so the two do
    // not overlap.
    view.warningText = &AddText(panel, "Warning", {0.05f, 0.3f}, {0.95f, 0.95f}, 2);
    view.button = &AddButton(panel, "AcceptButton", {0.25f, 0.05f}, {0.75f, 0.2f}, view.acceptButtonText);
    view.OnValidate();
}

void StartMessageViewTemplates::Register(Configs::ViewTemplates& templates)
{
    // The build function itself is passed, not a finished view. The name is a string_view
    // constant, so a string is made from it for the call.
    templates.Register(std::string(GDPRTemplate), &BuildGDPRView);
    templates.Register(std::string(BatteryTemplate), &BuildBatteryView);
}

} // namespace Vorek::Views
