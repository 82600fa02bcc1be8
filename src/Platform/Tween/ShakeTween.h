#pragma once

// The position shake behind TweenManager::ShakePosition (the behaviour is described
// there). The offsets are drawn as the shake reaches them, so a long shake with a
// high vibrato costs no more memory than a short one.

#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/ValueTypes.h"
#include "Platform/Tween/Tween.h"

namespace Vorek::Platform::Tween::Detail {

class ShakeTween : public Tween {
public:
    ShakeTween(TweenManager& manager, Engine::Transform& target, float duration, Engine::Vector3 strength,
               int vibrato, float randomness, bool snapping, bool fadeOut);

protected:
    // What the shake moves: the local position here.
    virtual Engine::Vector3 ReadTarget() const { return target_.localPosition(); }
    virtual void WriteTarget(Engine::Vector3 value) { target_.localPosition(value); }
    Engine::Transform& target() const { return target_; }

private:
    void OnStart() override;
    void Apply(double time) override;
    bool TargetGone() const override { return watch_.gone(); }

    // The offset the shake heads for at key `key`: none at the first and last keys.
    Engine::Vector3 KeyOffset(int key);
    // The previous direction reversed and turned by a random angle.
    Engine::Vector3 NextDirection();
    // Writes base + offset, first taking on whatever others moved the target by.
    void Write(Engine::Vector3 offset, bool snap);

    Engine::Transform& target_;
    PartWatch watch_;
    Engine::Vector3 strength_;
    float randomness_;
    bool snapping_;
    bool fadeOut_;
    int segments_;   // between keys; one more than the offsets drawn
    double segment_; // seconds per segment
    // The unit direction of the first offset, before turning.
    Engine::Vector3 reference_{};
    // Where directions turn: a fixed axis, or a random one when every axis shakes.
    Engine::Vector3 turnAxis_{};
    bool randomTurnAxis_ = false;

    Engine::Vector3 base_{};    // the target's position without this shake
    Engine::Vector3 written_{}; // what this shake last wrote
    Engine::Vector3 direction_{};
    Engine::Vector3 from_{};
    Engine::Vector3 to_{};
    int current_ = -1; // the segment from_ and to_ belong to
};

} // namespace Vorek::Platform::Tween::Detail
