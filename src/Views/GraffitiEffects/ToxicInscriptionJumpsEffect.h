#pragma once

// The jumping toxic text: it waits 3 to 5 s, glides in 0.5 s to a random height on
// one side of its centre line (at most 90 % of half the height the canvas leaves
// free), waits again and glides to the other side, until the effect ends. The glide
// carries the shared identifier Constants::Tween::ToxicInscriptionPosition besides
// the effect, and every jump clears that identifier first, so of several toxic texts
// only the one that jumped last keeps jumping.
//
// Random draws per jump: the delay, then the offset; the first direction before the
// first jump (an integer of {0, 1}, 1 up).

#include "Views/GraffitiEffects/GraffitiEffect.h"
#include "Views/GraffitiEffects/GraffitiEffectParamsBase.h"

#include <string_view>

namespace Vorek::Views::GraffitiEffects::ToxicInscriptionJumps {

class ToxicInscriptionJumpsEffectParams : public ::GraffitiEffectParamsBase {
public:
    static constexpr std::string_view className = "ToxicInscriptionJumpsEffectParams";

    std::unique_ptr<GraffitiEffect> GetViewLogic() const override;

    template <class V>
    void VisitFields(V&&)
    {
    }
    template <class V>
    void VisitFields(V&&) const
    {
    }
};

class ToxicInscriptionJumpsEffect final : public GraffitiEffect {
public:
    void Init(IGraffitiEffectHost& host, const ::GraffitiEffectParamsBase& params) override;
    void Start() override;
    void Uninit() override;

private:
    void Jump(bool up);

    IGraffitiEffectHost* host_ = nullptr;
    IToxicUIRectsContainer* rects_ = nullptr;
};

} // namespace Vorek::Views::GraffitiEffects::ToxicInscriptionJumps
