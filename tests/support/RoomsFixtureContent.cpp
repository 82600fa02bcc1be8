/*
 * Registers five view templates, each a builder that adds one part to the scene object it is
 * handed, and puts two named inscription logics into the story. Both targets belong to the caller
 * and are changed in place.
 */
#include "Configs/Rooms/RoomsFixtureContent.h"

#include "Configs/Logic/EntityLogicScriptConfig.h"
#include "Configs/Logic/ReactionsLogicConfig.h"
#include "Configs/Views/ViewTemplates.h"
#include "Platform/Engine/SceneObject.h"
#include "Services/Pool/PoolObjBase.h"
#include "Views/Overlays/BlackoutView.h"
#include "Views/RoomGraffitiMeshView.h"
#include "Views/RoomGraffitiTextPlaceView.h"
#include "Views/RoomImageObjectViewPoolObj.h"

#include <memory>

namespace RoomsTesting {

namespace {

// Adds nothing to its base: it gives the "Effect" template a pooled part of a distinct type that
// carries no behaviour of its own.
class PlainView final : public PoolObjBase {};

} // namespace

void RegisterFixtureContent(Vorek::Configs::ViewTemplates& templates, Vorek::Configs::ReactionsLogicConfig& story)
{
    using Vorek::Platform::Engine::SceneObject;
    templates.Register("Effect", [](SceneObject& o) { o.AddPart<PlainView>(); });
    templates.Register("Blackout", [](SceneObject& o) { o.AddPart<Vorek::Views::BlackoutView>(); });
    templates.Register("Image", [](SceneObject& o) { o.AddPart<Vorek::Views::RoomImageObjectViewPoolObj>(); });
    templates.Register("Mesh", [](SceneObject& o) { o.AddPart<Vorek::Views::RoomGraffitiMeshView>(); });
    templates.Register("TextPlace", [](SceneObject& o) { o.AddPart<Vorek::Views::RoomGraffitiTextPlaceView>(); });
    // Each name is both the key in the story and the logic's own name, so a lookup by key yields
    // an object that reports that same name.
    for (const char* name : {"TapInscription", "HiddenInscription"}) {
        auto logic = std::make_shared<Vorek::Configs::InscriptionScriptLogic>();
        logic->name = name;
        story.InscriptionLogics[name] = logic;
    }
}

} // namespace RoomsTesting
