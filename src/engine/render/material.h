#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/render/texture.h"

namespace lune {

enum class Shader {
    Plain,
    /// Draws the picture without its colour.
    Gray,
    /// Leaves clear the local points p for which p * zw + xy of "_ClipRange0" or "_ClipRange1" lies within [-1, 1].
    /// The range (0, 0, 1, 1) stands for no hole.
    RectangleMask,
    /// Leaves clear the local disc of "_Radius" around "_Center".
    CircleMask,
};

/// Knows "Unlit/Transparent Colored", "Sprites/Default", "Unlit/Transparent ColoredGray", "Unlit/RectangleMask" and
/// "Unlit/CycleMask". Raises an error for any other name.
Shader FindShader(std::string_view name);

class Material;
using MaterialPtr = std::shared_ptr<Material>;

/// How something is drawn: a shader, the shader's named parameters and, for renderers, a place in the drawing order.
/// Changes show in the next frame.
class Material {
public:
    using Parameters = std::array<Vec4, 2>;

    explicit Material(Shader shader = Shader::Plain, TexturePtr mainTexture = nullptr);

    /// The shared material "Materials/RectangleMask" or "Materials/CycleMask"; null for any other path.
    static MaterialPtr Load(std::string_view path);

    Shader GetShader() const { return mShader; }
    /// Also resets the parameters.
    void SetShader(Shader shader);

    const TexturePtr& MainTexture() const { return mMainTexture; }
    void SetMainTexture(TexturePtr texture) { mMainTexture = std::move(texture); }

    /// These raise an error when the shader has no parameter of that name.
    void SetVector(std::string_view name, Vec4 value) { mParameters[SlotOf(name)] = value; }
    void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
    Vec4 GetVector(std::string_view name) const { return mParameters[SlotOf(name)]; }
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    const Parameters& GetParameters() const { return mParameters; }

    /// Lower queues are drawn first. A renderer whose material has none is drawn among the widgets of its panel.
    std::optional<int> RenderQueue() const { return mRenderQueue; }
    void SetRenderQueue(std::optional<int> queue) { mRenderQueue = queue; }

private:
    std::size_t SlotOf(std::string_view name) const;

    Shader mShader = Shader::Plain;
    TexturePtr mMainTexture;
    Parameters mParameters{};
    std::optional<int> mRenderQueue;
};

}  // namespace lune
