/*
 * Checks a pool that hands out idle items from the end of a list and clones a template when the
 * list is empty. PushItem switches an item off, puts it under the root and makes it idle, while
 * GetItem does not switch a reused item back on. Items passed to the constructor are taken as they
 * are. The fixture supplies the root and the template, and the engine's object count shows whether
 * a call cloned or reused.
 */
#include "Services/Pool/LocalPool.h"

#include "Services/TestEngine.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using Vorek::Platform::Engine::Objects;
using Vorek::Platform::Engine::SceneObject;
using Vorek::Platform::Engine::ScenePart;
using Vorek::Services::Pool::LocalPool;

namespace {

class Point final : public ScenePart {};

class LocalPoolTest : public ::testing::Test {
protected:
    LocalPoolTest()
    {
        SceneObject& sampleObject = Objects().Create("Point");
        sampleObject.SetRecipe([](SceneObject& object) { object.AddPart<Point>(); });
        // The recipe is also run on the sample object itself, so that GetPart finds a Point there.
        sampleObject.recipe()(sampleObject);
        sample = sampleObject.GetPart<Point>();
    }

    static Point& Loose(const char* name) { return Objects().Create(name).AddPart<Point>(); }

    // Members are built in the order of declaration, so the engine exists before the initialiser
    // of root asks Objects() for a scene object.
    Vorek::Testing::TestEngine engine;
    SceneObject& root = Objects().Create("Points");
    Point* sample = nullptr;
};

} // namespace

TEST_F(LocalPoolTest, AnEmptyPoolClonesTheTemplateEveryTime)
{
    LocalPool<Point> pool(std::vector<Point*>{}, root.transform(), *sample);
    const int before = Objects().count();
    Point& first = pool.GetItem();
    Point& second = pool.GetItem();
    EXPECT_NE(&first, &second);
    EXPECT_NE(&first, sample);
    EXPECT_EQ(first.sceneObject().name(), "Point");
    EXPECT_EQ(first.transform().parent(), nullptr);
    EXPECT_EQ(Objects().count(), before + 2);
}

TEST_F(LocalPoolTest, APushedItemComesBackSwitchedOffUnderTheRoot)
{
    LocalPool<Point> pool(std::vector<Point*>{}, root.transform(), *sample);
    Point& item = pool.GetItem();
    ASSERT_TRUE(item.sceneObject().activeSelf());
    pool.PushItem(item);
    EXPECT_FALSE(item.sceneObject().activeSelf());
    EXPECT_EQ(item.transform().parent(), &root.transform());
    EXPECT_EQ(pool.count(), 1);

    const int before = Objects().count();
    Point& again = pool.GetItem();
    EXPECT_EQ(&again, &item);
    EXPECT_FALSE(again.sceneObject().activeSelf());
    EXPECT_EQ(Objects().count(), before);
}

TEST_F(LocalPoolTest, TheLastInitialItemComesOutFirstAsItWas)
{
    Point& a = Loose("a");
    Point& b = Loose("b");
    LocalPool<Point> pool(std::vector<Point*>{&a, &b}, root.transform(), *sample);
    EXPECT_EQ(&pool.GetItem(), &b);
    EXPECT_EQ(&pool.GetItem(), &a);
    // The initial items were not moved or switched off.
    EXPECT_TRUE(a.sceneObject().activeSelf());
    EXPECT_EQ(a.transform().parent(), nullptr);
}

TEST_F(LocalPoolTest, AnItemIsNeverIdleTwice)
{
    Point& a = Loose("a");
    LocalPool<Point> pool(std::vector<Point*>{}, root.transform(), *sample);
    // The item was made outside the pool. PushItem takes it all the same and refuses it only once
    // it is already idle.
    pool.PushItem(a);
    EXPECT_THROW(pool.PushItem(a), std::logic_error);
    EXPECT_EQ(pool.count(), 1);
    EXPECT_EQ(&pool.GetItem(), &a);
    // The refused push left a single entry, which the line above took, so this call must clone.
    // Were the item listed twice, two callers would get the same object.
    EXPECT_NE(&pool.GetItem(), &a);

    EXPECT_THROW(LocalPool<Point>(std::vector<Point*>{&a, &a}, root.transform(), *sample), std::logic_error);
}
