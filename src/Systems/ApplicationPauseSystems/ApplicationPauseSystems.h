#pragma once

#include "Feature.h"

class Contexts;

namespace Vorek::Systems::ApplicationPauseSystems {

// The list run once on every pause, resume and quit, and once at start as a resume.
// It ends with marking the viewed entities and saving.
class ApplicationPauseSystems final : public Feature {
public:
    explicit ApplicationPauseSystems(Contexts& contexts);
};

} // namespace Vorek::Systems::ApplicationPauseSystems
