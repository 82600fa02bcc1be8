#pragma once

// The sequence placement editor: shows a chosen head and hand sequence of the
// character and records where the two handles put them into the room's placement
// configuration, frame by frame. Control panels choose the sequences.

#include "Components/FieldTypes.h"
#include "Configs/Animation/VorekSequencesConfig.h"
#include "Platform/Engine/Scenes.h"

#include <functional>
#include <memory>
#include <vector>

class HandsEditor;
class HeadsEditor;

namespace Vorek::Platform::Engine {
class Transform;
}
namespace Vorek::Platform::UI {
class Button;
}

// A panel with a chosen head and hand sequence and two buttons: each hands both
// choices to the editor, then applies the head or the hands.
class VorekEditorControlPanel : public Vorek::Platform::Engine::Behaviour {
public:
    ::HeadSequence headSequence = ::HeadSequence::None;
    ::HandsSequence handsSequence = ::HandsSequence::None;
    Vorek::Platform::UI::Button* changeHeadButton = nullptr;
    Vorek::Platform::UI::Button* changeHandsButton = nullptr;

    // Set by the editor when it starts.
    std::function<void()> changeHead;
    std::function<void()> changeHands;
    std::function<void(::HeadSequence, ::HandsSequence)> changeChoice;

    void Start() override;
    void ChangeHead();
    void ChangeHands();
};

class VorekEditor : public Vorek::Platform::Engine::Behaviour {
public:
    HeadsEditor* head = nullptr;
    HandsEditor* hands = nullptr;
    std::shared_ptr<Vorek::Configs::RoomSequencesPositionConfig> roomSequencesPositionConfig;
    Vorek::Configs::HandSequenceConfig currentConfig;
    Vorek::Platform::Engine::Transform* headTransform = nullptr;
    Vorek::Platform::Engine::Transform* handTransform = nullptr;
    std::vector<VorekEditorControlPanel*> panels;
    ::HeadSequence headSequence = ::HeadSequence::None;
    ::HandsSequence handsSequence = ::HandsSequence::None;

    void Start() override;
    // Reads the handles into the current placement, stores it for the current hand
    // sequence and places the shown views from it.
    void Update() override;

    void ChangeChoice(::HeadSequence head, ::HandsSequence hands);
    void ChangeHands();
    void ChangeHead();

    // An angle in degrees brought into [0, 360).
    static float WrapDegrees(float degrees);
};
