#pragma once

// Developer buttons for poking the running game: test entities, events, the
// character's state, views and probes of the save-class registry. Each operation is
// registered by name (the console runs them with "debug NAME [ARGS]"); Run looks
// one up, checks the number of arguments and logs an error for a bad call.
//
// With fixedUpdate set the tools step the tween manager themselves each frame, and
// the application leaves it alone.

#include "Platform/Engine/Scenes.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class Contexts;
class GameContext;

namespace Vorek::Platform::Engine {
class Transform;
}

// Fixtures for the subclass listing.
class BaseLol {
public:
    virtual ~BaseLol() = default;
};
class BaseLol1 : public BaseLol {};
class BaseLol2 : public BaseLol1 {};

class DebugRuntimeTools : public Vorek::Platform::Engine::Behaviour {
public:
    struct Operation {
        std::string name;
        std::string arguments; // as help shows them
        std::size_t minArguments = 0;
        std::size_t maxArguments = 0;
        std::function<void(const std::vector<std::string>&)> run;
    };

    Contexts* contexts = nullptr;
    GameContext* gameContext = nullptr;
    Vorek::Platform::Engine::Transform* left = nullptr;
    Vorek::Platform::Engine::Transform* right = nullptr;
    Vorek::Platform::Engine::Transform* up = nullptr;
    Vorek::Platform::Engine::Transform* down = nullptr;
    bool fixedUpdate = false;

    DebugRuntimeTools();
    ~DebugRuntimeTools() override;

    void Update() override;
    void OnDestroy() override;

    // Runs the operation of that name; false (with an error logged) for an unknown
    // name or a wrong number of arguments.
    bool Run(std::string_view name, const std::vector<std::string>& arguments);
    const std::vector<Operation>& operations() const { return operations_; }

    // The subclasses of BaseLol, by name, most derived last.
    static std::vector<std::string> SubclassesOfBaseLol();

    // The operations.
    void Measure();
    void UpdateInscription();
    void ListLogicCommands();
    void TestSub();
    void TestSerialization();
    void SetGyro();
    void TestRounding();
    void Blackout();
    void TestGenderChanger(int gender);
    void SetCameraWeb();
    void SkipIntervalPause();
    void TestBtn();
    void TestRange();
    void SetQuestion();
    void AddMoodLove();
    void TestBtn2();
    void TestCondition();
    void CreateSyllableGame();
    void CreateEventFor(int eventType, std::uint64_t id);
    void GetReaction(std::uint64_t id);
    void ShakeVorek();
    void SetLanguage(int language);
    void SetVorekChorea();
    void SetDiaryView();
    void SetCameraShaker();
    void MoveTo(const std::string& tag, float x, float y, float z, float speed);
    void SetNullTime(const std::string& bodyPart);
    void MoveCameraTo(float x, float y, float z, float speed);
    void EventScreenMoveSimulation(float x, float y);

private:
    GameContext* Game() const;
    void ChangeMood(float value, int component);
    void Add(std::string name, std::string arguments, std::size_t min, std::size_t max,
             std::function<void(const std::vector<std::string>&)> run);

    std::vector<Operation> operations_;
    bool steering_ = false; // whether this object switched the tweens to manual steps
};
