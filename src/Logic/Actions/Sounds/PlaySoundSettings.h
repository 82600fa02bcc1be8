#pragma once

// A serializable record of a sound to play on a target. The member tables know it
// (PlaySoundAction holds a list of them); nothing in the game builds or reads one.

#include "Components/FieldTypes.h"

#include <memory>
#include <string>

class PlaySoundSettings {
public:
    // An audio clip, known by its name.
    struct AudioClip {
        std::string name;
    };
    // How the sound repeats; its settings are not read.
    struct SoundRepeatSettings {
        bool Repeat = false;
        int Count = 0;
        float Interval = 0.0f;
    };

    // The clip's name when a clip is set, else SoundName.
    std::string GetSoundName() const { return Sound ? Sound->name : SoundName; }

    ActionTargetInfo TargetInfo;
    std::string SoundName;
    std::shared_ptr<const AudioClip> Sound;
    float SoundVolume = 1.0f;
    SoundRepeatSettings RepeatSettings;
    std::string BindToRoomId;
    // Seconds before the sound starts.
    float Delay = 0.0f;
};
