/*
 * Builds the text HUD's object tree in a scene and wires it to the animator. BuildTextHud makes
 * the root with the animator on it, then one child for each role, and stores each child's
 * transform or part in the matching animator field as a raw pointer. Child gives every such object
 * a rectangle under its parent. The two samples come from the view templates instead and are held
 * by shared pointers, which may be empty.
 */
#include "Services/UITextHud/TextHudObject.h"

#include "Configs/Views/ViewTemplates.h"
#include "Contexts/Contexts.h"
#include "Platform/Engine/Scenes.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RawImage.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/VerticalLayoutGroup.h"
#include "Services/UITextHud/GameBlocker.h"
#include "Services/UITextHud/HudViewTemplates.h"
#include "Services/UITextHud/SceneUITextHudAnimator.h"
#include "Services/UITextHud/UIText.h"
#include "Services/UITextHud/UIVideoRenderer.h"
#include "Services/UITextHud/UIZoomFrame.h"

#include <memory>
#include <string>

namespace Vorek::Services::UITextHud {

using Platform::Engine::SceneObject;
using Platform::Engine::Vector2;

namespace {

// The blocker's image is the HUD graphic in front of every other.
constexpr int BlockerDepth = 1000;
// Lower than BlockerDepth, so the blocker's image stays in front of the video when both are on.
constexpr int VideoDepth = 900;
// Between the stacked texts.
constexpr float TextSpacing = 24.0f;

Platform::UI::RectTransform& AddRect(SceneObject& object, Vector2 anchorMin, Vector2 anchorMax)
{
    auto& rect = object.AddPart<Platform::UI::RectTransform>();
    rect.anchorMin = anchorMin;
    rect.anchorMax = anchorMax;
    return rect;
}

// A scene object under `parent`, so it goes with the scene.
SceneObject& Child(Platform::Engine::Scene& scene, SceneObject& parent, std::string name,
                   Vector2 anchorMin = {0.0f, 0.0f}, Vector2 anchorMax = {1.0f, 1.0f})
{
    SceneObject& child = scene.CreateObject(std::move(name));
    child.transform().SetParent(&parent.transform(), false);
    // With the default anchors, (0, 0) to (1, 1), the child covers its parent's whole rectangle.
    AddRect(child, anchorMin, anchorMax);
    return child;
}

// Looks up a template and views it as the wanted type. An unknown name and a template of another
// type both give an empty pointer, because dynamic_cast turns either into null.
template <class View>
std::shared_ptr<View> Sample(const Configs::ViewTemplates& templates, std::string_view name)
{
    std::shared_ptr<::IPoolObject> found = templates.Find(std::string(name));
    View* const view = dynamic_cast<View*>(found.get());
    // The returned pointer points at the View but shares ownership with the pool object that was
    // found, so the template lives at least as long as the sample does.
    return view != nullptr ? std::shared_ptr<View>(std::move(found), view) : nullptr;
}

} // namespace

UITextHudAnimator& BuildTextHud(Platform::Engine::Scene& scene, Contexts& contexts, ::IPoolManager& pool,
                                const Configs::ViewTemplates& templates)
{
    SceneObject& hud = scene.CreateObject("UITextHud");
    AddRect(hud, {0.0f, 0.0f}, {1.0f, 1.0f});
    auto& animator = hud.AddPart<UITextHudAnimator>();
    animator.Inject(contexts, pool);

    SceneObject& black = Child(scene, hud, "BlackBackground");
    auto& blackImage = black.AddPart<Platform::UI::Image>();
    blackImage.color = Platform::Engine::Color::black();
    // The background only darkens the screen; it takes no touches from what lies behind it.
    blackImage.raycastTarget = false;
    black.SetActive(false);
    animator.blackBackground = &black.transform();

    // The anchors leave a margin of 5% at the left and right and 10% at the top and bottom: on a
    // HUD 1000 wide and 2000 high the texts get 900 by 1600.
    SceneObject& texts = Child(scene, hud, "Texts", {0.05f, 0.1f}, {0.95f, 0.9f});
    auto& layout = texts.AddPart<Platform::UI::VerticalLayoutGroup>();
    layout.spacing = TextSpacing;
    layout.childAlignment = Platform::UI::ChildAlignment::MiddleCenter;
    animator.layoutGroup = &texts.transform();

    animator.zoomFramePlace = &Child(scene, hud, "ZoomFramePlace").transform();

    SceneObject& video = Child(scene, hud, "VideoRenderer");
    auto& videoImage = video.AddPart<Platform::UI::RawImage>();
    videoImage.depth = VideoDepth;
    videoImage.raycastTarget = false;
    auto& renderer = video.AddPart<UIVideoRenderer>();
    renderer.image = &videoImage;
    video.SetActive(false);
    animator.VideoRenderer = &renderer;

    SceneObject& blocker = Child(scene, hud, "Blocker");
    auto& blockerImage = blocker.AddPart<Platform::UI::Image>();
    // It swallows touches; it shows nothing.
    blockerImage.color = Platform::Engine::Color{0.0f, 0.0f, 0.0f, 0.0f};
    blockerImage.depth = BlockerDepth;
    auto& gameBlocker = blocker.AddPart<GameBlocker>();
    gameBlocker.image = &blockerImage;
    // The game context is dereferenced here, so contexts.game must be set before the HUD is built.
    gameBlocker.Inject(*contexts.game);
    blocker.SetActive(false);
    animator.blockerObj = &gameBlocker;

    animator.uiTextSample = Sample<UIText>(templates, HudViewTemplates::UITextTemplate);
    animator.uiZoomFrameSample = Sample<UIZoomFrame>(templates, "UIZoomFrame");
    return animator;
}

} // namespace Vorek::Services::UITextHud
