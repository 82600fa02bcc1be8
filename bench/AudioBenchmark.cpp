// What one frame of the sound lists costs with 200 live sound entities, each
// playing with a parameter component, when `changed` of them had that component
// replaced since the last frame (the replaces are part of the frame). The frame
// cost grows with the changed entities, not with the live ones. Also reports the
// heap allocations per frame.

#include "Contexts/Contexts.h"
#include "Platform/Audio/Headless.h"
#include "Systems/AudioSystems/AudioEventsStatic.h"
#include "Systems/AudioSystems/AudioSoundFeature.h"
#include "Systems/AudioSystems/SoundFactory.h"
#include "Systems/AudioSystems/SoundFeature.h"

#include "support/BenchSupport.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

constexpr int LiveSounds = 200;

void BM_AudioFrame(benchmark::State& state)
{
    using namespace Vorek::Systems::AudioSystems;
    const int changed = static_cast<int>(state.range(0));
    Vorek::Bench::BenchEngine engine("vorek-audio-bench");
    Contexts contexts;
    auto middleware = std::make_shared<Vorek::Platform::Audio::HeadlessAudio>();
    AudioEventsStatic events;
    SoundFeature sound(contexts);
    AudioSoundFeature audio(contexts, middleware, events);

    std::vector<GameEntity*> sounds;
    for (int i = 0; i < LiveSounds; ++i) {
        GameEntity& entity = SoundFactory::AudioSoundComponent(*contexts.game, "event:/Inscriptions/Hidden_Inscription_Timer");
        entity.AddHiddenInscriptionTimerSound(1.0f);
        sounds.push_back(&entity);
    }
    auto frame = [&] {
        engine.engine->time().Advance(1.0f / 60.0f);
        sound.Execute();
        audio.Execute();
        sound.Cleanup();
        audio.Cleanup();
    };
    frame();
    if (middleware->Playing().size() != LiveSounds) throw std::runtime_error("the sounds did not start");

    float pitch = 1.0f;
    long allocated = 0;
    std::size_t frames = 0;
    for (auto _ : state) {
        pitch += 0.01f;
        const long before = Vorek::Bench::Allocations();
        for (int i = 0; i < changed; ++i) sounds[static_cast<std::size_t>(i)]->ReplaceHiddenInscriptionTimerSound(pitch);
        frame();
        allocated += Vorek::Bench::Allocations() - before;
        ++frames;
    }
    if (changed > 0 && middleware->Instance(sounds[0]->audioSoundEventInstance().InstanceId->handle())
                               ->parameters.at("PitchLevel")
                               .value != pitch)
        throw std::runtime_error("the parameter did not follow its component");
    state.counters["live"] = LiveSounds;
    state.counters["allocs/frame"] = static_cast<double>(allocated) / static_cast<double>(frames);
}
BENCHMARK(BM_AudioFrame)->Arg(0)->Arg(10)->Arg(50)->Arg(200)->ArgName("changed")->Unit(benchmark::kMicrosecond);

} // namespace
