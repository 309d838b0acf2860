/*
 * Slides a banner in, holds it for reading and sends it off. The waits are timed to match the
 * tweens, so 2 seconds pass before it leaves.
 */
#include "modes/boards/guide_banner.h"

#include "engine/tween/tween.h"

namespace lune {
namespace {

constexpr float kBannerSlideSeconds = 0.5f;
constexpr float kBannerReadingSeconds = 1.5f;
constexpr float kRestAfterBanner = 0.1f;

}  // namespace

Task ShowGuideBanner(Ref<Node> banner, Vec3 from) {
    Tween::Move(banner, kBannerSlideSeconds, Vec3(0)).From(from);
    co_await Seconds(kBannerSlideSeconds + kBannerReadingSeconds);
    Tween::Move(banner, kBannerSlideSeconds, kBannerOffLeft);
    co_await Seconds(kBannerSlideSeconds + kRestAfterBanner);
}

}  // namespace lune
