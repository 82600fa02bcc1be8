#pragma once

// Loads sprites from the application's resources by path, asynchronously: a load
// completes on the main thread in a later frame, with the sprite, or with null when
// the path names none. Unload lets go of what a load of the path brought in.

#include <functional>
#include <memory>
#include <string>

namespace Vorek::Platform::Render {
class Sprite;
}

namespace Vorek::Views {

class ISpriteLoader {
public:
    using Completion = std::function<void(std::shared_ptr<Platform::Render::Sprite>)>;

    virtual ~ISpriteLoader() = default;
    virtual void LoadAsync(const std::string& path, Completion done) = 0;
    virtual void Unload(const std::string& path) = 0;
};

} // namespace Vorek::Views
