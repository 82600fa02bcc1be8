#pragma once

// The developer's save manager: saves the current state under a name, arms a named save
// to be loaded once at the next start, and lists the saves of the data folder. Results
// show in the inputs' placeholder texts. A name is a file name inside the saves folder,
// so only plain names are taken: an empty one, or one with a path separator or a dot
// part, saves and arms nothing and reads "not saved" / "dont exist".

#include "Platform/Engine/Scenes.h"

#include <string>

class Contexts;

namespace Vorek::Platform::UI {
class Button;
class InputField;
}
namespace Vorek::Platform::Text {
class TextComponent;
}

namespace Test::DebugConsole {

class DebugConsoleSaveLoadManager : public Vorek::Platform::Engine::Behaviour {
public:
    Contexts* contexts = nullptr;
    Vorek::Platform::UI::InputField* saveInput = nullptr;
    Vorek::Platform::Text::TextComponent* saveInputPlaceholder = nullptr;
    Vorek::Platform::UI::Button* saveButton = nullptr;
    Vorek::Platform::UI::InputField* loadInput = nullptr;
    Vorek::Platform::Text::TextComponent* loadInputPlaceholder = nullptr;
    Vorek::Platform::UI::Button* loadButton = nullptr;
    Vorek::Platform::UI::Button* showSaves = nullptr;

    // Binds the three buttons.
    void Start() override;

    void Save();
    void Load();
    void ShowSaves();
};

} // namespace Test::DebugConsole
