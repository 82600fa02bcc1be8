#pragma once

// One running inscription text effect, bound to one text view through the view's
// effect host. An effect takes what it needs from the host interfaces the host
// implements.

#include "Platform/Engine/ValueTypes.h"

class GameEntity;
class GraffitiEffectParamsBase;
class IPoolManager;

namespace Vorek::Platform::Text {
class TextComponent;
}

namespace Vorek::Views::GraffitiEffects {

class TextAssembleAnimation;

// The base every host implements, so effects can look for the others on it.
class IGraffitiEffectHost {
public:
    virtual ~IGraffitiEffectHost() = default;
};

class ITextMeshEffectContainer {
public:
    virtual ~ITextMeshEffectContainer() = default;
    // The text to animate.
    virtual Platform::Text::TextComponent* EffectTextMesh() = 0;
};

class ITextAssembleAnimationContainer {
public:
    virtual ~ITextAssembleAnimationContainer() = default;
    // An assembling animation pulled from the pool for this use; null when none is
    // to be had.
    virtual TextAssembleAnimation* AssembleAnimation() = 0;
};

class IPoolManagerContainer {
public:
    virtual ~IPoolManagerContainer() = default;
    virtual ::IPoolManager* PoolManager() = 0;
};

class IGameEntityContainer {
public:
    virtual ~IGameEntityContainer() = default;
    virtual ::GameEntity* GameEntity() = 0;
};

class IToxicUIRectsContainer {
public:
    virtual ~IToxicUIRectsContainer() = default;
    // The text's size and the HUD canvas's size.
    virtual Platform::Engine::Vector2 TextRect() = 0;
    virtual Platform::Engine::Vector2 CanvasRect() = 0;
};

class GraffitiEffect {
public:
    virtual ~GraffitiEffect() = default;
    virtual void Init(IGraffitiEffectHost& host, const ::GraffitiEffectParamsBase& params) = 0;
    virtual void Start() = 0;
    virtual void Uninit() = 0;
};

} // namespace Vorek::Views::GraffitiEffects
