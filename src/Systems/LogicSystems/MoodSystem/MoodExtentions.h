#pragma once

#include "Platform/Core/OrderedMap.h"

class Contexts;
class GameEntity;
struct MoodPointsSet;

// Vorek's mood: lyrical or aggressive, or neither.
enum class VorekMood : int { None = 0, Lyric = 1, Aggro = 2 };

class MoodExtentions {
public:
    // The game component index of each mood's flag: Aggro, then Lyric.
    static const ::Vorek::Platform::Core::OrderedMap<VorekMood, int>& VorekMoodComponents();

    // Removes every mood flag from the target, then adds the one the mood names (None
    // and any value without a flag leave none).
    static void SetMood(GameEntity& target, VorekMood mood);

    // The set held by the unique MoodPoints of calculations (the record itself); null
    // when there is none.
    static ::MoodPointsSet* MoodPoints(Contexts& contexts);
};
