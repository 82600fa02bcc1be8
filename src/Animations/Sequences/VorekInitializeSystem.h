#pragma once

#include "Platform/Ecs/Systems.h"

class Contexts;

namespace Vorek::Configs {
class BodyPartsConfig;
class ReactionsLogicConfig;
} // namespace Vorek::Configs

namespace Vorek::Animations::Sequences {

// Makes Vorek's state entity on the first start: in "Room1_1", tagged "vorek", no
// love and no shark, lyrical, touchable, in sorting group 10, with the event lookup
// that lets triggers on the state find its VorekState. A state restored from the
// save is kept as it is. Either way the state is given its touchable view sample
// when it shows no view.
class VorekInitializeSystem final : public Platform::Ecs::IInitializeSystem {
public:
    // The story's logic configuration is not read.
    VorekInitializeSystem(Contexts& contexts, const Configs::BodyPartsConfig& bodyPartsConfig,
                          const Configs::ReactionsLogicConfig& reactionsLogicConfig);

    void Initialize() override;

private:
    Contexts& contexts_;
    const Configs::BodyPartsConfig& bodyPartsConfig_;
};

} // namespace Vorek::Animations::Sequences
