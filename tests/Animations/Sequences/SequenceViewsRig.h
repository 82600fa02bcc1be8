#pragma once

// Hand-built clip view templates as content makes them, for the tests of the sequence
// views and the pupils: a clip player child, a touch collider child and, for a
// pupilied head, a pupils control with one pupil, its centre, its target and two
// splines.

#include "Animations/Sequences/ClipCollider.h"
#include "Animations/Sequences/HandSequenceView.h"
#include "Animations/Sequences/HeadPupiliedSequenceView.h"
#include "Animations/Sequences/HeadSequenceView.h"
#include "Animations/Sequences/PupilObservers/PupilObserver.h"
#include "Animations/Sequences/PupilObservers/PupilsViewControl.h"
#include "Platform/Clips/VectorClip.h"
#include "Platform/Engine/Objects.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Spline/Spline.h"

#include <cmath>
#include <vector>

namespace SequenceViewsTesting {

using Vorek::Platform::Engine::Objects;
using Vorek::Platform::Engine::SceneObject;
using Vorek::Platform::Engine::Transform;
using Vorek::Platform::Engine::Vector3;
namespace Seq = Vorek::Animations::Sequences;

// Every clip of the templates: four frames at ten a second.
constexpr int kFrames = 4;
constexpr float kFrameRate = 10.0f;

// A child with a clip and its controller, and a touch collider under it.
inline Vorek::Platform::Clips::ClipController& AddClip(SceneObject& root)
{
    SceneObject& clipObject = Objects().CreateChild(root.transform(), "Clip");
    auto& clip = clipObject.AddPart<Vorek::Platform::Clips::VectorClip>();
    clip.clipName = root.name();
    clip.frameCount = kFrames;
    clip.frameRate = kFrameRate;
    auto& controller = clipObject.AddPart<Vorek::Platform::Clips::ClipController>();
    controller.clip = &clip;
    // Looped as a template might leave it: the view must switch it to once.
    controller.loopMode = Vorek::Platform::Clips::LoopMode::Loop;
    Objects().CreateChild(clipObject.transform(), "Collider").AddPart<Seq::ClipCollider>();
    return controller;
}

inline void BuildHead(SceneObject& root)
{
    auto& view = root.AddPart<Seq::HeadSequenceView>();
    view.headSequence = ::HeadSequence::Neutral01;
    view.controller = &AddClip(root);
}

inline void BuildHand(SceneObject& root)
{
    auto& view = root.AddPart<Seq::HandSequenceView>();
    view.handsSequence = ::HandsSequence::None;
    view.controller = &AddClip(root);
}

// A head view whose template has no clip player.
inline void BuildBareHead(SceneObject& root) { root.AddPart<Seq::HeadSequenceView>(); }

// The unit circle through eight points, the first at (1, 0), counter-clockwise.
inline std::vector<Vector3> UnitCircle()
{
    std::vector<Vector3> points;
    for (int i = 0; i < 8; ++i) {
        const float angle = static_cast<float>(i) * 0.78539816f;
        points.push_back({std::cos(angle), std::sin(angle), 0.0f});
    }
    return points;
}

// The parts of a pupilied head built by BuildPupiliedHead, found on its object.
struct PupiliedHeadParts {
    explicit PupiliedHeadParts(SceneObject& root)
        : view(*root.GetPart<Seq::HeadPupiliedSequenceView>()),
          control(*view.pupilsView),
          observer(*control.observers.front()),
          clip(*view.controller->clip),
          pupil(*observer.pupil),
          center(*observer.center),
          target(*control.target),
          renderer(*observer.pupilRenderer),
          circle(*observer.spline1),
          wide(*root.transform().GetChild(3).sceneObject().GetPart<Vorek::Platform::Spline::Spline>())
    {
    }

    Seq::HeadPupiliedSequenceView& view;
    Seq::PupilsViewControl& control;
    Seq::PupilObserver& observer;
    Vorek::Platform::Clips::VectorClip& clip;
    Transform& pupil;
    Transform& center;
    Transform& target;
    Vorek::Platform::Render::SpriteRenderer& renderer;
    // The spline of frames 0 and 1 (the unit circle round the origin) and of frame 2
    // (the circle of radius 2, a change not yet refreshed when the head is made).
    Vorek::Platform::Spline::Spline& circle;
    Vorek::Platform::Spline::Spline& wide;
};

// Frame 0: the eye at the origin with its centre there; frame 1: no record; frame 2:
// the eye moved, turned and scaled, its centre off its origin and the wide spline;
// frame 3: the eye hidden.
inline void BuildPupiliedHead(SceneObject& root)
{
    auto& view = root.AddPart<Seq::HeadPupiliedSequenceView>();
    view.headSequence = ::HeadSequence::Neutral01Pupilied;
    view.controller = &AddClip(root); // child 0

    SceneObject& pupils = Objects().CreateChild(root.transform(), "Pupils"); // child 1
    auto& control = pupils.AddPart<Seq::PupilsViewControl>();
    control.controller = view.controller;
    control.target = &Objects().CreateChild(pupils.transform(), "Target").transform();
    view.pupilsView = &control;

    SceneObject& eye = Objects().CreateChild(root.transform(), "Eye"); // child 2
    auto& observer = eye.AddPart<Seq::PupilObserver>();
    observer.center = &Objects().CreateChild(eye.transform(), "Centre").transform();
    SceneObject& pupil = Objects().CreateChild(eye.transform(), "Pupil");
    observer.pupil = &pupil.transform();
    observer.pupilRenderer = &pupil.AddPart<Vorek::Platform::Render::SpriteRenderer>();
    observer.target = control.target;
    control.observers.push_back(&observer);

    auto& circle = Objects().CreateChild(eye.transform(), "Circle").AddPart<Vorek::Platform::Spline::Spline>();
    circle.points = UnitCircle();
    circle.closed = true;
    circle.Refresh();
    observer.spline1 = &circle;
    // Under the head, so that the eye's records do not move it.
    auto& wide = Objects().CreateChild(root.transform(), "Wide").AddPart<Vorek::Platform::Spline::Spline>(); // child 3
    wide.points = UnitCircle();
    wide.closed = true;
    wide.Refresh();
    for (Vector3& point : wide.points) point = point * 2.0f;

    Seq::PupilFrameData first;
    first.Spline = &circle;
    observer.AddFrameDataEditor(0, first);
    Seq::PupilFrameData moved;
    moved.Position = {0.5f, 0.0f, 0.0f};
    moved.Rotation = {0.0f, 0.0f, 90.0f};
    moved.Scale = {2.0f, 2.0f, 2.0f};
    moved.Spline = &wide;
    moved.PupilCenterPosition = {0.25f, 0.0f, 0.0f};
    observer.AddFrameDataEditor(2, moved);
    Seq::PupilFrameData hidden = first;
    hidden.IsActive = false;
    observer.AddFrameDataEditor(3, hidden);
}

} // namespace SequenceViewsTesting
