/*
 * Builds the GL program for each shader on first use and sets its uniforms for a batch. Use goes
 * through Get, which returns a program already made, or else tries Restore with the cached binary
 * and falls back on Compile. ReadCache fills mBinaries at construction, Compile adds to them and
 * sets mCacheChanged, and the destructor then writes them back. The cache file is a heading, a
 * key, and a format, a size and a block of bytes for each shader. The GL context must be current
 * throughout, in the destructor too.
 */
#include "engine/render/gl/programs.h"

#include <fmt/core.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/log.h"

namespace lune {
namespace {

// The literal opens directly with #version, which must be on the first line of the source.
// Positions go from pixels to clip space: in a picture 200 pixels wide, x = 50 gives 50 / 200 * 2
// - 1 = -0.5.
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

// Each string finishes the main function that kFragmentStart leaves open, so each must end in the
// closing brace.
const char* FragmentEnd(Shader shader) {
    switch (shader) {
        case Shader::Plain: break;
        case Shader::Gray: return "oColor.rgb = vec3(dot(oColor.rgb, vec3(0.299, 0.587, 0.114))); }";
        // The lesser factor wins, so a pixel inside either hole vanishes. A range of (0, 0, 1, 1)
        // gives 1 and cuts nothing.
        case Shader::RectangleMask:
            return "oColor *= min(OutsideRectangle(uParameters[0]), OutsideRectangle(uParameters[1])); }";
        // A radius of zero or less means no hole. With radius 100 the picture is gone up to
        // distance 100, half there at 102.5 and whole from 105 on.
        case Shader::CircleMask:
            return "if (uParameters[1].x > 0.0) oColor *= "
                   "smoothstep(0.0, kHoleSoftness, distance(vLocal, uParameters[0].xy) - uParameters[1].x); }";
    }
    return "}";
}

// ReadCache turns down a file with another heading, so a change to the layout that WriteCache
// produces needs a new heading.
constexpr std::string_view kCacheHeading = "Letterlune GL programs 1\n";

// Takes the hash so far, so that several texts can be chained into one figure.
std::uint64_t Fingerprint(std::uint64_t hash, std::string_view text) {
    // FNV-1a: the same sources give the same figure in every build.
    for (const char character : text) hash = (hash ^ static_cast<unsigned char>(character)) * 0x100000001b3u;
    return hash;
}

/// Takes fixed-size fields and blocks off the front of a cache file's bytes; nothing once it has run short.
class Reader {
public:
    explicit Reader(std::string_view bytes) : mRest(bytes) {}

    // In the machine's own byte order, as AppendNumber writes it. It is copied out because a
    // number in the file need not be aligned.
    std::optional<std::uint32_t> Number() {
        std::uint32_t number = 0;
        if (mRest.size() < sizeof number) return std::nullopt;
        std::memcpy(&number, mRest.data(), sizeof number);
        mRest.remove_prefix(sizeof number);
        return number;
    }

    // A view into the bytes given to the constructor, so it must not outlive them. The size comes
    // from the file and may exceed what is left.
    std::optional<std::string_view> Block(std::size_t size) {
        if (mRest.size() < size) return std::nullopt;
        const std::string_view block = mRest.substr(0, size);
        mRest.remove_prefix(size);
        return block;
    }

private:
    std::string_view mRest;
};

void AppendNumber(std::string& bytes, std::uint32_t number) {
    bytes.append(reinterpret_cast<const char*>(&number), sizeof number);
}

// A compile error is not looked at here: linking then fails, and Compile raises the error. The
// strings are joined in order, and must end in a zero because no lengths are passed.
void AttachStage(const GlFunctions& gl, GLuint program, GLenum stage, std::initializer_list<const char*> source) {
    const GLuint shader = gl.CreateShader(stage);
    gl.ShaderSource(shader, static_cast<GLsizei>(source.size()), source.begin(), nullptr);
    gl.CompileShader(shader);
    gl.AttachShader(program, shader);
    // Only marks the shader while it is attached; it goes when the program is deleted.
    gl.DeleteShader(shader);
}

}  // namespace

GlPrograms::GlPrograms(const GlFunctions& gl, std::string cacheFile) : mGl(gl), mCacheFile(std::move(cacheFile)) {
    // Before the first Get, so that the plain shader can come from the cache as well.
    ReadCache();
    Get(Shader::Plain);
}

GlPrograms::~GlPrograms() {
    // The flag is set only when there is a cache file, so WriteCache is not called with an empty
    // name.
    if (mCacheChanged) WriteCache();
    // A shader that was never used has handle 0, which GL ignores.
    for (const Program& program : mPrograms) mGl.DeleteProgram(program.handle);
}

void GlPrograms::Use(const BatchState& state, Vec2 pictureSize) {
    const Program& program = Get(state.shader);
    // Uniforms go to the program in use, so this must precede them.
    mGl.UseProgram(program.handle);
    mGl.Uniform2f(program.pictureSize, pictureSize.x, pictureSize.y);
    // The location is -1 where uParameters is not in use, as in the plain and gray shaders, which
    // need no mask data.
    if (program.parameters < 0) return;
    const Affine& toLocal = state.pixelToLocal;
    const std::array columns{toLocal.xAxis, toLocal.yAxis, toLocal.origin};
    // Passing one address relies on the three vectors lying back to back as pairs of floats, to
    // match uPixelToLocal[3].
    mGl.Uniform2fv(program.pixelToLocal, columns.size(), &columns[0].x);
    mGl.Uniform4fv(program.parameters, static_cast<GLsizei>(state.parameters.size()), &state.parameters[0].x);
}

const GlPrograms::Program& GlPrograms::Get(Shader shader) {
    Program& program = mPrograms.at(static_cast<std::size_t>(shader));
    if (program.handle != 0) return program;

    GLuint handle = Restore(shader);
    if (handle == 0) handle = Compile(shader);
    program = {handle, mGl.GetUniformLocation(handle, "uPictureSize"), mGl.GetUniformLocation(handle, "uPixelToLocal"),
               mGl.GetUniformLocation(handle, "uParameters")};
    return program;
}

GLuint GlPrograms::Restore(Shader shader) {
    Binary& binary = mBinaries.at(static_cast<std::size_t>(shader));
    // Empty when no fitting cache file was read, or when it held nothing for this shader.
    if (binary.bytes.empty()) return 0;
    const GLuint handle = mGl.CreateProgram();
    mGl.ProgramBinary(handle, binary.format, binary.bytes.data(), static_cast<GLsizei>(binary.bytes.size()));
    GLint linked = GL_FALSE;
    mGl.GetProgramiv(handle, GL_LINK_STATUS, &linked);
    if (linked != GL_FALSE) return handle;
    // A driver may refuse its own programs after all, as when it was updated without changing its version.
    mGl.DeleteProgram(handle);
    // Dropped so that WriteCache cannot store the refused bytes again.
    binary = {};
    return 0;
}

GLuint GlPrograms::Compile(Shader shader) {
    const GLuint handle = mGl.CreateProgram();
    AttachStage(mGl, handle, GL_VERTEX_SHADER, {kVertexSource});
    AttachStage(mGl, handle, GL_FRAGMENT_SHADER, {kFragmentStart, FragmentEnd(shader)});
    // The driver heeds this when linking, so it must be set before.
    if (!mCacheFile.empty()) mGl.ProgramParameteri(handle, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
    mGl.LinkProgram(handle);
    GLint linked = GL_FALSE;
    mGl.GetProgramiv(handle, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        std::array<char, 512> reason{};
        mGl.GetProgramInfoLog(handle, reason.size(), nullptr, reason.data());
        mGl.DeleteProgram(handle);
        throw Error(fmt::format("OpenGL ES 3 is needed, but the driver rejects our shaders: {}", reason.data()));
    }

    GLint length = 0;
    if (!mCacheFile.empty()) mGl.GetProgramiv(handle, GL_PROGRAM_BINARY_LENGTH, &length);
    // A driver without a binary form reports 0; the program then works but is not cached.
    if (length > 0) {
        Binary& binary = mBinaries.at(static_cast<std::size_t>(shader));
        binary.bytes.resize(static_cast<std::size_t>(length));
        GLsizei written = 0;
        mGl.GetProgramBinary(handle, length, &written, &binary.format, binary.bytes.data());
        // If the call fails, the count stays 0, which leaves the entry empty and the flag as it
        // was.
        binary.bytes.resize(static_cast<std::size_t>(std::max(written, 0)));
        if (!binary.bytes.empty()) mCacheChanged = true;
    }
    return handle;
}

std::string GlPrograms::CacheKey() const {
    // Runs through all the sources in turn, so an edit to any shader gives another key and the old
    // cache file no longer fits.
    std::uint64_t sources = Fingerprint(Fingerprint(0xcbf29ce484222325u, kVertexSource), kFragmentStart);
    for (std::size_t shader = 0; shader < kShaders; ++shader) {
        sources = Fingerprint(sources, FragmentEnd(static_cast<Shader>(shader)));
    }
    const auto driver = [this](GLenum name) {
        const auto* text = reinterpret_cast<const char*>(mGl.GetString(name));
        return std::string_view(text ? text : "");
    };
    return fmt::format("{}|{}|{}|{:016x}\n", driver(GL_VENDOR), driver(GL_RENDERER), driver(GL_VERSION), sources);
}

void GlPrograms::ReadCache() {
    if (mCacheFile.empty()) return;
    const std::optional<std::string> file = Files::Read(mCacheFile);
    if (!file) return;
    Reader reader(*file);
    const std::string key = CacheKey();
    // A block that came up short is an empty optional, which equals no text, so a file cut off
    // here is turned down too.
    if (reader.Block(kCacheHeading.size()) != kCacheHeading || reader.Block(key.size()) != key) return;
    // Filled apart from mBinaries and moved over at the end, so that a file breaking off midway
    // leaves no half-read set.
    std::array<Binary, kShaders> binaries;
    for (Binary& binary : binaries) {
        const std::optional<std::uint32_t> format = reader.Number();
        const std::optional<std::uint32_t> size = reader.Number();
        const std::optional<std::string_view> bytes = size ? reader.Block(*size) : std::nullopt;
        if (!format || !bytes) return;
        binary = {*format, {bytes->begin(), bytes->end()}};
    }
    mBinaries = std::move(binaries);
}

void GlPrograms::WriteCache() const {
    std::string bytes(kCacheHeading);
    bytes += CacheKey();
    // Restored binaries are written along with new ones, so shaders not used in this run stay
    // cached. One without a binary still takes its place with a size of 0, since ReadCache expects
    // kShaders entries in this order.
    for (const Binary& binary : mBinaries) {
        AppendNumber(bytes, binary.format);
        AppendNumber(bytes, static_cast<std::uint32_t>(binary.bytes.size()));
        bytes.append(binary.bytes.begin(), binary.bytes.end());
    }
    if (!Files::Write(mCacheFile, bytes)) Log::Warning(fmt::format("Cannot keep the GL programs in {}", mCacheFile));
}

}  // namespace lune
