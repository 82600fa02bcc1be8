/*
 * Plays, stops and orders the looping clip of one pooled face, doing nothing where the controller
 * or clip is missing.
 */
#include "Views/Video/FaceFlashSequence.h"

#include "Platform/Clips/VectorClip.h"

using Vorek::Platform::Clips::ClipController;

int FaceFlashSequence::SortingOrder() const
{
    return clipController != nullptr && clipController->clip != nullptr ? clipController->clip->sortingOrder : 0;
}

void FaceFlashSequence::SortingOrder(int value)
{
    // The order is stored in the clip itself, so a value set while there is no clip is lost.
    if (clipController != nullptr && clipController->clip != nullptr) clipController->clip->sortingOrder = value;
}

void FaceFlashSequence::Play()
{
    if (clipController == nullptr) return;
    // The object is switched on before playing and, in Stop, off after stopping, so the controller
    // is told both while active.
    if (clipController->hasSceneObject()) clipController->sceneObject().SetActive(true);
    clipController->loopMode = Vorek::Platform::Clips::LoopMode::Loop;
    clipController->Play();
}

void FaceFlashSequence::Stop()
{
    if (clipController == nullptr) return;
    clipController->Stop();
    if (clipController->hasSceneObject()) clipController->sceneObject().SetActive(false);
}
