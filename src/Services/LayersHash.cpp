/*
 * Resolves the layer name held in Constants to the engine's numeric index.
 */
#include "Services/LayersHash.h"

#include "Constants.h"
#include "Platform/Engine/Layers.h"

namespace Vorek::Services {

LayersHash::LayersHash() : Graffiti(Platform::Engine::LayerMask::NameToLayer(Constants::Layers::Graffiti)) {}

} // namespace Vorek::Services
