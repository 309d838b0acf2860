#include "modes/boards/ui_challenge_guide.h"

#include "engine/tween/tween.h"

namespace lune {
namespace {

const Vec3 kOffStage{900, 0, 0};
constexpr float kSlideSeconds = 0.5f;
constexpr float kSecondsUntilLeaving = 2;
constexpr float kSecondsUntilGone = 0.6f;

}  // namespace

REGISTER_CLASS(QZVUIChallengeGuide) {
    FIELD(mBoard);
}

Task QZVUIChallengeGuide::CoSlideThrough() {
    Tween::Move(mBoard, kSlideSeconds, Vec3(0)).From(kOffStage);
    co_await Seconds(kSecondsUntilLeaving);
    Tween::Move(mBoard, kSlideSeconds, -kOffStage);
    co_await Seconds(kSecondsUntilGone);
    Close();
}

}  // namespace lune
