// The touch-feedback rig's systems and frames, apart from its content (in
// FeedbackWidgetsRig.cpp).

#include "Services/UITutorialPointers/FeedbackWidgetsRig.h"

#include "Configs/UI/TutorialPointerViews.h"
#include "Events/GameEventSystems.h"
#include "Game/GameMatcher.h"
#include "Systems/AnimationSystems/ChangeViewSystem.h"
#include "Systems/AnimationSystems/PushDestroyedViewsToPoolSystem.h"
#include "Systems/CleanupSystems/CleanupSystems.h"
#include "Systems/LoadViewSystem.h"
#include "Systems/LogicSystems/Feedback/VorekFeedbackFeature.h"

#include <stdexcept>

namespace Vorek::Testing {

void FeedbackWidgetsRig::AddSystems()
{
    // The feature gets a raw pointer to the views, which is why the constructor reads the content
    // before it adds the systems. It also holds the address of `reactions`.
    frame.Add<Systems::LogicSystems::VorekFeedbackFeature>(world.contexts, views.get(), &reactions);
    frame.Add<Systems::LoadViewSystem>(*world.contexts.game, *world.contexts.services, viewsRoot);
    frame.Add<Systems::AnimationSystems::PushDestroyedViewsToPoolSystem>(*world.contexts.game,
                                                                         *world.contexts.services);
    frame.Add<Systems::AnimationSystems::ChangeViewSystem>(world.contexts, viewsRoot);
    frame.Add<VorekFeedbackSpeedEventSystem>(world.contexts);
    frame.Add<ColorEventSystem>(world.contexts);
    frame.Add<OrderInLayerEventSystem>(world.contexts);
    frame.Add<Systems::CleanupSystems>(world.contexts);
}

std::shared_ptr<IPoolObject> FeedbackWidgetsRig::Template(::PointerType type) const { return views->FindView(type); }

void FeedbackWidgetsRig::Frame(float seconds)
{
    // Time moves first, so the systems run with this frame's seconds already counted. The clips
    // step last, after cleanup: a clip started by a system in this frame is also advanced by it,
    // so after Frame(0.1f) it is already 0.1 seconds in.
    world.Advance(seconds);
    frame.Execute();
    frame.Cleanup();
    StepClips(seconds);
}

void FeedbackWidgetsRig::TouchFrame()
{
    // The touch layer opens and closes the frame around the logic. The hook, when set, runs after
    // Execute but before EndFrame and Cleanup, so a test can look at state that these may clear.
    touch.BeginFrame();
    frame.Execute();
    if (afterLogicPass) afterLogicPass();
    touch.EndFrame();
    frame.Cleanup();
    StepClips(TouchWorld::kFrame);
}

GameEntity& FeedbackWidgetsRig::Mark(::PointerType type, ::ReactionSpeedType speed)
{
    // The components are all in place before the one frame runs, so the systems first meet a
    // complete mark. The entity is returned after that frame, not freshly made.
    GameEntity& entity = world.contexts.game->CreateEntity();
    entity.AddPoolObjectSample(Template(type), nullptr);
    entity.AddOrderInLayer(0, 0);
    entity.AddColor(Platform::Engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
    entity.AddVorekFeedbackSpeed(speed);
    Frame();
    return entity;
}

Platform::Clips::ClipController& FeedbackWidgetsRig::ClipNamed(const Platform::Engine::ScenePart& view,
                                                               const std::string& name)
{
    Platform::Engine::Transform& root = view.transform();
    // Only direct children are searched. A child with the right name but no controller is passed
    // over, and a name that matches nothing throws, so a misspelt clip stops the test.
    for (int i = 0; i < root.childCount(); ++i) {
        Platform::Engine::SceneObject& child = root.GetChild(i).sceneObject();
        if (child.name() == name)
            if (auto* controller = child.GetPart<Platform::Clips::ClipController>()) return *controller;
    }
    throw std::logic_error("the view has no clip " + name);
}

std::vector<std::string> FeedbackWidgetsRig::Playing(const Platform::Engine::ScenePart& view)
{
    std::vector<std::string> names;
    Platform::Engine::Transform& root = view.transform();
    for (int i = 0; i < root.childCount(); ++i) {
        Platform::Engine::SceneObject& child = root.GetChild(i).sceneObject();
        auto* controller = child.GetPart<Platform::Clips::ClipController>();
        // Looks at the child's own active flag, not at its parents', so clips under a hidden view
        // can still be listed. Names come in child order.
        if (controller != nullptr && child.activeSelf() && controller->isPlaying()) names.push_back(child.name());
    }
    return names;
}

std::vector<GameEntity*> FeedbackWidgetsRig::Marks()
{
    std::vector<GameEntity*> marks;
    for (GameEntity* entity : world.contexts.game->GetGroup(GameMatcher::VorekFeedbackSpeed()).GetEntities())
        marks.push_back(entity);
    return marks;
}

void FeedbackWidgetsRig::StepClips(float seconds)
{
    // A frame of zero seconds runs the systems but leaves the clips where they are.
    if (seconds <= 0.0f) return;
    // The clips are gathered before any is advanced, so whatever an advance changes in the
    // entities cannot disturb the walk over the group.
    std::vector<Platform::Clips::ClipController*> clips;
    std::vector<Platform::Clips::ClipController*> ofView;
    for (GameEntity* entity : world.contexts.game->GetGroup(GameMatcher::PoolObject()).GetEntities()) {
        // The cast gives null for an empty value as well as for a pool object that is not a scene
        // part; both are skipped, like views hidden in the hierarchy.
        auto* view = dynamic_cast<Platform::Engine::ScenePart*>(entity->poolObject().Value.get());
        if (view == nullptr || !view->sceneObject().activeInHierarchy()) continue;
        view->sceneObject().GetPartsInChildren(ofView);
        clips.insert(clips.end(), ofView.begin(), ofView.end());
    }
    // Playing is checked just before each advance, so a clip stopped by an earlier one in this
    // loop is left alone.
    for (Platform::Clips::ClipController* clip : clips)
        if (clip->isPlaying()) clip->Advance(seconds);
}

} // namespace Vorek::Testing
