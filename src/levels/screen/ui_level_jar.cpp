/*
 * Runs the extra-word jar's pop-up note and its reward. The note has two uses:
 * CoPlayExtraContentAni shows the progress for a few seconds, and PlayExtraRewardAni shows a full
 * jar and sends a diamond to the counter. Both open and close it through CoShowExtraContent and
 * CoHideExtraContent, so FindJar must have filled the jar's members first.
 */
#include <fmt/format.h>

#include "core/player_data.h"
#include "engine/animation/skeleton.h"
#include "engine/base/clock.h"
#include "engine/base/scope_exit.h"
#include "engine/tween/tween.h"
#include "engine/widgets/label.h"
#include "levels/catalogue/level_model.h"
#include "levels/logic/level_base.h"
#include "levels/screen/flight.h"
#include "levels/screen/ui_level.h"
#include "ui/framework/input_pause.h"
#include "ui/framework/ui_manager.h"
#include "ui/widgets/scale_steps.h"

namespace lune {
namespace {

const ScaleStep kJarNoteIn[] = {{{0.6f, 1.3f}, 0.15f}, {{1.2f, 0.8f}, 0.15f}, {{0.9f, 1.1f}, 0.2f}, {{1, 1}, 0.2f}};
const ScaleStep kJarNoteOut[] = {{{0.9f, 1.1f}, 0.2f}, {{1.2f, 0.8f}, 0.15f}, {{0.6f, 1.3f}, 0.15f}, {{0, 0}, 0.15f}};
const ScaleStep kJarDiamondSwell[] = {{{2.5f, 2.5f}, 0.2f}, {{2, 2}, 0.2f}};
constexpr float kJarNoteSeconds = 3;
constexpr float kJarFlightSeconds = 0.8f;
constexpr Vec3 kJarFlightBend{120, -150, 0};

}  // namespace

void QZVUILevel::FindJar() {
    mExtraContentObj = QZVGetChild("Left/Extra/Content");
    mExtraRewardCount = QZVGetChild<Label>(mExtraContentObj, "ExtraContent/Count");
    mExtraWordProgress = QZVGetChild<Label>(mExtraContentObj, "ExtraContent/Progress");
    mExtraDiamond = QZVGetChild(mExtraContentObj, "ExtraContent/DiamondSprite");
    mExtraContentLight = QZVGetChild(mExtraContentObj, "ExtraContent/Light");
    mBottleAni = QZVGetChild<Skeleton>("Left/Extra/BottleAni/Bottle");
}

void QZVUILevel::ClearBottleAni() {
    if (mLevelLogic) mLevelLogic->ClearBottleAni();
}

// With isFinish the note shows the jar as full, "10/10" for a size of 10, whatever the stored
// count says.
Task QZVUILevel::CoShowExtraContent(bool isFinish) {
    const QZVLevelModel& levels = QZVLevelModel::Inst();
    const int jarSize = levels.mExtraWordRewardCount;
    // The scale is zeroed before SetActive, so the note does not flash up at full size.
    mExtraContentObj->SetLocalScale(0);
    mExtraContentObj->SetActive(true);
    mExtraRewardCount->SetText(std::to_string(levels.mExtraWordDiamond));
    mExtraWordProgress->SetText(fmt::format("{}/{}", isFinish ? jarSize : levels.ReadTotalFinishExtraWord(), jarSize));
    co_await PlayScaleSteps(mExtraContentObj, kJarNoteIn);
}

Task QZVUILevel::CoHideExtraContent() {
    co_await PlayScaleSteps(mExtraContentObj, kJarNoteOut);
    mExtraContentLight->SetActive(false);
    mExtraContentObj->SetActive(false);
}

Task QZVUILevel::CoPlayExtraContentAni() {
    mPlayExtraAni = true;
    co_await CoShowExtraContent(false);
    // Clearing mPlayExtraAni from elsewhere ends the wait early, at the next frame.
    for (float left = kJarNoteSeconds; left > 0 && mPlayExtraAni; left -= Time::Delta()) co_await NextFrame();
    co_await CoHideExtraContent();
    mPlayExtraAni = false;
}

void QZVUILevel::PlayExtraRewardAni() {
    StartTask(CoPlayExtraRewardAni());
}

Task QZVUILevel::CoPlayExtraRewardAni() {
    mBottleAni->Play(0, "TGP2", true);
    // Kept in the coroutine's frame, so the pause lasts until the whole show has ended.
    const InputPause pause;
    co_await CoShowExtraContent(true);

    mExtraContentLight->SetActive(true);
    {
        // A copy flies, so the note's own diamond stays in place for the next reward.
        const Ref<Node> diamond = Node::Instantiate(mExtraDiamond, mExtraDiamond->Parent());
        // Runs also if the coroutine is destroyed during the flight, so the copy is not left
        // behind.
        const ScopeExit removeDiamond([diamond] {
            if (diamond) diamond->Destroy();
        });
        co_await PlayScaleSteps(diamond, kJarDiamondSwell);
        // Not awaited: the shrink from 2 to 1 runs beside the flight, for the same 0.8 seconds.
        Tween::Scale(diamond, kJarFlightSeconds, 1);
        co_await FlyInArc(diamond, GetDiamondPosition(), kJarFlightBend, kJarFlightSeconds);
    }
    co_await CoHideExtraContent();

    QZVPlayerData::Inst().AnnounceCredit(QZVLevelModel::Inst().mExtraWordDiamond);
    mBottleAni->Play(0, "TGP", false);
}

}  // namespace lune
