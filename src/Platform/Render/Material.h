#pragma once

// Materials: named sets of shader properties (floats, vectors of four floats,
// textures and vector arrays, each set and read by name). A template is shared by
// whatever draws with it unchanged; a renderer that animates its material works on
// an instance, a copy of the template's properties that changes alone. Nothing
// draws here: the values are kept for whoever inspects the scene.

#include "Platform/Engine/ValueTypes.h"
#include "Platform/Render/Texture.h"

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Vorek::Platform::Render {

class Material {
public:
    explicit Material(std::string name = "New Material") : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    // Whether the material was made by Instantiate.
    bool isInstance() const { return instance_; }

    // A new material with this one's properties, named "<name> (Instance)"; later
    // changes to either leave the other as it is.
    std::shared_ptr<Material> Instantiate() const;

    // The texture property "_MainTex": what the material draws by default.
    static constexpr const char* MainTextureProperty = "_MainTex";
    std::shared_ptr<Texture> mainTexture() const { return GetTexture(MainTextureProperty); }
    void mainTexture(std::shared_ptr<Texture> value) { SetTexture(MainTextureProperty, std::move(value)); }

    // Takes every property of `other` (its name stays); properties `other` does not
    // have are kept. Properties already held are overwritten in place, so refilling a
    // copy from its template allocates nothing once it holds the same names.
    void OverwriteWith(const Material& other);

    // A property of any kind by this name.
    bool HasProperty(const std::string& property) const;

    // Setting a property of one kind replaces a property of another kind of the
    // same name. Reading a property the material does not have of that kind gives
    // zero (an empty array, a null texture).
    void SetFloat(const std::string& property, float value);
    float GetFloat(const std::string& property) const;
    void SetVector(const std::string& property, Engine::Vector4 value);
    Engine::Vector4 GetVector(const std::string& property) const;
    void SetTexture(const std::string& property, std::shared_ptr<Texture> value);
    std::shared_ptr<Texture> GetTexture(const std::string& property) const;
    void SetVectorArray(const std::string& property, std::vector<Engine::Vector4> values);
    const std::vector<Engine::Vector4>& GetVectorArray(const std::string& property) const;
    // The same, copied into the array the material already holds under that name,
    // so refilling an array of no more entries allocates nothing.
    void AssignVectorArray(const std::string& property, std::span<const Engine::Vector4> values);

private:
    void Forget(const std::string& property);

    std::string name_;
    bool instance_ = false;
    std::map<std::string, float> floats_;
    std::map<std::string, Engine::Vector4> vectors_;
    std::map<std::string, std::shared_ptr<Texture>> textures_;
    std::map<std::string, std::vector<Engine::Vector4>> vectorArrays_;
};

// The material templates by name, filled by content or code. It starts with the
// game's built-in templates:
// - "Fog": the screen fog, with the floats "_Disolve" (how far the fog has closed)
//   and "_TwirlStrenght", the vector "_TwirlCenter" and the texture "_AlphamapTex"
//   (its shape), all zero.
class Materials {
public:
    static constexpr const char* Fog = "Fog";

    // Registers `material` under `name` in place of any template of that name.
    static void Register(const std::string& name, std::shared_ptr<Material> material);
    // The template of this name; null when none is registered.
    static std::shared_ptr<Material> Find(const std::string& name);
    // Back to the built-in templates only.
    static void Reset();

    // A fresh "Fog" template with its properties.
    static std::shared_ptr<Material> MakeFogTemplate();

private:
    static std::map<std::string, std::shared_ptr<Material>>& All();
};

} // namespace Vorek::Platform::Render
