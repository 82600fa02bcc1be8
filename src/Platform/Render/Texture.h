#pragma once

// A texture as materials refer to it: a name. Textures loaded by name keep no
// pixels (nothing here draws); textures made in code keep theirs, 8-bit red, green,
// blue and alpha per texel, written texel by texel and read back by whoever inspects
// the scene.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Vorek::Platform::Render {

// One texel of 8-bit channels.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Color32&) const = default;
};

enum class TextureFormat { None, RGBA32 };
enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp };

class Texture {
public:
    Texture() = default;
    explicit Texture(std::string textureName) : name(std::move(textureName)) {}
    // A texture made in code: `width` by `height` texels of `format`, all zero; with
    // `linear` its values are read as they are (no colour-space conversion). A size
    // below zero fails with std::invalid_argument.
    Texture(int width, int height, TextureFormat format, bool mipChain, bool linear);

    std::string name;
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;

    int width() const { return width_; }
    int height() const { return height_; }
    TextureFormat format() const { return format_; }
    bool mipChain() const { return mipChain_; }
    bool linear() const { return linear_; }

    // Texel (x, y), x from the left and y from the bottom; outside the texture
    // fails with std::out_of_range.
    void SetPixel(int x, int y, Color32 value) { texels_[At(x, y)] = value; }
    Color32 GetPixel(int x, int y) const { return texels_[At(x, y)]; }
    // Hands the texels written so far to the drawing side.
    void Apply() { ++applies_; }
    int applyCount() const { return applies_; }

private:
    std::size_t At(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) OutOfRange(x, y);
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }
    [[noreturn]] void OutOfRange(int x, int y) const;

    int width_ = 0;
    int height_ = 0;
    TextureFormat format_ = TextureFormat::None;
    bool mipChain_ = false;
    bool linear_ = false;
    int applies_ = 0;
    std::vector<Color32> texels_;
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
