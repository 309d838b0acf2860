#pragma once

#include <SDL2/SDL.h>

#include "engine/base/error.h"

namespace lune {

/// A current OpenGL ES 3 context that needs no display.
class OffscreenGl {
public:
    OffscreenGl() {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        mWindow = SDL_CreateWindow("test", 0, 0, 64, 64, SDL_WINDOW_OPENGL);
        mContext = SDL_GL_CreateContext(mWindow);
        if (!mContext) throw Error(SDL_GetError());
    }
    OffscreenGl(const OffscreenGl&) = delete;
    OffscreenGl& operator=(const OffscreenGl&) = delete;
    // The driver stays loaded: unloading it would make the leak checker report its caches.
    ~OffscreenGl() { SDL_GL_DeleteContext(mContext); }

private:
    SDL_Window* mWindow = nullptr;
    SDL_GLContext mContext = nullptr;
};

}  // namespace lune
