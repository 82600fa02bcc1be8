/*
 * Plays short finger scripts through the gesture systems and checks the pointer ids they leave on
 * the touched entities. An id names a stored touch, an input entity that outlives the frame's own
 * touch, so the tests look at both sides: the ids on the game entity and the count of stored
 * touches. Put() queues touches and Frame() consumes them, so the fingers of one frame must be put
 * down before that call. A tap is gone once the end-of-frame cleanups have run, so it is read
 * through the look callback.
 */
#include "Systems/ReactionSystems/GestureWorld.h"

#include <gtest/gtest.h>

using namespace Vorek::Testing::Gestures;

namespace {

// gtest builds a new fixture for each test, so no ids, stored touches or look callback carry over
// from one test to the next.
class PointerEventsTest : public ::testing::Test {
protected:
    GestureWorld w;
    const Vector2 centre{540.0f, 960.0f};
};

TEST_F(PointerEventsTest, OneFingerGivesIdsThroughDownMoveHoldSlideOffAndLift)
{
    GameEntity& a = w.Touchable();
    GameEntity& b = w.Touchable();

    w.Put(0, TouchPhase::Began, centre, &a);
    w.Frame();
    ASSERT_TRUE(a.hasPointerDownEventId());
    // The cleanups of this frame have already run, yet the id still resolves. The stored touch
    // does not carry the Touch flag, so it does not count as fresh input.
    InputEntity* down = w.Stored(a.pointerDownEventId().Value);
    ASSERT_NE(down, nullptr);
    EXPECT_FALSE(down->isTouch());
    EXPECT_EQ(down->eventId().Value, 0);

    w.Put(0, TouchPhase::Moved, centre + Vector2{5, 0}, &a, {5, 0});
    w.Frame();
    ASSERT_TRUE(a.hasPointerMoveEventId());
    // Copied by value, because the next frame removes the component that holds it.
    const std::uint64_t firstMove = a.pointerMoveEventId().Value;

    w.Put(0, TouchPhase::Stationary, centre + Vector2{5, 0}, &a);
    w.Frame();
    EXPECT_TRUE(a.hasPointerHoldEventId());
    EXPECT_FALSE(a.hasPointerMoveEventId());
    EXPECT_EQ(w.Stored(firstMove), nullptr) << "the replaced move takes its stored touch along";
    // One stored touch for the down and one for the hold. Move and hold replace each other, while
    // the down stays until the lift.
    EXPECT_EQ(w.StoredCount(), 2);

    w.Put(0, TouchPhase::Moved, centre + Vector2{9, 0}, &a, {4, 0});
    w.Frame();
    EXPECT_TRUE(a.hasPointerMoveEventId());
    EXPECT_FALSE(a.hasPointerHoldEventId());
    EXPECT_EQ(w.StoredCount(), 2);

    // Sliding off: the next entity gets the move, the first keeps what it had.
    w.Put(0, TouchPhase::Moved, centre + Vector2{300, 0}, &b, {291, 0});
    w.Frame();
    EXPECT_TRUE(b.hasPointerMoveEventId());
    EXPECT_TRUE(a.hasPointerDownEventId());
    EXPECT_TRUE(a.hasPointerMoveEventId());

    bool tappedInLiftFrame = false;
    w.look = [&] { tappedInLiftFrame = a.hasTapped() || b.hasTapped(); };
    w.Put(0, TouchPhase::Ended, centre + Vector2{300, 0}, &b, {0, 0});
    w.Frame();
    EXPECT_FALSE(tappedInLiftFrame) << "down on one entity and up on another is no tap";
    // The lift happened over B, but A is cleared as well: ids go with the finger, not with the
    // entity under it at the end.
    for (GameEntity* entity : {&a, &b}) EXPECT_FALSE(Extentions::ReactionExtentions::IsPointed(*entity));
    EXPECT_EQ(w.StoredCount(), 0);
}

TEST_F(PointerEventsTest, TouchesOverNothingOrADestructedEntityAreNotStored)
{
    GameEntity& gone = w.Touchable();
    gone.isDestructed(true);
    w.Put(0, TouchPhase::Began, centre, nullptr);
    w.Put(1, TouchPhase::Began, centre, &gone);
    // Starts at -1 so that the 0 expected below also proves that the callback ran.
    int stored = -1;
    w.look = [&] { stored = w.StoredCount(); };
    w.Frame();
    EXPECT_EQ(stored, 0);
    EXPECT_FALSE(gone.hasPointerDownEventId());
}

TEST_F(PointerEventsTest, AnActiveZoomClearsEveryIdAndStoresNothing)
{
    GameEntity& a = w.Touchable();
    GameEntity& b = w.Touchable();
    w.Put(0, TouchPhase::Began, centre, &a);
    w.Put(1, TouchPhase::Began, centre, &b);
    w.Frame();
    ASSERT_TRUE(a.hasPointerDownEventId());
    ASSERT_TRUE(b.hasPointerDownEventId());

    // Setting the flag comes first, since the next line fetches the entity that carries it.
    w.input().isCameraZoomData(true);
    w.input().cameraZoomDataEntity()->isActive(true);
    int storedDuringZoom = -1;
    w.look = [&] { storedDuringZoom = w.StoredCount(); };
    w.Put(0, TouchPhase::Moved, centre + Vector2{20, 0}, &a, {20, 0});
    w.Put(1, TouchPhase::Moved, centre - Vector2{20, 0}, &b, {-20, 0});
    w.Frame();
    EXPECT_EQ(storedDuringZoom, 0);
    EXPECT_FALSE(Extentions::ReactionExtentions::IsPointed(a));
    EXPECT_FALSE(Extentions::ReactionExtentions::IsPointed(b));

    w.input().cameraZoomDataEntity()->isActive(false);
    // The finger never lifted, so this is a plain move with no new down. The move id alone has to
    // bring A back among the pointed entities.
    w.Put(0, TouchPhase::Moved, centre + Vector2{30, 0}, &a, {10, 0});
    w.Frame();
    EXPECT_TRUE(a.hasPointerMoveEventId()) << "ids come back once the zoom is over";
}

TEST_F(PointerEventsTest, ALiftClearsOnlyThatFingersIdsAndTapsWithAnotherFingersDown)
{
    GameEntity& a = w.Touchable();
    w.Put(1, TouchPhase::Began, centre, &a);
    // Finger 2 goes down over nothing and so leaves no stored touch. A holds the down of finger 1
    // only.
    w.Put(2, TouchPhase::Began, {100, 100}, nullptr);
    w.Frame();
    const std::uint64_t fingerOneDown = a.pointerDownEventId().Value;

    bool tapped = false;
    w.look = [&] { tapped = a.hasTapped(); };
    w.Put(1, TouchPhase::Stationary, centre, &a);
    // Finger 2 slides onto A and lifts there; its step is (540 - 100, 960 - 100) = (440, 860). A
    // tap needs a down id and an up on the same entity, not the same finger, so this lift taps A.
    w.Put(2, TouchPhase::Ended, centre, &a, {440, 860});
    w.Frame();
    EXPECT_TRUE(tapped);
    ASSERT_TRUE(a.hasPointerDownEventId());
    EXPECT_EQ(a.pointerDownEventId().Value, fingerOneDown);
    EXPECT_TRUE(a.hasPointerHoldEventId());
    // The up id made by finger 2 is gone at the end of the frame, while the down and hold of
    // finger 1 stay.
    EXPECT_FALSE(a.hasPointerUpEventId());
}

TEST_F(PointerEventsTest, TwoFingersLiftedInOneFrameAreBothClearedAndTapOnce)
{
    GameEntity& a = w.Touchable();
    GameEntity& b = w.Touchable();
    w.Put(0, TouchPhase::Began, centre, &a);
    w.Put(1, TouchPhase::Began, centre + Vector2{300, 0}, &b);
    w.Frame();

    int taps = 0;
    // Adds up over frames instead of overwriting, so a tap that lingered into the next frame would
    // raise the sum above 2.
    w.look = [&] { taps += (a.hasTapped() ? 1 : 0) + (b.hasTapped() ? 1 : 0); };
    w.Put(0, TouchPhase::Ended, centre, &a);
    w.Put(1, TouchPhase::Ended, centre + Vector2{300, 0}, &b);
    w.Frame();
    EXPECT_EQ(taps, 2);
    EXPECT_FALSE(Extentions::ReactionExtentions::IsPointed(a));
    EXPECT_FALSE(Extentions::ReactionExtentions::IsPointed(b));
    EXPECT_EQ(w.StoredCount(), 0);

    // A frame without touches. At 1/60 s it is far shorter than the 0.4 s multitap time, so the
    // count of 1 is still there afterwards.
    w.Frame();
    EXPECT_EQ(taps, 2) << "no tap is counted twice";
    EXPECT_EQ(a.hasMultitapCount() ? a.multitapCount().Value : 0, 1);
}

TEST_F(PointerEventsTest, ACancelledFingerLosesItsIds)
{
    GameEntity& a = w.Touchable();
    w.Put(0, TouchPhase::Began, centre, &a);
    w.Frame();
    w.Put(0, TouchPhase::Canceled, centre, &a);
    w.Frame();
    EXPECT_FALSE(Extentions::ReactionExtentions::IsPointed(a));
    // The id of the cancel itself must not outlast its frame either.
    EXPECT_FALSE(a.hasPointerCanceledEventId());
    EXPECT_EQ(w.StoredCount(), 0);
}

TEST_F(PointerEventsTest, ALiftOnAnIgnoredEntityStillClearsTheFinger)
{
    GameEntity& a = w.Touchable();
    w.Put(0, TouchPhase::Began, centre, &a);
    w.Frame();
    w.Put(0, TouchPhase::Moved, centre + Vector2{8, 0}, &a, {8, 0});
    w.Frame();
    // Over an ignored entity the pipeline makes no input entity; the platform
    // still reports the finger.
    w.Put(0, TouchPhase::Ended, centre + Vector2{400, 0}, nullptr, {392, 0}, 1.0f / 60.0f, true);
    w.Frame();
    // No input entity told of this lift, so the clearing has to come from the platform's own list
    // of touches.
    EXPECT_FALSE(Extentions::ReactionExtentions::IsPointed(a));
    EXPECT_EQ(w.StoredCount(), 0);

    // The same finger id on a later tap elsewhere makes no false tap on A.
    GameEntity& b = w.Touchable();
    bool tappedA = false;
    // Keeps a tap seen in either of the two frames. A down id left on A from the first stroke
    // would turn the lift of finger 0 over A into a tap.
    w.look = [&] { tappedA = tappedA || a.hasTapped(); };
    w.Put(0, TouchPhase::Began, centre, &b);
    w.Frame();
    w.Put(0, TouchPhase::Ended, centre, &a);
    w.Frame();
    EXPECT_FALSE(tappedA);
}

TEST_F(PointerEventsTest, StoredTouchesOfADestroyedEntityGoWithTheLift)
{
    GameEntity& a = w.Touchable();
    w.Put(0, TouchPhase::Began, centre, &a);
    w.Frame();
    w.Put(0, TouchPhase::Moved, centre + Vector2{8, 0}, &a, {8, 0});
    w.Frame();
    ASSERT_EQ(w.StoredCount(), 2);
    // The ids that name the two stored touches disappear with A, so the lift has to find those
    // touches by the finger. The target below is null because A may no longer be used.
    a.Destroy();
    w.Put(0, TouchPhase::Ended, centre + Vector2{8, 0}, nullptr);
    w.Frame();
    EXPECT_EQ(w.StoredCount(), 0);
}

} // namespace
