#pragma once

#include <array>

#include "engine/render/draw_list.h"
#include "engine/render/gl/functions.h"

namespace lune {

/// The GL program of each shader, compiled when it is first drawn with.
class GlPrograms {
public:
    /// The locations of the vertex attributes in every program.
    enum Attribute : GLuint { kPosition, kUv, kColor };

    /// Compiles the plain shader at once, to raise an error early on a context that cannot.
    explicit GlPrograms(const GlFunctions& gl);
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

    const Program& Get(Shader shader);

    const GlFunctions& mGl;
    std::array<Program, 4> mPrograms;
};

}  // namespace lune
