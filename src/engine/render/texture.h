#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/image.h"

namespace lune {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// A picture to draw with: a baked file, decoded only once a frame really shows it, or pixels written at run time.
/// Row 0 and texture coordinate v = 0 are at the bottom.
class Texture {
public:
    /// The baked picture at a path such as "Textures/WordLine", shared by all who ask; null when there is none.
    static TexturePtr Load(std::string_view path);
    /// A baked picture, or a PNG or JPEG file, that covers `size` UI units.
    static TexturePtr FromFile(std::string name, std::string file, Vec2 size);
    /// A baked sprite's cell of so many pixels, which is drawn from one of the SpritePages.
    static TexturePtr FromSpriteFile(std::string name, std::string file, Vec2 pixels);
    /// A square that is made up of parts, and has none yet.
    static TexturePtr CreatePage(int side);
    /// A writable, transparent picture of one pixel per UI unit, without mipmaps.
    static TexturePtr Create(int width, int height);
    /// The same, for a picture that is drawn from only where it has been written: only that part is sent to GL, and
    /// the rest may hold anything there.
    static TexturePtr CreateSparse(int width, int height);
    /// One opaque white pixel, for drawing plain colour.
    static const TexturePtr& White();

    /// The last step of its path: "WordLine".
    const std::string& Name() const { return mName; }
    /// In UI units, however finely the picture was baked.
    Vec2 Size() const { return mSize; }
    int Width() const { return static_cast<int>(mSize.x); }
    int Height() const { return static_cast<int>(mSize.y); }

    /// Pixel access is for writable textures, and raises an error outside them. Writes show after Apply().
    Rgba GetPixel(int x, int y) const { return mImage.Pixel(x, y); }
    void SetPixel(int x, int y, Rgba pixel);
    /// Paints the part of `area` that lies inside the texture.
    void Fill(const PixelRect& area, Rgba pixel);
    void Fill(Rgba pixel) { Fill({0, 0, mImage.width, mImage.height}, pixel); }
    /// Sends the region written since the last call, and only that, to the screen.
    void Apply();

    bool IsSprite() const { return mIsSprite; }

    /// A baked picture on a page.
    struct Part {
        std::string file;
        PixelRect cell;
    };
    void AddPart(Part part) { mParts.push_back(std::move(part)); }
    const std::vector<Part>& Parts() const { return mParts; }

    /// Gives up the drawing memory, unless that is a shared page. The picture is loaded again should it be shown again.
    void Unload() { mResidence.reset(); }

    /// What a backend keeps of a texture. It lives until the texture is unloaded or destroyed.
    struct Residence {
        std::uint32_t handle = 0;
        /// Regions applied since the backend last uploaded.
        std::vector<PixelRect> stale;
        std::size_t partsLoaded = 0;
    };
    std::shared_ptr<Residence>& GetResidence() { return mResidence; }
    /// Empty for a writable texture and for a page.
    const std::string& File() const { return mFile; }
    /// Empty unless the texture is writable.
    const Image& Pixels() const { return mImage; }
    /// The part of a writable texture that GL needs: all of it, unless it is sparse.
    const PixelRect& Shown() const { return mShown; }
    /// Changes whenever the picture does, and is never the same for two textures.
    std::uint64_t Revision() const { return mRevision; }

private:
    static std::uint64_t NextRevision();

    std::string mName;
    std::string mFile;
    Vec2 mSize{0, 0};
    bool mIsSprite = false;
    std::vector<Part> mParts;
    Image mImage;
    PixelRect mWritten;
    PixelRect mShown;
    std::uint64_t mRevision = NextRevision();
    std::shared_ptr<Residence> mResidence;
};

}  // namespace lune
