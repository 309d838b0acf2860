/*
 * Turns the names of shaders and their parameters into the enum values and array slots used for
 * drawing. Lookups go through two small tables, and a parameter is found only under the material's
 * current shader, so the shader has to be set before its parameters.
 */
#include "engine/render/material.h"

#include <fmt/core.h>

#include "engine/base/error.h"

namespace lune {
namespace {

constexpr std::pair<std::string_view, Shader> kShaderNames[] = {
    {"Unlit/Transparent Colored", Shader::Plain},    {"Sprites/Default", Shader::Plain},
    {"Unlit/Transparent ColoredGray", Shader::Gray}, {"Unlit/RectangleMask", Shader::RectangleMask},
    {"Unlit/CycleMask", Shader::CircleMask},
};

struct Parameter {
    Shader shader;
    std::string_view name;
    std::size_t slot;
};

// A slot indexes Material::Parameters, which holds two vectors, so it must be 0 or 1. Different
// shaders may use the same slot.
constexpr Parameter kParameters[] = {
    {Shader::RectangleMask, "_ClipRange0", 0},
    {Shader::RectangleMask, "_ClipRange1", 1},
    {Shader::CircleMask, "_Center", 0},
    {Shader::CircleMask, "_Radius", 1},
};

}  // namespace

Shader FindShader(std::string_view name) {
    for (const auto& [known, shader] : kShaderNames) {
        if (known == name) return shader;
    }
    throw Error(fmt::format("There is no shader \"{}\"", name));
}

Material::Material(Shader shader, TexturePtr mainTexture) : mMainTexture(std::move(mainTexture)) {
    SetShader(shader);
}

MaterialPtr Material::Load(std::string_view path) {
    // Made once and then handed to every caller, so a parameter set through one pointer shows for
    // all holders.
    static const auto rectangleMask = std::make_shared<Material>(Shader::RectangleMask);
    static const auto circleMask = std::make_shared<Material>(Shader::CircleMask);
    if (path == "Materials/RectangleMask") return rectangleMask;
    if (path == "Materials/CycleMask") return circleMask;
    return nullptr;
}

void Material::SetShader(Shader shader) {
    mShader = shader;
    // A slot's meaning depends on the shader, so old values must not carry over. A circle mask
    // starts with radius 0.
    mParameters.fill(shader == Shader::RectangleMask ? Vec4(0, 0, 1, 1) : Vec4(0));
}

std::size_t Material::SlotOf(std::string_view name) const {
    for (const Parameter& parameter : kParameters) {
        if (parameter.shader == mShader && parameter.name == name) return parameter.slot;
    }
    throw Error(fmt::format("The material has no parameter \"{}\"", name));
}

}  // namespace lune
