#pragma once

#include <memory>

namespace Vorek::Configs {
class Localization;
} // namespace Vorek::Configs

namespace Vorek::Tools {

// Settings of the authoring tools: the localization table their previews read.
// Nothing in the game makes or assigns the instance, so Instance() stays null unless
// a tool sets it.
class EditorConfigs {
public:
    std::shared_ptr<Configs::Localization> Localization;

    static inline bool IsInitialized = false;

    static EditorConfigs* Instance() { return instance.get(); }

    static inline std::shared_ptr<EditorConfigs> instance;
};

} // namespace Vorek::Tools
