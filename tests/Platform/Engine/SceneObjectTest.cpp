/*
 * Exercises scene objects, the parts they hold and the transform tree that links them. The tests
 * build objects on the stack, join them with SetParent and compare world placement within a
 * tolerance, while parts are compared by address, so a lookup must return the very part that was
 * added. Two small part classes and one interface stand in for real parts. The later tests share a
 * fixed five-object tree and a helper that turns a walk over it into a list of names, so order and
 * omissions show in a single comparison.
 */
#include "Platform/Engine/SceneObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using Vorek::Platform::Engine::SceneObject;
using Vorek::Platform::Engine::ScenePart;
using Vorek::Platform::Engine::SharedPart;
using Vorek::Platform::Engine::Transform;
using Vorek::Platform::Engine::Vector3;

namespace {

// An absolute margin per component. The coordinates here stay around 10, where neighbouring floats
// are about 1e-6 apart, so this leaves room for the rounding of several turns and scalings in a
// row.
constexpr float kTolerance = 1e-4f;

// Takes the vectors by value, so brace lists such as {1, 0, 0} can be passed directly. All three
// components are checked even when one fails.
void ExpectNear(Vector3 actual, Vector3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

// Angles compare modulo a full turn.
void ExpectSameAngles(Vector3 actual, Vector3 expected)
{
    // Measures the shorter way round between two angles. For 359.9999 and 0.0001 the plain
    // difference is 359.9998, but 360 minus that is 0.0002, which counts as equal; 300 and -60
    // differ by 360, which fmod turns into 0.
    auto turn = [](float a, float b) {
        const float d = std::fmod(std::fabs(a - b), 360.0f);
        return std::fmin(d, 360.0f - d);
    };
    // Axes are compared one by one, so another triple that describes the same rotation would still
    // fail. Expected angles therefore have to be written in the form that the getter returns. The
    // margin is ten times wider than for positions.
    EXPECT_LT(turn(actual.x, expected.x), 1e-3f) << actual.x << " vs " << expected.x;
    EXPECT_LT(turn(actual.y, expected.y), 1e-3f) << actual.y << " vs " << expected.y;
    EXPECT_LT(turn(actual.z, expected.z), 1e-3f) << actual.z << " vs " << expected.z;
}

// Has no tie to ScenePart, so finding a part by it depends on the part's actual class and not on a
// base that all parts share.
class INamed {
public:
    virtual ~INamed() = default;
    virtual std::string Name() const = 0;
};

// INamed is the second base, so its address inside a Label can differ from that of the part. That
// is why tests convert with static_cast before they compare an INamed pointer.
class Label final : public ScenePart, public INamed {
public:
    explicit Label(std::string text) : text_(std::move(text)) {}
    std::string Name() const override { return text_; }

private:
    std::string text_;
};

// Implements no interface, which makes it the part that a search for INamed has to pass over.
class Counter final : public ScenePart {
public:
    int value = 0;
};

} // namespace

// The transform is an ordinary entry in the part list: a new object already counts one part, and
// GetPart finds the same instance that transform() returns. The link also runs the other way, from
// the transform back to its object.
TEST(SceneObject, StartsActiveWithItsTransformAsFirstPart)
{
    SceneObject object("Door");
    EXPECT_EQ(object.name(), "Door");
    EXPECT_TRUE(object.activeSelf());
    ASSERT_EQ(object.partCount(), 1);
    EXPECT_EQ(object.GetPart<Transform>(), &object.transform());
    EXPECT_EQ(&object.transform().sceneObject(), &object);
    ExpectNear(object.transform().localScale(), {1, 1, 1});
}

// Two Labels with a Counter between them show that a single lookup returns the earliest match, and
// that a list keeps the order of adding with the non-matching part left out.
TEST(SceneObject, FindsPartsByClassOrInterfaceInTheOrderTheyWereAdded)
{
    SceneObject object;
    Label& first = object.AddPart<Label>("first");
    Counter& counter = object.AddPart<Counter>();
    Label& second = object.AddPart<Label>("second");

    EXPECT_EQ(&first.sceneObject(), &object);
    EXPECT_EQ(object.GetPart<Label>(), &first);
    EXPECT_EQ(object.GetPart<INamed>(), static_cast<INamed*>(&first));
    EXPECT_EQ(object.GetPart<Counter>(), &counter);

    // Starts with a stale null entry. If GetParts appended instead of replacing, the size would be
    // 3 and named[0] would be that null.
    std::vector<INamed*> named{nullptr};
    object.GetParts(named);
    ASSERT_EQ(named.size(), 2u);
    EXPECT_EQ(named[0]->Name(), "first");
    EXPECT_EQ(named[1]->Name(), "second");
    EXPECT_EQ(named[1], static_cast<INamed*>(&second));

    std::vector<ScenePart*> all;
    // Four parts: the transform, which comes first, and the three added above.
    EXPECT_EQ(object.GetParts(all).size(), 4u);
    EXPECT_EQ(all[0], &object.transform());
}

// SetActive changes the object's own flag, while activeInHierarchy also depends on the objects
// above it. Switching the root off leaves child.activeSelf() true, and switching it on again
// brings the child back without any call on the child.
TEST(SceneObject, ActiveInHierarchyNeedsEveryParentActive)
{
    SceneObject root;
    SceneObject child;
    child.transform().SetParent(&root.transform(), false);

    root.SetActive(false);
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    root.SetActive(true);
    EXPECT_TRUE(child.activeInHierarchy());
    child.SetActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
}

// Traces one point through the parent: local (1, 0, 0) is scaled by 2 to (2, 0, 0), turned to (0,
// 2, 0) and moved by 10 to (10, 2, 0). The child's own scale plays no part in its own position.
TEST(Transform, PlacesAChildThroughItsParentsPositionRotationAndScale)
{
    SceneObject parent;
    parent.transform().localPosition({10, 0, 0});
    parent.transform().localEulerAngles({0, 0, 90});
    parent.transform().localScale({2, 2, 2});
    SceneObject child;
    child.transform().SetParent(&parent.transform(), false);
    child.transform().localPosition({1, 0, 0});
    child.transform().localScale({0.5f, 3, 1});

    // A quarter turn about Z takes local X to world Y.
    ExpectNear(child.transform().position(), {10, 2, 0});
    ExpectSameAngles(child.transform().eulerAngles(), {0, 0, 90});
    // Scales multiply component by component: 0.5 * 2, 3 * 2 and 1 * 2.
    ExpectNear(child.transform().lossyScale(), {1, 6, 2});
    // The inverse undoes the steps in reverse order: take off the position to get (0, 2, 0), turn
    // back to (2, 0, 0), then divide by the scale to get (1, 0, 0).
    ExpectNear(parent.transform().InverseTransformPoint(child.transform().position()), {1, 0, 0});
    EXPECT_EQ(child.transform().parent(), &parent.transform());
    ASSERT_EQ(parent.transform().childCount(), 1);
    EXPECT_EQ(&parent.transform().GetChild(0), &child.transform());
}

TEST(Transform, EulerAnglesTurnAboutZThenXThenY)
{
    struct Case {
        Vector3 angles;
        Vector3 local;
        Vector3 world;
    };
    // The first two cases depend on the order of the turns. With angles (90, 90, 0), turning X
    // first takes (0, 0, 1) to (0, -1, 0), which the Y turn leaves alone; turning Y first would
    // end at (1, 0, 0). The last two turn about a single axis and so fix the direction of a
    // positive angle.
    const Case cases[] = {
        {{90, 90, 0}, {0, 0, 1}, {0, -1, 0}},
        {{0, 90, 90}, {1, 0, 0}, {0, 1, 0}},
        {{0, 0, 90}, {0, 1, 0}, {-1, 0, 0}},
        {{0, 90, 0}, {1, 0, 0}, {0, 0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.angles.x << " " << c.angles.y << " " << c.angles.z);
        SceneObject object;
        object.transform().localEulerAngles(c.angles);
        ExpectNear(object.transform().TransformPoint(c.local), c.world);
    }
}

// With true, SetParent has to work out new local values so that the object stays put in the world;
// with false, it keeps the local values and the object moves along with its new parent.
TEST(Transform, SetParentKeepsWorldOrLocalPlacementAsAsked)
{
    struct Case {
        const char* name;
        Vector3 parentPosition;
        Vector3 parentAngles;
        Vector3 parentScale;
    };
    const Case cases[] = {
        {"moved", {3, -2, 5}, {0, 0, 0}, {1, 1, 1}},
        {"turned about Z", {0, 0, 0}, {0, 0, 90}, {1, 1, 1}},
        {"turned about all axes", {1, 2, 3}, {30, 45, 60}, {1, 1, 1}},
        {"scaled", {1, 1, 0}, {0, 0, 0}, {2, 4, 0.5f}},
        {"turned and scaled evenly", {-4, 0, 2}, {10, 200, 35}, {3, 3, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject parent;
        parent.transform().localPosition(c.parentPosition);
        parent.transform().localEulerAngles(c.parentAngles);
        parent.transform().localScale(c.parentScale);

        // Under the parent "turned about Z", staying at world (1, 2, 0) with an angle of 20 means
        // local values of (2, -1, 0) and -70. Under "scaled" the local position becomes (0, 0.25,
        // 0) and the local scale (1, 0.5, 4).
        SceneObject staying;
        staying.transform().localPosition({1, 2, 0});
        staying.transform().localEulerAngles({0, 0, 20});
        staying.transform().localScale({2, 2, 2});
        staying.transform().SetParent(&parent.transform(), true);
        ExpectNear(staying.transform().position(), {1, 2, 0});
        ExpectSameAngles(staying.transform().eulerAngles(), {0, 0, 20});
        ExpectNear(staying.transform().lossyScale(), {2, 2, 2});

        SceneObject local;
        local.transform().localPosition({1, 2, 0});
        local.transform().SetParent(&parent.transform(), false);
        ExpectNear(local.transform().localPosition(), {1, 2, 0});
        // The untouched local position is now read in the parent's space. Under "moved", (1, 2, 0)
        // lands at (4, 0, 5).
        ExpectNear(local.transform().position(), parent.transform().TransformPoint({1, 2, 0}));

        // Back at the root, the world placement is what the local values say.
        const Vector3 world = staying.transform().position();
        staying.transform().SetParent(nullptr, true);
        EXPECT_EQ(staying.transform().parent(), nullptr);
        ExpectNear(staying.transform().localPosition(), world);
        ExpectSameAngles(staying.transform().localEulerAngles(), {0, 0, 20});
        ExpectNear(staying.transform().localScale(), {2, 2, 2});
        // The object named local is still attached, so a count of 1 shows that leaving also
        // removed the other one from the parent's list of children.
        EXPECT_EQ(parent.transform().childCount(), 1);
    }
}

// World setters must convert through the parent's turn before storing local values. The position
// is set first and checked after the angles, so turning an object must not move it.
TEST(Transform, WorldSettersWorkUnderARotatedParent)
{
    SceneObject parent;
    parent.transform().localPosition({5, 5, 0});
    parent.transform().localEulerAngles({15, 70, 120});
    SceneObject child;
    child.transform().SetParent(&parent.transform(), false);

    child.transform().position({-1, 4, 2});
    child.transform().eulerAngles({40, 10, 300});
    ExpectNear(child.transform().position(), {-1, 4, 2});
    ExpectSameAngles(child.transform().eulerAngles(), {40, 10, 300});
}

// Covers a loop over two objects and an object under itself. A loop in the parent links would
// leave any walk up to the root without an end.
TEST(Transform, RefusesToBecomeItsOwnAncestor)
{
    SceneObject a;
    SceneObject b;
    b.transform().SetParent(&a.transform(), false);
    EXPECT_THROW(a.transform().SetParent(&b.transform(), true), std::invalid_argument);
    EXPECT_THROW(a.transform().SetParent(&a.transform(), true), std::invalid_argument);
    // A refused call must change nothing: a is still a root and b still hangs under a.
    EXPECT_EQ(a.transform().parent(), nullptr);
    EXPECT_EQ(b.transform().parent(), &a.transform());
}

// The child is declared outside the inner block and so outlives its parent. When the parent goes,
// the child must drop its link and take over its world placement: (1, 0, 0) turned to (0, 1, 0),
// then moved by 2 to (2, 1, 0). Keeping the old local values would leave it at (1, 0, 0).
TEST(SceneObject, DestroyingAnObjectFreesItsChildrenWhereTheyStand)
{
    SceneObject child;
    {
        SceneObject parent;
        parent.transform().localPosition({2, 0, 0});
        parent.transform().localEulerAngles({0, 0, 90});
        child.transform().SetParent(&parent.transform(), false);
        child.transform().localPosition({1, 0, 0});
    }
    EXPECT_EQ(child.transform().parent(), nullptr);
    ExpectNear(child.transform().position(), {2, 1, 0});
}

// A part can outlive its object as long as someone shares it. After that it must know that its
// object is gone, because following the old link would reach a destroyed object.
TEST(SharedPart, SharesOwnershipWithTheObjectUntilTheObjectIsGone)
{
    std::shared_ptr<INamed> named;
    std::shared_ptr<Counter> counter;
    {
        SceneObject object;
        Label& label = object.AddPart<Label>("kept");
        // The pointer's type follows from the argument here. The next call names an interface
        // instead, and the resulting pointer still shares ownership of the whole Label.
        counter = SharedPart(object.AddPart<Counter>());
        named = SharedPart<INamed>(label);
        EXPECT_EQ(named.get(), object.GetPart<INamed>());
        EXPECT_TRUE(counter->hasSceneObject());
    }
    // The parts live on without their object.
    EXPECT_EQ(named->Name(), "kept");
    EXPECT_FALSE(counter->hasSceneObject());
    // After the object's end, asking for it throws, so code that holds a shared part should ask
    // hasSceneObject() first.
    EXPECT_THROW(counter->sceneObject(), std::logic_error);
}

// A Counter on the stack has no shared owner, so there is no ownership to hand out and the call
// must throw.
TEST(SharedPart, FailsForAPartNotMadeByAnObject)
{
    Counter loose;
    EXPECT_THROW(SharedPart(loose), std::logic_error);
}

namespace {

// root
// ├── a (Label "a", Counter)
// │   └── a1 (Label "a1")
// └── b (Label "b")
//     └── b1 (Label "b1")
struct LabelledTree {
    // Members are destroyed in reverse order, b1 first and root last, so children go before their
    // parents and no object is set free by its parent's end.
    SceneObject root{"root"};
    SceneObject a{"a"};
    SceneObject a1{"a1"};
    SceneObject b{"b"};
    SceneObject b1{"b1"};

    LabelledTree()
    {
        root.AddPart<Label>("root");
        a.AddPart<Label>("a");
        a.AddPart<Counter>();
        // A second Label after the Counter makes a an object with two matches, so tests can tell
        // "all parts of an object" from "the first one".
        a.AddPart<Label>("a-second");
        a1.AddPart<Label>("a1");
        b.AddPart<Label>("b");
        b1.AddPart<Label>("b1");
        // Linking a before b fixes the order of root's children, and with it the order in which
        // the walks below list the two branches.
        a.transform().SetParent(&root.transform());
        b.transform().SetParent(&root.transform());
        a1.transform().SetParent(&a.transform());
        b1.transform().SetParent(&b.transform());
    }
};

// Reduces a search to the names in the order found. The start object's own parts are included,
// ahead of those of its children.
std::vector<std::string> NamesInChildren(const SceneObject& object, bool includeInactive)
{
    std::vector<INamed*> found;
    object.GetPartsInChildren(found, includeInactive);
    std::vector<std::string> names;
    for (const INamed* named : found) names.push_back(named->Name());
    return names;
}

} // namespace

TEST(SceneObject, GetPartsInChildrenWalksDepthFirstWithEachObjectsPartsInOrder)
{
    LabelledTree tree;
    // a1 comes before b because a branch is finished before the next one starts. Going level by
    // level would list b straight after "a-second".
    EXPECT_EQ(NamesInChildren(tree.root, false),
              (std::vector<std::string>{"root", "a", "a-second", "a1", "b", "b1"}));
    EXPECT_EQ(NamesInChildren(tree.b, false), (std::vector<std::string>{"b", "b1"}));

    // The list is replaced, not appended to.
    std::vector<Counter*> counters{nullptr, nullptr};
    tree.root.GetPartsInChildren(counters);
    ASSERT_EQ(counters.size(), 1u);
    EXPECT_EQ(counters[0], tree.a.GetPart<Counter>());
    EXPECT_EQ(tree.root.GetPartInChildren<Counter>(), tree.a.GetPart<Counter>());
    // The search goes downwards: the Counter sits in the neighbouring branch and must not be found
    // from b.
    EXPECT_EQ(tree.b.GetPartInChildren<Counter>(), nullptr);
    EXPECT_EQ(tree.root.GetPartInChildren<Label>(), tree.root.GetPart<Label>());
}

TEST(SceneObject, GetPartsInChildrenSkipsWhatIsInactiveInTheHierarchyUnlessAsked)
{
    const std::vector<std::string> all{"root", "a", "a-second", "a1", "b", "b1"};
    struct Case {
        const char* name;
        // Pointers to members, because a new tree is built for each case: they name the object to
        // switch off and the one to start from before any tree exists.
        SceneObject LabelledTree::*off;
        SceneObject LabelledTree::*from;
        std::vector<std::string> active;
        // The expected part is a function of the tree for the same reason, as its address is known
        // only once the tree is built. The lambdas below capture nothing and so convert to this
        // pointer type.
        Counter* (*counter)(const LabelledTree&);
    };
    auto none = [](const LabelledTree&) -> Counter* { return nullptr; };
    auto ofA = [](const LabelledTree& tree) { return tree.a.GetPart<Counter>(); };
    const Case cases[] = {
        {"an inactive child hides its subtree", &LabelledTree::a, &LabelledTree::root, {"root", "b", "b1"}, none},
        {"an inactive leaf hides itself", &LabelledTree::b1, &LabelledTree::root,
         {"root", "a", "a-second", "a1", "b"}, ofA},
        {"an inactive root hides everything", &LabelledTree::root, &LabelledTree::root, {}, none},
        {"an inactive parent above the start hides everything", &LabelledTree::root, &LabelledTree::b, {}, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LabelledTree tree;
        (tree.*c.off).SetActive(false);
        // In the last case this is b, whose own flag is still on. It counts as inactive because
        // root above it is off, so the search must look upwards from its start as well.
        const SceneObject& from = tree.*c.from;
        EXPECT_EQ(NamesInChildren(from, false), c.active);
        EXPECT_EQ(from.GetPartInChildren<Counter>(), c.counter(tree));
        // With inactive objects included, the result depends on the start alone and not on which
        // object is off.
        const std::vector<std::string> expected =
            &from == &tree.root ? all : std::vector<std::string>{"b", "b1"};
        EXPECT_EQ(NamesInChildren(from, true), expected);
    }
    LabelledTree tree;
    tree.a.SetActive(false);
    EXPECT_EQ(tree.root.GetPartInChildren<Counter>(true), tree.a.GetPart<Counter>());
}

// The index runs over the object's own list with the transform at 0, and GetPartAt reverses it. A
// part of another object gives -1.
TEST(SceneObject, IndexOfPartFindsOnlyItsOwnParts)
{
    SceneObject object;
    SceneObject other;
    Counter& counter = object.AddPart<Counter>();
    EXPECT_EQ(object.IndexOfPart(object.transform()), 0);
    EXPECT_EQ(object.IndexOfPart(counter), 1);
    EXPECT_EQ(&object.GetPartAt(1), &counter);
    EXPECT_EQ(other.IndexOfPart(counter), -1);
}
