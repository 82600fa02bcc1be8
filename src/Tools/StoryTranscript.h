#pragma once

// A transcript of what the story did, one line per happening, each led by the engine's
// frame number (never the wall clock), so that a seeded replay writes the same text on
// every run:
//   - the game logic events raised ("event HudAnimationActionComplete for 7 (UITextHudAnimator)");
//   - the logic commands the executor takes, by their action components and, for
//     command lists, the command classes ("command for 3 (vorek): ExecuteCommandsAction
//     [PlaySoundEventAction]"); the empty filler commands are left out;
//   - the scripts' moves ("script MainStory at main-wait", "script MainStory ends");
//   - the HUD texts made ("hud text \"You came.\"") and each part of a HUD queue as it
//     shows on screen ("hud queue part 1/2 \"...\""), found among the visible text
//     components of the scene, so whichever HUD shows them is seen;
//   - Vorek's mood values and mood, his animation set, head and hand sequences and room;
//   - the current room, its switches and the pinch zooms towards a portal ("portal
//     zoom starts on Room1_3/Window", "... enters ..." or "... falls back from ...");
//   - a syllable game's start ("syllable game starts, 3 attempts: \"ka\" \"ta\"") and end
//     ("syllable game won \"kata\" after 0 failed attempts" or "syllable game lost after 3
//     failed attempts");
//   - the settings menu opening and closing, with its tab ("settings menu opens on
//     None", "settings menu closes on Language");
//   - questions asked and answered and their counters ("question \"q\" answered Yes",
//     "question counter Forest: good 1, bad 0"), the diary's notes and page ("diary
//     holds 2 notes, the last \"owl\"", "diary at note 1"), the gallery's opening and
//     closing;
//   - inscriptions: a request ("inscription request \"rub_me\" for place t3_5"), the
//     place a tagged one lands on ("inscription rub-me on t3_5 in Room1_3"), the phases
//     its script runs ("inscription rub-me runs its step phase"), a rub's progress by
//     quarters ("... rubbed 2/4"), a multitap's taps ("... taps 1/3"), a hidden one's
//     reveal ("... revealed") and its end ("... ends");
//   - the sounds started.
// It watches the contexts' groups and reads the scene; it changes nothing. The lines
// go to the file as each frame ends; memory keeps only the latest of them.

#include "Platform/Core/RingBuffer.h"
#include "Services/UITextHud/UITextHudAnimator.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

class Contexts;

namespace Vorek::Platform::Engine {
class SceneManager;
}

namespace Vorek::Tools {

class StoryTranscript {
public:
    static constexpr std::size_t DefaultKeptLines = 10000;

    // Watches `contexts` from now on. With a file, the lines are written to it (the
    // file is made anew) at the end of every frame; `scenes` are searched for the HUD
    // queue texts on screen (with none, only the store's objects are). The latest
    // `keptLines` lines stay readable in memory.
    StoryTranscript(Contexts& contexts, Platform::Engine::SceneManager* scenes, std::filesystem::path file = {},
                    std::size_t keptLines = DefaultKeptLines);
    ~StoryTranscript();
    StoryTranscript(const StoryTranscript&) = delete;
    StoryTranscript& operator=(const StoryTranscript&) = delete;

    // After the frame: looks for the waiting HUD queue parts on screen and writes the
    // frame's lines to the file.
    void EndFrame();

    // The latest lines, oldest first: all of them while there are no more than the
    // lines kept.
    std::vector<std::string> lines() const { return kept_.ToVector(); }
    // Every line made so far, kept or not.
    std::uint64_t lineCount() const { return lineCount_; }
    // False once a line could not be written to the file.
    bool ok() const { return !file_.is_open() || !file_.fail(); }

private:
    struct Queue {
        std::shared_ptr<::UITextHudAnimator::Parts> parts;
        std::size_t shown = 0;
        bool completed = false;
        // The text objects (with their text) that already showed a part of this queue.
        std::set<std::pair<const void*, std::string>> claimed;
    };

    void Add(std::string text);
    std::string Target(std::uint64_t unsavableId) const;
    void FindQueueTextsOnScreen();
    void Flush();

    Contexts& contexts_;
    Platform::Engine::SceneManager* scenes_;
    std::ofstream file_;
    Platform::Core::RingBuffer<std::string> kept_;
    // The frame's lines, until they are in the file.
    std::vector<std::string> unwritten_;
    std::uint64_t lineCount_ = 0;
    std::vector<Queue> queues_;
    // Undoes one subscription each.
    std::vector<std::function<void()>> unsubscribe_;
};

} // namespace Vorek::Tools
