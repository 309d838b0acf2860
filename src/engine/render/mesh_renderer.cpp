/*
 * Keeps the triangles it is given and passes them to the Painter whenever it is drawn.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/reflect/class_info.h"
#include "engine/render/field_codecs.h"

namespace lune {

REGISTER_CLASS(MeshRenderer) {
    // Holds no texture of its own: both ways go through the material, which must not be null.
    type.Property(
        "texture", [](const Self& self) { return self.GetMaterial()->MainTexture(); },
        [](Self& self, TexturePtr texture) { self.GetMaterial()->SetMainTexture(std::move(texture)); });
}

void MeshRenderer::SetMesh(std::vector<MeshVertex> vertices, std::vector<std::uint16_t> triangles) {
    // Indices are not checked here; a bad one raises its error in Painter::DrawMesh.
    mVertices = std::move(vertices);
    mTriangles = std::move(triangles);
}

void MeshRenderer::Draw(Painter& painter) {
    painter.Use(GetMaterial()->MainTexture().get(), GetMaterial().get());
    painter.DrawMesh(mVertices, mTriangles);
}

}  // namespace lune
