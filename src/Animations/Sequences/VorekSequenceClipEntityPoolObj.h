#pragma once

#include "ComponentListeners/EntityViewPoolObj.h"
#include "ComponentListeners/IEventListener.h"
#include "Game/GameComponents.h"
#include "Platform/Clips/VectorClip.h"
#include "Platform/Ecs/Entity.h"

#include <memory>

class GameEntity;

namespace Vorek::Animations::Sequences {

// The pooled view of one of Vorek's head or hand sequence entities. While it is out of
// the pool it plays its clip once, reports the end to its entity (CompleteSequence)
// and starts the clip over; it tints the clip with the entity's Color and draws it in
// the entity's OrderInLayer. A view without a controller plays nothing.
class VorekSequenceClipEntityPoolObj : public ComponentListeners::EntityViewPoolObj,
                                       public ComponentListeners::IEventListener,
                                       public ::IOrderInLayerListener,
                                       public ::IColorListener {
public:
    // The clip controller of the clip player among the object's children.
    Platform::Clips::ClipController* controller = nullptr;

    ~VorekSequenceClipEntityPoolObj() override;

    // Base initialisation, then: the clip plays once, its end calls OnComplete, it
    // plays from its first frame, and every ClipCollider among the children takes
    // this view as its main view.
    void InitPoolObj() override;
    // Base un-initialisation, then the clip's end no longer reaches this view.
    void UninitPoolObj() override;
    // Stands the view at the entity's Position plus its PositionDeltaModifier, where
    // the view positioning puts it later in the frame: whatever reads the clip in
    // between (the pupils taking the frame's touch point) finds it in its place.
    void BindPullObjComponentsToEntity(::GameEntity* entity) override;

    // Listens to the entity's OrderInLayer and Color.
    void RegisterListeners(Platform::Ecs::Entity& entity) override;
    // Stops listening to both, each only where it listens.
    void UnregisterListeners(Platform::Ecs::Entity& entity) override;
    // Applies the entity's present OrderInLayer and Color, each when it has one.
    void UpdateListeners() override;
    // The clip's tint := the colour.
    void OnColor(::GameEntity& entity, const Platform::Engine::Color& value) override;
    // Marks the entity CompleteSequence and plays the clip again from its first frame.
    virtual void OnComplete();
    // The clip's sorting order := `value`.
    void OnOrderInLayer(::GameEntity& entity, int value, int defaultValue) override;

protected:
    VorekSequenceClipEntityPoolObj() = default;

    // The clip of the controller; null without either.
    Platform::Clips::VectorClip* Clip() const;
    // Rewinds and plays the clip; nothing without a controller.
    void PlayFromStart();
    // Sets CompleteSequence on the entity the view is bound to, when it has one.
    void MarkSequenceComplete();

private:
    void SubscribeToStop();
    void UnsubscribeFromStop();

    Platform::Ecs::EntityRef<::GameEntity> listened_;
    // The controller subscribed to and the subscription; the weak reference tells
    // whether the controller's part still lives when this view unsubscribes.
    Platform::Clips::ClipController* subscribed_ = nullptr;
    std::weak_ptr<Platform::Engine::ScenePart> subscribedAlive_;
    bool subscribedTracked_ = false;
    int stopToken_ = 0;
};

} // namespace Vorek::Animations::Sequences
