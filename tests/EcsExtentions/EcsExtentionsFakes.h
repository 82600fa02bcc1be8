#pragma once

// Stand-ins for the services and view parts the helper extensions work with. Each
// records what it was asked, in order.

#include "ComponentListeners/IEventListener.h"
#include "Platform/Ecs/Entity.h"
#include "Platform/Engine/SceneObject.h"
#include "Services/Idenifier/IIdentifierService.h"
#include "Services/Vibrator/IVibrator.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace EcsExtentionsTesting {

// Counts per kind from a chosen start, so that drawn numbers are recognisable.
class FakeIdentifierService final : public Vorek::Services::Idenifier::IIdentifierService {
public:
    explicit FakeIdentifierService(std::uint64_t start = 100) : start_(start) {}

    std::uint64_t Next(Vorek::Services::Idenifier::Identity identity) override
    {
        kinds.push_back(identity);
        return last_[identity] = Last(identity) + 1;
    }
    std::uint64_t Last(Vorek::Services::Idenifier::Identity identity) const override
    {
        const auto found = last_.find(identity);
        return found == last_.end() ? start_ : found->second;
    }

    std::vector<Vorek::Services::Idenifier::Identity> kinds;

private:
    std::uint64_t start_;
    std::map<Vorek::Services::Idenifier::Identity, std::uint64_t> last_;
};

class FakeVibrator final : public IVibrator {
public:
    void Vibrate(std::int64_t milliseconds) override { calls.push_back("Vibrate " + std::to_string(milliseconds)); }
    void Vibrate(const std::vector<std::int64_t>& pattern) override
    {
        std::string text = "Vibrate [";
        for (std::size_t i = 0; i < pattern.size(); ++i) text.append(i ? "," : "").append(std::to_string(pattern[i]));
        calls.push_back(text + "]");
    }
    void Cancel() override { calls.push_back("Cancel"); }
    Vorek::Services::Vibrator::IVibratorState* State() override { return nullptr; }
    void NextStep() override { calls.push_back("NextStep"); }

    std::vector<std::string> calls;
};

// A listener part that writes "<name> <call>" into a log shared by the parts of a test.
class RecordingListener : public Vorek::Platform::Engine::ScenePart, public Vorek::ComponentListeners::IEventListener {
public:
    RecordingListener(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}

    void RegisterListeners(Vorek::Platform::Ecs::Entity& entity) override
    {
        registeredOn = &entity;
        log_.push_back(name_ + " register");
    }
    void UnregisterListeners(Vorek::Platform::Ecs::Entity& entity) override
    {
        unregisteredFrom = &entity;
        log_.push_back(name_ + " unregister");
    }
    void UpdateListeners() override { log_.push_back(name_ + " update"); }

    Vorek::Platform::Ecs::Entity* registeredOn = nullptr;
    Vorek::Platform::Ecs::Entity* unregisteredFrom = nullptr;

private:
    std::string name_;
    std::vector<std::string>& log_;
};

} // namespace EcsExtentionsTesting
