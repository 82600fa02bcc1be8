/*
 * Stores material properties in one map per kind and keeps the shared templates by name. A
 * property name sits in at most one of the four maps: each setter first removes it from all of
 * them unless its own map already holds it. Getters search only the map of their kind and never
 * add an entry. The template registry hands out shared pointers, so a change made through one is
 * seen by every holder; Instantiate is the way to get a separate set.
 */
#include "Platform/Render/Material.h"

namespace Vorek::Platform::Render {

std::shared_ptr<Material> Material::Instantiate() const
{
    // The copy gets its own maps, but its texture pointers still refer to the same textures.
    // Instantiating an instance adds the suffix again: "Fog (Instance)" becomes "Fog (Instance)
    // (Instance)".
    auto copy = std::make_shared<Material>(*this);
    copy->name_ = name_ + " (Instance)";
    copy->instance_ = true;
    return copy;
}

bool Material::HasProperty(const std::string& property) const
{
    return floats_.count(property) != 0 || vectors_.count(property) != 0 || textures_.count(property) != 0 ||
           vectorArrays_.count(property) != 0;
}

void Material::Forget(const std::string& property)
{
    floats_.erase(property);
    vectors_.erase(property);
    textures_.erase(property);
    vectorArrays_.erase(property);
}

void Material::SetFloat(const std::string& property, float value)
{
    // If the name is already a float, no other map can hold it and the value is overwritten in
    // place. If it was a vector, Forget drops that first; otherwise HasProperty and OverwriteWith
    // would see two kinds under one name.
    if (floats_.count(property) == 0) Forget(property);
    floats_[property] = value;
}

float Material::GetFloat(const std::string& property) const
{
    auto found = floats_.find(property);
    return found == floats_.end() ? 0.0f : found->second;
}

void Material::SetVector(const std::string& property, Engine::Vector4 value)
{
    if (vectors_.count(property) == 0) Forget(property);
    vectors_[property] = value;
}

Engine::Vector4 Material::GetVector(const std::string& property) const
{
    auto found = vectors_.find(property);
    return found == vectors_.end() ? Engine::Vector4{} : found->second;
}

void Material::SetTexture(const std::string& property, std::shared_ptr<Texture> value)
{
    if (textures_.count(property) == 0) Forget(property);
    // A null texture still counts as a held property, so HasProperty is true for it.
    textures_[property] = std::move(value);
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& property) const
{
    auto found = textures_.find(property);
    return found == textures_.end() ? nullptr : found->second;
}

void Material::SetVectorArray(const std::string& property, std::vector<Engine::Vector4> values)
{
    if (vectorArrays_.count(property) == 0) Forget(property);
    vectorArrays_[property] = std::move(values);
}

void Material::OverwriteWith(const Material& other)
{
    // Without this return, AssignVectorArray would assign a vector from its own elements, which
    // std::vector does not allow.
    if (&other == this) return;
    for (const auto& [name, value] : other.floats_) SetFloat(name, value);
    for (const auto& [name, value] : other.vectors_) SetVector(name, value);
    for (const auto& [name, value] : other.textures_) SetTexture(name, value);
    // SetVectorArray would build a new vector for its by-value parameter; this call reuses the
    // storage already held.
    for (const auto& [name, values] : other.vectorArrays_) AssignVectorArray(name, values);
}

void Material::AssignVectorArray(const std::string& property, std::span<const Engine::Vector4> values)
{
    if (vectorArrays_.count(property) == 0) Forget(property);
    vectorArrays_[property].assign(values.begin(), values.end());
}

const std::vector<Engine::Vector4>& Material::GetVectorArray(const std::string& property) const
{
    // Static, so the reference returned for a missing name stays valid after the call.
    static const std::vector<Engine::Vector4> none;
    auto found = vectorArrays_.find(property);
    return found == vectorArrays_.end() ? none : found->second;
}

std::shared_ptr<Material> Materials::MakeFogTemplate()
{
    auto fog = std::make_shared<Material>(Fog);
    // Zero and null are set explicitly so that the names exist: HasProperty finds them and
    // OverwriteWith carries them over.
    fog->SetFloat("_Disolve", 0.0f);
    fog->SetFloat("_TwirlStrenght", 0.0f);
    fog->SetVector("_TwirlCenter", {});
    fog->SetTexture("_AlphamapTex", nullptr);
    return fog;
}

std::map<std::string, std::shared_ptr<Material>>& Materials::All()
{
    static std::map<std::string, std::shared_ptr<Material>> all{{Fog, MakeFogTemplate()}};
    return all;
}

void Materials::Register(const std::string& name, std::shared_ptr<Material> material)
{
    All()[name] = std::move(material);
}

std::shared_ptr<Material> Materials::Find(const std::string& name)
{
    auto& all = All();
    auto found = all.find(name);
    return found == all.end() ? nullptr : found->second;
}

void Materials::Reset()
{
    auto& all = All();
    // Templates handed out earlier live on with their holders, but Find returns the new "Fog" from
    // here on.
    all.clear();
    all.emplace(Fog, MakeFogTemplate());
}

} // namespace Vorek::Platform::Render
