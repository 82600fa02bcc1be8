#include "Platform/Render/Texture.h"

#include <stdexcept>

namespace Vorek::Platform::Render {

Texture::Texture(int width, int height, TextureFormat format, bool mipChain, bool linear)
    : width_(width), height_(height), format_(format), mipChain_(mipChain), linear_(linear)
{
    if (width < 0 || height < 0)
        throw std::invalid_argument("Texture: a size of " + std::to_string(width) + " by " + std::to_string(height) +
                                    " is below zero.");
    texels_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
}

std::size_t Texture::At(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        throw std::out_of_range("Texture: texel (" + std::to_string(x) + ", " + std::to_string(y) +
                                ") is outside " + std::to_string(width_) + " by " + std::to_string(height_) + ".");
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
}

void Texture::SetPixel(int x, int y, Color32 value) { texels_[At(x, y)] = value; }

Color32 Texture::GetPixel(int x, int y) const { return texels_[At(x, y)]; }

std::map<std::string, std::shared_ptr<Texture>>& Textures::All()
{
    static std::map<std::string, std::shared_ptr<Texture>> textures;
    return textures;
}

std::shared_ptr<Texture> Textures::Get(const std::string& name)
{
    auto& all = All();
    auto found = all.find(name);
    if (found != all.end()) return found->second;
    auto made = std::make_shared<Texture>(name);
    all.emplace(name, made);
    return made;
}

std::shared_ptr<Texture> Textures::Find(const std::string& name)
{
    auto& all = All();
    auto found = all.find(name);
    return found == all.end() ? nullptr : found->second;
}

void Textures::Clear() { All().clear(); }

} // namespace Vorek::Platform::Render
