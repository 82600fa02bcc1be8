/*
 * Passes order, colour, visibility and alpha on to the sprites and mask of one tunnel ring,
 * skipping those that are not set.
 */
#include "Views/Video/PortalSection.h"

#include "Platform/Render/Renderer.h"
#include "Platform/Render/SpriteRenderer.h"

int PortalSection::Order() const { return portal != nullptr ? portal->sortingOrder : 0; }

void PortalSection::Order(int value)
{
    if (portal != nullptr) portal->sortingOrder = value;
    // Ring and hole share one order, which is why reading it from the ring alone is enough.
    if (hole != nullptr) hole->sortingOrder = value;
}

Vorek::Platform::Engine::Color PortalSection::Color() const
{
    return hole != nullptr ? hole->color : Vorek::Platform::Engine::Color::white();
}

void PortalSection::Color(Vorek::Platform::Engine::Color value)
{
    if (hole != nullptr) hole->color = value;
}

void PortalSection::HoleActive(bool value)
{
    // Stored even without a hole object, because SetHoleAlpha goes by this flag and ignores alpha
    // changes while it is false.
    holeActive = value;
    if (hole != nullptr && hole->hasSceneObject()) hole->sceneObject().SetActive(value);
}

void PortalSection::ActiveMask(bool value)
{
    if (mask != nullptr) mask->enabled = value;
}

void PortalSection::SetHoleAlpha(float value)
{
    if (holeActive && hole != nullptr) hole->color.a = value;
}
