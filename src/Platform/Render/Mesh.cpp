/*
 * Fills, empties and hands over a mesh's lists, without checking that their lengths agree. Both
 * SetUVs overloads go through the component accessors, which choose the list and reject a channel
 * of the wrong width.
 */
#include "Platform/Render/Mesh.h"

namespace Vorek::Platform::Render {

void Mesh::Clear()
{
    vertices_.clear();
    uv0_.clear();
    uv1_.clear();
    uv2_.clear();
    uv3_.clear();
    colors_.clear();
    triangles_.clear();
    // The name and the upload count are left as they are.
    readable_ = true;
}

std::vector<Engine::Vector2>& Mesh::uv2Components(int channel)
{
    if (channel == 0) return uv0_;
    if (channel == 1) return uv1_;
    throw std::out_of_range("Mesh: texture coordinate set " + std::to_string(channel) +
                            " does not take two components.");
}

std::vector<Engine::Vector4>& Mesh::uv4Components(int channel)
{
    if (channel == 2) return uv2_;
    if (channel == 3) return uv3_;
    throw std::out_of_range("Mesh: texture coordinate set " + std::to_string(channel) +
                            " does not take four components.");
}

void Mesh::SetUVs(int channel, std::span<const Engine::Vector2> values)
{
    // The accessor throws before anything is assigned, so a bad channel changes no list. The
    // values must not view the list being filled.
    uv2Components(channel).assign(values.begin(), values.end());
}

void Mesh::SetUVs(int channel, std::span<const Engine::Vector4> values)
{
    uv4Components(channel).assign(values.begin(), values.end());
}

void Mesh::UploadMeshData(bool markNoLongerReadable)
{
    ++uploads_;
    // Passing false does not make an unreadable mesh readable again; only Clear does.
    if (markNoLongerReadable) readable_ = false;
}

} // namespace Vorek::Platform::Render
