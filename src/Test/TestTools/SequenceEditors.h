#pragma once

// Editors over the character's sequence views among an object's children: each indexes
// the views by sequence, shows one at a time (SetSequence) or a random one.

#include "Animations/Sequences/HandSequenceView.h"
#include "Animations/Sequences/HeadSequenceView.h"
#include "Platform/Engine/Scenes.h"

#include <optional>
#include <utility>
#include <vector>

class HeadsEditor : public Vorek::Platform::Engine::Behaviour {
public:
    // Indexes the head sequence views among the children (inactive ones too).
    void Index();
    // Hides every view and shows the one of `sequence`, or logs that it is missing.
    void SetSequence(::HeadSequence sequence);
    // One of the indexed sequences at random; nothing when none is indexed.
    std::optional<::HeadSequence> RandomSequence() const;
    Vorek::Animations::Sequences::HeadSequenceView* View(::HeadSequence sequence) const;

private:
    // In the order met, one per sequence.
    std::vector<std::pair<::HeadSequence, Vorek::Animations::Sequences::HeadSequenceView*>> views_;
};

class HandsEditor : public Vorek::Platform::Engine::Behaviour {
public:
    // Indexes the hand sequence views among the children; a second view of one sequence
    // is skipped with an error.
    void Index();
    void SetSequence(::HandsSequence sequence);
    std::optional<::HandsSequence> RandomSequence() const;
    Vorek::Animations::Sequences::HandSequenceView* View(::HandsSequence sequence) const;

private:
    std::vector<std::pair<::HandsSequence, Vorek::Animations::Sequences::HandSequenceView*>> views_;
};

// Authoring operations over the head sequence views and animation clips among the
// object's children.
class SequencesEditor : public Vorek::Platform::Engine::Behaviour {
public:
    // Logs the names of the head sequence views, each after a space, on one line.
    void CopyNames();
    // Wraps each clip in a new parent under the clip's old parent (identity local
    // transform) that carries a head sequence view named as the clip.
    void BindPivots();
    // Sets the sorting order of every clip.
    void SetLayer(int layer);
};
