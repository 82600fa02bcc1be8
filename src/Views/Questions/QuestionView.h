#pragma once

// The question view: the question's text (and now and then its alternate text), the
// yes and no labels, and a cloud the player drags onto an answer (or the answer
// buttons). An answer hides the interactive layer, zooms into the half of the picture
// that belongs to it (left for yes, right for no), then records the answer on the
// question entity, queues the game event and the question's destruction for the
// story, starts the question's portal video and reports the answer to analytics.

#include "ComponentListeners/EntityViewPoolObj.h"
#include "ComponentListeners/IEventListener.h"
#include "ComponentListeners/TrackedEntity.h"
#include "Game/GameComponents.h"
#include "InputSystem/IInputEventObject.h"
#include "Platform/Engine/AnimationCurve.h"
#include "Platform/Engine/ValueTypes.h"
#include "Platform/UI/DragEvents.h"
#include "Services/UITextHud/IInputUIElement.h"
#include "Views/IContextsInjectable.h"

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

class ILocalization;

namespace Vorek::Platform::Text {
class TextComponent;
}
namespace Vorek::Platform::Tween {
class Tween;
}
namespace Vorek::Platform::UI {
class Button;
class Image;
class RectTransform;
} // namespace Vorek::Platform::UI
namespace Vorek::Views {
class UIInputHandler;
}

namespace Vorek::Views::Questions {

// The cloud's image: forwards the UI's drag events to the control's actions.
class QuestionCloud final : public Platform::Engine::ScenePart,
                            public Platform::UI::IBeginDragHandler,
                            public Platform::UI::IDragHandler,
                            public Platform::UI::IEndDragHandler {
public:
    using Action = std::function<void(const Platform::UI::PointerEventData&)>;
    Action OnBeginDragAction;
    Action OnDragAction;
    Action OnEndDragAction;

    void OnBeginDrag(const Platform::UI::PointerEventData& data) override
    {
        if (OnBeginDragAction) OnBeginDragAction(data);
    }
    void OnDrag(const Platform::UI::PointerEventData& data) override
    {
        if (OnDragAction) OnDragAction(data);
    }
    void OnEndDrag(const Platform::UI::PointerEventData& data) override
    {
        if (OnEndDragAction) OnEndDragAction(data);
    }
};

// One answer the cloud can be dropped on.
class CloudTarget {
public:
    // The squared distance below which a target is live.
    static constexpr float activeDistance = 0.6f;

    Platform::UI::RectTransform* targetTransform = nullptr;
    std::function<void()> OnTargetSelectAction;

    // Sets the action and the transform, whose scale goes back to one.
    void Init(std::function<void()> onTargetSelectAction, Platform::UI::RectTransform* transform);
    // The squared 3D distance to the cloud; a live target grows from 1 at the threshold
    // to 1.5 with the cloud on it, any other one is at scale one.
    void UpdateDistance(Platform::Engine::Vector3 cloudPosition);
    // Scale one, the largest distance, not live.
    void Refresh();

    float DistanceToCloud() const { return distanceToCloud_; }
    bool executable() const { return executable_; }

private:
    void Scale(float value);

    float distanceToCloud_ = std::numeric_limits<float>::max();
    bool executable_ = false;
};

// The cloud's drag and drop.
class QuestionCloudControl {
public:
    QuestionCloud* cloud = nullptr;
    // The cloud's resting place.
    Platform::UI::RectTransform* defaultPosition = nullptr;
    std::vector<CloudTarget> targets;
    ::Contexts* contexts = nullptr;
    std::string cloudDropAnimationId = "CloudDropAnimation";

    // Puts the cloud at its resting place, wires its drag actions and refreshes the
    // targets.
    void Init(::Contexts& contexts, std::vector<CloudTarget> targets);

    // Grab: the cloud stops flying home where it is.
    void Grab();
    // Move: the cloud follows the pointer (its screen point through the scene camera,
    // local z 0) and the targets measure their distances.
    void Move(Platform::Engine::Vector2 screenPosition);
    // Drop: the cloud flies home, the nearest live target (the later one on a tie)
    // answers, and the targets are refreshed.
    void Drop();

    // The id the drop animation's tweens carry.
    const void* DropAnimationId() const { return &cloudDropAnimationId; }
};

class QuestionView final : public ComponentListeners::EntityViewPoolObj,
                           public ComponentListeners::IEventListener,
                           public ::IUpdateViewEventListener,
                           public ::InputSystem::IInputEventObject,
                           public Services::UITextHud::IInputUIElement,
                           public IContextsInjectable {
public:
    // Zoom time in seconds.
    static constexpr float ZoomTime = 0.4f;

    std::shared_ptr<::ILocalization> localization;
    ::Contexts* contexts = nullptr;
    std::function<void()> onZoomComplete;
    Platform::Text::TextComponent* question = nullptr;
    Platform::Text::TextComponent* question25 = nullptr;
    Platform::Text::TextComponent* yes = nullptr;
    Platform::Text::TextComponent* no = nullptr;
    QuestionCloudControl cloudControl;
    Platform::UI::RectTransform* root = nullptr;
    Platform::UI::RectTransform* interactiveLayer = nullptr;
    Platform::UI::RectTransform* left = nullptr;
    Platform::UI::RectTransform* right = nullptr;
    std::string name;
    Platform::UI::Button* yesButton = nullptr;
    Platform::UI::Button* noButton = nullptr;
    std::vector<UIInputHandler*> inputHandlers;
    Platform::UI::Image* targetImage = nullptr;
    Platform::Engine::AnimationCurve zoomToPortalCurve;
    // The running timer of the alternate text's pattern; null when none runs.
    Platform::Tween::Tween* question25Tweener = nullptr;

    const std::string& Name() const { return name; }

    void Inject(::Contexts& contexts) override;

    void InitPoolObj() override;
    void UninitPoolObj() override;

    void RegisterListeners(Platform::Ecs::Entity& entity) override;
    void UnregisterListeners(Platform::Ecs::Entity& entity) override;
    void UpdateListeners() override;
    void BindPullObjComponentsToEntity(::GameEntity* entity) override;

    void OnUpdateViewEvent(::GameEntity& entity) override;

    int GetInstanceId() const override { return GetInstanceID(); }
    ComponentListeners::IViewController* GetViewController() const override;
    std::shared_ptr<::InputSystem::InputEventObjectData> ObjectData() const override { return objectData_; }
    int Depth() const override;

    // The answers, as the buttons and the cloud give them.
    void Yes();
    void No();

    // Root at the view's size and its parent's position.
    void ResetLayout();
    // The end state of a zoom into `target` from the root's present layout: the size
    // and the position (z kept) the root takes.
    struct ZoomState {
        Platform::Engine::Vector2 size;
        Platform::Engine::Vector3 position;
    };
    ZoomState ZoomInto(const Platform::UI::RectTransform& target) const;

    // The alternate text's pattern: main for `delay` s, alternate for `visible` s,
    // main again.
    void StartQuestion25Pattern();

    // Sends the answer: the response on the question, the two commands for the story,
    // the portal video and the analytics event.
    void SendResponse(::QuestionResponseType response);

private:
    void Answer(::QuestionResponseType response, Platform::UI::RectTransform* target);
    void SetTexts(::GameEntity& entity);
    void ShowMain(bool main);
    void RunPatternStep(int step, float delay, float visible);
    void KillTweens();

    ComponentListeners::TrackedEntity<::GameEntity> listened_;
    std::shared_ptr<::InputSystem::InputEventObjectData> objectData_ =
        std::make_shared<::InputSystem::InputEventObjectData>();
    // Counts the patterns started; a timer of an earlier one ends nothing.
    int patternRun_ = 0;
};

} // namespace Vorek::Views::Questions
