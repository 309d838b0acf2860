/*
 * Turns a DrawList into GL calls. The public class remembers the last frame and view it drew and
 * skips an identical pair, while its Device owns the GL objects and does the work. For a frame,
 * Device clears, lets the textures upload what they lack, streams vertices and indices into two
 * buffers that stay bound, then walks the calls in order, changing state only where it may differ
 * from the call before. Capture sends a list down the same path into a temporary framebuffer and
 * reads the pixels back.
 */
#include "engine/render/gl_backend.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/base/error.h"
#include "engine/base/scope_exit.h"
#include "engine/render/gl/functions.h"
#include "engine/render/gl/programs.h"
#include "engine/render/gl/textures.h"

namespace lune {
namespace {

/// GL takes an offset into the bound buffer in the guise of a pointer.
const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

}  // namespace

PixelRect Letterbox(int windowWidth, int windowHeight, Vec2 screen) {
    const Vec2 fits = Vec2(windowWidth, windowHeight) / screen;
    const Vec2 size = screen * std::min(fits.x, fits.y);
    const int width = std::max(1, static_cast<int>(std::lround(size.x)));
    const int height = std::max(1, static_cast<int>(std::lround(size.y)));
    return {(windowWidth - width) / 2, (windowHeight - height) / 2, width, height};
}

class GlBackend::Device {
public:
    Device(FunctionLoader loader, std::string programCache) : mGl(loader), mPrograms(mGl, std::move(programCache)) {
        mGl.GenBuffers(1, &mVertexBuffer);
        mGl.GenBuffers(1, &mIndexBuffer);
        // The vertex buffer must be bound before the attributes are described, because each
        // description holds on to the buffer bound at that moment.
        mGl.BindBuffer(GL_ARRAY_BUFFER, mVertexBuffer);
        mGl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, mIndexBuffer);
        DescribeAttribute(GlPrograms::kPosition, 2, GL_FLOAT, offsetof(DrawList::Vertex, position));
        DescribeAttribute(GlPrograms::kUv, 2, GL_FLOAT, offsetof(DrawList::Vertex, uv));
        DescribeAttribute(GlPrograms::kColor, 4, GL_UNSIGNED_BYTE, offsetof(DrawList::Vertex, color));
        mGl.Disable(GL_DITHER);
        mGl.Enable(GL_BLEND);
        // Expects premultiplied colour: the source is added whole, and the target keeps 1 - alpha
        // of itself. A source with alpha 0 therefore only adds light, which is how Painter makes
        // its additive shapes.
        mGl.BlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }

    ~Device() {
        mGl.DeleteBuffers(1, &mVertexBuffer);
        mGl.DeleteBuffers(1, &mIndexBuffer);
    }

    void Draw(const DrawList& list, const PixelRect& view) {
        // Clearing comes first: only then does a software driver let go of the last frame's textures.
        Clear(list.background);
        mTextures.BeginFrame(list);
        mGl.Viewport(view.x, view.y, view.width, view.height);
        Upload(GL_ARRAY_BUFFER, list.vertices);
        Upload(GL_ELEMENT_ARRAY_BUFFER, list.indices);

        const BatchState* last = nullptr;
        for (const DrawCall& call : list.calls) {
            const BatchState& state = call.state;
            // Plain calls in a row can share one setup. Any other shader is set up again for each
            // call, since calls with the same mask may still differ in parameters or in
            // pixelToLocal.
            if (!last || last->shader != state.shader || state.shader != Shader::Plain) {
                mPrograms.Use(state, Vec2(list.width, list.height));
            }
            if (!last || last->texture != state.texture) mTextures.Bind(*state.texture);
            if (!last || last->clip != state.clip) {
                // Clips count from the corner of the view but GL's scissor from that of the
                // window, so with a view at y = 60 a clip at y = 10 lands at 70.
                mGl.Scissor(view.x + state.clip.x, view.y + state.clip.y, state.clip.width, state.clip.height);
            }
            // GL wants the start in bytes: a call whose first index is 6 begins at byte 24.
            mGl.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(call.indexCount), GL_UNSIGNED_INT,
                             BufferOffset(call.firstIndex * sizeof(std::uint32_t)));
            // Points into the list itself, not at a copy, so it stays valid in the next round.
            last = &state;
        }
    }

    Image Capture(const DrawList& list) {
        GLuint framebuffer = 0;
        GLuint target = 0;
        mGl.GenFramebuffers(1, &framebuffer);
        mGl.GenRenderbuffers(1, &target);
        // Deleting the bound framebuffer also brings back the window's.
        const ScopeExit release([&] {
            mGl.DeleteFramebuffers(1, &framebuffer);
            mGl.DeleteRenderbuffers(1, &target);
        });
        mGl.BindRenderbuffer(GL_RENDERBUFFER, target);
        mGl.RenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, list.width, list.height);
        mGl.BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        mGl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target);
        if (mGl.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            throw Error("The driver cannot draw a picture of this size");
        }

        // The view covers the whole target, so there are no bars. The pixels must be read before
        // `release` deletes the framebuffer on the way out.
        Draw(list, {0, 0, list.width, list.height});
        Image image{list.width, list.height, std::vector<Rgba>(static_cast<std::size_t>(list.width) * list.height)};
        mGl.ReadPixels(0, 0, list.width, list.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
        return image;
    }

private:
    void DescribeAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
        mGl.EnableVertexAttribArray(location);
        // Anything but floats is normalised, so colour bytes from 0 to 255 reach the shader as 0
        // to 1.
        mGl.VertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(DrawList::Vertex),
                                BufferOffset(offset));
    }

    template <class Element>
    void Upload(GLenum buffer, const std::vector<Element>& elements) {
        // Replaces the whole store each time, so the new data may differ in size and the driver
        // need not wait for draws that still read the old.
        mGl.BufferData(buffer, static_cast<GLsizeiptr>(elements.size() * sizeof(Element)), elements.data(),
                       GL_STREAM_DRAW);
    }

    /// The whole window, bars and all: to clear a part of it, a software driver compiles and runs a shader.
    void Clear(Rgba background) {
        const Vec4 color = Vec4(background.r, background.g, background.b, 255) / 255.0f;
        // GL clears only inside the scissor while the test is on, and the last frame left its
        // final clip there. The test must be on again before the calls set their own clips.
        mGl.Disable(GL_SCISSOR_TEST);
        mGl.ClearColor(color.r, color.g, color.b, color.a);
        mGl.Clear(GL_COLOR_BUFFER_BIT);
        mGl.Enable(GL_SCISSOR_TEST);
    }

    // Must stay ahead of the programs and textures: both are built from it, and members are
    // destroyed in reverse order, so the textures can still call GL as they go.
    GlFunctions mGl;
    GlPrograms mPrograms;
    GlTextures mTextures{mGl};
    GLuint mVertexBuffer = 0;
    GLuint mIndexBuffer = 0;
};

GlBackend::GlBackend(FunctionLoader loader, std::string programCache)
    : mDevice(std::make_unique<Device>(loader, std::move(programCache))) {}

GlBackend::~GlBackend() = default;

bool GlBackend::Draw(const DrawList& list, const PixelRect& view) {
    if (view == mShownView && list == mShown) return false;
    mDevice->Draw(list, view);
    // Remembered only after drawing, so a frame that throws is not taken for shown.
    mShown = list;
    mShownView = view;
    return true;
}

void GlBackend::Invalidate() {
    // Letterbox never returns an empty view, so the next view that it makes differs from this one
    // and gets painted.
    mShownView = {};
}

Image GlBackend::Capture(const DrawList& list) {
    return mDevice->Capture(list);
}

}  // namespace lune
