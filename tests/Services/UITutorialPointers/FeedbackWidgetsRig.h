#pragma once

// A world for the touch-feedback widgets and systems: the three widget templates read
// from a small templates file (every clip two frames at ten a second, 0.2 s), the
// pointer views configuration naming them, and a frame as the game runs it: the
// feedback feature (one logic pass), view loading, release and switching, the view
// events, the end-of-frame cleanup, then the clips of every bound view step by the
// frame time. Touch frames replay a touch fixture through a TouchWorld on the same
// engine and contexts. The bodies are built once, in support/FeedbackWidgetsRig.cpp,
// FeedbackWidgetsRigContent.cpp and FeedbackWidgetsRigSystems.cpp, rather than in each
// test that uses the rig.

#include "Configs/Reactions/ReactionsConfig.h"
#include "Configs/Views/ViewTemplates.h"
#include "Game/GameEntity.h"
#include "Platform/Clips/VectorClip.h"
#include "Platform/Core/Json.h"
#include "Platform/Ecs/Systems.h"
#include "Platform/Engine/Objects.h"
#include "Services/Pool/PoolManager.h"
#include "Services/UITutorialPointers/RubFeedbackViewWidget.h"
#include "Services/UITutorialPointers/TapFeedbackWidget.h"
#include "Views/ViewsRoot.h"
#include "support/FrameTestWorld.h"
#include "support/TouchWorld.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vorek::Configs {
class TutorialPointerViews;
}

namespace Vorek::Testing {

class FeedbackWidgetsRig {
public:
    static constexpr float ClipSeconds = 0.2f;

    static nlohmann::ordered_json Clips();
    static nlohmann::ordered_json Templates();

    FeedbackWidgetsRig();
    ~FeedbackWidgetsRig();

    std::shared_ptr<IPoolObject> Template(::PointerType type) const;

    // One frame of `seconds` without touches.
    void Frame(float seconds = 0.0f);

    // One frame of the loaded touch fixture; the touch input runs first and cleans up first.
    void TouchFrame();
    int TouchFrames(int count)
    {
        for (int i = 0; i < count; ++i) TouchFrame();
        return count;
    }

    // A feedback entity as the touch feedback makes one, bound by the next frame.
    GameEntity& Mark(::PointerType type, ::ReactionSpeedType speed);

    template <class View = Services::UITutorialPointers::VorekFeedbackView>
    static View* WidgetOf(GameEntity& entity)
    {
        return entity.isEnabled() && entity.hasPoolObject() ? dynamic_cast<View*>(entity.poolObject().Value.get())
                                                            : nullptr;
    }

    // The clip child of that name ("<speed>/<clip>").
    static Platform::Clips::ClipController& ClipNamed(const Platform::Engine::ScenePart& view, const std::string& name);

    // The names of the clips that are shown and playing.
    static std::vector<std::string> Playing(const Platform::Engine::ScenePart& view);

    // The game entities that carry a feedback view.
    std::vector<GameEntity*> Marks();

    FrameTestWorld world;
    ReactionsConfig reactions;
    Platform::Engine::SceneObject& poolObject = Platform::Engine::Objects().Create("Pool");
    PoolManager& pool = poolObject.AddPart<PoolManager>();
    Views::ViewsRoot& viewsRoot = Platform::Engine::Objects().Create("Views").AddPart<Views::ViewsRoot>();
    Configs::ViewTemplates templates;
    std::shared_ptr<Configs::TutorialPointerViews> views;
    // Made before the systems: the feedback needs the main camera it sets up.
    TouchWorld touch{world};
    Platform::Ecs::Systems frame;
    // Run in touch frames once the frame's systems have executed.
    std::function<void()> afterLogicPass;

private:
    // In support/FeedbackWidgetsRigContent.cpp: the clips, templates and views read.
    void ReadContent();
    // In support/FeedbackWidgetsRigSystems.cpp: the systems of the frame.
    void AddSystems();
    void StepClips(float seconds);
};

} // namespace Vorek::Testing
