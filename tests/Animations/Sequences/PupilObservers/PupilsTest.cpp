/*
 * Checks how pupils follow a target: each is placed on the line from the eye's centre towards the
 * target and held back by a spline. Frame records of a clip set the eye's placement, visibility,
 * spline and centre, and a frame change places the pupil again. Setting the target moves the
 * target alone; the pupil follows at the next frame change or call of UpdatePositions. The last
 * test replaces real pupils with recorders, to check in which order the system passes event points
 * to the observers.
 */
#include "Animations/Sequences/ChangePupilsPositionSystem.h"
#include "Animations/Sequences/PupilObservers/PupilObserver.h"
#include "Animations/Sequences/PupilObservers/PupilsViewControl.h"

#include "Animations/Sequences/SequenceViewsRig.h"
#include "Calculations/CalculationsEntity.h"
#include "Calculations/CalculationsMatcher.h"
#include "support/FrameTestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Vorek::Animations::Sequences {
namespace {

using namespace SequenceViewsTesting;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance, const std::string& what)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// The pupil sits where the segment from its centre to the target meets the spline, or
// at the segment's point nearest to the spline when the segment stays clear of it.
TEST(PupilPlacement, StopsWhereTheLineToTheTargetMeetsTheSplineOrAtTheSegmentsNearestPoint)
{
    struct Case {
        const char* what;
        int frame;
        Vector3 target;
        Vector3 expected;
        // 0: exactly.
        float tolerance;
    };
    // One over the square root of two: the unit circle's coordinate at 45 degrees, where the line
    // to (-7, 7) crosses it.
    const float diagonal = 0.70710677f;
    // The far case of frame 2, traced: from (0.5, 0.5) to (6.5, -1.5) the step is (6, -2), and a
    // quarter of it leads to (2, 0), which is 2 away from the origin and so on the wide circle.
    // The near target (0.3, 0.4) is just 0.5 from the centre, so the segment ends before it meets
    // the unit circle.
    const Case cases[] = {
        {"far right: on the circle", 0, {10.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 1e-4f},
        {"far up-left, between two samples", 0, {-7.0f, 7.0f, 0.0f}, {-diagonal, diagonal, 0.0f}, 1e-4f},
        {"far down", 0, {0.0f, -3.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 1e-4f},
        {"near: the segment ends inside, so its end", 0, {0.3f, 0.4f, 0.0f}, {0.3f, 0.4f, 0.0f}, 0.0f},
        {"at the centre", 0, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 0.0f},
        {"a segment shorter than a millionth is its centre", 0, {0.0000005f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 0.0f},
        // Frame 2: centre (0.5, 0.5), the wide circle of radius 2 taken into use.
        {"moved eye, wide spline, far", 2, {6.5f, -1.5f, 0.0f}, {2.0f, 0.0f, 0.0f}, 1e-4f},
        {"moved eye, near", 2, {1.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 0.0f}, 1e-6f},
        {"moved eye, target at its centre", 2, {0.5f, 0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}, 1e-6f},
    };
    for (const Case& c : cases) {
        // Every case builds the head anew, so no eye, spline or target carries over from the case
        // before.
        Testing::FrameTestWorld world;
        SceneObject& root = Objects().Create("PupiliedHead");
        BuildPupiliedHead(root);
        PupiliedHeadParts parts(root);
        parts.control.Start();
        // The target is set before the frame, because it is the frame change that places the
        // pupil.
        parts.control.TargetPosition(c.target);
        parts.clip.SetCurrentFrame(c.frame, true);
        if (c.tolerance == 0.0f)
            EXPECT_EQ(parts.pupil.position(), c.expected) << c.what;
        else
            ExpectNear(parts.pupil.position(), c.expected, c.tolerance, c.what);
    }
}

TEST(PupilPlacement, ARecordedFrameSetsTheEyeItsSplineAndCentreAndAFrameWithoutOneOnlyReplacesThePupil)
{
    Testing::FrameTestWorld world;
    SceneObject& root = Objects().Create("PupiliedHead");
    BuildPupiliedHead(root);
    PupiliedHeadParts parts(root);
    parts.control.Start();
    parts.control.TargetPosition({10.0f, 0.0f, 0.0f});

    parts.clip.SetCurrentFrame(2);
    const Transform& eye = parts.observer.transform();
    EXPECT_EQ(eye.localPosition(), (Vector3{0.5f, 0.0f, 0.0f}));
    EXPECT_EQ(eye.localEulerAngles(), (Vector3{0.0f, 0.0f, 90.0f}));
    EXPECT_EQ(eye.localScale(), (Vector3{2.0f, 2.0f, 2.0f}));
    EXPECT_EQ(parts.observer.Spline(), &parts.wide);
    // The centre moves with the eye: an eye-space point (0.25, 0, 0) is doubled to 0.5, turned by
    // 90 degrees to (0, 0.5) and shifted by the eye's 0.5 in x.
    ExpectNear(parts.center.position(), {0.5f, 0.5f, 0.0f}, 1e-6f, "the centre through the eye's transform");

    // Frame 1 has no record: the eye, its spline and centre stay; the pupil follows
    // the target that moved meanwhile towards the wide circle's point (0, 2).
    parts.control.TargetPosition({-1.5f, 6.5f, 0.0f});
    parts.clip.SetCurrentFrame(1);
    EXPECT_EQ(eye.localPosition(), (Vector3{0.5f, 0.0f, 0.0f}));
    EXPECT_EQ(eye.localEulerAngles(), (Vector3{0.0f, 0.0f, 90.0f}));
    EXPECT_EQ(parts.observer.Spline(), &parts.wide);
    ExpectNear(parts.center.position(), {0.5f, 0.5f, 0.0f}, 1e-6f, "centre kept");
    // From the centre (0.5, 0.5) to the target (-1.5, 6.5) the step is (-2, 6), and a quarter of
    // it ends at (0, 2).
    ExpectNear(parts.pupil.position(), {0.0f, 2.0f, 0.0f}, 1e-3f, "re-placed");

    parts.clip.SetCurrentFrame(3);
    EXPECT_FALSE(parts.observer.sceneObject().activeSelf()) << "hidden in frame 3";
    // The rest of the record applies to a hidden eye too, so its spline is already the right one
    // when it shows again.
    EXPECT_EQ(parts.observer.Spline(), &parts.circle);
    parts.clip.SetCurrentFrame(0);
    // An inactive eye must still receive frame changes, or no later frame could bring it back.
    EXPECT_TRUE(parts.observer.sceneObject().activeSelf());
}

TEST(PupilPlacement, TheTargetStaysInItsParentsPlaneAndUpdatePositionsReplacesEveryPupil)
{
    Testing::FrameTestWorld world;
    SceneObject& root = Objects().Create("PupiliedHead");
    BuildPupiliedHead(root);
    PupiliedHeadParts parts(root);
    parts.control.Start();
    parts.clip.SetCurrentFrame(0, true);
    // The control is moved off the circle's plane so that the target's local and world depth
    // differ.
    parts.control.transform().localPosition({0.0f, 0.0f, -2.0f});

    parts.control.TargetPosition({0.0f, 5.0f, 3.0f});
    // The given z of 3 is dropped: locally the target has z = 0, which in the world is the
    // control's -2.
    EXPECT_EQ(parts.target.localPosition(), (Vector3{0.0f, 5.0f, 0.0f}));
    EXPECT_EQ(parts.control.TargetPosition(), (Vector3{0.0f, 5.0f, -2.0f}));
    const Vector3 before = parts.pupil.position();
    parts.control.UpdatePositions();
    // The pupil was still at its old place after the target was set; this call is what moves it.
    EXPECT_NE(parts.pupil.position(), before);
    // The segment leaves the circle's plane at once: its nearest point is short of it.
    EXPECT_NEAR(parts.pupil.position().x, 0.0f, 1e-6f);
    // Points on the segment from the origin to (0, 5, -2) are (0, 5t, -2t), so z times 5 equals y
    // times -2 for any t.
    EXPECT_NEAR(parts.pupil.position().z * 5.0f, parts.pupil.position().y * -2.0f, 1e-5f) << "on the segment";

    parts.control.transform().localPosition({0.0f, 0.0f, 0.0f});
    parts.control.TargetPosition({0.0f, 5.0f, 0.0f});
    parts.control.UpdatePositions();
    // With the depth gone the line runs in the circle's plane again and meets it at (0, 1).
    ExpectNear(parts.pupil.position(), {0.0f, 1.0f, 0.0f}, 1e-4f, "in the plane: on the circle");
}

TEST(PupilEditor, SavedFramesRecordTheEyeWithAnglesIn0To360AndReplayThroughUpdateView)
{
    Testing::FrameTestWorld world;
    SceneObject& root = Objects().Create("PupiliedHead");
    BuildPupiliedHead(root);
    PupiliedHeadParts parts(root);
    Transform& eye = parts.observer.transform();
    eye.localPosition({1.0f, 2.0f, 0.0f});
    // A full turn back is stored as 0 and -90 as 270.
    eye.localEulerAngles({0.0f, -360.0f, -90.0f});
    eye.localScale({3.0f, 3.0f, 1.0f});
    // The centre is set in world space, but the record keeps it in the eye's space, so that it can
    // follow the eye on replay.
    parts.center.position({1.0f, 5.0f, 0.0f});
    parts.observer.spline1 = &parts.wide;
    const std::size_t recorded = parts.observer.frameTransformDataSerializable.size();

    // Only the root is switched off. The record must still say inactive, because it asks whether
    // the eye is shown in the hierarchy and not just for its own flag.
    root.SetActive(false);
    parts.control.SaveViewData(2);
    EXPECT_EQ(parts.observer.frameTransformDataSerializable.size(), recorded) << "frame 2 replaced, not added";
    const auto data = parts.observer.GetFrameDataEditor(2);
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->Position, (Vector3{1.0f, 2.0f, 0.0f}));
    ExpectNear(data->Rotation, {0.0f, 0.0f, 270.0f}, 1e-4f, "angles normalised");
    EXPECT_EQ(data->Scale, (Vector3{3.0f, 3.0f, 1.0f}));
    EXPECT_EQ(data->Spline, &parts.wide);
    EXPECT_FALSE(data->IsActive) << "not shown in the hierarchy";
    ExpectNear(data->PupilCenterPosition, eye.InverseTransformPoint({1.0f, 5.0f, 0.0f}), 1e-5f, "centre, eye space");
    EXPECT_FALSE(parts.observer.GetFrameDataEditor(9).has_value());

    root.SetActive(true);
    parts.control.SaveViewData(9);
    // Frame 9 had no record before, so this save adds one, and with the root active again it is
    // recorded as shown.
    EXPECT_EQ(parts.observer.frameTransformDataSerializable.size(), recorded + 1);
    EXPECT_TRUE(parts.observer.GetFrameDataEditor(9)->IsActive);

    // Replayed after the eye moved away.
    eye.localPosition({0.0f, 0.0f, 0.0f});
    parts.center.position({0.0f, 0.0f, 0.0f});
    // The centre comes back correctly only if the eye is placed first, since its stored position
    // is relative to the eye.
    parts.control.UpdateView(2);
    EXPECT_EQ(eye.localPosition(), (Vector3{1.0f, 2.0f, 0.0f}));
    ExpectNear(parts.center.position(), {1.0f, 5.0f, 0.0f}, 1e-4f, "centre back");
    EXPECT_EQ(parts.control.ClipController(), parts.view.controller);
}

// Records the calls it gets, in order.
class RecordingPupils final : public ::IPupilsView {
public:
    // The log is shared by reference between recorders, which is what makes the order of calls
    // across them visible.
    explicit RecordingPupils(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    Vector3 TargetPosition() const override { return target_; }
    void TargetPosition(Vector3 world) override
    {
        target_ = world;
        // The whole part of x is enough to tell the events apart, as the test gives them x values
        // of 2 and 3.
        log_.push_back(name_ + " looks at " + std::to_string(static_cast<int>(world.x)));
    }
    void UpdatePositions() override { log_.push_back(name_ + " places"); }

private:
    std::vector<std::string>& log_;
    std::string name_;
    Vector3 target_{};
};

TEST(ChangePupilsPosition, EveryObserverLooksAtEachEventsPointAndTheEventsGoObserversOrNot)
{
    Testing::FrameTestWorld world;
    auto& calculations = *world.contexts.calculations;
    ChangePupilsPositionSystem system(world.contexts);
    // The count is taken anew at each call, so the same lambda serves before and after the system
    // runs.
    auto events = [&] { return calculations.GetGroup(CalculationsMatcher::UpdatePupilsPositionEvent()).count(); };

    // This event comes before any observer exists: it must be destroyed anyway, or it would reach
    // observers that join later.
    calculations.CreateEntity().AddUpdatePupilsPositionEvent({1.0f, 0.0f, 0.0f});
    system.Execute();
    EXPECT_EQ(events(), 0) << "destroyed without observers";

    std::vector<std::string> log;
    calculations.CreateEntity().AddPupilObserver(std::make_shared<RecordingPupils>(log, "a"));
    calculations.CreateEntity().AddPupilObserver(std::make_shared<RecordingPupils>(log, "b"));
    system.Execute();
    EXPECT_TRUE(log.empty()) << "no event, no placing";

    calculations.CreateEntity().AddUpdatePupilsPositionEvent({2.0f, 0.0f, 0.0f});
    calculations.CreateEntity().AddUpdatePupilsPositionEvent({3.0f, 0.0f, 0.0f});
    system.Execute();
    EXPECT_EQ(events(), 0);
    // Events form the outer loop and observers the inner one, so both observers finish with point
    // 2 before either turns to 3. Each places its pupils right after taking the target, since
    // placing uses the target last set.
    const std::vector<std::string> expected = {"a looks at 2", "a places", "b looks at 2", "b places",
                                               "a looks at 3", "a places", "b looks at 3", "b places"};
    EXPECT_EQ(log, expected);
}

} // namespace
} // namespace Vorek::Animations::Sequences
