#include "engine/render/gl/programs.h"

#include <fmt/core.h>

#include "engine/base/error.h"

namespace lune {
namespace {

constexpr const char* kVertexSource = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uPictureSize;
uniform vec2 uPixelToLocal[3];
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
void main() {
    vUv = aUv;
    vColor = aColor;
    vLocal = uPixelToLocal[0] * aPosition.x + uPixelToLocal[1] * aPosition.y + uPixelToLocal[2];
    gl_Position = vec4(aPosition / uPictureSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The bias picks the mipmap that is just finer than the screen. One lookup in it is both sharper and, on a software
// rasteriser, much cheaper than blending two levels.
constexpr const char* kFragmentStart = R"(#version 300 es
precision highp float;
uniform sampler2D uTexture;
uniform vec4 uParameters[2];
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
out vec4 oColor;
const float kMipmapBias = -0.5;
const float kHoleSoftness = 5.0;
const float kHoleCornerRadius = 14.0;

float OutsideRectangle(vec4 range) {
    if (range == vec4(0.0, 0.0, 1.0, 1.0)) return 1.0;
    // The hole grows just enough for its rounded corners to clear those of the rectangle.
    vec2 beyond = (abs(vLocal * range.zw + range.xy) - 1.0) / abs(range.zw) + kHoleCornerRadius;
    return smoothstep(0.0, kHoleSoftness, length(max(beyond, 0.0)) - kHoleCornerRadius * sqrt(2.0));
}

void main() {
    oColor = texture(uTexture, vUv, kMipmapBias) * vColor;
)";

const char* FragmentEnd(Shader shader) {
    switch (shader) {
        case Shader::Plain: break;
        case Shader::Gray: return "oColor.rgb = vec3(dot(oColor.rgb, vec3(0.299, 0.587, 0.114))); }";
        case Shader::RectangleMask:
            return "oColor *= min(OutsideRectangle(uParameters[0]), OutsideRectangle(uParameters[1])); }";
        case Shader::CircleMask:
            return "if (uParameters[1].x > 0.0) oColor *= "
                   "smoothstep(0.0, kHoleSoftness, distance(vLocal, uParameters[0].xy) - uParameters[1].x); }";
    }
    return "}";
}

void AttachStage(const GlFunctions& gl, GLuint program, GLenum stage, std::initializer_list<const char*> source) {
    const GLuint shader = gl.CreateShader(stage);
    gl.ShaderSource(shader, static_cast<GLsizei>(source.size()), source.begin(), nullptr);
    gl.CompileShader(shader);
    gl.AttachShader(program, shader);
    gl.DeleteShader(shader);
}

}  // namespace

GlPrograms::GlPrograms(const GlFunctions& gl) : mGl(gl) {
    Get(Shader::Plain);
}

GlPrograms::~GlPrograms() {
    for (const Program& program : mPrograms) mGl.DeleteProgram(program.handle);
}

void GlPrograms::Use(const BatchState& state, Vec2 pictureSize) {
    const Program& program = Get(state.shader);
    mGl.UseProgram(program.handle);
    mGl.Uniform2f(program.pictureSize, pictureSize.x, pictureSize.y);
    if (program.parameters < 0) return;
    const Affine& toLocal = state.pixelToLocal;
    const std::array columns{toLocal.xAxis, toLocal.yAxis, toLocal.origin};
    mGl.Uniform2fv(program.pixelToLocal, columns.size(), &columns[0].x);
    mGl.Uniform4fv(program.parameters, static_cast<GLsizei>(state.parameters.size()), &state.parameters[0].x);
}

const GlPrograms::Program& GlPrograms::Get(Shader shader) {
    Program& program = mPrograms.at(static_cast<std::size_t>(shader));
    if (program.handle != 0) return program;

    const GLuint handle = mGl.CreateProgram();
    AttachStage(mGl, handle, GL_VERTEX_SHADER, {kVertexSource});
    AttachStage(mGl, handle, GL_FRAGMENT_SHADER, {kFragmentStart, FragmentEnd(shader)});
    mGl.LinkProgram(handle);
    GLint linked = GL_FALSE;
    mGl.GetProgramiv(handle, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        std::array<char, 512> reason{};
        mGl.GetProgramInfoLog(handle, reason.size(), nullptr, reason.data());
        mGl.DeleteProgram(handle);
        throw Error(fmt::format("OpenGL ES 3 is needed, but the driver rejects our shaders: {}", reason.data()));
    }
    program = {handle, mGl.GetUniformLocation(handle, "uPictureSize"), mGl.GetUniformLocation(handle, "uPixelToLocal"),
               mGl.GetUniformLocation(handle, "uParameters")};
    return program;
}

}  // namespace lune
