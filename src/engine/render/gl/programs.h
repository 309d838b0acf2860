#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/gl/functions.h"

namespace lune {

/// The GL program of each shader, compiled when it is first drawn with.
///
/// Compiling costs a few milliseconds of the first picture, most of it the driver readying its compiler, so with a
/// cache file the linked programs are kept from one run to the next. The file holds what the driver hands out, and is
/// only given back to the same driver with the same shaders; whatever it refuses is compiled afresh.
class GlPrograms {
public:
    /// The locations of the vertex attributes in every program.
    enum Attribute : GLuint { kPosition, kUv, kColor };

    /// Makes the plain shader at once, to raise an error early on a context that cannot. An empty `cacheFile` keeps
    /// nothing; a missing or unfit one is replaced when this is destroyed.
    GlPrograms(const GlFunctions& gl, std::string cacheFile);
    /// Writes the cache file if it lacks a program made here.
    ~GlPrograms();
    GlPrograms(const GlPrograms&) = delete;
    GlPrograms& operator=(const GlPrograms&) = delete;

    /// Makes the state's shader current, with its parameters, for a picture of the given size in pixels.
    void Use(const BatchState& state, Vec2 pictureSize);

private:
    struct Program {
        GLuint handle = 0;
        GLint pictureSize = -1;
        GLint pixelToLocal = -1;
        GLint parameters = -1;
    };

    /// A linked program as the driver hands it out.
    struct Binary {
        GLenum format = 0;
        std::vector<char> bytes;
    };
    static constexpr std::size_t kShaders = 4;

    const Program& Get(Shader shader);
    /// Zero when the cache has no program for the shader that the driver accepts.
    GLuint Restore(Shader shader);
    GLuint Compile(Shader shader);
    /// Who drew up the programs, and from which sources: a cache file from anyone else is of no use.
    std::string CacheKey() const;
    void ReadCache();
    void WriteCache() const;

    const GlFunctions& mGl;
    std::array<Program, kShaders> mPrograms;
    std::string mCacheFile;
    std::array<Binary, kShaders> mBinaries;
    bool mCacheChanged = false;
};

}  // namespace lune
