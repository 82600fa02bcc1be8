/*
 * Compares the scene-wide picking queries with a plain walk over every collider, on random scenes
 * that change between rounds. RandomScene builds shapes under moving parents from a seed and also
 * does the reference walks. The test casts rays and looks up points, compares both answers
 * exactly, then calls Change, so that later queries meet a scene altered since the last ones. The
 * comparison includes order, which rests on objects_ staying in the order of creation.
 */
#include "Platform/Engine/SceneObject.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Physics/PolygonCollider2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

using Vorek::Platform::Engine::SceneObject;
using Vorek::Platform::Engine::Vector2;
using Vorek::Platform::Engine::Vector3;
using Vorek::Platform::Physics::BoxCollider;
using Vorek::Platform::Physics::Collider;
using Vorek::Platform::Physics::MeshCollider;
using Vorek::Platform::Physics::Physics;
using Vorek::Platform::Physics::PolygonCollider2D;
using Vorek::Platform::Physics::Ray;
using Vorek::Platform::Physics::RaycastHit;

// The scenes' own layer, so that colliders other tests leave alive stay out.
constexpr int kLayer = 29;
constexpr int kMask = 1 << kLayer;

// Boxes, quads and 2D outlines, most under parents that move, turn and scale; a
// few of them off, disabled, flipped, huge or in the very same place as another.
class RandomScene {
public:
    // Each of the 240 calls to Add can also add a twin, so the scene may start with more than 240
    // shapes. The parents come first because Add picks among them.
    explicit RandomScene(unsigned seed) : random_(seed)
    {
        for (int i = 0; i < 12; ++i) {
            parents_.push_back(std::make_unique<SceneObject>("parent"));
            Move(*parents_.back());
        }
        for (int i = 0; i < 240; ++i) Add();
    }

    // Moves, reshapes, switches, destroys and adds some of it.
    void Change()
    {
        // Moving a parent shifts the shapes below it without a call on the shapes themselves.
        for (int i = 0; i < 3; ++i) Move(*parents_[Pick(parents_.size())]);
        // The emptiness check guards Pick, which needs a count of at least one. The same item can
        // come up twice in a round, and a switch flipped twice is back where it was.
        for (int i = 0; i < 10 && !objects_.empty(); ++i) {
            Item& item = objects_[Pick(objects_.size())];
            switch (Pick(5)) {
            case 0: Move(*item.object); break;
            case 1: Reshape(item); break;
            case 2: item.object->SetActive(!item.object->activeSelf()); break;
            // Half the time the shape keeps its world pose under the new parent, otherwise its
            // local pose, which makes it jump.
            case 3: item.object->transform().SetParent(Parent(), Pick(2) == 0); break;
            default:
                // An item has either a collider or a polygon, so one of these two lines takes
                // effect.
                if (item.collider != nullptr) item.collider->enabled = !item.collider->enabled;
                if (item.polygon != nullptr) item.polygon->enabled = !item.polygon->enabled;
            }
        }
        for (int i = 0; i < 6 && !objects_.empty(); ++i)
            objects_.erase(objects_.begin() + static_cast<std::ptrdiff_t>(Pick(objects_.size())));
        // New shapes go to the end of objects_, as the latest made. The erasures above close their
        // gaps without reordering the rest.
        for (int i = 0; i < 6; ++i) Add();
        // About one round in four sets a parent active or inactive, which affects shapes whose own
        // flags stay the same.
        if (Pick(4) == 0) parents_[Pick(parents_.size())]->SetActive(Pick(2) == 0);
    }

    // Positions are drawn within 8 units, but a child's offset adds to its parent's, so shapes can
    // lie further out and the points reach to 14.
    Vector2 Point() { return {Uniform(-14.0f, 14.0f), Uniform(-14.0f, 14.0f)}; }

    // What a walk over every collider of the scene gives, in the order they were made.
    std::vector<RaycastHit> WalkHits(const Ray& ray, float maxDistance) const
    {
        std::vector<RaycastHit> hits;
        for (const Item& item : objects_) {
            RaycastHit hit;
            // The collider is cast directly here, so the walk makes the activity check itself.
            if (item.collider != nullptr && item.collider->Active() && item.collider->Raycast(ray, hit, maxDistance))
                hits.push_back(hit);
        }
        // The sort must be stable: twins give equal distances, and their order of creation is what
        // the query is held to.
        std::stable_sort(hits.begin(), hits.end(),
                         [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
        return hits;
    }
    std::vector<const PolygonCollider2D*> WalkOverlaps(Vector2 point) const
    {
        std::vector<const PolygonCollider2D*> found;
        // OverlapPoint itself answers false for a disabled polygon or one under an inactive
        // parent, so no separate check is needed as in WalkHits.
        for (const Item& item : objects_)
            if (item.polygon != nullptr && item.polygon->OverlapPoint(point)) found.push_back(item.polygon);
        return found;
    }
    std::vector<const PolygonCollider2D*> IndexedOverlaps(Vector2 point) const
    {
        // Near can return polygons from outside this scene, and there is no layer mask for it, so
        // the set keeps those that belong here.
        std::unordered_set<const PolygonCollider2D*> mine;
        for (const Item& item : objects_)
            if (item.polygon != nullptr) mine.insert(item.polygon);
        std::vector<const PolygonCollider2D*> found;
        // Near gives candidates and OverlapPoint decides. The result keeps the order of Near, so
        // the test also requires that to be the order of creation.
        for (const PolygonCollider2D* polygon : PolygonCollider2D::Near(point))
            if (mine.count(polygon) != 0 && polygon->OverlapPoint(point)) found.push_back(polygon);
        return found;
    }

private:
    // Owns the object, while the two pointers refer to the part inside it. After Add exactly one
    // of them is set. Moving an Item hands over the unique_ptr and leaves the object in place, so
    // the pointers survive growth of the vector.
    struct Item {
        std::unique_ptr<SceneObject> object;
        Collider* collider = nullptr;
        PolygonCollider2D* polygon = nullptr;
    };

    // Gives an index from 0 to count - 1. The count must not be 0, since count - 1 would wrap
    // round to the largest size_t.
    std::size_t Pick(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_); }
    float Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random_); }
    // One time in four there is no parent, and the shape's local pose is its world pose.
    Vorek::Platform::Engine::Transform* Parent()
    {
        return Pick(4) == 0 ? nullptr : &parents_[Pick(parents_.size())]->transform();
    }

    void Move(SceneObject& object)
    {
        auto& transform = object.transform();
        transform.localPosition({Uniform(-8.0f, 8.0f), Uniform(-8.0f, 8.0f), Uniform(0.0f, 4.0f)});
        // A third of the moves also tilt about x, so the shape no longer faces the view axis
        // squarely.
        transform.localEulerAngles({Pick(3) == 0 ? Uniform(-40.0f, 40.0f) : 0.0f, 0.0f, Uniform(-180.0f, 180.0f)});
        // A negative x scale mirrors the object and, on a parent, everything below it.
        const float flip = Pick(5) == 0 ? -1.0f : 1.0f;
        transform.localScale({flip * Uniform(0.5f, 2.0f), Uniform(0.5f, 2.0f), 1.0f});
    }

    void Reshape(Item& item)
    {
        // One shape in twenty is 60 times larger, with sides from 6 to 180 units against the usual
        // 0.1 to 3.
        const float huge = Pick(20) == 0 ? 60.0f : 1.0f;
        const float w = Uniform(0.1f, 3.0f) * huge;
        const float h = Uniform(0.1f, 3.0f) * huge;
        // For a polygon item the collider is null, both casts give null, and the last branch is
        // taken.
        if (auto* box = dynamic_cast<BoxCollider*>(item.collider)) {
            box->size = {w, h, Uniform(0.1f, 1.0f)};
            box->center = {Uniform(-1.0f, 1.0f), Uniform(-1.0f, 1.0f), 0.0f};
        } else if (auto* mesh = dynamic_cast<MeshCollider*>(item.collider)) {
            mesh->SetQuad(w, h);
        } else if (item.polygon != nullptr) {
            item.polygon->points = {{-w, -h}, {w, -h * 0.5f}, {w * 0.5f, h}, {-w, h}};
        }
    }

    void Add()
    {
        Item item;
        item.object = std::make_unique<SceneObject>("shape");
        item.object->layer(kLayer);
        // The parent is set before Move, whose values are local and so place the shape relative to
        // that parent.
        item.object->transform().SetParent(Parent(), false);
        Move(*item.object);
        switch (Pick(3)) {
        case 0: item.collider = &item.object->AddPart<BoxCollider>(); break;
        case 1: item.collider = &item.object->AddPart<MeshCollider>(); break;
        default: item.polygon = &item.object->AddPart<PolygonCollider2D>();
        }
        Reshape(item);
        const bool twin = Pick(8) == 0 && !objects_.empty();
        objects_.push_back(std::move(item));
        if (!twin) return;
        // Another of the same kind in the same place: equal distances.
        Item copy;
        // This reference points into objects_ and is good until the push_back at the end, which
        // may reallocate the vector.
        const Item& original = objects_[objects_.size() - 1];
        copy.object = std::make_unique<SceneObject>("twin");
        copy.object->layer(kLayer);
        // The same parent and the same local pose give the same world pose, so the distances come
        // out equal to the last bit and test the order of ties.
        copy.object->transform().SetParent(original.object->transform().parent(), false);
        copy.object->transform().localPosition(original.object->transform().localPosition());
        copy.object->transform().localEulerAngles(original.object->transform().localEulerAngles());
        copy.object->transform().localScale(original.object->transform().localScale());
        if (auto* box = dynamic_cast<BoxCollider*>(original.collider)) {
            auto& made = copy.object->AddPart<BoxCollider>();
            made.size = box->size;
            made.center = box->center;
            copy.collider = &made;
        } else if (auto* mesh = dynamic_cast<MeshCollider*>(original.collider)) {
            auto& made = copy.object->AddPart<MeshCollider>();
            made.vertices = mesh->vertices;
            made.uv = mesh->uv;
            made.triangles = mesh->triangles;
            copy.collider = &made;
        } else {
            auto& made = copy.object->AddPart<PolygonCollider2D>();
            made.points = original.polygon->points;
            copy.polygon = &made;
        }
        objects_.push_back(std::move(copy));
    }

    // All choices come from this one generator in sequence, so one more draw anywhere changes the
    // rest of the scene for a given seed.
    std::mt19937 random_;
    std::vector<std::unique_ptr<SceneObject>> parents_;
    // Declared after parents_ and so destroyed first, while the parents the shapes hang from still
    // exist.
    std::vector<Item> objects_;
};

void ExpectSameHits(const std::vector<RaycastHit>& expected, const std::vector<RaycastHit>& actual, const char* what)
{
    // A differing size returns from this helper before the loop could index past the shorter list.
    // The calling test goes on.
    ASSERT_EQ(expected.size(), actual.size()) << what;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(expected[i].collider, actual[i].collider) << what << " hit " << i;
        // Exact equality with no tolerance: the query has to give the same floats as a direct cast
        // on the collider.
        EXPECT_EQ(expected[i].distance, actual[i].distance) << what << " hit " << i;
        EXPECT_EQ(expected[i].point, actual[i].point) << what << " hit " << i;
        EXPECT_EQ(expected[i].textureCoord, actual[i].textureCoord) << what << " hit " << i;
    }
}

// Casts along the view axis and point queries over scenes that keep changing
// between them find exactly what a walk over every collider finds: the same
// colliders, in the same order (equal distances in the order they were made), with
// the same hit data.
TEST(PickingIndex, FindsWhatAWalkOverEveryColliderFindsOnChangingRandomScenes)
{
    for (const unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        RandomScene scene(seed);
        std::size_t hits = 0;
        std::size_t overlaps = 0;
        for (int round = 0; round < 25; ++round) {
            for (int cast = 0; cast < 40; ++cast) {
                const Vector2 at = scene.Point();
                const Ray ray{{at.x, at.y, -10.0f}, {0.0f, 0.0f, 1.0f}};
                const std::vector<RaycastHit> walked = scene.WalkHits(ray, 100.0f);
                std::vector<RaycastHit> found;
                Physics::RaycastAll(ray, found, 100.0f, kMask);
                ExpectSameHits(walked, found, "along z");
                RaycastHit nearest;
                // The single cast must agree with the head of the sorted walk, twins included,
                // where the earlier made one wins.
                ASSERT_EQ(Physics::Raycast(ray, nearest, 100.0f, kMask), !walked.empty());
                if (!walked.empty()) {
                    EXPECT_EQ(nearest.collider, walked.front().collider);
                }
                hits += walked.size();

                // A ray at a slant is answered by the walk itself.
                const Ray slanted{{at.x, at.y, -10.0f}, Vector3{0.1f, -0.05f, 1.0f}.normalized()};
                // The list still holds the hits of the straight ray, which RaycastAll replaces.
                Physics::RaycastAll(slanted, found, 100.0f, kMask);
                ExpectSameHits(scene.WalkHits(slanted, 100.0f), found, "slanted");

                const std::vector<const PolygonCollider2D*> overlapping = scene.WalkOverlaps(at);
                ASSERT_EQ(overlapping, scene.IndexedOverlaps(at));
                overlaps += overlapping.size();
            }
            scene.Change();
        }
        // The scenes are dense enough that the comparisons are about something.
        EXPECT_GT(hits, 1000u);
        // Each seed makes 25 * 40 = 1000 point queries, so the bounds ask for more than one hit
        // per straight cast and more than one overlap per two points on average.
        EXPECT_GT(overlaps, 500u);
    }
}

} // namespace
