#pragma once

#include <SDL_surface.h>

#include <cstddef>
#include <memory>

namespace lune {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

/// Owns an SDL surface. For the render folder's own source files only.
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// The first pixel of a row, counted from the top.
template <class Pixel>
Pixel* SurfaceRow(const SDL_Surface& surface, int row) {
    return reinterpret_cast<Pixel*>(static_cast<std::byte*>(surface.pixels) + std::ptrdiff_t{row} * surface.pitch);
}

}  // namespace lune
