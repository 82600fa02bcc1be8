#pragma once

// What the rooms fixture file (fixtures/RoomsConfig.json) names: its view templates
// ("Effect", "Blackout", "Image", "Mesh", "TextPlace", each making its kind of view) and
// the story's inscription logics ("TapInscription", "HiddenInscription"). Built once, in
// support/RoomsFixtureContent.cpp.

namespace Vorek::Configs {
class ReactionsLogicConfig;
class ViewTemplates;
} // namespace Vorek::Configs

namespace RoomsTesting {

void RegisterFixtureContent(Vorek::Configs::ViewTemplates& templates, Vorek::Configs::ReactionsLogicConfig& story);

} // namespace RoomsTesting
