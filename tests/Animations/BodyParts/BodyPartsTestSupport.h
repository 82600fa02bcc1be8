#pragma once

// The body-part configuration of the tests: the fixture file and the view templates
// it names ("VorekEventObject", "PartView", "HeadView").

#include "Animations/BodyParts/BodyPartView.h"
#include "Configs/Animation/BodyPartsConfig.h"
#include "Configs/Views/ViewTemplates.h"
#include "Platform/Core/Json.h"
#include "Platform/Engine/SceneObject.h"
#include "Views/VorekStateInputEventObjectView.h"

#include <filesystem>
#include <fstream>
#include <memory>

namespace BodyPartsTesting {

inline const std::filesystem::path kFixture =
    std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "Configs" / "Animation" /
    "BodyPartsConfig.json";

// Needs an installed engine: the templates are objects of its store.
inline void RegisterTemplates(Vorek::Configs::ViewTemplates& templates)
{
    using Vorek::Platform::Engine::SceneObject;
    templates.Register("VorekEventObject",
                       [](SceneObject& object) { object.AddPart<Vorek::Views::VorekStateInputEventObjectView>(); });
    templates.Register("PartView",
                       [](SceneObject& object) { object.AddPart<Vorek::Animations::BodyParts::BodyPartView>(); });
    templates.Register("HeadView",
                       [](SceneObject& object) { object.AddPart<Vorek::Animations::BodyParts::BodyPartView>(); });
}

inline nlohmann::ordered_json FixtureJson()
{
    std::ifstream in(kFixture);
    return nlohmann::ordered_json::parse(in);
}

} // namespace BodyPartsTesting
