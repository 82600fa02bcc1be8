// temporary diagnostics; removed before hand-over
#include "EcsController.h"
#include "GameApplication.h"
#include "Contexts/Contexts.h"
#include "Game/GameEntity.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Input/EventSystem.h"
#include "Platform/Input/TouchStream.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Physics/PolygonCollider2D.h"
#include "support/TempFolder.h"
#include "Platform/Engine/Objects.h"
#include "Tools/StoryTranscript.h"
#include <gtest/gtest.h>
#include <iostream>

namespace Vorek::Testing {
namespace {
namespace fs = std::filesystem;
// Prints the state of the sample game after a replayed touch recording and checks nothing: with no
// EXPECT or ASSERT in it, it fails only if something throws or crashes. The output goes from the
// raycasters to hand-made rays, then the colliders, the raycasters' own results and the
// transcript.
TEST(ZzTapDebugScratch, Dump)
{
    // Declared before the app, so it is destroyed after it and the 1080 by 1920 screen stays in
    // place for the app's whole life.
    const Platform::Engine::Screen::Scope screen{Platform::Engine::ScreenSettings{1080, 1920, 400.0f}};
    fs::path folder = FreshTempFolder("vorek-tapdbg");
    GameOptions options;
    options.dataFolder = folder / "data";
    options.contentFolder = VOREK_TEST_SAMPLE_CONTENT_DIR;
    // The fixed seed and the fake clock keep two runs comparable.
    options.seed = 7;
    options.clock = std::make_unique<Platform::Engine::FakeClock>(Platform::Core::DateTime::FromParts(2024, 5, 1, 9, 0, 0));
    options.logToTerminal = false;
    options.transcript = true;
    options.touches = Platform::Input::TouchStream::Load(fs::path(VOREK_TEST_SAMPLE_CONTENT_DIR) / "TapVorek.touches");
    GameApplication app(std::move(options));
    // The first frame passes no time; the other 240 at 1/60 s bring the game to about 4 seconds.
    for (int f = 0; f < 241; ++f) app.Frame(f == 0 ? 0.0f : 1.0f / 60.0f);
    auto* vorek = app.contexts().game->vorekStateEntity();
    std::cout << "room " << vorek->currentVorekRoom().Value << " draw " << vorek->isDrawAnimation() << "\n";
    for (auto* c : Platform::Input::BaseRaycaster::All()) {
        std::cout << "caster on " << (c->hasSceneObject() ? c->sceneObject().name() : "?") << " active " << c->Active();
        if (c->eventCamera) { auto p = c->eventCamera->transform().position(); std::cout << " cam " << p.x << "," << p.y << "," << p.z << " size " << c->eventCamera->orthographicSize; }
        std::cout << "\n";
    }
    // every collider
    Platform::Physics::Ray ray;
    for (auto* c : Platform::Input::BaseRaycaster::All()) {
        // Only physics raycasters carry the camera and mask needed to build a ray by hand; other
        // kinds are skipped.
        if (auto* pr = dynamic_cast<const Platform::Input::PhysicsRaycaster*>(c)) {
            // Pixel (540, 960) is the middle of the 1080 by 1920 screen set above.
            ray.origin = pr->eventCamera->ScreenToWorldPoint({540, 960, 0});
            ray.direction = {0, 0, 1};
            std::vector<Platform::Physics::RaycastHit> hits;
            // Uses the raycaster's own mask and counts trigger colliders as hits, so a collider
            // absent here can be compared by layer with the mask printed below.
            Platform::Physics::Physics::RaycastAll(ray, hits, 1000.0f, pr->eventMask, Platform::Physics::QueryTriggerInteraction::Collide);
            std::cout << "ray from " << ray.origin.x << "," << ray.origin.y << "," << ray.origin.z << " hits " << hits.size() << " mask " << pr->eventMask << "\n";
            for (auto& h : hits) std::cout << "  hit " << h.collider->sceneObject().name() << " d " << h.distance << "\n";
        }
    }
    // Lists the polygon colliders whether or not a ray met them, with the position, layer and
    // active state that may explain a miss.
    for (auto* c : Platform::Physics::PolygonCollider2D::All()) {
        auto p = c->transform().position();
        std::cout << "2d " << c->sceneObject().name() << " at " << p.x << "," << p.y << "," << p.z << " layer " << c->sceneObject().layer() << " active " << c->sceneObject().activeInHierarchy() << "\n";
    }
    // Takes either object list and passes over objects without a BoxCollider; "-" stands for an
    // object with no parent.
    auto dump = [](const std::vector<std::unique_ptr<Platform::Engine::SceneObject>>& objs) {
        for (auto& o : objs) if (auto* b = o->GetPart<Platform::Physics::BoxCollider>()) {
            auto p = o->transform().position(); auto s = o->transform().lossyScale();
            std::cout << "box " << o->name() << " parent " << (o->transform().parent() ? o->transform().parent()->sceneObject().name() : "-") << " at " << p.x << "," << p.y << "," << p.z << " scale " << s.x << "," << s.y << "," << s.z << " size " << b->size.x << "," << b->size.y << "," << b->size.z << " active " << o->activeInHierarchy() << " enabled " << b->enabled << " layer " << o->layer() << "\n";
        }
    };
    // The engine and the active scene hold separate object lists, so both are printed.
    dump(app.engine().objects().objects());
    dump(app.scenes().activeScene()->objects());
    Platform::Input::PointerEventData pointer; pointer.position = {540, 960};
    std::vector<Platform::Input::RaycastResult> results;
    // The same middle point, now through each raycaster's own Raycast. Inactive ones are left out
    // here, unlike in the hand-made rays above, and all results gather in one vector.
    for (auto* c : Platform::Input::BaseRaycaster::All()) if (c->Active()) c->Raycast(pointer, results);
    for (auto& r : results) std::cout << "result " << r.gameObject->name() << " d " << r.distance << "\n";
    // There is a transcript to read because options.transcript was set before the app was built.
    for (const auto& line : app.transcript()->lines()) std::cout << "T " << line << "\n";
    fs::remove_all(folder);
}
}
}
