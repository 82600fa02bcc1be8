#pragma once

// The chorea video: at binding it plays a clip drawn from `clips` on a loop into the
// main camera, its sprite hidden until the clip is prepared, and waits at most 2 s for
// the preparation. Prepared in time, the sprite shows and the chorea system starts
// the scream; not prepared in time, the chorea ends at the next run of that system,
// silent and unseen. The view reports through the entity's ChoreaVideoViewData.
// Without any clip, or when the player reports an error, it logs an error naming its
// template (and the clip) and ends at once, as a chorea whose time is up.

#include "ComponentListeners/EntityViewPoolObj.h"
#include "Platform/Ecs/Event.h"
#include "Platform/Engine/Routines.h"
#include "Views/IContextsInjectable.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vorek::Platform::Render {
class SpriteRenderer;
}
namespace Vorek::Platform::Video {
class VideoPlayer;
struct VideoClip;
} // namespace Vorek::Platform::Video

class ChoreaVideo final : public ::Vorek::ComponentListeners::EntityViewPoolObj, public ::Vorek::Views::IContextsInjectable {
public:
    static constexpr float PreparationWait = 2.0f;

    ::Vorek::Platform::Render::SpriteRenderer* spriteRenderer = nullptr;
    ::Vorek::Platform::Video::VideoPlayer* player = nullptr;
    ::Contexts* contexts = nullptr;
    std::vector<std::shared_ptr<const ::Vorek::Platform::Video::VideoClip>> clips;
    // The name the template was registered under, for the log.
    std::string templateName;

    ~ChoreaVideo() override;
    void Inject(::Contexts& injected) override { contexts = &injected; }

    void BindPullObjComponentsToEntity(::GameEntity* entity) override;
    void UninitPoolObj() override;
    // Steps the preparation wait.
    void Update() override;

    void Play();
    void Stop();

    bool isWaiting() const { return waitWhileVideoPreperedCoroutine.has_value(); }

private:
    void StepRoutine(float deltaTime);
    ::Vorek::Platform::Engine::Routine WaitWhileVideoPrepered();
    void OnPrepareCompleted();
    void OnWaitOver();
    void EndNow(const std::string& problem);
    void StopWait();
    void Unsubscribe();

    std::optional<::Vorek::Platform::Engine::Routine> waitWhileVideoPreperedCoroutine;
    ::GameEntity* entity_ = nullptr;
    std::int64_t entityCreationIndex_ = -1;
    ::Vorek::Platform::Ecs::Event<::Vorek::Platform::Video::VideoPlayer&>::Token prepareToken_ = 0;
    ::Vorek::Platform::Ecs::Event<::Vorek::Platform::Video::VideoPlayer&, const std::string&>::Token errorToken_ = 0;
    bool stepping_ = false;
    bool stopped_ = false;
};
