#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/baked_picture.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl/functions.h"

namespace lune {

/// The textures that live in GL: uploaded when first drawn, and dropped once they have been out of sight for a while.
class GlTextures {
public:
    explicit GlTextures(const GlFunctions& gl) : mGl(gl) {}
    ~GlTextures();
    GlTextures(const GlTextures&) = delete;
    GlTextures& operator=(const GlTextures&) = delete;

    /// Uploads what the frame needs and GL lacks. A file that cannot be read is logged once, and draws nothing.
    void BeginFrame(const DrawList& list);
    /// Binds a texture of this frame, up to date.
    void Bind(Texture& texture);

private:
    struct Entry {
        std::weak_ptr<Texture::Residence> residence;
        GLuint handle = 0;
        std::size_t bytes = 0;
        std::uint64_t lastFrame = 0;
    };

    void Load(Texture& texture);
    /// Makes and binds the storage for a texture.
    void Allocate(Texture& texture, int width, int height, int levels);
    void UploadRegion(const Image& image, const PixelRect& region);
    void LoadBaked(Texture& texture);
    void LoadPng(Texture& texture);
    void LoadPart(const Texture::Part& part);
    void UploadBands(baked_picture::Reader& reader, int left, int bottom);
    /// Sends premultiplied pixels to every level of the bound texture, and uses them up in doing so.
    void UploadWithMipmaps(Rgba* pixels, PixelRect region, int levels);
    /// Frees what is destroyed, unloaded or idle.
    void Sweep(bool needsRoom);
    void Free(const Entry& entry);

    const GlFunctions& mGl;
    std::vector<Entry> mEntries;
    std::vector<Rgba> mStaging;
    std::uint64_t mFrame = 0;
};

}  // namespace lune
