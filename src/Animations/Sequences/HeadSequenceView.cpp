/*
 * Picks a head sequence from a fixed list by a random index, falling back to the first entry when
 * no engine is running.
 */
#include "Animations/Sequences/HeadSequenceView.h"

#include "Platform/Engine/Engine.h"

#include <array>

namespace Vorek::Animations::Sequences {

::HeadSequence HeadSequenceView::GetRandomChoreaSequence()
{
    static constexpr std::array<::HeadSequence, 1> choreaSequences{::HeadSequence::Chorea};
    int index = 0;
    if (Platform::Engine::Engine::HasCurrent())
        index = Platform::Engine::Engine::Current().random().Range(0, static_cast<int>(choreaSequences.size()));
    // Keeps the array access in range whatever was drawn: with one entry, an index of 1 becomes 0.
    if (index < 0 || index >= static_cast<int>(choreaSequences.size())) index = 0;
    return choreaSequences[static_cast<std::size_t>(index)];
}

} // namespace Vorek::Animations::Sequences
