#pragma once

// A one-line text input. Nothing draws here: the field keeps its text and raises
// onValueChanged (after every change the player or code makes through text()) and
// onEndEdit (when the player ends the edit). Typing appends what fits within
// characterLimit (0: no limit), counted in code points of the UTF-8 text; a field
// that is not interactable takes no typing.

#include "Platform/Ecs/Event.h"
#include "Platform/Engine/SceneObject.h"

#include <string>

namespace Vorek::Platform::UI {

class InputField : public Engine::ScenePart {
public:
    int characterLimit = 0;
    bool interactable = true;
    Ecs::Event<const std::string&> onValueChanged;
    Ecs::Event<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Cut to the limit; raises onValueChanged when the text changes.
    void text(const std::string& value);
    void SetTextWithoutNotify(const std::string& value) { text_ = Limited(value); }

    bool isFocused() const { return focused_; }
    void ActivateInputField()
    {
        if (interactable) focused_ = true;
    }
    // The player types `typed` into the focused field.
    void Type(const std::string& typed);
    // Removes the last code point.
    void Backspace();
    // The player ends the edit: the field loses the focus and raises onEndEdit.
    void EndEdit();

    static int CodePoints(const std::string& value);

private:
    std::string Limited(const std::string& value) const;

    std::string text_;
    bool focused_ = false;
};

} // namespace Vorek::Platform::UI
