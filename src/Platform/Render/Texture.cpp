#include "Platform/Render/Texture.h"

namespace Vorek::Platform::Render {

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
