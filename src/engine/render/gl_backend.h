#pragma once

#include <memory>
#include <string>

#include "engine/render/draw_list.h"
#include "engine/render/image.h"

namespace lune {

/// The largest block with the shape of the logical screen that fits a window, centred in it. All sizes in pixels.
PixelRect Letterbox(int windowWidth, int windowHeight, Vec2 screen);

/// Draws frames with OpenGL ES 3. A context must be current from construction to destruction.
///
///     const PixelRect view = Letterbox(width, height, screenSize);
///     if (backend.Draw(builder.Build(view.width, view.height), view)) SwapWindow();
class GlBackend {
public:
    /// Finds a GL function by name, as SDL_GL_GetProcAddress does.
    using FunctionLoader = void* (*)(const char* name);

    /// Raises an error when the context is not fit for drawing. With a `programCache`, the linked shaders are kept in
    /// that file from one run to the next.
    explicit GlBackend(FunctionLoader loader, std::string programCache = {});
    ~GlBackend();

    /// Draws into `view` of the window, with black around it. Returns false, having done nothing, when the window
    /// already shows this very frame.
    bool Draw(const DrawList& list, const PixelRect& view);
    /// Makes the next Draw() paint even an unchanged frame, as when the window was resized or uncovered.
    void Invalidate();

    /// Draws off screen, whatever the size of the window, and returns the picture.
    Image Capture(const DrawList& list);

private:
    class Device;
    std::unique_ptr<Device> mDevice;
    DrawList mShown;
    PixelRect mShownView;
};

}  // namespace lune
