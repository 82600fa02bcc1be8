#pragma once

#include "Platform/Engine/Scenes.h"

namespace Vorek::Animations::Sequences {

// Marks a collider object under a body part in the editor's hierarchy; it has no
// behaviour of its own.
class BodyPartChildCollider final : public Platform::Engine::Behaviour {};

} // namespace Vorek::Animations::Sequences
