#pragma once

// A plain video that blocks the user interface while it plays. Taken from the pool it
// holds the game blocked and plays into the main camera; at the clip's end, or when
// the player reports an error (logged with the clip's name), it lets go of the block
// and tells the story (VideoComplete for its entity, then its destruction, as two
// logic commands). A view sent back to the pool early lets go of its block, stops the
// player and sends nothing.

#include "Platform/Ecs/Event.h"
#include "Views/IContextsInjectable.h"
#include "Views/Video/VideoBehaviour.h"
#include "Views/Video/VideoViewSupport.h"

#include <string>

namespace Vorek::Platform::Video {
class VideoPlayer;
}

class VideoPlayerWithUIBlockBehaviour final : public ::VideoBehaviour, public ::Vorek::Views::IContextsInjectable {
public:
    ::Contexts* contexts = nullptr;
    // On the same object; set in the template.
    ::Vorek::Platform::Video::VideoPlayer* player = nullptr;

    ~VideoPlayerWithUIBlockBehaviour() override;
    void Inject(::Contexts& injected) override { contexts = &injected; }

    void InitPoolObj() override;
    void UninitPoolObj() override;

    bool blocksGame() const { return block_.held(); }

private:
    void Subscribe();
    void Unsubscribe();
    void OnEndVideo();
    void OnError(const std::string& message);

    ::Vorek::Views::Video::GameBlockHold block_;
    ::Vorek::Platform::Ecs::Event<::Vorek::Platform::Video::VideoPlayer&>::Token endToken_ = 0;
    ::Vorek::Platform::Ecs::Event<::Vorek::Platform::Video::VideoPlayer&, const std::string&>::Token errorToken_ = 0;
    bool playing_ = false;
};
