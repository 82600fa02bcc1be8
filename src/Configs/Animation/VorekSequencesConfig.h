#pragma once

#include "Configs/ConfigurableScriptableObject.h"

namespace Vorek::Configs {

// Its fields are Vorek's animation sequences, read by the sequence systems; they come
// with that code.
class VorekSequencesConfig : public ConfigurableScriptableObject {
public:
    // Nothing to prepare until the authored fields arrive.
    void Configure() override {}
};

} // namespace Vorek::Configs
