#pragma once

// The parameters of an inscription text effect, chosen by the story and held by the
// inscription's GraffitiEffect component. Each kind makes the running effect that
// goes with it.

#include <memory>

namespace Vorek::Views::GraffitiEffects {
class GraffitiEffect;
}

class GraffitiEffectParamsBase {
public:
    virtual ~GraffitiEffectParamsBase() = default;

    // A new effect object of the matching kind.
    virtual std::unique_ptr<::Vorek::Views::GraffitiEffects::GraffitiEffect> GetViewLogic() const = 0;
};
