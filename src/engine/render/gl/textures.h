#pragma once

#include <cstdint>
#include <memory>
#include <string>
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

    /// Decodes the baked pictures that the frame will need, with their mipmaps, so that the first BeginFrame only hands
    /// them to GL. It needs no GL, and is for another thread to do while the window opens; what that BeginFrame leaves
    /// is dropped.
    static void Prepare(const DrawList& list);

    /// Uploads what the frame needs and GL lacks. A file that cannot be read is logged once, and draws nothing.
    void BeginFrame(const DrawList& list);
    /// Binds a texture of this frame, up to date.
    void Bind(Texture& texture);

    /// A baked picture decoded ahead, each of its levels whole.
    struct Prepared {
        int width = 0;
        int height = 0;
        std::vector<std::vector<Rgba>> levels;
    };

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
    void LoadPicture(Texture& texture);
    void LoadPart(const Texture::Part& part);
    void UploadBands(baked_picture::Reader& reader, int left, int bottom);
    /// Sends a picture that Prepare decoded.
    void UploadPrepared(const Prepared& prepared, int left, int bottom);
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
