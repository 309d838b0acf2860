/*
 * Runs the level screen's timed effects as tasks that start tweens or skeleton animations, wait
 * out their length and then call back. Setup has to come first, as it finds the nodes that the
 * rest uses. The dish enters and leaves through lists of poses, while the two children drift into
 * moods after wrong answers and cheer after a right one. Entry, success and a right answer stop
 * the running tasks before starting their own, so that old steps cannot cut into the new ones.
 */
#include "levels/screen/level_animation.h"

#include "engine/animation/skeleton.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/tween/tween.h"
#include "engine/widgets/widget.h"
#include "levels/hints/drop_animation.h"
#include "levels/screen/ui_level.h"

namespace lune {
namespace {

struct DishPose {
    float y;
    float scale;

    Vec3 Place() const { return {0, y, 0}; }
};

constexpr DishPose kDishOffStage{-1450, 1.5f};
// Played in order at a sixth of a second each, about 0.83 seconds in all. The dish dips, swings up
// to -450 and ends at scale 1.01, which CoLevelEnter then eases to 1.
constexpr DishPose kDishEntry[] = {{-1400, 1.3f}, {-1550, 1.5f}, {-669, 1.09f}, {-482, 0.99f}, {-450, 1.01f}};
constexpr float kDishEntryStep = 1.0f / 6;
constexpr float kTiltSeconds = 0.12f;
constexpr float kMostTilt = 12;

constexpr DishPose kDishLifted{-445, 1.05f};
constexpr DishPose kDishGone{-1250, 1.05f};
constexpr float kDishLiftSeconds = 0.3f;
constexpr float kDishPauseSeconds = 0.1f;
constexpr float kDishLeaveSeconds = 0.2f;

void MoveDish(const Ref<Node>& dish, DishPose pose, float seconds) {
    Tween::Move(dish, seconds, pose.Place());
    Tween::Scale(dish, seconds, pose.scale);
}

}  // namespace

REGISTER_CLASS(QZVLevelAnimation) {}

// This mood has no closing animation, so it must not be given to CoCheerUp, which makes a string
// from `end`.
const QZVLevelAnimation::Mood QZVLevelAnimation::kSleepy{"XMM_ksks", "XMM_ksdj", nullptr};
const QZVLevelAnimation::Mood QZVLevelAnimation::kSnoring{"XMM_dhlks", "XMM_dhldj", "XMM_dhljs"};
const QZVLevelAnimation::Mood QZVLevelAnimation::kPlaying{"XGG_wwjks", "XGG_wwjxh", "XGG_wwjjs"};

void QZVLevelAnimation::Child::Play(const std::string& stem, bool loop, int track) const {
    // The stem "XMM_hx" plays "XMM_hxss" on the upper half and "XMM_hxxs" on the lower, so a new
    // animation needs both names.
    upper->Play(track, stem + "ss", loop);
    lower->Play(track, stem + "xs", loop);
}

float QZVLevelAnimation::Child::Length(const std::string& stem) const {
    // The upper half's length stands for both, so paired animations should last equally long.
    return upper->Length(stem + "ss");
}

bool QZVLevelAnimation::Child::IsPlaying(const std::string& stem) const {
    // Looks at track 0 alone; the eating loop on track 1 does not count.
    return upper->CurrentAnimation(0) == stem + "ss";
}

void QZVLevelAnimation::Setup(const Ref<QZVUILevel>& levelUI) {
    mGirlTrans = levelUI->QZVGetChild("Bg/TibboGirl");
    mTibboGirlUpperAni = QZVGetChild<Skeleton>(mGirlTrans, "BodyUpper");
    mTibboGirlLowerAni = QZVGetChild<Skeleton>(mGirlTrans, "BodyLower");
    mBoyTrans = levelUI->QZVGetChild("Bg/TibboBoy");
    mTibboBoyUpperAni = QZVGetChild<Skeleton>(mBoyTrans, "BodyUpper");
    mTibboBoyLowerAni = QZVGetChild<Skeleton>(mBoyTrans, "BodyLower");
    mDishObj = levelUI->QZVGetChild("Bg/Dish");
    mExcitementAni = levelUI->QZVGetChild<Skeleton>("Excitement/Excitement");
    mHintAni = levelUI->QZVGetChild<Skeleton>("HintAni/AlphabetHintAni");
    mHintDropAni = levelUI->QZVGetChild<DropAnimation>("Right/TipsBtn/DropAnimation");
    mPickupDropAni = levelUI->QZVGetChild<DropAnimation>("Right/Layout/PickBtn/PickupDropAnimation");
    // The keys also decide which types PlayAnimation treats as praise.
    mSkinMap = {{LevelAnimationType::eGood, "ZT_GOOD|ZT_BG"},
                {LevelAnimationType::eGreat, "ZT_GREAT|ZT_LG"},
                {LevelAnimationType::eAmazing, "ZT_AMAZING|ZT_HG"},
                {LevelAnimationType::eExcellent, "ZT_EXCELLENT|ZT_YG"}};
}

void QZVLevelAnimation::PlayAnimation(LevelAnimationType type, LevelAniFinishCallback callback, Tiles tiles) {
    if (type == LevelAnimationType::eEnterLevel) {
        LevelEnterAni(std::move(callback), std::move(tiles));
    } else if (type == LevelAnimationType::eExitLevel) {
        LevelExitAni(std::move(callback));
    } else if (type == LevelAnimationType::eLevelSuccess) {
        LevelSuccessAni(std::move(callback));
    } else if (mSkinMap.contains(type)) {
        // Praise does not use the callback, and the types not handled here drop it too, so nothing
        // should wait on it for them.
        ExcitementAni(type);
    }
}

void QZVLevelAnimation::LevelEnterAni(LevelAniFinishCallback callback, Tiles tiles) {
    StopAllTasks();
    // Also clears the eating loop that the last level's success left on track 1.
    TibboEnterAni();
    StartTask(CoLevelEnter(std::move(callback), std::move(tiles)));
}

Task QZVLevelAnimation::CoLevelEnter(LevelAniFinishCallback callback, Tiles tiles) {
    for (const Ref<Node>& tile : tiles) {
        // A fade left over from before would bring the tile back into view while the dish is still
        // moving.
        Tween::Stop(tile, Tween::Kind::Alpha);
        tile->Get<Widget>()->SetAlpha(0);
        tile->SetLocalAngle(0);
    }
    mDishObj->SetLocalPosition(kDishOffStage.Place());
    mDishObj->SetLocalScale(kDishOffStage.scale);
    for (const DishPose& pose : kDishEntry) {
        MoveDish(mDishObj, pose, kDishEntryStep);
        co_await Seconds(kDishEntryStep);
    }

    // The tiles appear during the dish's last small change of scale, so one wait covers both.
    for (const Ref<Node>& tile : tiles) Tween::Fade(tile, kDishEntryStep, 1);
    Tween::Scale(mDishObj, kDishEntryStep, 1);
    co_await Seconds(kDishEntryStep);

    // With no tiles the tilt and its 0.12 second wait are skipped, and the callback comes that
    // much sooner.
    if (!tiles.empty()) {
        for (const Ref<Node>& tile : tiles) {
            Tween::Rotate(tile, kTiltSeconds, Random::Range(-kMostTilt, kMostTilt)).From(0);
        }
        co_await Seconds(kTiltSeconds);
    }
    if (callback) callback();
}

void QZVLevelAnimation::LevelExitAni(LevelAniFinishCallback callback) {
    // Unlike entry and success, this leaves other tasks running, so the children carry on while
    // the dish goes.
    StartTask(CoLevelExit(std::move(callback)));
}

Task QZVLevelAnimation::CoLevelExit(LevelAniFinishCallback callback) {
    MoveDish(mDishObj, kDishLifted, kDishLiftSeconds);
    co_await Seconds(kDishLiftSeconds);
    // Holds the lifted dish for a moment. The whole exit takes 0.3 + 0.1 + 0.2 = 0.6 seconds
    // before the callback.
    co_await Seconds(kDishPauseSeconds);
    MoveDish(mDishObj, kDishGone, kDishLeaveSeconds);
    co_await Seconds(kDishLeaveSeconds);
    if (callback) callback();
}

void QZVLevelAnimation::LevelSuccessAni(LevelAniFinishCallback callback) {
    StopAllTasks();
    StartTask(CoLevelSuccess(std::move(callback)));
}

Task QZVLevelAnimation::CoLevelSuccess(LevelAniFinishCallback callback) {
    constexpr int kMouthfuls = 2;
    const float tuckIn = Girl().Length("XMM_cfks");
    const float mouthful = Girl().Length("XMM_cfxh");
    Girl().Play("XMM_cfks", false);
    Boy().Play("XGG_cfks", false);
    co_await Seconds(tuckIn);
    // Track 1 lays the loop over the animation on track 0. It goes on after the callback, until
    // StopTrack1 clears it.
    Girl().Play("XMM_cfxh", true, 1);
    Boy().Play("XGG_cfxh", true, 1);
    co_await Seconds(kMouthfuls * mouthful);
    if (callback) callback();
}

void QZVLevelAnimation::ExcitementAni(LevelAnimationType type) {
    // A type without a skin keeps the last attachments, and the banner still plays.
    if (const auto skin = mSkinMap.find(type); skin != mSkinMap.end()) {
        const std::vector<std::string> attachments = Split(skin->second, '|');
        // The first argument is a fixed slot and the second its new content: for eGood, slot
        // ZT_AMAZING gets ZT_GOOD and slot ZT_HG gets ZT_BG.
        mExcitementAni->SetAttachment("ZT_AMAZING", At(attachments, 0));
        mExcitementAni->SetAttachment("ZT_HG", At(attachments, 1));
    }
    mExcitementAni->Play(0, "ZTDH", false);
}

void QZVLevelAnimation::PlayHintAni(const std::string& aniName, Vec3 worldPosition) {
    mHintAni->Owner().SetPosition(worldPosition);
    mHintAni->Play(0, aniName, false);
}

void QZVLevelAnimation::PlayHintDropAni(int diamonds, Callback callback) {
    mHintDropAni->PlayDropAni(diamonds, std::move(callback));
}

void QZVLevelAnimation::PlayPickupDropAni(int diamonds, Callback callback) {
    mPickupDropAni->PlayDropAni(diamonds, std::move(callback));
}

void QZVLevelAnimation::PlayHintLuckyAni() {
    mHintDropAni->PlayLuckyAni();
}

void QZVLevelAnimation::TibboEnterAni() {
    StopTrack1();
    TibboIdleAni();
}

void QZVLevelAnimation::TibboIdleAni() {
    Girl().Play("XMM_hx", true);
    Boy().Play("XGG_hxdj", true);
}

void QZVLevelAnimation::StopTrack1() {
    for (const Ref<Skeleton>& part : {mTibboGirlUpperAni, mTibboGirlLowerAni, mTibboBoyUpperAni, mTibboBoyLowerAni}) {
        part->ClearTrack(1);
    }
}

void QZVLevelAnimation::ContinueWrong2() {
    // There is no check for the current mood, so a repeated call starts the girl's drift again
    // from its beginning.
    SetMood(mGirlMoodTask, Girl(), kSleepy);
}

void QZVLevelAnimation::ContinueWrong3() {
    // A child already in the mood is left alone, so further wrong answers do not restart its loop.
    if (!IsInMood(Girl(), kSnoring)) SetMood(mGirlMoodTask, Girl(), kSnoring);
    if (!IsInMood(Boy(), kPlaying)) SetMood(mBoyMoodTask, Boy(), kPlaying);
}

void QZVLevelAnimation::AnswerRightAni() {
    mHintDropAni->HideDiamondNode();
    mPickupDropAni->HideDiamondNode();
    // A mood task still waiting on its opening animation would otherwise start its loop over the
    // cheer.
    StopAllTasks();
    StartTask(CoCheerUp(Boy(), kPlaying));
    StartTask(CoCheerUp(Girl(), kSnoring));
}

void QZVLevelAnimation::SetMood(TaskHandle& task, const Child& child, const Mood& mood) {
    // Each child has its own handle, so a new mood replaces that child's pending one and leaves
    // the other child's task alone.
    task.Stop();
    task = StartTask(CoEnterMood(child, mood));
}

bool QZVLevelAnimation::IsInMood(const Child& child, const Mood& mood) {
    // The closing animation does not count, so a child that is coming out of a mood can be sent
    // into it again.
    return child.IsPlaying(mood.begin) || child.IsPlaying(mood.stay);
}

// Child and mood are taken by value because the task outlives the call: a reference to the
// temporary from Girl() would dangle after the first wait.
Task QZVLevelAnimation::CoEnterMood(Child child, Mood mood) {
    const float seconds = child.Length(mood.begin);
    child.Play(mood.begin, false);
    co_await Seconds(seconds);
    child.Play(mood.stay, true);
}

Task QZVLevelAnimation::CoCheerUp(Child child, Mood mood) {
    // Only a child that is in the mood has to come out of it; otherwise the cheer starts at once.
    if (IsInMood(child, mood)) {
        const float seconds = child.Length(mood.end);
        child.Play(mood.end, false);
        co_await Seconds(seconds);
    }
    co_await CoHappy();
}

Task QZVLevelAnimation::CoHappy() {
    // The girl's animation sets the time for both children before they return to idle.
    const float seconds = Girl().Length("XMM_xsl");
    Girl().Play("XMM_xsl", false);
    Boy().Play("XGG_hhxgx", false);
    co_await Seconds(seconds);
    TibboIdleAni();
}

}  // namespace lune
