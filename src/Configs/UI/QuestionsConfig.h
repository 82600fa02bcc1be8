#pragma once

#include "Configs/ConfigurableScriptableObject.h"

namespace Vorek::Configs {

// Its fields are the story questions and their answers, read by the question actions
// and views; they come with that code.
class QuestionsConfig : public ConfigurableScriptableObject {
public:
    // Nothing to prepare until the authored fields arrive.
    void Configure() override {}
};

} // namespace Vorek::Configs
