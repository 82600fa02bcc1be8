/*
 * Checks ray casts at two levels: against a single box or mesh collider, and through the
 * scene-wide Physics queries. The table tests build a new SceneObject for each case, place it, add
 * the collider and compare the hit with values worked out by hand. The query tests share a fixture
 * that owns the objects and casts one fixed ray along z from z = -10, so a unit box centred at z
 * is met at distance z + 9.5. Adding the collider is enough to bring it into those queries, and
 * destroying its object takes it out again.
 */
#include "Platform/Engine/Layers.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Physics/Physics.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Vorek::Platform::Engine::LayerMask;
using Vorek::Platform::Engine::SceneObject;
using Vorek::Platform::Engine::Vector2;
using Vorek::Platform::Engine::Vector3;
using Vorek::Platform::Physics::BoxCollider;
using Vorek::Platform::Physics::Collider;
using Vorek::Platform::Physics::MeshCollider;
using Vorek::Platform::Physics::Physics;
using Vorek::Platform::Physics::QueryTriggerInteraction;
using Vorek::Platform::Physics::Ray;
using Vorek::Platform::Physics::RaycastHit;

constexpr float kTolerance = 1e-4f;

void ExpectNear(Vector3 expected, Vector3 actual, const std::string& what)
{
    EXPECT_NEAR(expected.x, actual.x, kTolerance) << what;
    EXPECT_NEAR(expected.y, actual.y, kTolerance) << what;
    EXPECT_NEAR(expected.z, actual.z, kTolerance) << what;
}

// The defaults are the identity placement, so {} in a case table means an object at the origin,
// unturned and at scale 1.
struct Placement {
    Vector3 position{};
    Vector3 euler{};
    Vector3 scale{1.0f, 1.0f, 1.0f};
};

void Place(SceneObject& object, const Placement& placement)
{
    object.transform().localPosition(placement.position);
    object.transform().localEulerAngles(placement.euler);
    object.transform().localScale(placement.scale);
}

// Cases that miss leave out the last three fields, which the test reads for hits alone.
struct BoxCase {
    std::string name;
    Placement placement;
    Ray ray;
    float maxDistance;
    bool hits;
    float distance = 0.0f;
    Vector3 point{};
    Vector3 normal{};
};

TEST(BoxColliderTest, CastsThroughItsTransform)
{
    // The square turned by 45 degrees has its corner at x = -0.7071 on the axis. At height 0.2 the
    // slanted face lies at x = -(0.7071 - 0.2) = -0.5071, so the ray from x = -10 travels 9.4929.
    // The same number is the size of both components of that face's unit normal.
    const float edge = 0.70710678f; // half the diagonal of the unit square
    const std::vector<BoxCase> cases = {
        {"unit box ahead", {}, {{0, 0, -10}, {0, 0, 1}}, 100, true, 9.5f, {0, 0, -0.5f}, {0, 0, -1}},
        {"moved and stretched", {{3, 1, 5}, {}, {1, 1, 4}}, {{3, 1, -10}, {0, 0, 1}}, 100, true, 13.0f, {3, 1, 3},
         {0, 0, -1}},
        {"turned about y, its long side along z", {{}, {0, 90, 0}, {4, 1, 1}}, {{0, 0, -10}, {0, 0, 1}}, 100, true,
         8.0f, {0, 0, -2}, {0, 0, -1}},
        {"from the side", {}, {{-10, 0.2f, 0}, {1, 0, 0}}, 100, true, 9.5f, {-0.5f, 0.2f, 0}, {-1, 0, 0}},
        {"turned about z, hit on a slanted face", {{}, {0, 0, 45}}, {{-10, 0.2f, 0}, {1, 0, 0}}, 100, true,
         10.0f - (edge - 0.2f), {-(edge - 0.2f), 0.2f, 0}, {-edge, edge, 0}},
        {"direction not normalised", {}, {{0, 0, -10}, {0, 0, 5}}, 100, true, 9.5f, {0, 0, -0.5f}, {0, 0, -1}},
        {"passes beside", {}, {{2, 0, -10}, {0, 0, 1}}, 100, false},
        {"starts inside", {}, {{0, 0, 0}, {0, 0, 1}}, 100, false},
        {"points away", {}, {{0, 0, -10}, {0, 0, -1}}, 100, false},
        {"too short", {}, {{0, 0, -10}, {0, 0, 1}}, 9.0f, false},
        {"zero direction", {}, {{0, 0, -10}, {0, 0, 0}}, 100, false},
        {"flattened to nothing", {{}, {}, {1, 1, 0}}, {{0, 0, -10}, {0, 0, 1}}, 100, false},
    };
    for (const BoxCase& c : cases) {
        SceneObject object("box");
        Place(object, c.placement);
        auto& box = object.AddPart<BoxCollider>();
        RaycastHit hit;
        // A value no hit could produce, so that a miss that wrote to the hit would show up below.
        hit.distance = -7.0f;
        ASSERT_EQ(c.hits, box.Raycast(c.ray, hit, c.maxDistance)) << c.name;
        if (!c.hits) {
            EXPECT_EQ(nullptr, hit.collider) << c.name << ": a miss leaves the hit as it was";
            EXPECT_EQ(-7.0f, hit.distance) << c.name;
            continue;
        }
        EXPECT_EQ(&box, hit.collider) << c.name;
        EXPECT_NEAR(c.distance, hit.distance, kTolerance) << c.name;
        ExpectNear(c.point, hit.point, c.name + " point");
        ExpectNear(c.normal, hit.normal, c.name + " normal");
        EXPECT_EQ(Vector2::zero(), hit.textureCoord) << c.name;
    }
}

// The expected uv runs from (0, 0) at the quad's bottom left to (1, 1) at its top right, measured
// in the quad's own space. For "moved and scaled" the ray meets x = 1.5, which is (1.5 - 1) / 2 =
// 0.25 locally and so u = 0.25 + 0.5 = 0.75.
struct QuadCase {
    std::string name;
    Placement placement;
    Vector2 size;
    Ray ray;
    bool hits;
    float distance = 0.0f;
    Vector2 uv{};
};

TEST(MeshColliderTest, QuadReportsTheTextureCoordinateAtThePoint)
{
    const std::vector<QuadCase> cases = {
        {"centre", {}, {2, 1}, {{0, 0, -1}, {0, 0, 1}}, true, 1.0f, {0.5f, 0.5f}},
        {"upper right quarter", {}, {2, 1}, {{0.5f, 0.25f, -1}, {0, 0, 1}}, true, 1.0f, {0.75f, 0.75f}},
        {"bottom left corner", {}, {2, 1}, {{-1, -0.5f, -1}, {0, 0, 1}}, true, 1.0f, {0.0f, 0.0f}},
        {"moved and scaled", {{1, 0, 3}, {}, {2, 2, 1}}, {1, 1}, {{1.5f, -0.5f, 0}, {0, 0, 1}}, true, 3.0f,
         {0.75f, 0.25f}},
        {"turned half about z: the corners swap", {{}, {0, 0, 180}}, {2, 1}, {{0.5f, 0.25f, -1}, {0, 0, 1}},
         true, 1.0f, {0.25f, 0.25f}},
        {"from behind", {}, {2, 1}, {{0, 0, 1}, {0, 0, -1}}, false},
        {"beside", {}, {2, 1}, {{1.2f, 0, -1}, {0, 0, 1}}, false},
    };
    for (const QuadCase& c : cases) {
        SceneObject object("quad");
        Place(object, c.placement);
        auto& mesh = object.AddPart<MeshCollider>();
        mesh.SetQuad(c.size.x, c.size.y);
        RaycastHit hit;
        ASSERT_EQ(c.hits, mesh.Raycast(c.ray, hit, 100.0f)) << c.name;
        // A quad is hit from one side: "from behind" casts along -z at its centre and has to miss.
        if (!c.hits) continue;
        EXPECT_EQ(&mesh, hit.collider) << c.name;
        EXPECT_NEAR(c.distance, hit.distance, kTolerance) << c.name;
        EXPECT_NEAR(c.uv.x, hit.textureCoord.x, kTolerance) << c.name;
        EXPECT_NEAR(c.uv.y, hit.textureCoord.y, kTolerance) << c.name;
        // One normal serves for all hits, because the cases turn the quad about z alone and that
        // leaves its facing direction as it was.
        ExpectNear({0, 0, -1}, hit.normal, c.name + " normal");
    }
}

TEST(MeshColliderTest, NearestTriangleWinsAndBrokenIndicesAreSkipped)
{
    SceneObject object("mesh");
    auto& mesh = object.AddPart<MeshCollider>();
    // Two facing triangles one behind the other, and one naming a vertex it lacks.
    mesh.vertices = {{-1, -1, 2}, {0, 1, 2}, {1, -1, 2}, {-1, -1, 1}, {0, 1, 1}, {1, -1, 1}};
    // The uv tells which triangle was hit: 0 for the one at z = 2, 1 for the one at z = 1.
    mesh.uv = {{0, 0}, {0, 0}, {0, 0}, {1, 1}, {1, 1}, {1, 1}};
    // The nearer triangle comes last, so stopping at the first hit would give distance 3 instead
    // of 2. The middle triple names vertex 9 of six; it must be passed over without ending the
    // search, or the last triple would not be reached.
    mesh.triangles = {0, 1, 2, 3, 4, 9, 3, 4, 5};
    RaycastHit hit;
    ASSERT_TRUE(mesh.Raycast({{0, 0, -1}, {0, 0, 1}}, hit, 100.0f));
    EXPECT_NEAR(2.0f, hit.distance, kTolerance);
    EXPECT_NEAR(1.0f, hit.textureCoord.x, kTolerance);
}

class PhysicsQueryTest : public ::testing::Test {
protected:
    // Makes a unit box on the ray's axis. The returned reference points into an object held by
    // objects_ and ends with it.
    BoxCollider& Box(const std::string& name, float z)
    {
        objects_.push_back(std::make_unique<SceneObject>(name));
        objects_.back()->transform().localPosition({0, 0, z});
        return objects_.back()->AddPart<BoxCollider>();
    }
    std::vector<std::string> Names(const std::vector<RaycastHit>& hits) const
    {
        std::vector<std::string> names;
        for (const RaycastHit& hit : hits) names.push_back(hit.collider->sceneObject().name());
        return names;
    }
    std::vector<std::string> CastAll(int mask = Physics::AllLayers,
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal)
    {
        // The list starts with a blank hit to show that RaycastAll replaces the contents. If it
        // appended, Names would go through the blank hit's null collider.
        std::vector<RaycastHit> hits{RaycastHit{}};
        Physics::RaycastAll(ray_, hits, 100.0f, mask, triggers);
        return Names(hits);
    }

    const Ray ray_{{0, 0, -10}, {0, 0, 1}};
    // Owns the objects. Resetting one entry destroys that object but keeps the slot, so the
    // indexes of the others hold.
    std::vector<std::unique_ptr<SceneObject>> objects_;
};

TEST_F(PhysicsQueryTest, FiltersByLayerTriggerAndActivity)
{
    // The boxes are made out of depth order, so the expected near, middle, far has to come from
    // sorting by distance and not from the order of creation.
    Box("far", 4).isTrigger = true;
    Box("near", 0);
    BoxCollider& middle = Box("middle", 2);
    middle.sceneObject().layer(LayerMask::NameToLayer("Graffiti"));

    EXPECT_EQ((std::vector<std::string>{"near", "middle", "far"}), CastAll());
    EXPECT_EQ((std::vector<std::string>{"middle"}), CastAll(1 << LayerMask::NameToLayer("Graffiti")));
    // Bit 0 picks the boxes that were given no layer of their own.
    EXPECT_EQ((std::vector<std::string>{"near", "far"}), CastAll(1 << 0));
    EXPECT_EQ((std::vector<std::string>{"near", "middle"}), CastAll(Physics::AllLayers, QueryTriggerInteraction::Ignore));
    EXPECT_EQ((std::vector<std::string>{"near", "middle", "far"}),
              CastAll(Physics::AllLayers, QueryTriggerInteraction::Collide));

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray_, hit, 100.0f, 1 << LayerMask::NameToLayer("Graffiti")));
    EXPECT_EQ(&middle, hit.collider);
    // The nearer box at distance 9.5 is masked out, so the nearest match is the middle one, whose
    // front face is at z = 1.5: 1.5 + 10 = 11.5.
    EXPECT_NEAR(11.5f, hit.distance, kTolerance);

    // Two ways to drop out of the queries: index 1 is "near", whose whole object goes inactive,
    // while "middle" has just its collider disabled.
    objects_[1]->SetActive(false);
    middle.enabled = false;
    EXPECT_EQ((std::vector<std::string>{"far"}), CastAll());
    ASSERT_TRUE(Physics::Raycast(ray_, hit, 100.0f));
    EXPECT_EQ("far", hit.collider->sceneObject().name());
    // The one box left is a trigger, so ignoring triggers leaves nothing to hit.
    EXPECT_FALSE(Physics::Raycast(ray_, hit, 100.0f, Physics::AllLayers, QueryTriggerInteraction::Ignore));
}

TEST_F(PhysicsQueryTest, EqualDistancesKeepRegistrationOrderAndDestroyedCollidersLeave)
{
    // The names give the expected hit order, not the order of creation. The box at z = -3 is met
    // at 6.5, the other two at 9.5, and that tie is settled by which was made first.
    Box("second", 0);
    Box("first", -3);
    Box("third", 0);
    EXPECT_EQ((std::vector<std::string>{"first", "second", "third"}), CastAll());

    // Destroys the box named "first", until now the nearest hit.
    objects_[1].reset();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray_, hit, 100.0f));
    EXPECT_EQ("second", hit.collider->sceneObject().name());
    EXPECT_EQ((std::vector<std::string>{"second", "third"}), CastAll());
    objects_.clear();
    EXPECT_TRUE(CastAll().empty());
}

// A query skips colliders whose world box the ray misses; the box must follow every
// move of the collider or its parents and every change of its shape.
TEST_F(PhysicsQueryTest, QueriesFollowMovesParentsAndShapeChangesAfterACast)
{
    BoxCollider& box = Box("box", 0);
    EXPECT_EQ((std::vector<std::string>{"box"}), CastAll());

    // The box now spans x from 2.5 to 3.5 and the ray runs at x = 0. At width 7 it reaches from
    // -0.5 to 6.5 and is hit again, though its transform has not changed.
    box.transform().position({3, 0, 0});
    EXPECT_TRUE(CastAll().empty());
    box.size = {7, 1, 1};
    EXPECT_EQ((std::vector<std::string>{"box"}), CastAll());
    box.size = {1, 1, 1};
    EXPECT_TRUE(CastAll().empty());

    SceneObject parent("parent");
    // The parent still sits at the origin, so the box stays at x = 3. Moving the parent by -3 then
    // brings it onto the ray without touching the box's own transform.
    box.transform().SetParent(&parent.transform(), true);
    EXPECT_TRUE(CastAll().empty());
    parent.transform().localPosition({-3, 0, 0});
    EXPECT_EQ((std::vector<std::string>{"box"}), CastAll());
    // The quarter turn swings the box's offset (3, 0) to (0, 3), which puts it at (-3, 3) in the
    // world, off the ray.
    parent.transform().localEulerAngles({0, 0, 90});
    EXPECT_TRUE(CastAll().empty());
    // Detached with its local position kept, the box is back at x = 3, off the ray, so the casts
    // below concern the quad alone.
    box.transform().SetParent(nullptr, false);

    MeshCollider& quad = objects_.emplace_back(std::make_unique<SceneObject>("quad"))->AddPart<MeshCollider>();
    quad.SetQuad(1, 1);
    quad.transform().position({5, 0, 1});
    EXPECT_TRUE(CastAll().empty());
    // Width 11 around x = 5 spans -0.5 to 10.5 and so takes in the ray at x = 0.
    quad.SetQuad(11, 1);
    EXPECT_EQ((std::vector<std::string>{"quad"}), CastAll());
}

} // namespace
