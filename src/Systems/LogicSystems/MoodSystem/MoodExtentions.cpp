/*
 * Gives mood code one place to switch the mood flag on an entity and to reach the current mood
 * points.
 */
#include "Systems/LogicSystems/MoodSystem/MoodExtentions.h"

#include "Contexts/Contexts.h"

#include <vector>

const ::Vorek::Platform::Core::OrderedMap<VorekMood, int>& MoodExtentions::VorekMoodComponents()
{
    // Built on the first call, so it can be used even while other files' static objects are being
    // initialized.
    static const ::Vorek::Platform::Core::OrderedMap<VorekMood, int> components = [] {
        ::Vorek::Platform::Core::OrderedMap<VorekMood, int> made;
        made[VorekMood::Aggro] = GameComponentsLookup::AggroMood;
        made[VorekMood::Lyric] = GameComponentsLookup::LyricMood;
        return made;
    }();
    return components;
}

void MoodExtentions::SetMood(GameEntity& target, VorekMood mood)
{
    static thread_local std::vector<int> indices;
    // The loop runs over this list of indices, not over the entity's live components, so removing
    // a component does not disturb it.
    target.GetComponentIndices(indices);
    for (const int index : indices) {
        if (dynamic_cast<::IMood*>(target.GetComponent(index)) != nullptr) target.RemoveComponent(index);
    }
    const auto& components = VorekMoodComponents();
    const auto found = components.find(mood);
    if (found == components.end()) return;
    // The else branch relies on the map holding just two moods; a further entry would need a
    // branch of its own.
    if (found->second == GameComponentsLookup::AggroMood) target.isAggroMood(true);
    else target.isLyricMood(true);
}

::MoodPointsSet* MoodExtentions::MoodPoints(Contexts& contexts)
{
    // The pointer is borrowed from the shared pointer in the component, so use it at once and do
    // not store it.
    CalculationsEntity* holder = contexts.calculations->moodPointsEntity();
    return holder != nullptr ? holder->moodPoints().MoodPointsSet.get() : nullptr;
}
