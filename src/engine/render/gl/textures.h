#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/gl/functions.h"

namespace lune {

/// The textures that live in GL: uploaded when first drawn, and dropped once they have been out of sight for a while.
class GlTextures {
public:
    explicit GlTextures(const GlFunctions& gl);
    ~GlTextures();
    GlTextures(const GlTextures&) = delete;
    GlTextures& operator=(const GlTextures&) = delete;

    /// Uploads what the frame needs and GL lacks. A file that cannot be read is logged once, and draws nothing.
    void BeginFrame(const DrawList& list);
    /// Binds a texture of this frame, up to date.
    void Bind(Texture& texture);
    /// Frees what is destroyed, unloaded or idle.
    void EndFrame();

private:
    struct Entry {
        std::weak_ptr<Texture::Residence> residence;
        GLuint handle = 0;
        std::size_t bytes = 0;
        std::uint64_t lastFrame = 0;
    };

    /// Makes and binds the storage for a texture.
    void Allocate(Texture& texture, int width, int height, int levels);
    void UploadRegion(const Image& image, const PixelRect& region);
    /// The image must be premultiplied already.
    void UploadWithMipmaps(Texture& texture, Image image);
    void Free(const Entry& entry);

    const GlFunctions& mGl;
    std::vector<Entry> mEntries;
    std::vector<Rgba> mStaging;
    std::uint64_t mFrame = 0;
};

}  // namespace lune
