/*
 * Keeps the snow as pixels whose alpha is cleared where the runner passes. Points arrive in world
 * space, are turned into the node's space and then shifted by half the texture's size to find a
 * pixel. Erase lays patches along the track, clears the pixels on this road and returns the rest
 * for the neighbouring road. Init must come first, as the other methods work on its texture.
 */
#include "modes/roadclean/road.h"

#include "engine/widgets/texture_widget.h"

namespace lune {
namespace {

constexpr int kSnowDepth = 1;
/// How far a patch reaches behind its centre, in pixels.
constexpr int kPatchTail = 15;
/// A stride this long, in world units, would leave gaps between single patches.
constexpr float kLongStride = 0.08f;

// Unlike a cast, this also rounds negative values down: -0.5 gives -1, not 0. Half of the road has
// negative coordinates.
int FloorToInt(float value) {
    return static_cast<int>(std::floor(value));
}

}  // namespace

REGISTER_CLASS(Road) {
    FIELD(mTrackRadius);
    FIELD(mRoadWidth);
    FIELD(mRoadHeight);
    FIELD(mDefaultColor);
}

void Road::Init() {
    mRoadTexture = Texture::Create(mRoadWidth, mRoadHeight);
    const Ref<TextureWidget> widget = QZVAddComponent<TextureWidget>();
    widget->SetDepth(kSnowDepth);
    widget->SetTexture(mRoadTexture);
    widget->SizeToPicture();
    Reset();
}

void Road::Reset() {
    mRoadTexture->Fill(Cover());
    Upload();
}

void Road::Clear() {
    if (const auto widget = Owner().Get<TextureWidget>()) widget->SetTexture(nullptr);
    mRoadTexture.reset();
}

void Road::ResetSpecific(Vec3 from, Vec3 to) {
    // Both ends are rounded outwards, or rounding errors would now and then skip a row between two frames' strips.
    const int firstRow = std::max(mRoadHeight / 2 + FloorToInt(Owner().WorldToLocal(from).y), 0);
    // A strip that misses the road leaves lastRow below firstRow and covers nothing. At a height
    // of 2048, local -1030 to -1020 becomes rows 0 to 4.
    const int lastRow = std::min(mRoadHeight / 2 + FloorToInt(Owner().WorldToLocal(to).y), mRoadHeight - 1);
    const Rgba cover = Cover();
    for (int y = firstRow; y <= lastRow; ++y) {
        for (int x = 0; x < mRoadWidth; ++x) mRoadTexture->SetPixel(x, y, cover);
    }
    Upload();
}

const std::vector<Vec3>& Road::Erase(Vec3 worldPosition) {
    // The returned list is this member, so a caller has to use it before the next Erase.
    mInvalidPointList.clear();
    if (mLastPosition != Vec3(0)) {
        const Vec3 last = Owner().LocalToWorld(mLastPosition);
        // Only an upward stride is filled in. A last point above the new one, as when the runner
        // comes in again at the lower end, is not joined to it.
        if (worldPosition.y - last.y >= kLongStride) {
            BecomeTransparent(last);
            BecomeTransparent((last + worldPosition) / 2.0f);
        }
    }
    BecomeTransparent(worldPosition);
    // Kept in local space, so that it stays with the snow while the road scrolls.
    mLastPosition = Owner().WorldToLocal(worldPosition);
    return mInvalidPointList;
}

void Road::BecomeTransparent(Vec3 worldPosition) {
    const Vec3 center = Owner().WorldToLocal(worldPosition);
    if (std::abs(center.x) > static_cast<float>(mRoadWidth / 2)) return;

    const int centerX = static_cast<int>(center.x);
    const int centerY = static_cast<int>(center.y);
    const auto radiusSquared = static_cast<float>(mTrackRadius * mTrackRadius);
    // With a radius of 65 the rows run from 15 below the centre to 64 above it, and the circle
    // test trims the corners.
    for (int y = centerY - kPatchTail; y < centerY + mTrackRadius; ++y) {
        const bool isBeyondAnEnd = y < -mRoadHeight / 2 || y >= mRoadHeight / 2;
        const float dy = static_cast<float>(y) - center.y;
        for (int x = centerX - mTrackRadius; x < centerX + mTrackRadius; ++x) {
            const float dx = static_cast<float>(x) - center.x;
            if (dx * dx + dy * dy > radiusSquared) continue;
            if (isBeyondAnEnd) {
                // The pixel's middle, which no rounding error can move into another pixel.
                mInvalidPointList.push_back(Owner().LocalToWorld(Vec3(x, y, 0) + Vec3(0.5f, 0.5f, 0)));
            } else {
                ErasePixel(x, y);
            }
        }
    }
    Upload();
}

void Road::EraseSpecificPoint(Vec3 worldPoint) {
    const Vec3 point = Owner().WorldToLocal(worldPoint);
    // Overhanging points are pixel middles, so -1023.5 floors to -1024, the lowest row of a road
    // 2048 high.
    ErasePixel(FloorToInt(point.x), FloorToInt(point.y));
}

Rgba Road::Cover() const {
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(std::lround(channel * 255)); };
    return {byte(mDefaultColor.r), byte(mDefaultColor.g), byte(mDefaultColor.b), byte(mDefaultColor.a)};
}

void Road::ErasePixel(int localX, int localY) {
    const int x = localX + mRoadWidth / 2;
    const int y = localY + mRoadHeight / 2;
    if (x < 0 || x >= mRoadWidth || y < 0 || y >= mRoadHeight) return;
    Rgba pixel = mRoadTexture->GetPixel(x, y);
    // Successive patches overlap, and a pixel that is already clear need not be written again.
    if (pixel.a == 0) return;
    pixel.a = 0;
    mRoadTexture->SetPixel(x, y, pixel);
}

}  // namespace lune
