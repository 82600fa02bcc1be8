#pragma once

// A texture as materials refer to it: a name. The pixels are not kept: nothing here
// draws.

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace Vorek::Platform::Render {

class Texture {
public:
    Texture() = default;
    explicit Texture(std::string textureName) : name(std::move(textureName)) {}

    std::string name;
};

// The textures by name, one shared texture a name: whoever asks for a name gets the
// same texture.
class Textures {
public:
    // The texture of this name, made the first time it is asked for.
    static std::shared_ptr<Texture> Get(const std::string& name);
    // The texture of this name; null when none has been made.
    static std::shared_ptr<Texture> Find(const std::string& name);
    // Forgets every texture.
    static void Clear();

private:
    static std::map<std::string, std::shared_ptr<Texture>>& All();
};

} // namespace Vorek::Platform::Render
