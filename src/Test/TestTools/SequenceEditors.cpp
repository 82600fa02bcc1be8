/*
 * Finds sequence views through vectors of key and view pairs, with templates shared by the head
 * and hand editors. Index fills the vector that the other calls read, so it has to run before them
 * and again when the children change. SequencesEditor keeps no such index and searches the
 * children on each call.
 */
#include "Test/TestTools/SequenceEditors.h"

#include "Components/EnumNames.h"
#include "Platform/Core/EnumNames.h"
#include "Platform/Clips/VectorClip.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Objects.h"
#include "Platform/Engine/SceneObject.h"

#include <string>

namespace {

using Vorek::Animations::Sequences::HandSequenceView;
using Vorek::Animations::Sequences::HeadSequenceView;
using Vorek::Platform::Engine::Debug;
using Vorek::Platform::Engine::Engine;
using Vorek::Platform::Engine::SceneObject;

// Scans in order and returns null for an unknown key; both Index methods rely on that null to
// detect a repeated sequence.
template <class Sequence, class View>
View* Find(const std::vector<std::pair<Sequence, View*>>& views, Sequence sequence)
{
    for (const auto& [key, view] : views)
        if (key == sequence) return view;
    return nullptr;
}

template <class Sequence, class View>
void Show(const std::vector<std::pair<Sequence, View*>>& views, Sequence sequence)
{
    View* shown = Find(views, sequence);
    // Tested before anything is hidden, so an unknown sequence leaves the present view as it is.
    if (shown == nullptr) {
        Debug::Log(std::string("Cant find sequence: ").append(Vorek::Platform::Core::EnumName(sequence)));
        return;
    }
    for (const auto& [key, view] : views) view->sceneObject().SetActive(false);
    // Activated last, so the chosen view ends up shown even if another indexed view sits on the
    // same object.
    shown->sceneObject().SetActive(true);
}

template <class Sequence, class View>
std::optional<Sequence> Random(const std::vector<std::pair<Sequence, View*>>& views)
{
    // With no views there is no valid index to draw.
    if (views.empty()) return std::nullopt;
    const int at = Engine::Current().random().Range(0, static_cast<int>(views.size()));
    return views[static_cast<std::size_t>(at)].first;
}

} // namespace

void HeadsEditor::Index()
{
    views_.clear();
    std::vector<HeadSequenceView*> found;
    sceneObject().GetPartsInChildren(found, true);
    // The first view met keeps the sequence. Later ones are dropped without a message, and
    // SetSequence then neither hides nor shows them.
    for (HeadSequenceView* view : found)
        if (Find(views_, view->headSequence) == nullptr) views_.emplace_back(view->headSequence, view);
}

void HeadsEditor::SetSequence(::HeadSequence sequence) { Show(views_, sequence); }
std::optional<::HeadSequence> HeadsEditor::RandomSequence() const { return Random(views_); }
HeadSequenceView* HeadsEditor::View(::HeadSequence sequence) const { return Find(views_, sequence); }

void HandsEditor::Index()
{
    views_.clear();
    std::vector<HandSequenceView*> found;
    sceneObject().GetPartsInChildren(found, true);
    for (HandSequenceView* view : found) {
        const std::string name(Vorek::Platform::Core::EnumName(view->handsSequence));
        if (Find(views_, view->handsSequence) != nullptr) {
            Debug::LogError("An item with the same key has already been added. Key: " + name + "!!!" + name);
            // The first view keeps the key here too, and indexing goes on with the remaining
            // views.
            continue;
        }
        views_.emplace_back(view->handsSequence, view);
    }
}

void HandsEditor::SetSequence(::HandsSequence sequence) { Show(views_, sequence); }
std::optional<::HandsSequence> HandsEditor::RandomSequence() const { return Random(views_); }
HandSequenceView* HandsEditor::View(::HandsSequence sequence) const { return Find(views_, sequence); }

void SequencesEditor::CopyNames()
{
    std::vector<HeadSequenceView*> views;
    sceneObject().GetPartsInChildren(views, true);
    std::string names;
    for (HeadSequenceView* view : views) names.append(" ").append(view->sceneObject().name());
    Debug::Log(names);
}

// Each call adds another level of pivots above the clips, so run it once per hierarchy.
void SequencesEditor::BindPivots()
{
    // The clips are gathered before any parent changes, so the loop does not search a hierarchy it
    // is altering.
    std::vector<Vorek::Platform::Clips::VectorClip*> clips;
    sceneObject().GetPartsInChildren(clips, true);
    for (auto* clip : clips) {
        auto& clipTransform = clip->sceneObject().transform();
        auto* oldParent = clipTransform.parent();
        // The pivot takes the clip's place under the old parent; a clip without a parent gets a
        // pivot created without one.
        SceneObject& pivot = oldParent != nullptr
                                 ? Vorek::Platform::Engine::Objects().CreateChild(*oldParent, clip->sceneObject().name())
                                 : Vorek::Platform::Engine::Objects().Create(clip->sceneObject().name());
        pivot.AddPart<HeadSequenceView>();
        clipTransform.SetParent(&pivot.transform(), true);
    }
}

void SequencesEditor::SetLayer(int layer)
{
    std::vector<Vorek::Platform::Clips::VectorClip*> clips;
    sceneObject().GetPartsInChildren(clips, true);
    for (auto* clip : clips) clip->sortingOrder = layer;
}
