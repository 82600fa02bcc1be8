/*
 * Builds the scene objects of the panels in code and passes each builder on under its template
 * name. A builder adds the view part to the root, then fills that part's pointers with the
 * children it creates. Small helpers do the shared work: AddChild makes a sized rectangle,
 * AddTouchable and AddText add a graphic whose touch handler joins the view's list, and AddCanvas
 * and AddPages make the canvas and the paging scroll. The diary and the gallery start with empty
 * page content, as note bodies and gallery pages are templates of their own.
 */
#include "Views/PanelViewTemplates.h"

#include "Configs/Views/ViewTemplates.h"
#include "Platform/Engine/Objects.h"
#include "Platform/Input/EventSystem.h"
#include "Platform/Text/TextComponent.h"
#include "Platform/UI/AspectRatioFitter.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/PagingScrollView.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/ScrollConflictManager.h"
#include "Platform/UI/ScrollRect.h"
#include "Views/Diary/DiaryView.h"
#include "Views/Gallery/GalleryView.h"
#include "Views/Questions/QuestionView.h"
#include "Views/UIInputHandler.h"

#include <string>
#include <vector>

namespace Vorek::Views {

using Platform::Engine::SceneObject;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;
using Platform::UI::RectTransform;

namespace {

constexpr Vector2 kScreen{1080.0f, 1920.0f};
constexpr Vector2 kPage{1080.0f, 1400.0f};

// A child with a rectangle of `size` centred `at` (pixels from the parent's centre).
SceneObject& AddChild(SceneObject& parent, const std::string& name, Vector2 size, Vector2 at = {})
{
    SceneObject& child = Platform::Engine::Objects().CreateChild(parent.transform(), name);
    auto& rect = child.AddPart<RectTransform>();
    rect.sizeDelta(size);
    rect.anchoredPosition(at);
    return child;
}

// A graphic that forwards its touches to the view: the handler joins `handlers`.
template <class Graphic>
Graphic& AddTouchable(SceneObject& object, int depth, std::vector<UIInputHandler*>& handlers)
{
    auto& graphic = object.AddPart<Graphic>();
    graphic.depth = depth;
    handlers.push_back(&object.AddPart<UIInputHandler>());
    return graphic;
}

// Makes a centred, touchable text at depth 5, against depths 1 to 4 for the touchable images of
// the question view. The size is given twice on purpose: AddChild sizes the rectangle, rectSize
// the text's own area.
Platform::Text::TextComponent& AddText(SceneObject& parent, const std::string& name, Vector2 size, Vector2 at,
                                       std::vector<UIInputHandler*>& handlers)
{
    SceneObject& object = AddChild(parent, name, size, at);
    auto& text = AddTouchable<Platform::Text::TextComponent>(object, 5, handlers);
    text.rectSize(size);
    text.horizontalAlignment(Platform::Text::HorizontalAlignment::Center);
    text.verticalAlignment(Platform::Text::VerticalAlignment::Middle);
    return text;
}

// The view's own rectangle, canvas and caster.
Platform::UI::Canvas& AddCanvas(SceneObject& root)
{
    root.AddPart<RectTransform>().sizeDelta(kScreen);
    auto& canvas = root.AddPart<Platform::UI::Canvas>();
    root.AddPart<Platform::Input::GraphicRaycaster>();
    return canvas;
}

// A horizontal paging scroll of one page's size, with its content.
Platform::UI::ScrollRect& AddPages(SceneObject& parent, Platform::UI::PagingScrollView*& snap,
                                   Platform::Engine::Transform*& content)
{
    SceneObject& pages = AddChild(parent, "Pages", kPage);
    auto& scroll = pages.AddPart<Platform::UI::ScrollRect>();
    scroll.vertical = false;
    // Callers pass the view's own fields for snap and content, so these assignments wire the view
    // directly; only the ScrollRect comes back as the result.
    snap = &pages.AddPart<Platform::UI::PagingScrollView>();
    snap->scroll = &scroll;
    SceneObject& panel = AddChild(pages, "Content", kPage);
    // The content starts one page in size and without children; no page is added here.
    scroll.content = panel.GetPart<RectTransform>();
    content = &panel.transform();
    return scroll;
}

// Splits the view in two layers: "Root" holds the picture and the two screen halves, "Interactive"
// the question texts, the answers and the cloud. They are siblings, so scaling or moving the first
// leaves the second where it is.
void BuildQuestionView(SceneObject& root)
{
    // Drawn, and touched, in the questions' sorting group band.
    AddCanvas(root).sortingOrder = 30 * 181;
    auto& view = root.AddPart<Questions::QuestionView>();
    // A straight line from (0, 0) to (1, 1): a quarter of the way along, the curve gives 0.25.
    view.zoomToPortalCurve = Platform::Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    // The root's own image gets no touch handler here; the touches come from the graphics added
    // through AddTouchable.
    view.targetImage = &root.AddPart<Platform::UI::Image>();
    SceneObject& zoomed = AddChild(root, "Root", kScreen);
    view.root = zoomed.GetPart<RectTransform>();
    SceneObject& picture = AddChild(zoomed, "Picture", kScreen);
    AddTouchable<Platform::UI::Image>(picture, 1, view.inputHandlers);
    // Each half is 540 pixels wide and centred 270 pixels off the middle, so the two meet at the
    // screen's centre.
    view.left = AddChild(zoomed, "Left", {kScreen.x / 2.0f, kScreen.y}, {-kScreen.x / 4.0f, 0.0f}).GetPart<RectTransform>();
    // Written after AddChild has set the pixel position, so that the place in world units is the
    // last one set. The answers and the cloud below keep the same order.
    view.left->transform().localPosition({-2.0f, 0.0f, 0.0f});
    view.right = AddChild(zoomed, "Right", {kScreen.x / 2.0f, kScreen.y}, {kScreen.x / 4.0f, 0.0f}).GetPart<RectTransform>();
    view.right->transform().localPosition({2.0f, 0.0f, 0.0f});

    SceneObject& layer = AddChild(root, "Interactive", kScreen);
    view.interactiveLayer = layer.GetPart<RectTransform>();
    view.question = &AddText(layer, "Question", {900.0f, 300.0f}, {0.0f, 500.0f}, view.inputHandlers);
    // Has the same rectangle as "Question", so the two texts lie on each other; this builder hides
    // neither of them.
    view.question25 = &AddText(layer, "Question25", {900.0f, 300.0f}, {0.0f, 500.0f}, view.inputHandlers);
    // The side mirrors x alone: -1 puts an answer at pixels (-270, -500) and then at local (-1.5,
    // -2.5), 1 at the matching place on the right. The image and the label both get handlers, so a
    // touch on either one reaches the view. The button and label parameters are references to the
    // view's fields.
    const auto addAnswer = [&](const std::string& name, float side, Platform::UI::Button*& button,
                               Platform::Text::TextComponent*& label) {
        SceneObject& object = AddChild(layer, name, {400.0f, 200.0f}, {270.0f * side, -500.0f});
        object.transform().localPosition({1.5f * side, -2.5f, 0.0f});
        AddTouchable<Platform::UI::Image>(object, 2, view.inputHandlers);
        button = &object.AddPart<Platform::UI::Button>();
        label = &AddText(object, "Label", {400.0f, 200.0f}, {}, view.inputHandlers);
    };
    addAnswer("Yes", -1.0f, view.yesButton, view.yes);
    addAnswer("No", 1.0f, view.noButton, view.no);
    // A marker without a graphic, at the place where the cloud starts. It is an object of its own,
    // so moving the cloud does not move its home.
    SceneObject& home = AddChild(layer, "CloudHome", {200.0f, 200.0f}, {0.0f, -800.0f});
    home.transform().localPosition({0.0f, -4.0f, 0.0f});
    view.cloudControl.defaultPosition = home.GetPart<RectTransform>();
    SceneObject& cloud = AddChild(layer, "Cloud", {200.0f, 200.0f}, {0.0f, -800.0f});
    cloud.transform().localPosition({0.0f, -4.0f, 0.0f});
    AddTouchable<Platform::UI::Image>(cloud, 4, view.inputHandlers);
    view.cloudControl.cloud = &cloud.AddPart<Questions::QuestionCloud>();
}

// Serves both the dot sample and its clones, so it has to cope with an object that already has a
// rectangle as well as with a bare one. Only the bare one is given the 40 x 40 size here.
void BuildDot(SceneObject& point)
{
    if (point.GetPart<RectTransform>() == nullptr) point.AddPart<RectTransform>().sizeDelta({40.0f, 40.0f});
    auto& dot = point.AddPart<Diary::DiaryScrollViewPoint>();
    dot.image = &point.AddPart<Platform::UI::Image>();
}

// Holds two separate horizontal scrolls: the pages, wired by AddPages, and the strip of dots,
// wired by hand because it has its own pool and does not snap to pages.
void BuildDiaryView(SceneObject& root)
{
    auto& canvas = AddCanvas(root);
    auto& view = root.AddPart<Diary::DiaryView>();
    view.mainCanvas = &canvas;
    view.targetImage = &root.AddPart<Platform::UI::Image>();
    view.DateText = &AddText(root, "Date", {900.0f, 80.0f}, {0.0f, 860.0f}, view.inputHandlers);
    view.TitleText = &AddText(root, "Title", {900.0f, 120.0f}, {0.0f, 760.0f}, view.inputHandlers);
    view.horizontalScroll = &AddPages(root, view.scrollSnap, view.contentPanel);

    SceneObject& dots = AddChild(root, "Dots", {560.0f, 40.0f}, {0.0f, -760.0f});
    auto& strip = dots.AddPart<Diary::DiaryScrollView>();
    view.scrollView = &strip;
    strip.visibleArea = dots.GetPart<RectTransform>();
    auto& stripScroll = dots.AddPart<Platform::UI::ScrollRect>();
    stripScroll.vertical = false;
    strip.scroll = &stripScroll;
    SceneObject& points = AddChild(dots, "Points", {560.0f, 40.0f});
    stripScroll.content = points.GetPart<RectTransform>();
    strip.pointsRoot = &points.transform();
    SceneObject& pool = AddChild(dots, "PointsPool", {});
    // The pool is inactive, so the sample and whatever else is parked under it stay out of sight;
    // dots in use belong under "Points".
    pool.SetActive(false);
    strip.pointsPoolRoot = &pool.transform();
    // The dot sample: the strip's pool clones it by its recipe.
    SceneObject& point = AddChild(pool, "Point", {40.0f, 40.0f});
    point.SetRecipe(&BuildDot);
    // The sample needs this call itself, since pointSample below is read from the part it adds.
    // AddChild has already given it a rectangle, which BuildDot leaves alone.
    BuildDot(point);
    strip.pointSample = point.GetPart<Diary::DiaryScrollViewPoint>();

    SceneObject& button = AddChild(root, "VorekButton", {240.0f, 240.0f}, {0.0f, -880.0f});
    AddTouchable<Platform::UI::Image>(button, 6, view.inputHandlers);
    view.VorekButton = &button.AddPart<Platform::UI::Button>();
}

void BuildDiaryNoteBody(SceneObject& root)
{
    root.AddPart<RectTransform>().sizeDelta(kPage);
    auto& manager = root.AddPart<Platform::UI::ScrollConflictManager>();
    auto& scroll = root.AddPart<Platform::UI::ScrollRect>();
    // The body moves only vertically while the diary's pages move only horizontally, so the two
    // scrolls answer to different drag directions. The conflict manager is given this one as its
    // child scroll.
    scroll.horizontal = false;
    manager.childScroll = &scroll;
    auto& body = root.AddPart<Diary::DiaryNoteBody>();
    body.scrollRect = &scroll;
    body._scrollrectConflictManager = &manager;
    SceneObject& content = AddChild(root, "Content", kPage);
    scroll.content = content.GetPart<RectTransform>();
    body.BodyText = &AddTouchable<Platform::Text::TextComponent>(content, 5, body.inputHandlers);
    // The text area is one page wide, so with wrapping on, lines break within 1080 pixels.
    body.BodyText->rectSize(kPage);
    body.BodyText->enableWordWrapping(true);
}

void BuildGalleryView(SceneObject& root)
{
    auto& canvas = AddCanvas(root);
    auto& view = root.AddPart<Gallery::GalleryView>();
    view.mainCanvas = &canvas;
    view.targetImage = &root.AddPart<Platform::UI::Image>();
    view.targetImage->enabled = false;
    SceneObject& viewer = AddChild(root, "GalleryRoot", kScreen);
    view.galleryRoot = viewer.GetPart<RectTransform>();
    view.horizontalScroll = &AddPages(viewer, view.scrollSnap, view.contentPanel);
    // The gallery starts closed: the viewer is inactive and the target image disabled. The button
    // below hangs from the root and not from the viewer, so it stays visible meanwhile.
    viewer.SetActive(false);
    SceneObject& button = AddChild(root, "GalleryButton", {160.0f, 160.0f}, {-440.0f, 840.0f});
    AddTouchable<Platform::UI::Image>(button, 6, view.inputHandlers);
    view.galleryButton = &button.AddPart<Platform::UI::Button>();
}

void BuildGalleryObject(SceneObject& root)
{
    root.AddPart<RectTransform>().sizeDelta(kPage);
    auto& page = root.AddPart<Gallery::GalleryObject>();
    // The picture is a child because the fitter resizes the rectangle of the object it sits on;
    // the root keeps the full page size for the paging.
    SceneObject& picture = AddChild(root, "Picture", kPage);
    page.image = &AddTouchable<Platform::UI::Image>(picture, 3, page.inputHandlers);
    page.aspectRationFitter = &picture.AddPart<Platform::UI::AspectRatioFitter>();
}

} // namespace

// Passes on only the addresses of the builders, which keep no state between calls, so one template
// can build many views. The names are string views and are turned into strings for the call.
void PanelViewTemplates::Register(Configs::ViewTemplates& templates)
{
    templates.Register(std::string(QuestionView), &BuildQuestionView);
    templates.Register(std::string(DiaryView), &BuildDiaryView);
    templates.Register(std::string(DiaryNoteBody), &BuildDiaryNoteBody);
    templates.Register(std::string(GalleryView), &BuildGalleryView);
    templates.Register(std::string(GalleryObject), &BuildGalleryObject);
}

} // namespace Vorek::Views
