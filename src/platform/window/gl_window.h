#pragma once

#include <memory>
#include <string>

#include "engine/base/math.h"
#include "engine/render/gl_backend.h"
#include "engine/widgets/frame_builder.h"

struct SDL_Window;

namespace lune {

/// A window with a GL context, which shows the logical screen letterboxed at the window's real pixel size.
class GlWindow {
public:
    enum class Mode {
        OnDisplay,
        /// Needs no display, and is good for Capture only.
        Offscreen,
    };

    /// SDL's video subsystem, running for as long as one of these lives. Throws when there is no display.
    struct Video {
        explicit Video(Mode mode);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    /// The size that a window starts with: the logical screen, as large as fits the display with some air around it.
    static glm::ivec2 FittedSize();
    /// The smallest size at which the smallest text can still be read: the logical screen, at a small phone's height.
    static glm::ivec2 MinimumSize();

    /// Throws when there is no display or no GL. The GL programs are kept in `programCache`, if one is named.
    explicit GlWindow(Mode mode, std::string programCache = {});

    /// Draws the scene, unless the window already shows this very frame. Returns whether it did.
    bool Present();
    /// Gives the window the game's icon, which the first picture can do without.
    void ShowIcon();
    /// Grows the window back to its minimum size when it has been made smaller.
    void KeepMinimumSize();
    /// Makes the next Present draw in any case.
    void Invalidate() { mBackend.Invalidate(); }
    /// A picture of the logical screen that is `height` pixels high.
    Image Capture(int height);

    /// The point of the logical screen under a mouse position.
    Vec2 ToScreen(int mouseX, int mouseY) const;
    /// Seconds between two refreshes of the display.
    double RefreshPeriod() const;

private:
    PixelRect View() const;

    Video mVideo;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> mWindow;
    std::unique_ptr<void, void (*)(void*)> mContext;
    GlBackend mBackend;
    FrameBuilder mBuilder;
    /// The size below the minimum that KeepMinimumSize last corrected, until the window is large enough again.
    glm::ivec2 mRefusedSize{0, 0};
};

}  // namespace lune
