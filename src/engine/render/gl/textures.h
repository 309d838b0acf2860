#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/gl/functions.h"
#include "engine/render/texture.h"

namespace lune {

/// The textures that live in GL: uploaded when first drawn, and dropped once they have been out of sight for a while.
class GlTextures {
public:
    explicit GlTextures(const GlFunctions& gl) : mGl(gl) {}
    ~GlTextures();
    GlTextures(const GlTextures&) = delete;
    GlTextures& operator=(const GlTextures&) = delete;

    /// Binds the texture, up to date. One whose file cannot be read is logged once and draws nothing.
    void Bind(Texture& texture);
    /// Frees what is destroyed, unloaded or idle. Call after each frame drawn.
    void EndFrame();

private:
    struct Entry {
        std::weak_ptr<Texture::Residence> residence;
        GLuint handle = 0;
        std::size_t bytes = 0;
        std::uint64_t lastFrame = 0;
    };

    void Create(Texture& texture);
    void Allocate(int width, int height, int levels);
    void UploadRegion(const Image& image, const PixelRect& region);
    void UploadWithMipmaps(Image image);
    void Free(const Entry& entry);

    const GlFunctions& mGl;
    std::vector<Entry> mEntries;
    std::vector<Rgba> mStaging;
    std::uint64_t mFrame = 0;
};

}  // namespace lune
