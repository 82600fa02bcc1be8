/*
 * Exercises the life of scene objects in an object store: building a template with a recipe,
 * cloning it, destroying it and driving its behaviours frame by frame. The fixture installs a test
 * engine and works on that engine's store, the one Objects() returns. MakeTemplate runs a recipe
 * such as BuildDoor once on the template; Instantiate runs it again on a new object, while the
 * placement and the active flag come from the template. Recorder parts write their callbacks into
 * a journal, so the order of Start, Update and OnDestroy is compared as one list. Store counts
 * taken before and after a failing call show whether it left anything behind.
 */
#include "Platform/Engine/Objects.h"

#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Scenes.h"
#include "Services/TestEngine.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

using Vorek::Platform::Engine::Behaviour;
using Vorek::Platform::Engine::Engine;
using Vorek::Platform::Engine::Objects;
using Vorek::Platform::Engine::ObjectStore;
using Vorek::Platform::Engine::SceneManager;
using Vorek::Platform::Engine::SceneObject;
using Vorek::Platform::Engine::ScenePart;
using Vorek::Platform::Engine::SharedPart;
using Vorek::Platform::Engine::Transform;
using Vorek::Platform::Engine::Vector3;
using Vorek::Testing::TestEngine;

namespace {

// Rotations and scales go through float arithmetic, so placements are compared within this margin
// instead of exactly.
constexpr float kTolerance = 1e-4f;

void ExpectNear(Vector3 actual, Vector3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

// Has no tie to ScenePart. Given one of these, the store has to find the part behind the interface
// and hand back the same interface on the clone.
class IHandle {
public:
    virtual ~IHandle() = default;
    virtual int Size() const = 0;
};

class Knob final : public ScenePart, public IHandle {
public:
    explicit Knob(int size) : size_(size) {}
    int Size() const override { return size_; }

private:
    int size_;
};

class Hinge final : public ScenePart {};

// Records its callbacks in a shared journal, by name.
class Recorder final : public Behaviour {
public:
    // The journal is shared because parts live in the fixture's store, which is torn down after
    // the test body's own variables are gone.
    Recorder(std::string name, std::shared_ptr<std::vector<std::string>> journal)
        : name_(std::move(name)), journal_(std::move(journal))
    {
    }
    void Start() override { journal_->push_back(name_ + ".Start"); }
    void Update() override
    {
        journal_->push_back(name_ + ".Update");
        // The hook runs after the journal entry, so whatever it sets off is listed behind the
        // callback that caused it.
        if (onUpdate) onUpdate();
    }
    void OnDestroy() override
    {
        journal_->push_back(name_ + ".OnDestroy");
        if (onDestroy) onDestroy();
    }

    std::function<void()> onUpdate;
    std::function<void()> onDestroy;

private:
    std::string name_;
    std::shared_ptr<std::vector<std::string>> journal_;
};

// A door with a knob and a hinge, and a child "Leaf" with a hinge of its own.
void BuildDoor(SceneObject& door)
{
    // The order counts: one part is there before the recipe runs, so the knob gets index 1 and the
    // hinge index 2. Tests rely on that 2 and on a part count of 3.
    door.AddPart<Knob>(3);
    door.AddPart<Hinge>();
    // The leaf is made by the store and counted by it, so a door adds two to the store's count.
    SceneObject& leaf = Objects().CreateChild(door.transform(), "Leaf");
    leaf.transform().localPosition({0.5f, 0.0f, 0.0f});
    leaf.AddPart<Hinge>();
}

// A template as game code makes one: switched off, with its recipe run on it once.
SceneObject& MakeTemplate(const std::string& name, const SceneObject::Recipe& recipe)
{
    SceneObject& made = Objects().Create(name);
    made.SetActive(false);
    // Setting the recipe does not run it. Without the call on the next line the template would
    // have no parts, and cloning a part of it would have nothing to start from.
    made.SetRecipe(recipe);
    recipe(made);
    return made;
}

class ObjectsTest : public ::testing::Test {
protected:
    TestEngine engine_;
    // Must stay below engine_: members are initialised in declaration order, and Objects() throws
    // while no engine is installed.
    ObjectStore& store_ = Objects();
};


// The scene loop keeps the behaviours it found from frame to frame; what changes
// between frames, or during one, must still reach the right behaviours.
TEST_F(ObjectsTest, TheSceneLoopSeesBehavioursAddedBetweenFramesAndSurvivesAPauseFromAnUpdate)
{
    // Plays two roles. With `scenes` set it asks for a pause in its Update; with it null it just
    // notes the pauses it is told of. `pauses` has no null check, so it must be set before a pause
    // can arrive.
    struct Pauser final : Behaviour {
        SceneManager* scenes = nullptr;
        std::vector<bool>* pauses = nullptr;
        void Update() override
        {
            if (scenes != nullptr) scenes->Pause(true);
        }
        void OnApplicationPause(bool paused) override { pauses->push_back(paused); }
    };
    auto journal = std::make_shared<std::vector<std::string>>();
    SceneManager scenes;
    SceneObject& object = store_.Create("Object");
    object.AddPart<Recorder>("first", journal);
    scenes.Frame(0.1f);

    // Added to an object the loop already knows.
    object.AddPart<Recorder>("late", journal);
    scenes.Frame(0.1f);
    // The second frame calls the waiting Start before the Updates, so "late.Start" comes ahead of
    // the second "first.Update".
    EXPECT_EQ(*journal, (std::vector<std::string>{"first.Start", "first.Update", "late.Start", "first.Update",
                                                  "late.Update"}));

    // A pause asked for from inside an Update reaches every behaviour, and the frame
    // goes on with the behaviours after the one that asked.
    std::vector<bool> pauses;
    auto& pauser = store_.Create("Pauser").AddPart<Pauser>();
    pauser.pauses = &pauses;
    auto& listener = store_.Create("Listener").AddPart<Pauser>();
    listener.pauses = &pauses;
    auto& after = store_.Create("After").AddPart<Recorder>("after", journal);
    (void)after;
    // Gets the Start calls of the new behaviours out of the way while `scenes` is still null, so
    // that the frame under test holds Updates alone.
    scenes.Frame(0.1f);
    pauser.scenes = &scenes;
    journal->clear();
    scenes.Frame(0.1f);
    // One entry from the behaviour that asked and one from the listener: a single pause told once
    // to each, not twice to one of them.
    EXPECT_EQ(pauses, (std::vector<bool>{true, true}));
    EXPECT_EQ(*journal, (std::vector<std::string>{"first.Update", "late.Update", "after.Update"}));
}

} // namespace

TEST_F(ObjectsTest, TheStoreIsTheInstalledEnginesAndNeedsOne)
{
    EXPECT_EQ(&Objects(), &engine_.engine().objects());
    {
        // The inner engine becomes the current one for as long as it lives; its end at the closing
        // brace brings the fixture's engine back.
        TestEngine inner;
        EXPECT_EQ(&Objects(), &inner.engine().objects());
    }
    EXPECT_EQ(&Objects(), &engine_.engine().objects());
}

// Uses plain TEST, because the fixture would install an engine.
TEST(Objects, FailsWithoutAnInstalledEngine)
{
    // An engine left installed by an earlier test would make the check below meaningless, so the
    // test stops here in that case.
    ASSERT_FALSE(Engine::HasCurrent());
    EXPECT_THROW(Objects(), std::logic_error);
}

TEST_F(ObjectsTest, InstantiationRebuildsPartsAndChildrenAndKeepsTheLocalPlacementAndActiveFlag)
{
    SceneObject& door = MakeTemplate("Door", BuildDoor);
    // Placed after the recipe ran, and the recipe does not touch the door's own placement: a clone
    // can get these values from the template only.
    door.transform().localPosition({1.0f, 2.0f, 3.0f});
    door.transform().localEulerAngles({0.0f, 0.0f, 90.0f});
    door.transform().localScale({2.0f, 2.0f, 1.0f});

    SceneObject& holder = store_.Create("Holder");
    // A moved and scaled parent tells local from world placement. A clone at local x 1 stands at
    // world x 10 + 3 * 1 = 13, and its local x must still read 1.
    holder.transform().position({10.0f, 0.0f, 0.0f});
    holder.transform().localScale({3.0f, 3.0f, 3.0f});

    // The cast gives both list entries one type; a bare nullptr beside a Transform* would not let
    // the loop's list be deduced.
    for (Transform* parent : {static_cast<Transform*>(nullptr), &holder.transform()}) {
        SCOPED_TRACE(parent == nullptr ? "at the root" : "under a parent");
        SceneObject& clone = store_.Instantiate(door, parent);
        EXPECT_NE(&clone, &door);
        EXPECT_EQ(clone.name(), "Door");
        EXPECT_FALSE(clone.activeSelf());
        // The clone carries the recipe on, which is what lets it be instantiated in its turn.
        EXPECT_TRUE(clone.hasRecipe());
        EXPECT_EQ(clone.transform().parent(), parent);
        ExpectNear(clone.transform().localPosition(), {1.0f, 2.0f, 3.0f});
        ExpectNear(clone.transform().localEulerAngles(), {0.0f, 0.0f, 90.0f});
        ExpectNear(clone.transform().localScale(), {2.0f, 2.0f, 1.0f});

        // Parts of its own, in the recipe's order, not the template's.
        ASSERT_EQ(clone.partCount(), 3);
        // The lines below dereference this part, so a null has to end the test here.
        ASSERT_NE(clone.GetPart<Knob>(), nullptr);
        EXPECT_NE(clone.GetPart<Knob>(), door.GetPart<Knob>());
        EXPECT_EQ(&clone.GetPart<Knob>()->sceneObject(), &clone);
        EXPECT_EQ(clone.IndexOfPart(*clone.GetPart<Hinge>()), 2);

        ASSERT_EQ(clone.transform().childCount(), 1);
        SceneObject& leaf = clone.transform().GetChild(0).sceneObject();
        EXPECT_EQ(leaf.name(), "Leaf");
        EXPECT_NE(&leaf, &door.transform().GetChild(0).sceneObject());
        ExpectNear(leaf.transform().localPosition(), {0.5f, 0.0f, 0.0f});
        EXPECT_NE(leaf.GetPart<Hinge>(), nullptr);
    }
    // The template keeps its one leaf.
    EXPECT_EQ(door.transform().childCount(), 1);
}

TEST_F(ObjectsTest, AnActiveTemplateGivesActiveClonesAndClonesCanBeInstantiatedAgain)
{
    SceneObject& door = MakeTemplate("Door", BuildDoor);
    door.SetActive(true);
    SceneObject& clone = store_.Instantiate(door);
    EXPECT_TRUE(clone.activeSelf());
    SceneObject& cloneOfClone = store_.Instantiate(clone);
    // Three again, not five: the parts are built once by the recipe, not copied from the first
    // clone and then built a second time.
    EXPECT_EQ(cloneOfClone.partCount(), 3);
    EXPECT_EQ(cloneOfClone.transform().childCount(), 1);
}

TEST_F(ObjectsTest, InstantiatingWithoutARecipeFailsAndMakesNothing)
{
    SceneObject& plain = store_.Create("Plain");
    const int before = store_.count();
    EXPECT_THROW(store_.Instantiate(plain), std::logic_error);
    // The overload taking a part goes through its object, so it fails for the same lack of a
    // recipe.
    EXPECT_THROW(store_.Instantiate(plain.transform()), std::logic_error);
    EXPECT_EQ(store_.count(), before);
}

TEST_F(ObjectsTest, ARecipeThatThrowsLeavesNoHalfBuiltClone)
{
    bool fail = false;
    // The flag is captured by reference: the template is built while it is false, and the same
    // recipe then throws for the clone. BuildDoor runs first, so a half-built clone already has
    // parts and a leaf to clean up. The template keeps the reference, so the recipe must not run
    // once the test body has ended.
    SceneObject& door = MakeTemplate("Door", [&fail](SceneObject& object) {
        BuildDoor(object);
        if (fail) throw std::runtime_error("broken content");
    });
    const int before = store_.count();
    fail = true;
    EXPECT_THROW(store_.Instantiate(door), std::runtime_error);
    // Neither the clone nor the leaf its recipe made under it.
    EXPECT_EQ(store_.count(), before);
}

TEST_F(ObjectsTest, InstantiatingAPartReturnsTheClonesPartAtTheSamePlace)
{
    SceneObject& door = MakeTemplate("Door", BuildDoor);

    // The counterpart is the part at the same index in the clone, here 2, which works because the
    // recipe adds its parts in a fixed order.
    Hinge& hinge = store_.Instantiate(*door.GetPart<Hinge>());
    EXPECT_NE(&hinge, door.GetPart<Hinge>());
    EXPECT_EQ(hinge.sceneObject().IndexOfPart(hinge), 2);
    EXPECT_EQ(hinge.sceneObject().name(), "Door");

    // Through an interface, under a parent.
    SceneObject& holder = store_.Create("Holder");
    const IHandle& handle = *door.GetPart<Knob>();
    IHandle& cloned = store_.Instantiate(handle, &holder.transform());
    EXPECT_EQ(cloned.Size(), 3);
    EXPECT_NE(&cloned, &handle);
    // The cast to a reference throws if the clone's part is not a Knob, so a wrong part fails the
    // test too.
    EXPECT_EQ(dynamic_cast<Knob&>(cloned).transform().parent(), &holder.transform());

    // Cloning by the transform still builds the whole object, leaf included.
    Transform& transform = store_.Instantiate(door.transform());
    EXPECT_NE(&transform, &door.transform());
    EXPECT_EQ(transform.childCount(), 1);
}

TEST_F(ObjectsTest, InstantiatingAPartTheRecipeDoesNotRebuildFailsAndFreesTheClone)
{
    SceneObject& door = MakeTemplate("Door", BuildDoor);
    // Added by hand after the recipe ran: the clones do not get it.
    Hinge& extra = door.AddPart<Hinge>();
    const int before = store_.count();
    // The extra hinge has index 3 while a clone ends at index 2. A search by type would wrongly
    // settle for the hinge at 2; the call must throw instead, and the finished clone must be
    // freed.
    EXPECT_THROW(store_.Instantiate(extra), std::logic_error);
    EXPECT_EQ(store_.count(), before);
}

TEST_F(ObjectsTest, DestroyFreesTheObjectWithItsStoreChildrenAndTheirPartsLoseTheirObjects)
{
    SceneObject& holder = store_.Create("Holder");
    SceneObject& door = store_.CreateChild(holder.transform(), "Door");
    BuildDoor(door);
    SceneObject& leaf = door.transform().GetChild(0).sceneObject();
    // Shared ownership keeps the parts alive past their objects, so they can still be asked about
    // them afterwards.
    std::shared_ptr<Knob> knob = SharedPart(*door.GetPart<Knob>());
    std::shared_ptr<Hinge> leafHinge = SharedPart(*leaf.GetPart<Hinge>());

    // An object the store does not own, parented under the door.
    SceneObject foreign("Foreign");
    foreign.transform().SetParent(&leaf.transform(), false);
    foreign.transform().localPosition({0.0f, 1.0f, 0.0f});
    holder.transform().position({5.0f, 0.0f, 0.0f});
    // The world position takes in the holder's 5 and the leaf's 0.5 in x. Once the parent is gone
    // the local position has to be rewritten to keep it, as the bare (0, 1, 0) would move the
    // object.
    const Vector3 foreignAt = foreign.transform().position();

    const int before = store_.count();
    store_.Destroy(door);

    // Two fewer: the door and its leaf. The foreign object was not counted by the store, and it is
    // let go, not freed.
    EXPECT_EQ(store_.count(), before - 2);
    EXPECT_FALSE(knob->hasSceneObject());
    EXPECT_FALSE(leafHinge->hasSceneObject());
    // A part without its object throws when asked for it, so callers that may outlive the object
    // test hasSceneObject() first.
    EXPECT_THROW(knob->sceneObject(), std::logic_error);
    EXPECT_EQ(holder.transform().childCount(), 0);
    EXPECT_EQ(foreign.transform().parent(), nullptr);
    ExpectNear(foreign.transform().position(), foreignAt);
    EXPECT_TRUE(store_.Contains(holder));
}

TEST_F(ObjectsTest, DestroyRefusesObjectsTheStoreDidNotMake)
{
    SceneObject outside("Outside");
    EXPECT_THROW(store_.Destroy(outside), std::invalid_argument);
    ObjectStore other;
    // Being made by some store is not enough: each store destroys its own objects, and a refused
    // one stays where it was.
    SceneObject& elsewhere = other.Create("Elsewhere");
    EXPECT_THROW(store_.Destroy(elsewhere), std::invalid_argument);
    EXPECT_TRUE(other.Contains(elsewhere));
}

TEST_F(ObjectsTest, DestroyCallsOnDestroyOnceEvenWhenABehaviourDestroysAnotherObjectOnTheWay)
{
    auto journal = std::make_shared<std::vector<std::string>>();
    SceneObject& parent = store_.Create("Parent");
    SceneObject& child = store_.CreateChild(parent.transform(), "Child");
    SceneObject& bystander = store_.Create("Bystander");
    Recorder& parentRecorder = parent.AddPart<Recorder>("parent", journal);
    child.AddPart<Recorder>("child", journal);
    bystander.AddPart<Recorder>("bystander", journal);
    // Destroying the child, which is itself on the way out, and an unrelated object.
    parentRecorder.onDestroy = [this, &child, &bystander] {
        // Runs while Destroy(parent) is still under way. The child is already due to go with its
        // parent, so this call must neither throw nor lead to a second OnDestroy.
        store_.Destroy(child);
        store_.Destroy(bystander);
    };

    store_.Destroy(parent);
    EXPECT_EQ(store_.count(), 0);
    EXPECT_EQ(*journal, (std::vector<std::string>{"parent.OnDestroy", "child.OnDestroy", "bystander.OnDestroy"}));
}

TEST_F(ObjectsTest, InstanceIdsAreUniqueNonZeroAndStable)
{
    SceneObject& door = MakeTemplate("Door", BuildDoor);
    SceneObject& clone = store_.Instantiate(door);
    SceneObject plain;

    // One set for objects and parts together: an id may not be shared between the two kinds
    // either.
    std::set<int> seen;
    std::vector<ScenePart*> parts;
    for (SceneObject* object : {&door, &clone, &door.transform().GetChild(0).sceneObject(), &plain}) {
        EXPECT_NE(object->GetInstanceID(), 0);
        EXPECT_TRUE(seen.insert(object->GetInstanceID()).second);
        // The vector is reused from object to object. Parts left in it from the object before
        // would turn up twice and fail the uniqueness check.
        for (ScenePart* part : object->GetParts(parts)) {
            EXPECT_NE(part->GetInstanceID(), 0);
            EXPECT_TRUE(seen.insert(part->GetInstanceID()).second);
        }
    }
    const int id = door.GetInstanceID();
    door.name("Renamed");
    door.SetActive(true);
    door.transform().position({4.0f, 4.0f, 4.0f});
    EXPECT_EQ(door.GetInstanceID(), id);
}

TEST_F(ObjectsTest, ObjectsGoWithTheEngine)
{
    std::shared_ptr<Knob> knob;
    {
        TestEngine inner;
        SceneObject& door = Objects().Create("Door");
        // Holds the part beyond the inner engine, whose end must clear the part's link to its
        // object.
        knob = SharedPart(door.AddPart<Knob>(1));
    }
    EXPECT_FALSE(knob->hasSceneObject());
}

TEST_F(ObjectsTest, TheSceneLoopDrivesTheBehavioursOfActiveStoreObjects)
{
    auto journal = std::make_shared<std::vector<std::string>>();
    SceneManager scenes;
    SceneObject& on = store_.Create("On");
    SceneObject& off = store_.Create("Off");
    Recorder& first = on.AddPart<Recorder>("on", journal);
    off.AddPart<Recorder>("off", journal);
    // Switched off, it gets neither Start nor Update, yet its OnDestroy still comes when the loop
    // quits.
    off.SetActive(false);
    SceneObject& doomed = store_.Create("Doomed");
    doomed.AddPart<Recorder>("doomed", journal);
    // Destroying a later object during the frame: it is not called after that.
    first.onUpdate = [this, &doomed, done = false]() mutable {
        // The second frame must not destroy again: `doomed` refers to an object that is gone by
        // then.
        if (done) return;
        done = true;
        store_.Destroy(doomed);
    };

    scenes.Frame(0.1f);
    scenes.Frame(0.1f);
    scenes.Quit();
    // Both Starts come before the first Update, so "doomed" has started when it is destroyed, but
    // its own Update does not follow.
    EXPECT_EQ(*journal, (std::vector<std::string>{"on.Start", "doomed.Start", "on.Update", "doomed.OnDestroy",
                                                  "on.Update", "on.OnDestroy", "off.OnDestroy"}));
}
