#pragma once

#include "Configs/ConfigurableScriptableObject.h"

#include <string>

namespace Vorek::Configs {

// Fields to come: the story questions and answers, from the question actions and views.
class QuestionsConfig : public ConfigurableScriptableObject {
public:
    // Nothing to prepare until the authored fields arrive.
    void Configure() override {}

    // A uniformly drawn name among the question views; "" when the config has none
    // (as yet it holds none).
    virtual std::string GetRandomViewName() const { return {}; }
};

} // namespace Vorek::Configs
