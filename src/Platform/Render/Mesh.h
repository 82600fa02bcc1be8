#pragma once

// A mesh as plain data: positions, four sets of texture coordinates (sets 0 and 1 of
// two components, sets 2 and 3 of four), vertex colours and one index list of
// triangles. Nothing draws here: whoever inspects the scene reads the lists back.
//
// The lists keep their storage when cleared, so a mesh refilled with no more
// vertices than before allocates nothing.

#include "Platform/Engine/ValueTypes.h"

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vorek::Platform::Render {

class Mesh {
public:
    Mesh() = default;
    explicit Mesh(std::string meshName) : name(std::move(meshName)) {}

    std::string name;

    // Empties every list (their storage stays) and makes the mesh readable again.
    void Clear();

    void SetVertices(std::span<const Engine::Vector3> values) { vertices_.assign(values.begin(), values.end()); }
    // Sets 0 and 1 take two components, sets 2 and 3 four; any other set, or a set
    // of the other width, fails with std::out_of_range.
    void SetUVs(int channel, std::span<const Engine::Vector2> values);
    void SetUVs(int channel, std::span<const Engine::Vector4> values);
    void SetColors(std::span<const Engine::Color> values) { colors_.assign(values.begin(), values.end()); }
    void SetTriangles(std::span<const int> values) { triangles_.assign(values.begin(), values.end()); }

    // The same lists, written in place: for a caller that fills them value by value.
    std::vector<Engine::Vector3>& vertices() { return vertices_; }
    std::vector<Engine::Vector2>& uv2Components(int channel);
    std::vector<Engine::Vector4>& uv4Components(int channel);
    std::vector<Engine::Color>& colors() { return colors_; }
    std::vector<int>& triangles() { return triangles_; }

    const std::vector<Engine::Vector3>& vertices() const { return vertices_; }
    const std::vector<Engine::Vector2>& uv0() const { return uv0_; }
    const std::vector<Engine::Vector2>& uv1() const { return uv1_; }
    const std::vector<Engine::Vector4>& uv2() const { return uv2_; }
    const std::vector<Engine::Vector4>& uv3() const { return uv3_; }
    const std::vector<Engine::Color>& colors() const { return colors_; }
    const std::vector<int>& triangles() const { return triangles_; }
    int vertexCount() const { return static_cast<int>(vertices_.size()); }

    // Hands the lists to the drawing side; with `markNoLongerReadable` the mesh stops
    // being readable by code (its lists stay for inspection).
    void UploadMeshData(bool markNoLongerReadable);
    bool isReadable() const { return readable_; }
    // How many times the lists were handed over.
    int uploadCount() const { return uploads_; }

private:
    std::vector<Engine::Vector3> vertices_;
    std::vector<Engine::Vector2> uv0_;
    std::vector<Engine::Vector2> uv1_;
    std::vector<Engine::Vector4> uv2_;
    std::vector<Engine::Vector4> uv3_;
    std::vector<Engine::Color> colors_;
    std::vector<int> triangles_;
    bool readable_ = true;
    int uploads_ = 0;
};

} // namespace Vorek::Platform::Render
