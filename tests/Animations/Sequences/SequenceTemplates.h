#pragma once

// The sequence clip view templates the tests register by name: each adds its view
// part and sets the sequence it shows (no clip player: the views play nothing).

#include "Animations/Sequences/HandSequenceView.h"
#include "Animations/Sequences/HeadSequenceView.h"
#include "Configs/Views/ViewTemplates.h"
#include "Platform/Engine/SceneObject.h"
#include "Views/VorekStateInputEventObjectView.h"

#include <string>

namespace SequencesTesting {

using Vorek::Animations::Sequences::HandSequenceView;
using Vorek::Animations::Sequences::HeadSequenceView;

inline void RegisterHead(Vorek::Configs::ViewTemplates& templates, const std::string& name, ::HeadSequence sequence)
{
    templates.Register(name, [sequence](Vorek::Platform::Engine::SceneObject& object) {
        object.AddPart<HeadSequenceView>().headSequence = sequence;
    });
}

inline void RegisterHand(Vorek::Configs::ViewTemplates& templates, const std::string& name, ::HandsSequence sequence)
{
    templates.Register(name, [sequence](Vorek::Platform::Engine::SceneObject& object) {
        object.AddPart<HandSequenceView>().handsSequence = sequence;
    });
}

// The templates the fixture VorekSequencesConfig.json names, and the state's view.
inline void RegisterFixtureTemplates(Vorek::Configs::ViewTemplates& templates)
{
    RegisterHead(templates, "HeadEvil", ::HeadSequence::Evil);
    RegisterHead(templates, "HeadSad", ::HeadSequence::Sad);
    RegisterHead(templates, "HeadNeutral", ::HeadSequence::Neutral01);
    RegisterHand(templates, "HandIdle0", ::HandsSequence::Idle0);
    RegisterHand(templates, "HandHi", ::HandsSequence::Hi);
    templates.Register("VorekState", [](Vorek::Platform::Engine::SceneObject& object) {
        object.AddPart<Vorek::Views::VorekStateInputEventObjectView>();
    });
}

} // namespace SequencesTesting
