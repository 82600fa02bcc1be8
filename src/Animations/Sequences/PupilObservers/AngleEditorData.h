#pragma once

namespace Vorek::Animations::Sequences {

// An angle range kept with the editor's pupil data; nothing reads it while playing.
struct AngleEditorData {
    float Minimum = 0.0f;
    float Maximum = 0.0f;
};

} // namespace Vorek::Animations::Sequences
