#include "Systems/InputSystems/InputFeature.h"

#include "Contexts/Contexts.h"

namespace Vorek::Systems::InputSystems {

InputFeature::InputFeature(Contexts&) : Feature("InputFeature") {}

} // namespace Vorek::Systems::InputSystems
