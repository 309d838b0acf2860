#pragma once

#include "engine/reflect/field_codec.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace lune {

/// In templates a texture is written as its path, "Textures/WordLine"; an unknown one is an error.
template <>
struct FieldCodec<TexturePtr> {
    static TexturePtr Parse(std::string_view text, Node& node);
};

/// So is a material: "Materials/CycleMask".
template <>
struct FieldCodec<MaterialPtr> {
    static MaterialPtr Parse(std::string_view text, Node& node);
};

}  // namespace lune
