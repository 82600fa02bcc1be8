#pragma once

// One ring of the portal tunnel: the ring sprite, the coloured hole inside it and the
// mask that cuts the scene out behind the last ring.

#include "Platform/Engine/Scenes.h"
#include "Platform/Engine/ValueTypes.h"

namespace Vorek::Platform::Render {
class Renderer;
class SpriteRenderer;
} // namespace Vorek::Platform::Render

class PortalSection final : public ::Vorek::Platform::Engine::Behaviour {
public:
    ::Vorek::Platform::Render::SpriteRenderer* portal = nullptr;
    ::Vorek::Platform::Render::SpriteRenderer* hole = nullptr;
    ::Vorek::Platform::Render::Renderer* mask = nullptr;
    bool holeActive = false;
    // The place of the ring's template in its tunnel's list; -1 for a template.
    int templateIndex = -1;

    // The ring's sorting order; setting it sets the hole's too.
    int Order() const;
    void Order(int value);
    ::Vorek::Platform::Engine::Color Color() const;
    void Color(::Vorek::Platform::Engine::Color value);
    // Stores the value and shows or hides the hole.
    void HoleActive(bool value);
    void ActiveMask(bool value);
    // The hole's alpha, while the hole is active.
    void SetHoleAlpha(float value);
};
