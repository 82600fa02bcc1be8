#pragma once

// The assembling effects of inscription texts:
// - TextAssembleInitializationEffect plays the assembling-letters animation over the
//   text and flags the inscription CompleteTextEffect when it ends;
// - AssembleTransformEffect first shows the text of a partial inscription (its
//   phrases' "W" texts joined), tilted by up to 80 degrees at 0.8 scale, assembles it
//   and then turns it upright (0.6 s) and to full scale (0.5 s), flagging
//   CompleteTextEffect when the turn ends.
// On a host without a text both flag CompleteTextEffect when they start.

#include "Views/GraffitiEffects/GraffitiEffect.h"
#include "Views/GraffitiEffects/GraffitiEffectParamsBase.h"
#include "Views/GraffitiEffects/TextAssembleAnimation.h"

#include "ComponentListeners/TrackedEntity.h"

namespace Vorek::Views::GraffitiEffects {

class TextAssembleInitializationEffectParams : public ::GraffitiEffectParamsBase {
public:
    static constexpr std::string_view className = "TextAssembleInitializationEffectParams";

    FloatRange TriangleDeltasRange{};
    FloatRange CharDeltasRange{};
    float TriangleAssembleTime = 0.0f;
    float CharAssembleTime = 0.0f;
    AssembleAnimationType AnimationType = AssembleAnimationType::Full;

    std::unique_ptr<GraffitiEffect> GetViewLogic() const override;

    template <class V>
    void VisitFields(V&& visit)
    {
        visit("TriangleDeltasRange", TriangleDeltasRange);
        visit("CharDeltasRange", CharDeltasRange);
        visit("TriangleAssembleTime", TriangleAssembleTime);
        visit("CharAssembleTime", CharAssembleTime);
        visit("AnimationType", AnimationType);
    }
    template <class V>
    void VisitFields(V&& visit) const
    {
        const_cast<TextAssembleInitializationEffectParams&>(*this).VisitFields(visit);
    }
};

// Its five fields hide the inherited ones of the same names; its effect reads these.
class AssembleTransformEffectParams : public TextAssembleInitializationEffectParams {
public:
    static constexpr std::string_view className = "AssembleTransformEffectParams";

    FloatRange TriangleDeltasRange{};
    FloatRange CharDeltasRange{};
    float TriangleAssembleTime = 0.0f;
    float CharAssembleTime = 0.0f;
    AssembleAnimationType AnimationType = AssembleAnimationType::Full;

    std::unique_ptr<GraffitiEffect> GetViewLogic() const override;

    template <class V>
    void VisitFields(V&& visit)
    {
        visit("TriangleDeltasRange", TriangleDeltasRange);
        visit("CharDeltasRange", CharDeltasRange);
        visit("TriangleAssembleTime", TriangleAssembleTime);
        visit("CharAssembleTime", CharAssembleTime);
        visit("AnimationType", AnimationType);
    }
    template <class V>
    void VisitFields(V&& visit) const
    {
        const_cast<AssembleTransformEffectParams&>(*this).VisitFields(visit);
    }
};

class TextAssembleInitializationEffect : public GraffitiEffect {
public:
    void Init(IGraffitiEffectHost& host, const ::GraffitiEffectParamsBase& params) override;
    void Start() override;
    void Uninit() override;

    TextAssembleAnimation* animation() const { return animation_; }

protected:
    // Takes the text, the animation, the pool and the entity from the host.
    void TakeFromHost(IGraffitiEffectHost& host);
    virtual void OnAssembled();
    void FlagComplete();
    void Release();

    Platform::Text::TextComponent* text_ = nullptr;
    TextAssembleAnimation* animation_ = nullptr;
    ::IPoolManager* pool_ = nullptr;
    ComponentListeners::TrackedEntity<::GameEntity> entity_;

private:
    TextAssembleInitializationEffectParams params_;
};

class AssembleTransformEffect final : public TextAssembleInitializationEffect {
public:
    void Init(IGraffitiEffectHost& host, const ::GraffitiEffectParamsBase& params) override;
    void Start() override;
    void Uninit() override;

private:
    void OnAssembled() override;

    AssembleTransformEffectParams params_;
};

} // namespace Vorek::Views::GraffitiEffects
