/*
 * Checks plain render objects by writing to them and reading back: coordinate sets of a mesh,
 * texels of a texture made in code, the slots of a canvas renderer, and properties passed between
 * two materials. The tests share no state, so their order does not matter. Refused arguments are
 * checked by exception type, with out_of_range for indices and invalid_argument for a negative
 * size.
 */
#include "Platform/Render/CanvasRenderer.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Mesh.h"
#include "Platform/Render/Texture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using namespace Vorek::Platform::Render;
using Vorek::Platform::Engine::Vector2;
using Vorek::Platform::Engine::Vector4;

TEST(RenderMesh, KeepsTwoAndFourComponentCoordinateSetsApartAndRefusesOthers)
{
    Mesh mesh;
    const std::vector<Vector2> two{{1.0f, 2.0f}};
    const std::vector<Vector4> four{{1.0f, 2.0f, 3.0f, 4.0f}};
    mesh.SetUVs(0, two);
    mesh.SetUVs(1, two);
    mesh.SetUVs(2, four);
    mesh.SetUVs(3, four);
    EXPECT_EQ(mesh.uv1(), two);
    EXPECT_EQ(mesh.uv3(), four);
    // Index 2 exists but takes four components, index 0 takes two, and 4 lies past the last set,
    // so a wrong kind is refused just like a wrong index.
    EXPECT_THROW(mesh.SetUVs(2, two), std::out_of_range);
    EXPECT_THROW(mesh.SetUVs(0, four), std::out_of_range);
    EXPECT_THROW(mesh.SetUVs(4, four), std::out_of_range);

    mesh.UploadMeshData(true);
    EXPECT_FALSE(mesh.isReadable());
    // Clear has to undo the upload too: it empties the sets and makes the mesh readable again.
    mesh.Clear();
    EXPECT_TRUE(mesh.uv3().empty());
    EXPECT_TRUE(mesh.isReadable());
}

TEST(RenderTexture, ACodeMadeTextureKeepsEveryTexelAndRefusesOutsideOnes)
{
    Texture texture(3, 2, TextureFormat::RGBA32, false, true);
    EXPECT_EQ(texture.GetPixel(2, 1), (Color32{}));
    texture.SetPixel(2, 1, {1, 2, 3, 4});
    texture.SetPixel(0, 0, {255, 0, 0, 0});
    EXPECT_EQ(texture.GetPixel(2, 1), (Color32{1, 2, 3, 4}));
    EXPECT_EQ(texture.GetPixel(0, 0), (Color32{255, 0, 0, 0}));
    EXPECT_EQ(texture.GetPixel(1, 1), (Color32{}));
    // With a width of 3, x runs from 0 to 2, so 3 is the first column outside.
    EXPECT_THROW(texture.SetPixel(3, 0, {}), std::out_of_range);
    EXPECT_THROW(texture.GetPixel(0, -1), std::out_of_range);
    EXPECT_THROW(Texture(-1, 2, TextureFormat::RGBA32, false, true), std::invalid_argument);
    // Zero is the boundary: an empty texture is allowed, a negative size is not.
    EXPECT_NO_THROW(Texture(0, 2, TextureFormat::RGBA32, false, true));
}

TEST(RenderCanvasRenderer, ClearForgetsMeshMaterialAndTexture)
{
    CanvasRenderer renderer;
    auto material = std::make_shared<Material>("Effect");
    auto texture = std::make_shared<Texture>("Atlas");
    renderer.SetMesh(std::make_shared<Mesh>());
    renderer.SetMaterial(material, texture);
    EXPECT_EQ(renderer.materialCount(), 1);
    EXPECT_EQ(renderer.GetTexture(), texture);
    renderer.Clear();
    EXPECT_EQ(renderer.GetMesh(), nullptr);
    EXPECT_EQ(renderer.GetMaterial(), nullptr);
    EXPECT_EQ(renderer.materialCount(), 0);

    // A copy of a material changes alone.
    material->SetFloat("_Count", 3.0f);
    Material copy(*material);
    copy.SetFloat("_Count", 4.0f);
    EXPECT_EQ(material->GetFloat("_Count"), 3.0f);
}

TEST(RenderMaterial, OverwriteWithTakesEveryPropertyAndKeepsTheOthers)
{
    Material source("Template");
    source.SetFloat("_Speed", 2.0f);
    source.SetVectorArray("_Points", {Vector4{1.0f, 2.0f, 3.0f, 4.0f}});
    Material copy("Copy");
    // "_Speed" is in both and takes the source's 2, "_Own" is only here and stays 5, and "_Points"
    // is only in the source and gets added.
    copy.SetFloat("_Speed", 9.0f);
    copy.SetFloat("_Own", 5.0f);
    copy.OverwriteWith(source);
    EXPECT_EQ(copy.GetFloat("_Speed"), 2.0f);
    EXPECT_EQ(copy.GetFloat("_Own"), 5.0f);
    EXPECT_EQ(copy.GetVectorArray("_Points").size(), 1u);
    EXPECT_EQ(copy.name(), "Copy");
}
