/*
 * Sizes the texel store of textures made in code, words the error for texels outside it, and keeps
 * one table of named textures. Get and Find share the map that All holds: Get adds a missing name,
 * Find only looks. Clear empties the map, but a texture still held elsewhere lives on through its
 * shared pointer.
 */
#include "Platform/Render/Texture.h"

#include <stdexcept>

namespace Vorek::Platform::Render {

Texture::Texture(int width, int height, TextureFormat format, bool mipChain, bool linear)
    : width_(width), height_(height), format_(format), mipChain_(mipChain), linear_(linear)
{
    // Must come before the resize, where a negative size cast to size_t would become a huge one.
    // Zero passes and gives no texels.
    if (width < 0 || height < 0)
        throw std::invalid_argument("Texture: a size of " + std::to_string(width) + " by " + std::to_string(height) +
                                    " is below zero.");
    texels_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
}

void Texture::OutOfRange(int x, int y) const
{
    throw std::out_of_range("Texture: texel (" + std::to_string(x) + ", " + std::to_string(y) + ") is outside " +
                            std::to_string(width_) + " by " + std::to_string(height_) + ".");
}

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
