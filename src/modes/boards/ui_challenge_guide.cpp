/*
 * Slides the banner in from the right, at x 900, and closes after it has left.
 */
#include "modes/boards/ui_challenge_guide.h"

#include "modes/boards/guide_banner.h"

namespace lune {

REGISTER_CLASS(QZVUIChallengeGuide) {
    FIELD(mBoard);
}

Task QZVUIChallengeGuide::CoSlideThrough() {
    co_await ShowGuideBanner(mBoard, -kBannerOffLeft);
    Close();
}

}  // namespace lune
