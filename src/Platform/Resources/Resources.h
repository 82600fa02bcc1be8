#pragma once

// The application's resources: sprites by path, loaded asynchronously and unloaded
// again. A load completes on the main thread, never in the frame that asked for it:
// the game calls CompleteLoads once at the start of every frame, which completes the
// loads asked for before the call (a load asked for by a completion waits for the
// next call). Tests call it by hand.
//
// A path resolves to the sprite a test registered (AddSprite) or to an image file
// "<folder>/<path>.png" of the content's resource folder; the sprite is named by the
// path. A path that resolves to nothing completes with no sprite.
//
// Loads of one path share one request while it is in flight. Each completed load
// with a sprite holds one reference on it; UnloadAsset lets go of one, and the last
// one out takes the asset out of memory (a later load reads it again).
//
// One Resources is current at a time (the one made last, while it lives), as the
// engine's static resource API would be.

#include "Platform/Render/Sprite.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vorek::Platform::Resources {

class Resources {
public:
    using Completion = std::function<void(const std::shared_ptr<Render::Sprite>&)>;

    explicit Resources(std::filesystem::path folder = {});
    ~Resources();
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;

    static bool HasCurrent();
    // Throws std::logic_error when none is current.
    static Resources& Current();

    // A sprite that `path` resolves to, ahead of the folder's files.
    void AddSprite(const std::string& path, std::shared_ptr<Render::Sprite> sprite = nullptr);

    // Asks for the sprite at `path`; `completed` runs with it (null when the path
    // holds none) when the load completes.
    void LoadAsync(const std::string& path, Completion completed);
    // Completes the loads asked for before this call, in the order asked; returns how
    // many requests completed.
    int CompleteLoads();

    // Lets go of one reference on a loaded sprite; null and unknown sprites are
    // ignored.
    void UnloadAsset(const std::shared_ptr<Render::Sprite>& sprite);

    // Requests in flight (one per path).
    int pendingCount() const { return static_cast<int>(pending_.size()); }
    // Sprites held in memory, and the references on one of them.
    int loadedCount() const { return static_cast<int>(loaded_.size()); }
    int References(const std::string& path) const;
    // Requests started since the layer was made (a load that joined a request in
    // flight starts none).
    int requestsStarted() const { return requestsStarted_; }

private:
    struct Request {
        std::string path;
        std::vector<Completion> completions;
    };
    struct Loaded {
        std::shared_ptr<Render::Sprite> sprite;
        int references = 0;
    };

    std::shared_ptr<Render::Sprite> Resolve(const std::string& path) const;

    std::filesystem::path folder_;
    std::map<std::string, std::shared_ptr<Render::Sprite>, std::less<>> registered_;
    std::vector<std::shared_ptr<Request>> pending_;
    std::map<std::string, Loaded, std::less<>> loaded_;
    int requestsStarted_ = 0;
    Resources* previous_ = nullptr;
};

} // namespace Vorek::Platform::Resources
