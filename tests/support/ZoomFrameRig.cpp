/*
 * Builds a test world with a zoom frame, a portal and the HUD animator that shows them, and steps
 * it by hand. The constructor installs the pool, the templates and the animator before the systems
 * are added and initialised, since these reach them through the services. Entities from
 * AddZoomFrame and AddPortal take part from the next Frame on, which runs the systems, then the
 * clips, then the tweens. RaisedFor and InfoLines read back what happened.
 */
#include "Services/UITextHud/ZoomFrameRig.h"

#include "Platform/Clips/ClipCatalogue.h"
#include "Platform/Core/Json.h"
#include "Services/Pool/PoolObjectInstantiater.h"
#include "Services/UITextHud/ZoomFrameViewTemplates.h"
#include "Views/UIViewContainer.h"

#include <memory>

namespace ZoomFrameTesting {

ZoomFrameRig::ZoomFrameRig()
{
    RecordEvents();
    world.Start();
    Contexts& c = world.contexts;
    // Portals are the parts that get the contexts here; other parts of a pooled object are left as
    // they are.
    pool.InjectTest(std::make_shared<PoolObjectInstantiater>([&c](SceneObject& object) {
        std::vector<PortalTransition*> portals;
        object.GetPartsInChildren(portals, true);
        for (PortalTransition* portal : portals) portal->Inject(c);
    }));
    c.services->ReplacePool(SharedPart<IPoolManager>(pool));
    uiRoot.isUIRoot(true);

    // Lengths are frames over rate: the idle clip lasts 48 / 24 = 2 seconds, the zoom clip 0.5 and
    // the portal clip 40 / 24, about 1.67. Tests that step through a clip depend on these numbers.
    const auto clips = Vorek::Platform::Clips::ClipCatalogue::Read(
        nlohmann::ordered_json::parse(
            R"({"Clips": {"ZoomFrameIdle": {"FrameCount": 48, "FrameRate": 24},
                          "ZoomFrameZoom": {"FrameCount": 12, "FrameRate": 24},
                          "PortalTransition": {"FrameCount": 40, "FrameRate": 24}}})"),
        "Clips.json");
    Vorek::Services::UITextHud::ZoomFrameViewTemplates::Register(
        nlohmann::ordered_json::parse(R"({"Templates": {
            "UIZoomFrame": {"View": "UIZoomFrame", "IdleClip": "ZoomFrameIdle", "ZoomClip": "ZoomFrameZoom"},
            "PortalTransition": {"View": "PortalTransition", "Clip": "PortalTransition", "FadeOutTime": 1}}})"),
        "ZoomFrameViews.json", clips, templates);

    // Needs the registration above. The cast gives null if the template is not a UIZoomFrame, so
    // the "View" entry in the JSON has to agree with this type.
    animator.uiZoomFrameSample =
        std::dynamic_pointer_cast<UIZoomFrame>(templates.Find("UIZoomFrame"));
    animator.ZoomFrameContainer =
        std::make_shared<Vorek::Services::UITextHud::UIZoomFrameContainer>(zoomPlace.transform());
    c.services->ReplaceUITextHudAnimator(SharedPart<::UITextHudAnimator>(animator));

    AddSystems();
    systems.Initialize();
}

ZoomFrameRig::~ZoomFrameRig() { systems.TearDown(); }

GameEntity& ZoomFrameRig::AddZoomFrame()
{
    GameEntity& entity = world.contexts.game->CreateEntity();
    entity.isInNeedView(true);
    entity.AddZoomFrame(false);
    entity.isSavableEntity(true);
    entity.isInteractable(true);
    // The id comes from the world's own identifiers, so it can't clash with one the world hands
    // out from the same source. AddPortal sets no such id.
    entity.AddUnsavableId(world.identifiers->Next(Vorek::Services::Idenifier::Identity::Unsavable));
    return entity;
}

GameEntity& ZoomFrameRig::AddPortal()
{
    GameEntity& entity = world.contexts.game->CreateEntity();
    entity.isVideo(true);
    entity.isSavableEntity(true);
    entity.AddPoolObjectSample(templates.Find("PortalTransition"), nullptr);
    return entity;
}

void ZoomFrameRig::Frame(float seconds)
{
    // Raised first, so that events recorded while the world and the systems run carry this frame's
    // number.
    ++frame_;
    world.Advance(seconds);
    systems.Execute();
    systems.Cleanup();
    // The controllers of all pooled objects are gathered before any is advanced, so changes to the
    // group made while a clip advances can't disturb the walk over it.
    std::vector<Vorek::Platform::Clips::ClipController*> controllers;
    for (GameEntity* entity : world.contexts.game->GetGroup(GameMatcher::PoolObject()).GetEntities()) {
        if (entity == nullptr) continue;
        auto* part = entity->poolObject().Value->PoolObject<Vorek::Platform::Engine::ScenePart>();
        if (part == nullptr) continue;
        std::vector<Vorek::Platform::Clips::ClipController*> found;
        part->sceneObject().GetPartsInChildren(found, false);
        controllers.insert(controllers.end(), found.begin(), found.end());
    }
    // Activity is checked right before each step, not while gathering: a controller whose object
    // was switched off by an earlier one in the list is skipped in the same frame.
    for (auto* controller : controllers)
        if (controller->sceneObject().activeInHierarchy()) controller->Advance(seconds);
    tweens.Update(seconds);
}

std::vector<RaisedEvent> ZoomFrameRig::RaisedFor(std::uint64_t target, GameLogicEvent event) const
{
    std::vector<RaisedEvent> found;
    // Both the target and the event type must match, and the recorded order is kept.
    for (const RaisedEvent& raised : this->raised)
        if (raised.target == target && raised.event == event) found.push_back(raised);
    return found;
}

// Counts Info records whose whole text equals the given one; a longer line that merely contains it
// doesn't count. The log is read from its beginning, so lines from the rig's construction are
// included.
int ZoomFrameRig::InfoLines(const std::string& text)
{
    int count = 0;
    for (const auto& record : world.log().records())
        if (record.level == Vorek::Platform::Engine::LogLevel::Info && record.text == text) ++count;
    return count;
}

} // namespace ZoomFrameTesting
