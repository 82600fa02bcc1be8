#pragma once

// Puts the debug console, its bug reporter and the save manager into a scene, with the
// controls they read, and returns the console's commands by name.

#include <memory>

class Contexts;

namespace Vorek::Platform::Engine {
class Scene;
}
namespace Vorek::Installers {
struct GameBindings;
}

namespace Test::DebugConsole {

class DebugConsoleCommands;

std::unique_ptr<DebugConsoleCommands> BuildDebugConsole(Vorek::Platform::Engine::Scene& scene, Contexts& contexts,
                                                        Vorek::Installers::GameBindings& bindings);

} // namespace Test::DebugConsole
