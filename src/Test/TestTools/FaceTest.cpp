/*
 * Works on a stored list of clips that the other methods hide, show, move or reorder. The list
 * does not refresh itself, so CollectClips has to run first and again when the children change.
 */
#include "Test/TestTools/FaceTest.h"

#include "Platform/Clips/VectorClip.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/SceneObject.h"

#include <algorithm>
#include <utility>

using Vorek::Platform::Engine::Engine;

void FaceTest::CollectClips()
{
    clips.clear();
    sceneObject().GetPartsInChildren(clips, true);
}

void FaceTest::ActiveRng(int count)
{
    auto& random = Engine::Current().random();
    std::vector<std::pair<int, Vorek::Platform::Clips::VectorClip*>> keyed;
    for (auto* clip : clips) {
        clip->sceneObject().SetActive(false);
        keyed.emplace_back(random.Range(0, 100), clip);
    }
    // Clips with equal keys keep their list order: keys 40, 7, 40 put the second clip first, then
    // the first, then the third.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // A negative count becomes 0 before the cast, which would otherwise wrap it to a huge number;
    // asking for 5 of 3 clips shows 3.
    const std::size_t shown = std::min<std::size_t>(keyed.size(), static_cast<std::size_t>(std::max(count, 0)));
    for (std::size_t at = 0; at < shown; ++at) {
        keyed[at].second->sceneObject().SetActive(true);
        keyed[at].second->sortingOrder = random.Range(kMinOrder, kMaxOrder);
    }
}

void FaceTest::ChangePosition(Vorek::Platform::Engine::Vector3 offset)
{
    for (auto* clip : clips) {
        auto& transform = clip->sceneObject().transform();
        // Adds to the present local position, so repeated calls accumulate.
        transform.localPosition(transform.localPosition() + offset);
    }
}

void FaceTest::ChangeOrder()
{
    auto& random = Engine::Current().random();
    for (auto* clip : clips)
        if (clip->sceneObject().activeSelf()) clip->sortingOrder = random.Range(kMinOrder, kMaxOrder);
}
