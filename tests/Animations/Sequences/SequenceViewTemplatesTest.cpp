/*
 * Loads clip view templates from content files and checks the objects that result, first with the
 * sample content and then with small JSON files written to a temporary folder. Templates land in a
 * ViewTemplates registry, are looked up by name, and are followed through their part references by
 * ExpectWired, which serves both loaded templates and copies of them. One table of expected values
 * drives the two sample tests. The broken-file test changes a good file in one place per case,
 * then compares the reported field path and the engine's object count. That count is shared by the
 * whole engine, so the tests compare differences from a baseline.
 */
#include "Animations/Sequences/SequenceViewTemplates.h"
#include "support/SourcePaths.h"

#include "Animations/Sequences/ClipCollider.h"
#include "Animations/Sequences/ClipColliders.h"
#include "Animations/Sequences/HandSequenceView.h"
#include "Animations/Sequences/HeadPupiliedSequenceView.h"
#include "Animations/Sequences/HeadSequenceView.h"
#include "Animations/Sequences/PupilObservers/PupilObserver.h"
#include "Animations/Sequences/PupilObservers/PupilsViewControl.h"
#include "Configs/ContentError.h"
#include "Configs/Views/ViewTemplates.h"
#include "Installers/ViewTemplatesInstaller.h"
#include "Platform/Clips/VectorClip.h"
#include "Platform/Core/Json.h"
#include "Platform/Engine/Objects.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Spline/Spline.h"
#include "Services/TestEngine.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

namespace Vorek::Animations::Sequences {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using Platform::Engine::Objects;
using Platform::Engine::SceneObject;
using Platform::Engine::ScenePart;
using Platform::Engine::Vector3;

// The sequence view a template object carries.
VorekSequenceClipEntityPoolObj& ViewOf(const std::shared_ptr<IPoolObject>& sample)
{
    // A null sample casts to null as well, so a name that was not found ends in the exception
    // instead of a null dereference. Callers pass the temporary result of Find, so the returned
    // reference relies on the registry still owning the object.
    auto* view = dynamic_cast<VorekSequenceClipEntityPoolObj*>(sample.get());
    if (view == nullptr) throw std::logic_error("not a sequence clip view");
    return *view;
}

// True when `part` sits on `root` or on one of its descendants.
bool Inside(const SceneObject& root, const ScenePart* part)
{
    // An unset reference counts as outside, so ExpectWired can hand over raw pointers and have
    // null reported as a failed check.
    if (part == nullptr || !part->hasSceneObject()) return false;
    // Climbs from the part's own transform through its parents and compares addresses. Starting at
    // the part itself makes a part on the root count as inside; an object with equal values in
    // another tree does not.
    for (const Platform::Engine::Transform* at = &part->transform(); at != nullptr; at = at->parent())
        if (at == &root.transform()) return true;
    return false;
}

// Keys keep their stored order, so comparing the result with a list checks the order of the frames
// as well as which ones exist.
std::vector<int> Keys(const ClipCollider& collider)
{
    std::vector<int> keys;
    for (const auto& pair : collider.frameTransformDataSerializable) keys.push_back(pair.Key);
    return keys;
}

std::vector<int> Keys(const PupilObserver& observer)
{
    std::vector<int> keys;
    for (const auto& pair : observer.frameTransformDataSerializable) keys.push_back(pair.Key);
    return keys;
}

// Every reference of a clip view's parts, checked to point into `root`, whose view it is.
void ExpectWired(const SceneObject& root, VorekSequenceClipEntityPoolObj& view, std::size_t pupils)
{
    // Fatal checks come before the lines that dereference what they tested. An ASSERT leaves only
    // this function, which is why the callers look at HasFatalFailure afterwards.
    ASSERT_TRUE(Inside(root, view.controller));
    ASSERT_TRUE(Inside(root, view.controller->clip));
    EXPECT_EQ(view.controller->clip->sceneObject().name(), "Clip");
    EXPECT_EQ(view.controller->loopMode, Platform::Clips::LoopMode::Once);
    auto* colliders = root.GetPart<ClipColliders>();
    ASSERT_NE(colliders, nullptr);
    EXPECT_EQ(colliders->controller, view.controller);
    ASSERT_EQ(colliders->colliders.size(), 1u);
    const ClipCollider& collider = *colliders->colliders.front();
    EXPECT_TRUE(Inside(root, &collider));
    EXPECT_NE(collider.sceneObject().GetPart<Platform::Physics::BoxCollider>(), nullptr);
    EXPECT_EQ(collider.mainView, &view);

    auto* pupilied = dynamic_cast<HeadPupiliedSequenceView*>(&view);
    // Zero expected pupils means the pupil control must be absent, and a pupilied view, if it is
    // one, must hold a null pupilsView. The checks below would dereference that pointer, hence the
    // early return.
    if (pupils == 0) {
        EXPECT_EQ(root.GetPart<PupilsViewControl>(), nullptr);
        if (pupilied != nullptr) {
            EXPECT_EQ(pupilied->pupilsView, nullptr);
        }
        return;
    }
    ASSERT_NE(pupilied, nullptr);
    PupilsViewControl* control = pupilied->pupilsView;
    ASSERT_TRUE(Inside(root, control));
    EXPECT_EQ(control->controller, view.controller);
    ASSERT_TRUE(Inside(root, control->target));
    EXPECT_EQ(control->target->sceneObject().name(), "Target");
    ASSERT_EQ(control->observers.size(), pupils);
    // Sets of addresses: a centre or spline used twice collapses into one entry, so the final
    // sizes count distinct objects.
    std::set<const void*> centres;
    std::set<const void*> splines;
    for (PupilObserver* observer : control->observers) {
        ASSERT_TRUE(Inside(root, observer));
        EXPECT_EQ(observer->target, control->target) << "one target shared by the pupils";
        EXPECT_TRUE(Inside(root, observer->center));
        EXPECT_TRUE(Inside(root, observer->pupil));
        EXPECT_TRUE(Inside(root, observer->pupilRenderer));
        EXPECT_TRUE(Inside(root, observer->spline1));
        centres.insert(observer->center);
        // Splines are gathered through the frames that use them, so one that no frame refers to
        // would not be counted. With two pupils the expected size is 4; a single spline shared
        // between the pupils would give 3.
        for (const auto& pair : observer->frameTransformDataSerializable) {
            EXPECT_TRUE(Inside(root, pair.Value.Spline)) << "frame " << pair.Key;
            splines.insert(pair.Value.Spline);
        }
    }
    EXPECT_EQ(centres.size(), pupils) << "each pupil has a centre of its own";
    EXPECT_EQ(splines.size(), 2 * pupils) << "two splines a pupil, none shared";
}

struct Expected {
    const char* name;
    // std::type_info cannot be copied, so the row holds a reference; the object behind typeid
    // lives until the program ends.
    const std::type_info& view;
    // A plain int lets one table hold values of two unrelated enums. The number alone does not
    // tell which enum it came from; the view type beside it does.
    int sequence; // the HeadSequence or HandsSequence value
    int frameCount;
    float frameRate;
    Vector3 colliderSize;
    // Recorded frames are sparse and need not reach the clip's end: HeadChorea has 36 frames, yet
    // its last collider record is at 18.
    std::vector<int> colliderFrames;
    std::size_t pupils;
};

const std::vector<Expected>& SampleTemplates()
{
    // Built once and kept for the whole run, so the returned reference stays valid across tests.
    static const std::vector<Expected> expected = {
        {"HeadNeutral01", typeid(HeadSequenceView), static_cast<int>(::HeadSequence::Neutral01), 24, 12.0f,
         {1.6f, 1.8f, 0.2f}, {0, 6, 12, 18}, 0},
        {"HeadNeutral01Pupilied", typeid(HeadPupiliedSequenceView), static_cast<int>(::HeadSequence::Neutral01Pupilied),
         24, 12.0f, {1.6f, 1.8f, 0.2f}, {0, 6, 12, 18}, 2},
        {"HeadFunPupilied", typeid(HeadPupiliedSequenceView), static_cast<int>(::HeadSequence::FunPupilied), 24, 12.0f,
         {1.6f, 1.8f, 0.2f}, {0, 6, 12, 18}, 2},
        {"HeadEvil", typeid(HeadSequenceView), static_cast<int>(::HeadSequence::Evil), 18, 12.0f, {1.6f, 1.8f, 0.2f},
         {0, 6, 12}, 0},
        {"HeadChorea", typeid(HeadSequenceView), static_cast<int>(::HeadSequence::Chorea), 36, 24.0f,
         {1.6f, 1.8f, 0.2f}, {0, 6, 12, 18}, 0},
        {"HandIdle0", typeid(HandSequenceView), static_cast<int>(::HandsSequence::Idle0), 16, 12.0f,
         {0.9f, 0.9f, 0.2f}, {0, 8}, 0},
        {"HandIdle1", typeid(HandSequenceView), static_cast<int>(::HandsSequence::Idle1), 20, 12.0f,
         {0.9f, 0.9f, 0.2f}, {0, 8}, 0},
    };
    return expected;
}

int SequenceOf(const VorekSequenceClipEntityPoolObj& view)
{
    // The hand is tried with a pointer cast, which may yield null. The head is then cast by
    // reference, so a view that is neither throws std::bad_cast instead of returning a misleading
    // number.
    if (const auto* hand = dynamic_cast<const HandSequenceView*>(&view)) return static_cast<int>(hand->handsSequence);
    return static_cast<int>(dynamic_cast<const HeadSequenceView&>(view).headSequence);
}

TEST(SequenceViewTemplates, TheSampleRegistersItsSevenClipViewsWithTheirRecordedFrames)
{
    // Declared before the registry so that it is destroyed after it, and the templates are
    // released while the engine still exists.
    Testing::TestEngine engine;
    Configs::ViewTemplates templates;
    // Taken before loading, so objects that already exist do not matter. The expected growth
    // checked at the end is 21 objects for the seven views plus 22 for the two pupilied heads, 43
    // in all; a change to the sample content has to update that sum.
    const int objectsBefore = Objects().count();
    SequenceViewTemplates::Load(VorekTest::SampleContentDir(), templates);

    int roots = 0;
    for (const Expected& expected : SampleTemplates()) {
        SCOPED_TRACE(expected.name);
        const std::shared_ptr<IPoolObject> sample = templates.Find(expected.name);
        ASSERT_NE(sample, nullptr);
        VorekSequenceClipEntityPoolObj& view = ViewOf(sample);
        // On a polymorphic reference typeid gives the dynamic type and must match exactly, so a
        // pupilied head cannot pass for a plain one, as it could with a cast.
        EXPECT_EQ(typeid(view), expected.view);
        EXPECT_EQ(SequenceOf(view), expected.sequence);
        const SceneObject& root = view.sceneObject();
        EXPECT_FALSE(root.activeSelf()) << "a template stays switched off";
        ++roots;
        ExpectWired(root, view, expected.pupils);
        // Without this stop, the lines below would follow a controller or collider that
        // ExpectWired has just found unusable.
        if (::testing::Test::HasFatalFailure()) return;

        const Platform::Clips::VectorClip& clip = *view.controller->clip;
        EXPECT_EQ(clip.clipName, expected.name);
        EXPECT_EQ(clip.frameCount, expected.frameCount);
        EXPECT_EQ(clip.frameRate, expected.frameRate);
        const ClipCollider& collider = *root.GetPart<ClipColliders>()->colliders.front();
        EXPECT_EQ(collider.sceneObject().GetPart<Platform::Physics::BoxCollider>()->size, expected.colliderSize);
        EXPECT_EQ(Keys(collider), expected.colliderFrames);
    }
    // Ties the table to the sample's size: adding or dropping a row fails here until the number is
    // changed too.
    EXPECT_EQ(roots, 7);
    // An unknown name gives null, not an exception. HeadSad is a valid sequence, but the sample
    // has no template for it.
    EXPECT_EQ(templates.Find("HeadSad"), nullptr);

    // Recorded values come through as written: a hand's turned frame, a head's raised one.
    const ClipCollider& hand = *ViewOf(templates.Find("HandIdle0")).sceneObject().GetPart<ClipColliders>()->colliders[0];
    const auto turned = hand.GetFrameData(8);
    ASSERT_TRUE(turned.has_value());
    EXPECT_EQ(turned->Position, (Vector3{0.0f, 0.04f, 0.0f}));
    EXPECT_EQ(turned->Rotation, (Vector3{0.0f, 0.0f, 4.0f}));
    EXPECT_EQ(turned->Scale, Vector3::one());
    const ClipCollider& head = *ViewOf(templates.Find("HeadEvil")).sceneObject().GetPart<ClipColliders>()->colliders[0];
    EXPECT_EQ(head.GetFrameData(6)->Position, (Vector3{0.0f, 0.05f, 0.0f}));

    // The pupilied head: two pupils, each with its frames, splines and the one target.
    auto& pupilied = dynamic_cast<HeadPupiliedSequenceView&>(ViewOf(templates.Find("HeadNeutral01Pupilied")));
    const PupilsViewControl& control = *pupilied.pupilsView;
    EXPECT_EQ(control.target->localPosition(), Vector3::zero());
    // Indexed like the observers, so the order of the pupils in the content matters: the one at
    // negative x comes first.
    const std::vector<float> eyeX = {-0.3f, 0.3f};
    for (std::size_t i = 0; i < control.observers.size(); ++i) {
        SCOPED_TRACE("pupil " + std::to_string(i));
        const PupilObserver& observer = *control.observers[i];
        EXPECT_EQ(Keys(observer), (std::vector<int>{0, 8, 16, 20}));
        const auto first = observer.GetFrameDataEditor(0);
        const auto raised = observer.GetFrameDataEditor(8);
        const auto narrow = observer.GetFrameDataEditor(16);
        // The three lookups return optionals; all must hold a value before the arrows below may be
        // used.
        ASSERT_TRUE(first && raised && narrow);
        EXPECT_EQ(first->Position, (Vector3{eyeX[i], 0.2f, 0.0f}));
        EXPECT_EQ(raised->Position, (Vector3{eyeX[i], 0.21f, 0.0f}));
        EXPECT_TRUE(first->IsActive);
        EXPECT_EQ(first->PupilCenterPosition, Vector3::zero());
        EXPECT_EQ(first->Spline, observer.spline1) << "the first spline is in force from the start";
        EXPECT_EQ(raised->Spline, first->Spline);
        // The spline changes at frame 16 and returns to the first one at frame 20, so a loader
        // that kept the last spline in force would fail the next check.
        ASSERT_NE(narrow->Spline, first->Spline);
        EXPECT_EQ(observer.GetFrameDataEditor(20)->Spline, first->Spline);
        EXPECT_EQ(first->Spline->points.size(), 8u);
        EXPECT_TRUE(first->Spline->closed);
        // The outline starts 0.15 to the right of the eye at the eye's own height: -0.3 + 0.15 =
        // -0.15 for the first pupil and 0.3 + 0.15 = 0.45 for the second.
        EXPECT_EQ(first->Spline->points.front(), (Vector3{i == 0 ? -0.15f : 0.45f, 0.2f, 0.0f}));
        EXPECT_EQ(narrow->Spline->points[2], (Vector3{eyeX[i], 0.24f, 0.0f}));
    }
    // The objects made: root, clip and collider of each view; for each pupilied head
    // also two pupils of five objects (eye, pupil, centre, two splines) and the target.
    EXPECT_EQ(Objects().count() - objectsBefore, 7 * 3 + 2 * (2 * 5 + 1));
}

TEST(SequenceViewTemplates, ACopyByTheRecipeHasTheSameStructureWiredIntoItself)
{
    Testing::TestEngine engine;
    Configs::ViewTemplates templates;
    SequenceViewTemplates::Load(VorekTest::SampleContentDir(), templates);
    for (const Expected& expected : SampleTemplates()) {
        SCOPED_TRACE(expected.name);
        VorekSequenceClipEntityPoolObj& original = ViewOf(templates.Find(expected.name));
        // Instantiating from the view gives the matching view on a new object tree. Its references
        // must lead into that new tree, which ExpectWired checks with the copy's own root.
        VorekSequenceClipEntityPoolObj& copy = Objects().Instantiate(original);
        ASSERT_NE(&copy, &original);
        EXPECT_EQ(typeid(copy), expected.view);
        EXPECT_EQ(SequenceOf(copy), expected.sequence);
        EXPECT_EQ(copy.sceneObject().transform().childCount(), original.sceneObject().transform().childCount());
        ExpectWired(copy.sceneObject(), copy, expected.pupils);
        if (::testing::Test::HasFatalFailure()) return;
        // Guards against a copy whose controller still belongs to the template, where playing one
        // would drive the other.
        EXPECT_FALSE(Inside(original.sceneObject(), copy.controller));
        EXPECT_EQ(copy.controller->clip->frameCount, expected.frameCount);
        EXPECT_EQ(copy.controller->clip->frameRate, expected.frameRate);
        const ClipCollider& collider = *copy.sceneObject().GetPart<ClipColliders>()->colliders.front();
        EXPECT_EQ(Keys(collider), expected.colliderFrames);
        // Plain views have no pupils to compare, and the reference casts below would throw for
        // them.
        if (expected.pupils == 0) continue;
        const PupilsViewControl& control = *dynamic_cast<HeadPupiliedSequenceView&>(copy).pupilsView;
        const PupilsViewControl& source = *dynamic_cast<HeadPupiliedSequenceView&>(original).pupilsView;
        for (std::size_t i = 0; i < control.observers.size(); ++i) {
            EXPECT_EQ(Keys(*control.observers[i]), Keys(*source.observers[i]));
            // Compares point values, not addresses: the copy has a spline of its own holding the
            // same outline.
            EXPECT_EQ(control.observers[i]->spline1->points, source.observers[i]->spline1->points);
        }
    }
}

// A sequence views file with three good templates, broken one way per case.
Json GoodFile()
{
    // Parsed afresh on each call, so one case's damage cannot reach the next. The limits are small
    // on purpose of the cases: four clip frames allow records 0 to 3, and two splines allow
    // indices 0 and 1. TestHead has neither colliders nor pupils, which shows that both may be
    // left out.
    return Json::parse(R"({"Templates": {
        "TestHand": {"View": "Hand", "Sequence": "Idle0", "Clip": {"FrameCount": 4, "FrameRate": 10},
                     "Colliders": [{"Size": [1, 1, 0.2], "Frames": {"0": {"Position": [0, 0, 0]}}}]},
        "TestEyes": {"View": "HeadPupilied", "Sequence": "FunPupilied", "Clip": {"FrameCount": 4, "FrameRate": 10},
                     "Colliders": [{"Size": [1, 1, 0.2], "Frames": {"0": {}, "3": {"Rotation": [0, 0, 5]}}}],
                     "Target": [0, 0, -1],
                     "Pupils": [{"Splines": [{"Points": [[0, 0, 0], [1, 0, 0]]}, {"Points": [[0, 1, 0], [1, 1, 0]]}],
                                 "Frames": {"0": {"Spline": 0}, "2": {"Spline": 1, "IsActive": false}}}]},
        "TestHead": {"View": "Head", "Sequence": "Neutral01", "Clip": {"FrameCount": 4, "FrameRate": 10}}}})");
}

class SequenceViewFiles : public ::testing::Test {
protected:
    // The destructor body runs before the members are destroyed, so the path is still usable here.
    ~SequenceViewFiles() override { fs::remove_all(folder); }

    // Writes the file and installs the templates as the game does (its own code
    // templates first); the error, or none.
    std::optional<Configs::ContentError> Install(const Json& asset)
    {
        // The stream is a temporary, destroyed at the end of this statement; that flushes and
        // closes the file before the installer reads it.
        std::ofstream(folder / "SequenceViews.json") << asset.dump(1);
        try {
            // Only a ContentError becomes a return value. Another kind of exception passes through
            // and fails the test, so a wrong error type is not mistaken for a proper rejection.
            Installers::ViewTemplatesInstaller::Install(folder, templates);
        } catch (const Configs::ContentError& error) {
            return error;
        }
        return std::nullopt;
    }

    // Members are destroyed in reverse order, so the engine outlives the registry declared below
    // it.
    Testing::TestEngine engine;
    fs::path folder = Testing::FreshTempFolder("vorek-sequence-views");
    Configs::ViewTemplates templates;
};

TEST_F(SequenceViewFiles, TheGoodFileRegistersEveryTemplate)
{
    ASSERT_FALSE(Install(GoodFile()).has_value());
    for (const char* name : {"TestHand", "TestEyes", "TestHead", "VorekStateView"})
        EXPECT_NE(templates.Find(name), nullptr) << name;
    const auto& eyes = dynamic_cast<HeadPupiliedSequenceView&>(ViewOf(templates.Find("TestEyes")));
    EXPECT_EQ(eyes.pupilsView->target->localPosition(), (Vector3{0.0f, 0.0f, -1.0f}));
    // Frame 2 is the one recorded with IsActive false, which shows that the flag is read and not
    // left at its default.
    EXPECT_FALSE(eyes.pupilsView->observers[0]->GetFrameDataEditor(2)->IsActive);
}

TEST_F(SequenceViewFiles, ABrokenFileNamesItsFieldAndRegistersNothing)
{
    struct Case {
        const char* what;
        // Receives the object under "Templates", not the whole file, while the expected field path
        // still begins with "Templates".
        std::function<void(Json&)> breakIt;
        const char* field;
    };
    // Several cases sit right at a limit: frame 4 is the first past a clip of four, and spline 2
    // the first past two splines. "2a" starts with a digit, so a number parser that stops at the
    // first bad character would accept it. The pupils given to TestHead are valid where they come
    // from, so only their place is wrong. "Evil" is a real sequence, but a head's. The
    // VorekStateView case depends on the code's templates being registered before the content's.
    const std::vector<Case> cases = {
        {"an unknown field", [](Json& t) { t["TestEyes"]["Clip"]["Loop"] = true; }, "Templates.TestEyes.Clip.Loop"},
        {"no clip", [](Json& t) { t["TestEyes"].erase("Clip"); }, "Templates.TestEyes.Clip"},
        {"no frames", [](Json& t) { t["TestEyes"]["Clip"]["FrameCount"] = 0; }, "Templates.TestEyes.Clip.FrameCount"},
        {"a collider frame past the clip",
         [](Json& t) { t["TestEyes"]["Colliders"][0]["Frames"]["4"] = Json::object(); },
         "Templates.TestEyes.Colliders[0].Frames.4"},
        {"a pupil frame that is no number",
         [](Json& t) { t["TestEyes"]["Pupils"][0]["Frames"]["2a"] = Json{{"Spline", 0}}; },
         "Templates.TestEyes.Pupils[0].Frames.2a"},
        {"a negative frame", [](Json& t) { t["TestEyes"]["Pupils"][0]["Frames"]["-1"] = Json{{"Spline", 0}}; },
         "Templates.TestEyes.Pupils[0].Frames.-1"},
        {"a spline index past the pupil's splines",
         [](Json& t) { t["TestEyes"]["Pupils"][0]["Frames"]["2"]["Spline"] = 2; },
         "Templates.TestEyes.Pupils[0].Frames.2.Spline"},
        {"pupils on a plain head",
         [](Json& t) { t["TestHead"]["Pupils"] = t["TestEyes"]["Pupils"]; }, "Templates.TestHead.Pupils"},
        {"a target on a hand", [](Json& t) { t["TestHand"]["Target"] = Json::array({0, 0, 0}); },
         "Templates.TestHand.Target"},
        {"the name of a code template",
         [](Json& t) { t["VorekStateView"] = t["TestHead"]; }, "Templates.VorekStateView"},
        {"a head sequence that does not exist", [](Json& t) { t["TestHead"]["Sequence"] = "Neutral99"; },
         "Templates.TestHead.Sequence"},
        {"a head sequence on a hand", [](Json& t) { t["TestHand"]["Sequence"] = "Evil"; },
         "Templates.TestHand.Sequence"},
    };
    // What the code's own templates make, measured on a folder without content files.
    const fs::path empty = Testing::FreshTempFolder("vorek-no-sequence-views");
    // A separate registry, kept alive through the loop, so its objects stay part of each later
    // baseline instead of vanishing between two counts.
    Configs::ViewTemplates codeOnly;
    const int beforeCode = Objects().count();
    Installers::ViewTemplatesInstaller::Install(empty, codeOnly);
    const int codeObjects = Objects().count() - beforeCode;
    fs::remove_all(empty);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // An empty registry for each case keeps names from an earlier round out of the Find
        // checks. It is replaced before the count below is read, so releasing the old one cannot
        // distort the difference.
        templates = Configs::ViewTemplates();
        Json asset = GoodFile();
        test.breakIt(asset["Templates"]);
        const int objectsBefore = Objects().count();
        const std::optional<Configs::ContentError> error = Install(asset);
        // Stops the whole loop, since the lines below read the error; the remaining cases then do
        // not run.
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->file(), folder / "SequenceViews.json");
        EXPECT_EQ(error->field(), test.field) << error->what();
        // Loading is all or nothing: one bad field must keep out the two intact templates as well.
        for (const char* name : {"TestHand", "TestEyes", "TestHead"}) EXPECT_EQ(templates.Find(name), nullptr) << name;
        // Only the code's own templates were made.
        ASSERT_NE(templates.Find("VorekStateView"), nullptr);
        // Catches half-built objects left behind by a rejected file, even when no name was
        // registered: one stray collider would make the count one too high.
        EXPECT_EQ(Objects().count(), objectsBefore + codeObjects);
    }
}

} // namespace
} // namespace Vorek::Animations::Sequences
