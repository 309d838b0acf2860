#pragma once

#include <vector>

#include "core/mono.h"
#include "engine/render/texture.h"

namespace lune {

/// The snow on one piece of road: a writable texture, centred on the node at one pixel a unit, that the runner makes
/// transparent. Points are in world space. Only pixels that change are uploaded.
class Road : public QZVMono {
    REFLECTED(Road, QZVMono);

public:
    /// Makes the texture and shows it.
    void Init();
    /// Covers the whole road again.
    void Reset();
    /// Destroys the texture.
    void Clear();
    /// Covers again the rows from the lower point up to the upper.
    void ResetSpecific(Vec3 from, Vec3 to);

    /// Continues the track to the point. Returns those points of it that lie beyond either end of this road.
    const std::vector<Vec3>& Erase(Vec3 worldPosition);
    /// Clears one patch: the front of a disc, since its back was cleared on the way there.
    void BecomeTransparent(Vec3 worldPosition);
    /// Clears one pixel, which shows after the next Upload.
    void EraseSpecificPoint(Vec3 worldPoint);
    void Upload() { mRoadTexture->Apply(); }

private:
    Rgba Cover() const;
    /// By its place relative to the texture's centre. One outside the texture is ignored.
    void ErasePixel(int localX, int localY);

    int mTrackRadius = 65;
    int mRoadWidth = 560;
    int mRoadHeight = 2048;
    TexturePtr mRoadTexture;
    Vec3 mLastPosition{0};  ///< In local space; zero before the first patch.
    std::vector<Vec3> mInvalidPointList;
    Color mDefaultColor = Color::FromBytes(251, 247, 243);
};

}  // namespace lune
