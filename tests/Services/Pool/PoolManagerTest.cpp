/*
 * Checks the pool manager through the life of a pooled object: Pull reuses an idle instance or has
 * the instantiater make one, and Push uninitialises the object, switches it off and parks it under
 * the pool. Idle instances are kept by the template's own class together with its group id, so
 * both decide which object a Pull returns. The injected list records the instances that the
 * instantiater makes, so its size tells new objects from reused ones. Further tests cover refused
 * calls, prewarming, destroyed idle objects and the uninit event.
 */
#include "Services/Pool/PoolManager.h"

#include "Services/Pool/PoolObjectInstantiater.h"
#include "Services/Pool/PoolTestSupport.h"
#include "Services/TestEngine.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using PoolTesting::Counted;
using PoolTesting::MakePooledTemplate;
using PoolTesting::OtherCounted;
using Vorek::Platform::Engine::Objects;
using Vorek::Platform::Engine::SceneObject;
using Vorek::Platform::Engine::ScenePart;
using Vorek::Platform::Engine::Vector3;

namespace PoolTesting {

// A pooled object that is no part of any scene object.
class Detached final : public IPoolObject {
public:
    void InitPoolObj() override {}
    void UninitPoolObj() override {}
    // The id is fixed at 0 and the setter below drops what it is given, so this object can never
    // be assigned a group.
    int PoolGroupId() const override { return 0; }
    void PoolGroupId(int) override {}

protected:
    // There is no scene part to give back, and Pull and Prewarm are expected to refuse such a
    // template with std::invalid_argument before they make an instance.
    ScenePart* PoolObjectPart() override { return nullptr; }
};

} // namespace PoolTesting

namespace {

class PoolManagerTest : public ::testing::Test {
protected:
    // All members are already built when this body runs, so the callback can append to injected.
    // Without the instantiater Pull has no way to make an instance.
    PoolManagerTest()
    {
        pool.InjectTest(
            std::make_shared<PoolObjectInstantiater>([this](SceneObject& made) { injected.push_back(&made); }));
    }

    // Runs the action and returns the message of the expected exception, so that a test can
    // compare the exact text. An exception of an unrelated type is not caught here and fails the
    // test through googletest. No exception at all adds a failure and gives an empty string.
    template <class Exception>
    static std::string FailureOf(const std::function<void()>& action)
    {
        try {
            action();
        } catch (const Exception& error) {
            return error.what();
        }
        ADD_FAILURE() << "no failure";
        return {};
    }

    Vorek::Testing::TestEngine engine;
    SceneObject& poolObject = Objects().Create("Pool");
    PoolManager& pool = poolObject.AddPart<PoolManager>();
    std::vector<SceneObject*> injected;
};

} // namespace

TEST_F(PoolManagerTest, PullMakesAnInjectedInstanceAsActiveAsItsTemplate)
{
    for (const bool active : {false, true}) {
        SCOPED_TRACE(active);
        // Both passes share one fixture, so the entry of the first pass has to go for the
        // one-element comparison below to hold.
        injected.clear();
        Counted& sample = MakePooledTemplate<Counted>("Door", active);
        Counted* made = pool.Pull<Counted>(sample);
        ASSERT_NE(made, nullptr);
        EXPECT_NE(made, &sample);
        EXPECT_NE(&made->sceneObject(), &sample.sceneObject());
        EXPECT_EQ(made->sceneObject().name(), "Door");
        EXPECT_EQ(made->sceneObject().activeSelf(), active);
        EXPECT_EQ(made->inits, 1);
        EXPECT_EQ(made->uninits, 0);
        EXPECT_EQ(sample.inits, 0);
        EXPECT_EQ(injected, std::vector<SceneObject*>{&made->sceneObject()});
    }
}

TEST_F(PoolManagerTest, ATemplateWithoutGroupGetsItsInstanceIdentityAtTheFirstPull)
{
    Counted& sample = MakePooledTemplate<Counted>("Door", false);
    // 0 stands for no group. The first Pull replaces it on the template and gives the instance the
    // same id, by which Push later finds where the instance belongs.
    ASSERT_EQ(sample.PoolGroupId(), 0);
    Counted* first = pool.Pull<Counted>(sample);
    EXPECT_EQ(sample.PoolGroupId(), sample.GetInstanceID());
    EXPECT_EQ(first->PoolGroupId(), sample.GetInstanceID());
    // Later pulls keep it.
    Counted* second = pool.Pull<Counted>(sample);
    EXPECT_EQ(sample.PoolGroupId(), sample.GetInstanceID());
    EXPECT_EQ(second->PoolGroupId(), sample.GetInstanceID());
}

TEST_F(PoolManagerTest, PushParksTheObjectAndPullHandsTheSameOneOut)
{
    Counted& sample = MakePooledTemplate<Counted>("Door", true);
    Counted* made = pool.Pull<Counted>(sample);
    pool.Push(*made);
    EXPECT_EQ(made->uninits, 1);
    EXPECT_FALSE(made->sceneObject().activeSelf());
    EXPECT_EQ(made->transform().parent(), &poolObject.transform());
    EXPECT_EQ(pool.IdleCount(typeid(Counted), sample.PoolGroupId()), 1);

    Counted* again = pool.Pull<Counted>(sample);
    EXPECT_EQ(again, made);
    // The second Pull initialises again but must not uninitialise, so one round trip and a new
    // Pull give 2 inits and 1 uninit.
    EXPECT_EQ(made->uninits, 1);
    EXPECT_EQ(made->inits, 2);
    // The caller switches it on; the pool does not.
    EXPECT_FALSE(made->sceneObject().activeSelf());
    EXPECT_EQ(injected.size(), 1u);
    EXPECT_EQ(pool.IdleCount(typeid(Counted), sample.PoolGroupId()), 0);
}

TEST_F(PoolManagerTest, TheMostRecentlyPushedComesOutFirst)
{
    Counted& sample = MakePooledTemplate<Counted>("Door", false);
    Counted* a = pool.Pull<Counted>(sample);
    Counted* b = pool.Pull<Counted>(sample);
    pool.Push(*a);
    pool.Push(*b);
    EXPECT_EQ(pool.Pull<Counted>(sample), b);
    EXPECT_EQ(pool.Pull<Counted>(sample), a);
    EXPECT_NE(pool.Pull<Counted>(sample), a);
}

TEST_F(PoolManagerTest, PushKeepsTheLocalScaleAndTheWorldPosition)
{
    for (const float poolScale : {1.0f, 0.5f, 4.0f}) {
        SCOPED_TRACE(poolScale);
        // Parking under a scaled pool pulls two ways. With scale 4, keeping the world transform of
        // an object of world scale 2 would leave a local scale of 0.5, and keeping the local
        // transform of an unparented object would move it from (1, 2, 3) to (14, 8, 12). Push must
        // keep the local scale but find a new local position, here (-2.25, 0.5, 0.75).
        poolObject.transform().localScale({poolScale, poolScale, poolScale});
        poolObject.transform().localPosition({10, 0, 0});
        Counted& sample = MakePooledTemplate<Counted>("Door", false);
        Counted* made = pool.Pull<Counted>(sample);
        made->transform().localScale({2, 2, 2});
        made->transform().position({1, 2, 3});

        pool.Push(*made);
        const Vector3 scale = made->transform().localScale();
        EXPECT_FLOAT_EQ(scale.x, 2.0f);
        EXPECT_FLOAT_EQ(scale.y, 2.0f);
        EXPECT_FLOAT_EQ(scale.z, 2.0f);
        const Vector3 position = made->transform().position();
        EXPECT_NEAR(position.x, 1.0f, 1e-5f);
        EXPECT_NEAR(position.y, 2.0f, 1e-5f);
        EXPECT_NEAR(position.z, 3.0f, 1e-5f);

        const Vector3 back = pool.Pull<Counted>(sample)->transform().localScale();
        EXPECT_FLOAT_EQ(back.x, 2.0f);
    }
}

TEST_F(PoolManagerTest, TwoTemplatesOfOneClassWithoutGroupNeverMix)
{
    Counted& first = MakePooledTemplate<Counted>("A", false);
    Counted& second = MakePooledTemplate<Counted>("B", false);
    Counted* fromFirst = pool.Pull<Counted>(first);
    pool.Push(*fromFirst);

    Counted* fromSecond = pool.Pull<Counted>(second);
    EXPECT_NE(fromSecond, fromFirst);
    EXPECT_EQ(fromSecond->sceneObject().name(), "B");
    // Each template took its own instance id as its group at its first Pull, so the idle object
    // made from A is not offered to B.
    EXPECT_NE(first.PoolGroupId(), second.PoolGroupId());
    EXPECT_EQ(pool.IdleCount(typeid(Counted), first.PoolGroupId()), 1);

    pool.Push(*fromSecond);
    EXPECT_EQ(pool.Pull<Counted>(first), fromFirst);
    EXPECT_EQ(pool.Pull<Counted>(second), fromSecond);
}

TEST_F(PoolManagerTest, TemplatesWithOneGroupShareTheirInstances)
{
    Counted& first = MakePooledTemplate<Counted>("A", false, 7);
    Counted& second = MakePooledTemplate<Counted>("B", false, 7);
    Counted* fromFirst = pool.Pull<Counted>(first);
    pool.Push(*fromFirst);
    // The instance was made from A and is handed out for B, since templates of one class and one
    // group are interchangeable. An id other than 0 is left as it was by Pull.
    EXPECT_EQ(pool.Pull<Counted>(second), fromFirst);
    EXPECT_EQ(first.PoolGroupId(), 7);
    EXPECT_EQ(second.PoolGroupId(), 7);
    EXPECT_EQ(fromFirst->PoolGroupId(), 7);
}

TEST_F(PoolManagerTest, OneGroupOfTwoClassesKeepsTheClassesApart)
{
    Counted& counted = MakePooledTemplate<Counted>("A", false, 7);
    OtherCounted& other = MakePooledTemplate<OtherCounted>("B", false, 7);
    Counted* fromCounted = pool.Pull<Counted>(counted);
    pool.Push(*fromCounted);
    // The class is the template's own class, whatever the caller asks for.
    Counted* fromOther = pool.Pull<Counted>(other);
    EXPECT_NE(fromOther, fromCounted);
    EXPECT_NE(dynamic_cast<OtherCounted*>(fromOther), nullptr);
}

TEST_F(PoolManagerTest, PushingAnUnregisteredObjectFailsAndLeavesIt)
{
    SceneObject& loose = Objects().Create("Loose");
    Counted& part = loose.AddPart<Counted>();
    EXPECT_EQ(FailureOf<std::logic_error>([&] { pool.Push(part); }),
              "Can't push unregistred object of type PoolTesting::Counted");
    // The refusal must come before anything is done to the object: no uninit call, still active,
    // still without a parent.
    EXPECT_EQ(part.uninits, 0);
    EXPECT_TRUE(loose.activeSelf());
    EXPECT_EQ(loose.transform().parent(), nullptr);

    // A registered class in a group that never was registered fails the same way.
    Counted& sample = MakePooledTemplate<Counted>("Door", false);
    // This Pull registers Counted under the sample's group, so the push below is refused because
    // of the group id alone and not the class.
    pool.Pull<Counted>(sample);
    part.PoolGroupId(sample.PoolGroupId() + 1);
    EXPECT_EQ(FailureOf<std::logic_error>([&] { pool.Push(part); }),
              "Can't push unregistred object of type PoolTesting::Counted");
    EXPECT_EQ(part.uninits, 0);
}

TEST_F(PoolManagerTest, PullingWithATemplateThatIsNoEngineObjectFails)
{
    PoolTesting::Detached detached;
    EXPECT_EQ(FailureOf<std::invalid_argument>([&] { pool.Pull<ScenePart>(detached); }),
              "PoolTesting::Detached type must be inherited from engine Object");
    EXPECT_EQ(FailureOf<std::invalid_argument>([&] { pool.Prewarm<ScenePart>(detached, 1); }),
              "PoolTesting::Detached type must be inherited from engine Object");
    EXPECT_TRUE(injected.empty());
}

TEST_F(PoolManagerTest, AnObjectIsNeverIdleTwice)
{
    Counted& sample = MakePooledTemplate<Counted>("Door", false);
    Counted* made = pool.Pull<Counted>(sample);
    pool.Push(*made);
    EXPECT_EQ(FailureOf<std::logic_error>([&] { pool.Push(*made); }),
              "Can't push object of type PoolTesting::Counted: it is already in the pool");
    // The second Push is refused before UninitPoolObj runs again, so the count stays at 1.
    EXPECT_EQ(made->uninits, 1);
    EXPECT_EQ(pool.IdleCount(typeid(Counted), sample.PoolGroupId()), 1);

    // So two pulls give two objects.
    Counted* first = pool.Pull<Counted>(sample);
    Counted* second = pool.Pull<Counted>(sample);
    EXPECT_EQ(first, made);
    EXPECT_NE(second, made);
    // Handed out again, it may come back again.
    EXPECT_NO_THROW(pool.Push(*made));
}

TEST_F(PoolManagerTest, IdleMarksFollowTheirObjectsThroughManyRounds)
{
    Counted& sample = MakePooledTemplate<Counted>("Door", false);
    std::vector<Counted*> made;
    for (int i = 0; i < 3; ++i) made.push_back(pool.Pull<Counted>(sample));
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        // Pushed in the order 0, 1, 2, the objects are pulled as 2, 1, 0. Each round ends with all
        // three handed out, which the next round needs, as pushing an idle object throws.
        for (Counted* object : made) pool.Push(*object);
        EXPECT_EQ(pool.IdleCount(typeid(Counted), sample.PoolGroupId()), 3);
        // Handed out in turn, the most recently pushed first.
        for (int i = 2; i >= 0; --i) EXPECT_EQ(pool.Pull<Counted>(sample), made[static_cast<std::size_t>(i)]);
        // Only the middle one back: it alone is idle.
        pool.Push(*made[1]);
        EXPECT_EQ(FailureOf<std::logic_error>([&] { pool.Push(*made[1]); }),
                  "Can't push object of type PoolTesting::Counted: it is already in the pool");
        EXPECT_EQ(pool.Pull<Counted>(sample), made[1]);
    }
    EXPECT_EQ(pool.IdleCount(typeid(Counted), sample.PoolGroupId()), 0);
    EXPECT_EQ(injected.size(), 3u);
}

TEST_F(PoolManagerTest, PrewarmFillsThePoolWithReturnedInstances)
{
    Counted& sample = MakePooledTemplate<Counted>("Door", true);
    pool.Prewarm<Counted>(sample, 3);
    ASSERT_EQ(injected.size(), 3u);
    EXPECT_EQ(pool.IdleCount(typeid(Counted), sample.PoolGroupId()), 3);
    for (SceneObject* made : injected) {
        const Counted* part = made->GetPart<Counted>();
        // Prewarmed instances go through the return step without having been initialised, so the
        // UninitPoolObj of a pooled class has to cope with a call that no InitPoolObj came before.
        EXPECT_EQ(part->inits, 0);
        EXPECT_EQ(part->uninits, 1);
        EXPECT_FALSE(made->activeSelf());
        EXPECT_EQ(made->transform().parent(), &poolObject.transform());
    }
    // Three pulls use up the three prewarmed instances. The fourth finds none idle and makes one
    // more, 4 in all.
    for (int i = 0; i < 3; ++i) pool.Pull<Counted>(sample);
    EXPECT_EQ(injected.size(), 3u);
    pool.Pull<Counted>(sample);
    EXPECT_EQ(injected.size(), 4u);
}

TEST_F(PoolManagerTest, AnIdleObjectDestroyedMeanwhileIsPassedOver)
{
    Counted& sample = MakePooledTemplate<Counted>("Door", false);
    Counted* made = pool.Pull<Counted>(sample);
    // Holding the part keeps its memory alive after Destroy, so a new object cannot get the same
    // address and the pointer comparison below keeps its meaning.
    const std::shared_ptr<ScenePart> held = Vorek::Platform::Engine::SharedPart<ScenePart>(*made);
    pool.Push(*made);
    Objects().Destroy(made->sceneObject());

    Counted* next = pool.Pull<Counted>(sample);
    EXPECT_NE(next, made);
    EXPECT_TRUE(next->hasSceneObject());
    EXPECT_EQ(injected.size(), 2u);
}

TEST_F(PoolManagerTest, APoolWithoutInstantiaterCannotMakeInstances)
{
    // This second manager never gets an instantiater through InjectTest. With nothing idle, Pull
    // needs one and must throw.
    PoolManager& bare = Objects().Create("Bare").AddPart<PoolManager>();
    Counted& sample = MakePooledTemplate<Counted>("Door", false);
    EXPECT_THROW(bare.Pull<Counted>(sample), std::logic_error);
}

TEST(PoolObjBase, ReturningRaisesTheUninitEventWithTheObject)
{
    SceneObject object;
    Counted& part = object.AddPart<Counted>();
    // Called before a listener is added, to show that returning an object works with nobody
    // listening.
    part.UninitPoolObj();
    std::vector<PoolObjBase*> raised;
    part.OnUninitPoolObjAction.Add([&](PoolObjBase& obj) { raised.push_back(&obj); });
    part.InitPoolObj();
    EXPECT_TRUE(raised.empty());
    part.UninitPoolObj();
    // Repeated calls are not merged: two calls give two entries. Refusing to take an object back
    // twice is the work of PoolManager, not of the object.
    part.UninitPoolObj();
    EXPECT_EQ(raised, (std::vector<PoolObjBase*>{&part, &part}));
    EXPECT_EQ(part.PoolObject<Counted>(), &part);
    EXPECT_EQ(part.PoolObject<OtherCounted>(), nullptr);
}
