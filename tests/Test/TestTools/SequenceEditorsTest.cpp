/*
 * Builds small object trees under one root and checks how the sequence editors find, show, place
 * and layer the views and clips below them. The head and hand editors index their views by
 * sequence. VorekEditor sits on top of both and passes placements between the stored
 * configuration, the handles and the views. Tests add the child objects first and then call Index,
 * Start or the clip collection, as the editors work on what they find at that moment.
 */
#include "Test/TestTools/FaceTest.h"
#include "Test/TestTools/SequenceEditors.h"
#include "Test/TestTools/VorekEditor.h"

#include "Platform/Clips/VectorClip.h"
#include "Platform/Engine/Objects.h"
#include "Platform/Engine/SceneObject.h"
#include "Services/TestEngine.h"

#include <gtest/gtest.h>

namespace {

using Vorek::Platform::Engine::LogLevel;
using Vorek::Platform::Engine::Objects;
using Vorek::Platform::Engine::SceneObject;
namespace Seq = Vorek::Animations::Sequences;

// Gives each test a fresh engine and an editor root. The root is held by reference and isn't owned
// by the fixture, so it has to be destroyed explicitly.
class SequenceEditorsTest : public ::testing::Test {
protected:
    // A destructor's body runs before the members are destroyed, so the engine still exists while
    // the root is taken down.
    ~SequenceEditorsTest() override { Objects().Destroy(root); }

    // Serves both kinds of view. The branch that doesn't apply is discarded at compile time, so a
    // view type needs only the sequence field that its own branch names.
    template <class View, class Sequence>
    View& AddView(const char* name, Sequence sequence)
    {
        auto& view = Objects().CreateChild(root.transform(), name).AddPart<View>();
        if constexpr (std::is_same_v<View, Seq::HeadSequenceView>) view.headSequence = sequence;
        else view.handsSequence = sequence;
        return view;
    }

    Vorek::Testing::TestEngine engine;
    SceneObject& root = Objects().Create("Editor");
};

TEST_F(SequenceEditorsTest, TheHeadsEditorShowsOneSequenceAtATime)
{
    auto& editor = root.AddPart<HeadsEditor>();
    auto& sad = AddView<Seq::HeadSequenceView>("Sad", ::HeadSequence::Sad);
    auto& cry = AddView<Seq::HeadSequenceView>("Cry", ::HeadSequence::Cry);
    // Cry is hidden before indexing, and SetSequence still finds it below, so the index has to
    // include inactive views.
    cry.sceneObject().SetActive(false);
    editor.Index();

    editor.SetSequence(::HeadSequence::Cry);
    EXPECT_TRUE(cry.sceneObject().activeSelf());
    EXPECT_FALSE(sad.sceneObject().activeSelf());

    // No view was added for Fun. The miss is logged at Info level and the current view stays
    // visible, so a failed request doesn't blank the editor.
    editor.SetSequence(::HeadSequence::Fun);
    EXPECT_TRUE(engine.log().Contains("Cant find sequence: Fun", LogLevel::Info));
    EXPECT_TRUE(cry.sceneObject().activeSelf());

    // The draw is random, so it is repeated. The loop checks that each result is an indexed
    // sequence, not that both turn up.
    for (int draw = 0; draw < 20; ++draw) {
        const auto sequence = editor.RandomSequence();
        ASSERT_TRUE(sequence.has_value());
        EXPECT_TRUE(*sequence == ::HeadSequence::Sad || *sequence == ::HeadSequence::Cry);
    }
}

TEST_F(SequenceEditorsTest, TheHandsEditorSkipsASecondViewOfOneSequence)
{
    auto& editor = root.AddPart<HandsEditor>();
    // Nothing has been indexed yet, so there is nothing to draw from and the result is empty.
    EXPECT_FALSE(editor.RandomSequence().has_value());
    auto& first = AddView<Seq::HandSequenceView>("Heart", ::HandsSequence::Heart);
    AddView<Seq::HandSequenceView>("Heart2", ::HandsSequence::Heart);
    // Two views claim the same sequence. The first one indexed keeps the key, and the second is
    // reported as an error without stopping the indexing.
    editor.Index();
    EXPECT_EQ(editor.View(::HandsSequence::Heart), &first);
    EXPECT_TRUE(engine.log().Contains(
        "An item with the same key has already been added. Key: Heart!!!Heart", LogLevel::Error));
    // With a single key in the index the random draw has one possible result.
    EXPECT_EQ(editor.RandomSequence(), ::HandsSequence::Heart);
}

TEST_F(SequenceEditorsTest, MovingAHandleChangesTheStoredPlacementInTheSameFrame)
{
    SceneObject& headRoot = Objects().CreateChild(root.transform(), "Heads");
    SceneObject& handsRoot = Objects().CreateChild(root.transform(), "Hands");
    auto& heads = headRoot.AddPart<HeadsEditor>();
    auto& handsEditor = handsRoot.AddPart<HandsEditor>();
    auto& sad = Objects().CreateChild(headRoot.transform(), "Sad").AddPart<Seq::HeadSequenceView>();
    sad.headSequence = ::HeadSequence::Sad;
    auto& heart = Objects().CreateChild(handsRoot.transform(), "Heart").AddPart<Seq::HandSequenceView>();
    heart.handsSequence = ::HandsSequence::Heart;

    auto& editor = root.AddPart<VorekEditor>();
    editor.head = &heads;
    editor.hands = &handsEditor;
    editor.roomSequencesPositionConfig = std::make_shared<Vorek::Configs::RoomSequencesPositionConfig>();
    // Only the hand position and the head scale differ from the defaults, so each can be followed
    // separately through the handles and views.
    Vorek::Configs::HandSequenceConfig stored;
    stored.HandTransform.Position = {1.0f, 2.0f, 3.0f};
    stored.HeadTransform.Scale = {2.0f, 2.0f, 2.0f};
    editor.roomSequencesPositionConfig->SetConfig(::HandsSequence::Heart, stored);
    editor.handTransform = &Objects().CreateChild(root.transform(), "HandHandle").transform();
    editor.headTransform = &Objects().CreateChild(root.transform(), "HeadHandle").transform();
    auto& panel = Objects().CreateChild(root.transform(), "Panel").AddPart<VorekEditorControlPanel>();
    editor.panels = {&panel};

    // The test never calls Index itself. After Start the first sequences are selected, the panel
    // shows the head sequence, and the stored placement has reached both the hand handle and the
    // views.
    editor.Start();
    EXPECT_EQ(editor.handsSequence, ::HandsSequence::Heart);
    EXPECT_EQ(panel.headSequence, ::HeadSequence::Sad);
    EXPECT_EQ(editor.handTransform->localPosition(), (Vorek::Platform::Engine::Vector3{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(heart.sceneObject().transform().localPosition(), (Vorek::Platform::Engine::Vector3{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(sad.sceneObject().transform().localScale(), (Vorek::Platform::Engine::Vector3{2.0f, 2.0f, 2.0f}));

    // Only the hand handle moves. A single Update then has to write it to the configuration and
    // move the view as well.
    editor.handTransform->localPosition({5.0f, 0.0f, 0.0f});
    editor.handTransform->localEulerAngles({0.0f, 0.0f, -90.0f});
    editor.Update();
    const auto placed = editor.roomSequencesPositionConfig->GetConfig(::HandsSequence::Heart);
    EXPECT_EQ(placed.HandTransform.Position, (Vorek::Platform::Engine::Vector3{5.0f, 0.0f, 0.0f}));
    // Angles are stored within one turn, so -90 becomes -90 + 360 = 270.
    EXPECT_FLOAT_EQ(placed.HandTransform.Rotation.z, 270.0f);
    // The configuration holds both placements together, so writing the hand must not reset the
    // head's scale.
    EXPECT_EQ(placed.HeadTransform.Scale, (Vorek::Platform::Engine::Vector3{2.0f, 2.0f, 2.0f}));
    EXPECT_EQ(heart.sceneObject().transform().localPosition(), (Vorek::Platform::Engine::Vector3{5.0f, 0.0f, 0.0f}));
}

TEST_F(SequenceEditorsTest, TheSequencesEditorNamesLayersAndWrapsTheClips)
{
    auto& editor = root.AddPart<SequencesEditor>();
    AddView<Seq::HeadSequenceView>("Sad", ::HeadSequence::Sad);
    AddView<Seq::HeadSequenceView>("Cry", ::HeadSequence::Cry);
    // Each name is written with a space before it, which explains the leading space in the
    // expected text.
    editor.CopyNames();
    EXPECT_TRUE(engine.log().Contains(" Sad Cry", LogLevel::Info));

    SceneObject& group = Objects().CreateChild(root.transform(), "Clips");
    SceneObject& clipObject = Objects().CreateChild(group.transform(), "Blink");
    clipObject.transform().localPosition({1.0f, 2.0f, 0.0f});
    auto& clip = clipObject.AddPart<Vorek::Platform::Clips::VectorClip>();
    // The clip sits two levels below the root, so SetLayer has to search deeper than direct
    // children.
    editor.SetLayer(7);
    EXPECT_EQ(clip.sortingOrder, 7);

    // Puts a new object between the clip and its old parent, with the clip's name and a head view
    // on it. The pivot stays at the origin, and the clip keeps its world position (1, 2, 0).
    editor.BindPivots();
    Vorek::Platform::Engine::Transform* pivot = clipObject.transform().parent();
    // Must be an assertion that ends the test, because the next lines dereference the pivot.
    ASSERT_NE(pivot, nullptr);
    EXPECT_EQ(pivot->parent(), &group.transform());
    EXPECT_EQ(pivot->sceneObject().name(), "Blink");
    EXPECT_NE(pivot->sceneObject().GetPart<Seq::HeadSequenceView>(), nullptr);
    EXPECT_EQ(pivot->localPosition(), (Vorek::Platform::Engine::Vector3{0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(clipObject.transform().position(), (Vorek::Platform::Engine::Vector3{1.0f, 2.0f, 0.0f}));
}

TEST_F(SequenceEditorsTest, TheFaceTestShowsSomeClipsInTheFaceLayers)
{
    auto& face = root.AddPart<FaceTest>();
    for (const char* name : {"A", "B", "C", "D"})
        Objects().CreateChild(root.transform(), name).AddPart<Vorek::Platform::Clips::VectorClip>();
    face.CollectClips();
    ASSERT_EQ(face.clips.size(), 4u);

    // Counts the visible clips and checks that their orders lie from kMinOrder up to, but not
    // including, kMaxOrder. Hidden clips are skipped, so their order is left open.
    const auto shown = [&] {
        int count = 0;
        for (auto* clip : face.clips) {
            if (!clip->sceneObject().activeSelf()) continue;
            ++count;
            EXPECT_GE(clip->sortingOrder, FaceTest::kMinOrder);
            EXPECT_LT(clip->sortingOrder, FaceTest::kMaxOrder);
        }
        return count;
    };
    // Asking for 0 after 2 shows that earlier clips are hidden again, and asking for 9 with four
    // clips shows all four.
    for (const int count : {2, 0, 4, 9}) {
        face.ActiveRng(count);
        EXPECT_EQ(shown(), std::min(count, 4)) << count;
    }
    face.ActiveRng(1);
    face.ChangeOrder();
    EXPECT_EQ(shown(), 1);

    face.ChangePosition({0.5f, -1.0f, 0.0f});
    // Only one clip is visible at this point, so the loop also proves that hidden clips are moved.
    for (auto* clip : face.clips)
        EXPECT_EQ(clip->sceneObject().transform().localPosition(), (Vorek::Platform::Engine::Vector3{0.5f, -1.0f, 0.0f}));
}

// The range is half open: 360 and -720 both become 0, 725 becomes 725 - 720 = 5, and 359.5 stays
// as it is.
TEST(VorekEditorAnglesTest, AnglesAreBroughtIntoOneTurn)
{
    const std::pair<float, float> cases[] = {{0, 0}, {-90, 270}, {360, 0}, {725, 5}, {-720, 0}, {359.5f, 359.5f}};
    for (const auto& [in, out] : cases) EXPECT_FLOAT_EQ(VorekEditor::WrapDegrees(in), out) << in;
}

} // namespace
