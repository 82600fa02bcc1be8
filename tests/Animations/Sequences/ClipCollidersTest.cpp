/*
 * Checks colliders that follow a vector clip: each one holds placements recorded per frame, and
 * the list that owns the handler on the clip applies them when the frame changes. Start builds the
 * frame maps from the recorded lists and subscribes, so records have to be in place before it for
 * playback to use them. Saving and showing a frame in the editor work on the recorded lists
 * without Start. The last two tests bind the colliders to a pooled main view and follow a tap from
 * the collider to the entity that receives it.
 */
#include "Animations/Sequences/ClipCollider.h"
#include "Animations/Sequences/ClipColliders.h"

#include "ComponentListeners/EntityViewPoolObj.h"
#include "ComponentListeners/ViewController.h"
#include "EcsExtentions/PoolObjectExtentions.h"
#include "Game/GameEntity.h"
#include "Input/InputContext.h"
#include "Platform/Physics/Physics.h"
#include "Views/VorekStateInputEventObjectView.h"
#include "support/TouchWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Vorek::Animations::Sequences {
namespace {

using Platform::Clips::ClipController;
using Platform::Clips::LoopMode;
using Platform::Clips::VectorClip;
using Platform::Engine::SceneObject;
using Platform::Engine::Vector3;

// A pooled view as the clip views are.
class TestClipView final : public ComponentListeners::EntityViewPoolObj {
};

TransformData Placed(Vector3 position, Vector3 rotation = {}, Vector3 scale = {1, 1, 1})
{
    TransformData data;
    data.Position = position;
    data.Rotation = rotation;
    data.Scale = scale;
    return data;
}

void ExpectPlaced(const ClipCollider& collider, const TransformData& data, const std::string& what)
{
    // The comparison is on local values, since records place a collider relative to its parent,
    // the view object.
    const Platform::Engine::Transform& placement = collider.transform();
    EXPECT_EQ(placement.localPosition(), data.Position) << what;
    EXPECT_EQ(placement.localEulerAngles(), data.Rotation) << what;
    EXPECT_EQ(placement.localScale(), data.Scale) << what;
}

// A clip view of four frames at 10 a second with two collider children: `a` has a record
// for every frame, `b` only for frames 0 and 2.
struct ClipViewRig {
    explicit ClipViewRig(SceneObject& viewObject) : view(viewObject)
    {
        clip.frameCount = 4;
        clip.frameRate = 10.0f;
        controller.loopMode = LoopMode::Once;
        colliders.controller = &controller;
        // The loop runs over the addresses of the members a and b, so that it can set them as well
        // as configure the objects they point to.
        for (ClipCollider** collider : {&a, &b}) {
            SceneObject& child = *children.emplace_back(std::make_unique<SceneObject>("collider"));
            child.transform().SetParent(&view.transform(), false);
            // The box gives a touch something to hit, while the ClipCollider added next moves the
            // object that carries the box.
            child.AddPart<Platform::Physics::BoxCollider>();
            *collider = &child.AddPart<ClipCollider>();
            colliders.colliders.push_back(*collider);
        }
        // The gaps at frames 1 and 3 of b are deliberate: they show what happens to a collider
        // without a record.
        for (int frame = 0; frame < 4; ++frame) a->AddFrameData(frame, AFrame(frame));
        b->AddFrameData(0, BFrame(0));
        b->AddFrameData(2, BFrame(2));
    }
    ~ClipViewRig()
    {
        // The children go before the view object.
        children.clear();
    }

    // Position, angle and scale all differ from frame to frame, so a missed write of any of them
    // shows. Frame 2, for example, gives x = 2, a turn of 20 degrees and an x scale of 3.
    static TransformData AFrame(int frame)
    {
        const float f = static_cast<float>(frame);
        return Placed({f, 0, 0}, {0, 0, 10 * f}, {1 + f, 1, 1});
    }
    static TransformData BFrame(int frame) { return Placed({0, static_cast<float>(frame), 0}); }

    // The reference must stay above the parts below, because their initialisers add them to this
    // object.
    SceneObject& view;
    VectorClip& clip = view.AddPart<VectorClip>();
    ClipController& controller = view.AddPart<ClipController>();
    ClipColliders& colliders = view.AddPart<ClipColliders>();
    // The rig owns the collider objects here; a and b only point to parts of them and are no
    // longer valid once this is cleared.
    std::vector<std::unique_ptr<SceneObject>> children;
    ClipCollider* a = nullptr;
    ClipCollider* b = nullptr;
};

TEST(ClipColliders, CollidersTakeTheirRecordOfEachFrameAndKeepTheLastWithoutOne)
{
    SceneObject viewObject{"HeadView"};
    ClipViewRig rig(viewObject);
    // Start comes before Play so that the handler is already on the clip when frame 0 is shown.
    rig.colliders.Start();
    rig.controller.Play();
    ExpectPlaced(*rig.a, ClipViewRig::AFrame(0), "a, frame 0");
    ExpectPlaced(*rig.b, ClipViewRig::BFrame(0), "b, frame 0");
    rig.controller.StepFrames(1);
    ExpectPlaced(*rig.a, ClipViewRig::AFrame(1), "a, frame 1");
    ExpectPlaced(*rig.b, ClipViewRig::BFrame(0), "b keeps frame 0 at frame 1");
    rig.controller.StepFrames(1);
    ExpectPlaced(*rig.b, ClipViewRig::BFrame(2), "b, frame 2");
    // In the Once mode the run ends on the last of four frames, frame 3, for which b has no
    // record.
    rig.controller.RunToEnd();
    ExpectPlaced(*rig.a, ClipViewRig::AFrame(3), "a, frame 3");
    ExpectPlaced(*rig.b, ClipViewRig::BFrame(2), "b keeps frame 2 at frame 3");
}

TEST(ClipColliders, StartRebuildsTheFrameMapsAndSubscribesOnlyOnce)
{
    SceneObject viewObject{"HeadView"};
    ClipViewRig rig(viewObject);
    rig.colliders.Start();
    // Recorded data changed after the first start is taken at the next.
    rig.a->AddFrameData(1, Placed({7, 7, 7}));
    rig.colliders.Start();
    // The maps hold one entry per frame, so the second record for frame 1 takes the place of the
    // first and the size stays at 4.
    EXPECT_EQ(rig.a->frameTransformData.size(), 4u);
    EXPECT_EQ(rig.b->frameTransformData.size(), 2u);

    // One collider has a record for frame 1: three transform writes, not six.
    const std::uint64_t before = Platform::Engine::Transform::changes();
    rig.clip.SetCurrentFrame(1);
    // The counter is shared by all transforms, so the difference is what counts, and nothing else
    // may move between the two readings. The three writes are position, rotation and scale.
    EXPECT_EQ(Platform::Engine::Transform::changes() - before, 3u);
    ExpectPlaced(*rig.a, Placed({7, 7, 7}), "the record taken at the second start");
}

TEST(ClipColliders, ADestroyedColliderListLeavesNoHandlerOnTheClip)
{
    SceneObject clipObject{"Clip"};
    auto& clip = clipObject.AddPart<VectorClip>();
    auto& controller = clipObject.AddPart<ClipController>();
    // Clip and controller sit on an object of their own, which outlives the view object of the
    // inner scope.
    controller.clip = &clip;
    {
        SceneObject viewObject{"HeadView"};
        auto& colliders = viewObject.AddPart<ClipColliders>();
        colliders.controller = &controller;
        colliders.Start();
        EXPECT_FALSE(clip.OnFrameChanged.empty());
    }
    EXPECT_TRUE(clip.OnFrameChanged.empty());
    clip.frameCount = 3;
    // A handler left behind would now be called on a destroyed list. The clip gets three frames
    // first, so that frame 2 exists.
    clip.SetCurrentFrame(2);
}

TEST(ClipColliders, SavingAFrameTwiceReplacesItsRecordWithAnglesFrom0To360)
{
    SceneObject viewObject{"HeadView"};
    ClipViewRig rig(viewObject);
    Platform::Engine::Transform& placement = rig.b->transform();
    placement.localPosition({1, 2, 3});
    placement.localEulerAngles({0, 0, 45});
    placement.localScale({2, 2, 1});
    // One call saves the frame for each collider in the list, so a gets a new record for frame 1
    // too, although it was not moved.
    rig.colliders.SaveViewData(1);
    placement.localPosition({4, 5, 6});
    // The expected angles follow by adding or taking off full turns: -90 becomes 270, 370 becomes
    // 10 and -720 becomes 0.
    placement.localEulerAngles({-90, 370, -720});
    rig.colliders.SaveViewData(1);

    int pairsOfFrame1 = 0;
    for (const auto& pair : rig.b->frameTransformDataSerializable) pairsOfFrame1 += pair.Key == 1 ? 1 : 0;
    EXPECT_EQ(pairsOfFrame1, 1);
    // The list of b began with frames 0 and 2; the first save added frame 1 and the second
    // replaced it.
    EXPECT_EQ(rig.b->frameTransformDataSerializable.size(), 3u) << "frames 0 and 2 stay";
    const auto saved = rig.b->GetFrameData(1);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->Position, (Vector3{4, 5, 6}));
    EXPECT_EQ(saved->Rotation, (Vector3{270, 10, 0}));
    EXPECT_EQ(saved->Scale, (Vector3{2, 2, 1}));
    EXPECT_FALSE(rig.b->GetFrameData(3).has_value());

    // The editor shows a recorded frame from the list, frame maps or not.
    placement.localPosition({9, 9, 9});
    // Both colliders are moved away first, so that finding them in place afterwards is the work of
    // UpdateView.
    rig.a->transform().localPosition({9, 9, 9});
    rig.colliders.UpdateView(1);
    ExpectPlaced(*rig.b, *saved, "b shows its saved frame 1");
    // Every collider saved its own transform: a's frame 1 is now where a stood.
    ExpectPlaced(*rig.a, Placed({0, 0, 0}), "a shows its saved frame 1");
    // Frame 1 was already among a's four records, so saving it did not lengthen the list.
    EXPECT_EQ(rig.a->frameTransformDataSerializable.size(), 4u);

    // A first save of a frame appends it.
    rig.colliders.SaveViewData(3);
    EXPECT_EQ(rig.b->frameTransformDataSerializable.back().Key, 3);
}

TEST(ClipColliders, ACollidersIdentityAndControllerAreItsMainViews)
{
    Testing::FrameTestWorld world;
    SceneObject viewObject{"HeadView"};
    ClipViewRig rig(viewObject);
    // Without a main view a collider answers with 0 and null instead of failing.
    EXPECT_EQ(rig.a->GetInstanceId(), 0);
    EXPECT_EQ(rig.a->GetViewController(), nullptr);
    EXPECT_EQ(rig.a->ObjectData(), nullptr);

    auto& view = viewObject.AddPart<TestClipView>();
    GameEntity& entity = world.contexts.game->CreateEntity();
    // The view is tied to the entity here, which is what later lets the controller reached through
    // the collider name that entity.
    EcsExtentions::PoolObjectExtentions::InitViewWithPoolObj(Platform::Engine::SharedPart<IPoolObject>(view),
                                                            *world.contexts.game, entity);
    // The main view is given once through the method and once through the field, and both ways
    // must lead to the same identity.
    rig.a->InitMainViewController(&view);
    rig.b->mainView = &view;
    EXPECT_EQ(rig.a->GetInstanceId(), view.GetInstanceID());
    EXPECT_EQ(rig.b->GetInstanceId(), view.GetInstanceID());
    ASSERT_NE(rig.a->GetViewController(), nullptr);
    EXPECT_EQ(rig.a->GetViewController()->Entity(), &entity);
}

// A tap at the screen's centre (world origin) on a clip view whose collider comes to
// the centre only at frame 1: the touch finds the collider and lands on the view's
// entity, or, for one of Vorek's sequences, on his state entity.
TEST(ClipColliders, ATapOnAColliderOfABoundClipViewLandsOnItsEntity)
{
    for (const bool vorekSequence : {false, true}) {
        SCOPED_TRACE(vorekSequence ? "a sequence of Vorek" : "a plain view");
        // Each pass gets a world of its own, so no touch or entity of the first pass can be
        // counted in the second.
        Testing::TouchWorld world;
        ::Contexts& contexts = world.contexts();
        SceneObject& viewObject = world.scene.CreateObject("HeadView");
        // The rig is declared after the world and goes before it, so its children leave while the
        // view object still exists.
        ClipViewRig rig(viewObject);
        // The rig's own records are dropped because there a stands at the origin in frame 0
        // already. Now a is away at first and comes to the centre in frame 1, while b stays at
        // (-3, 3) and cannot take the tap.
        rig.a->frameTransformDataSerializable.clear();
        rig.a->AddFrameData(0, Placed({3, 3, 0}));
        rig.a->AddFrameData(1, Placed({0, 0, 0}, {0, 0, 30}));
        rig.b->frameTransformDataSerializable.clear();
        rig.b->AddFrameData(0, Placed({-3, 3, 0}));

        auto& view = viewObject.AddPart<TestClipView>();
        GameEntity& viewEntity = contexts.game->CreateEntity();
        viewEntity.isVorekSequence(vorekSequence);
        EcsExtentions::PoolObjectExtentions::InitViewWithPoolObj(Platform::Engine::SharedPart<IPoolObject>(view),
                                                                *contexts.game, viewEntity);
        rig.a->mainView = &view;
        rig.b->mainView = &view;

        const InputSystem::IInputEventObject* expectedObject = rig.a;
        GameEntity* expectedEntity = &viewEntity;
        if (vorekSequence) {
            GameEntity& state = contexts.game->CreateEntity();
            state.isVorekState(true);
            SceneObject& stateObject = world.scene.CreateObject("state view");
            auto& stateView = stateObject.AddPart<Views::VorekStateInputEventObjectView>();
            EcsExtentions::PoolObjectExtentions::InitViewWithPoolObj(
                Platform::Engine::SharedPart<IPoolObject>(stateView), *contexts.game, state);
            // For a sequence of Vorek the touch must carry the state view as its object and no
            // longer the collider that was hit.
            expectedObject = &stateView;
            expectedEntity = &state;
        }

        // The records were exchanged above, and Start has to come after that, since it builds the
        // maps from them. The step to frame 1 then precedes BeginFrame, so the collider is at the
        // centre when the tap is handled.
        rig.colliders.Start();
        rig.controller.Play();
        rig.controller.StepFrames(1);
        world.Load("tap.touches");
        world.BeginFrame();
        std::vector<InputEntity*> touches;
        // Only input entities with an event type and the present time count as touches of this
        // frame.
        for (InputEntity* entity : contexts.input->GetEntities())
            if (entity->hasEventType() && entity->hasEventTime() && entity->eventTime().Value == world.now())
                touches.push_back(entity);
        ASSERT_EQ(touches.size(), 1u);
        ASSERT_TRUE(touches[0]->hasEventObject());
        EXPECT_EQ(touches[0]->eventObject().Value.get(), expectedObject);
        std::vector<GameEntity*> pointed;
        for (GameEntity* entity : contexts.game->GetEntities())
            if (entity->hasPointerDownEventId()) pointed.push_back(entity);
        // Comparing the whole list also shows that no second entity was pointed at: for a sequence
        // of Vorek the view's own entity stays out of it.
        EXPECT_EQ(pointed, std::vector<GameEntity*>{expectedEntity});
        world.EndFrame();
    }
}

} // namespace
} // namespace Vorek::Animations::Sequences
