/*
 * Runs a live editing loop over sequence placements. A panel's button first passes its pair of
 * sequences to the editor, then asks it to show the head or the hands. currentConfig carries data
 * both ways: ChangeHands loads it from the configuration and puts views and handles on it, while
 * Update overwrites it from the handles and stores it under the current hand sequence.
 */
#include "Test/TestTools/VorekEditor.h"

#include "Platform/Engine/SceneObject.h"
#include "Platform/UI/Button.h"
#include "Test/TestTools/SequenceEditors.h"

#include <cmath>

namespace {

using Vorek::Configs::SequenceTransformData;
using Vorek::Platform::Engine::Transform;
using Vorek::Platform::Engine::Vector3;

void Place(Transform* transform, const SequenceTransformData& data)
{
    // A missing view arrives here as null through TransformOf, so a sequence without a view is
    // skipped.
    if (transform == nullptr) return;
    transform->localPosition(data.Position);
    transform->localScale(data.Scale);
    transform->localEulerAngles(data.Rotation);
}

SequenceTransformData Read(const Transform& transform)
{
    const Vector3 angles = transform.localEulerAngles();
    return SequenceTransformData{transform.localPosition(), transform.localScale(),
                                 Vector3{VorekEditor::WrapDegrees(angles.x), VorekEditor::WrapDegrees(angles.y),
                                         VorekEditor::WrapDegrees(angles.z)}};
}

template <class View>
Transform* TransformOf(View* view)
{
    return view != nullptr ? &view->sceneObject().transform() : nullptr;
}

} // namespace

void VorekEditorControlPanel::Start()
{
    if (changeHeadButton != nullptr) changeHeadButton->AddOnClick([this] { ChangeHead(); });
    if (changeHandsButton != nullptr) changeHandsButton->AddOnClick([this] { ChangeHands(); });
}

void VorekEditorControlPanel::ChangeHead()
{
    // The choice goes first because the editor's change methods read the sequences it stores.
    // Until the editor sets the callbacks they are empty, and a click does nothing.
    if (changeChoice) changeChoice(headSequence, handsSequence);
    if (changeHead) changeHead();
}

void VorekEditorControlPanel::ChangeHands()
{
    if (changeChoice) changeChoice(headSequence, handsSequence);
    if (changeHands) changeHands();
}

float VorekEditor::WrapDegrees(float degrees)
{
    // fmod keeps the sign of its input: -30 stays -30 and becomes 330 below, while 725 gives 5.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    // A tiny negative such as -0.000001 plus 360 rounds to 360 in float, which lies outside the
    // range, so it becomes 0.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

void VorekEditor::Start()
{
    if (head == nullptr || hands == nullptr) return;
    head->Index();
    hands->Index();
    for (VorekEditorControlPanel* panel : panels) {
        panel->changeHead = [this] { ChangeHead(); };
        panel->changeHands = [this] { ChangeHands(); };
        panel->changeChoice = [this](::HeadSequence h, ::HandsSequence s) { ChangeChoice(h, s); };
    }
    headSequence = head->RandomSequence().value_or(::HeadSequence::None);
    handsSequence = hands->RandomSequence().value_or(::HandsSequence::None);
    for (VorekEditorControlPanel* panel : panels) {
        panel->headSequence = headSequence;
        panel->handsSequence = handsSequence;
    }
    // ChangeHands ends by calling ChangeHead, so this one call shows both.
    ChangeHands();
}

void VorekEditor::ChangeChoice(::HeadSequence newHead, ::HandsSequence newHands)
{
    headSequence = newHead;
    handsSequence = newHands;
}

void VorekEditor::ChangeHands()
{
    if (hands == nullptr || !roomSequencesPositionConfig) return;
    hands->SetSequence(handsSequence);
    // Loaded before ChangeHead runs, which takes the head's placement from currentConfig.
    currentConfig = roomSequencesPositionConfig->GetConfig(handsSequence);
    Place(TransformOf(hands->View(handsSequence)), currentConfig.HandTransform);
    Place(handTransform, currentConfig.HandTransform);
    ChangeHead();
}

void VorekEditor::ChangeHead()
{
    if (head == nullptr) return;
    head->SetSequence(headSequence);
    Place(TransformOf(head->View(headSequence)), currentConfig.HeadTransform);
    Place(headTransform, currentConfig.HeadTransform);
}

void VorekEditor::Update()
{
    if (headTransform == nullptr || handTransform == nullptr || !roomSequencesPositionConfig) return;
    currentConfig.HandTransform = Read(*handTransform);
    currentConfig.HeadTransform = Read(*headTransform);
    roomSequencesPositionConfig->SetConfig(handsSequence, currentConfig);
    if (hands != nullptr) Place(TransformOf(hands->View(handsSequence)), currentConfig.HandTransform);
    if (head != nullptr) Place(TransformOf(head->View(headSequence)), currentConfig.HeadTransform);
}
