/*
 * Fills the settlement board and plays its entrance. UpdateView needs mLevelId, mDiamond and
 * mIsFirstPass to be set: from them it picks the butterfly or the plain layout, divides the
 * diamonds between the board and the next button, and starts the cook point count. CoPlayAni
 * brings in the mother and the panel side by side. ShowCookMedal comes last, after the count, and
 * relies on the rows that UpdateView left visible.
 */
#include <optional>

#include "core/config/game_config_helper.h"
#include "economy/dress/dress_model.h"
#include "engine/animation/particles.h"
#include "engine/animation/skeleton.h"
#include "engine/base/clock.h"
#include "engine/tween/tween.h"
#include "engine/widgets/label.h"
#include "engine/widgets/widget.h"
#include "levels/catalogue/level_model.h"
#include "levels/play/level_manager.h"
#include "levels/screen/camera_controller.h"
#include "levels/screen/level_title.h"
#include "levels/screen/ui_settlement.h"

namespace lune {
namespace {

constexpr Vec2 kLevelBackdropSize{1390, 1852};
constexpr Vec3 kPlaceWhenZoomed{0, 208, 0};
constexpr Vec3 kNextBelowShare{0, 55, 0};
constexpr int kNextFontSize = 40;
constexpr int kNextFontSizeAtChapterEnd = 32;
constexpr float kCookPointDelay = 2;
constexpr float kCookPointCountSeconds = 0.5f;
/// How far the parts below the line under the title rise when that line gives up its band.
constexpr float kHeadingBand = 60;

/// One beat of the entrance. A part with no value carries on as it is.
struct EntranceBeat {
    // Local height that the panel moves to. The other fields are scales, uniform except for the
    // panel's width and height.
    std::optional<float> panelY{};
    std::optional<Vec2> panel{};
    std::optional<float> title{};
    std::optional<float> buttons{};
    std::optional<float> close{};
};

// Both the gap between two beats and the length of each tween, so a part's tween is due to end as
// its next beat begins. Ten beats have nine gaps, so the last one starts 1.5 seconds in.
constexpr float kBeatSeconds = 1.0f / 6;
constexpr float kPanelFirstY = 50;
// Each part overshoots and settles. The last value in each column is the one it rests at, since
// nothing corrects it afterwards: height 0 for the panel and scale 1 for all parts.
const EntranceBeat kEntranceBeats[] = {
    {.panelY = 450, .panel = Vec2(0.1f, 0.2f)},
    {.panelY = 468, .panel = Vec2(0.4f, 0.5f)},
    {.panelY = 0, .panel = Vec2(1.2f, 0.5f)},
    {.panel = Vec2(0.8f, 1.2f), .title = 1.8f},
    {.panel = Vec2(1.1f, 0.9f), .title = 0.8f, .buttons = 1.2f},
    {.panel = Vec2(0.9f, 1.1f), .title = 1.2f, .buttons = 0.8f},
    {.panel = Vec2(1, 1), .title = 0.9f, .buttons = 1.1f, .close = 1.2f},
    {.title = 1.05f, .buttons = 1, .close = 0.9f},
    {.title = 1, .close = 1.05f},
    {.close = 1},
};

/// Shows one of the two faces that the next and share buttons have, and returns the chapter reward's label.
Ref<Label> ShowButtonFace(const Ref<Node>& button, bool finishChapter) {
    // The label is returned even when its face is hidden, so callers may set the text in either
    // case.
    const Ref<Node> faces = button->Require("Animation/Content");
    faces->Require("FinishChapter")->SetActive(finishChapter);
    faces->Require("Normal")->SetActive(!finishChapter);
    return faces->Require<Label>("FinishChapter/Count");
}

}  // namespace

/// While the camera is pulled back, the board grows to look as large as ever.
void QZVUISettlement::FrameForCamera() {
    const bool isZoomed = QZVLevelManager::Inst().CanShowCameraAction();
    const Ref<Node> board = QZVGetChild("Board");
    // Scale and place are set in both cases, so nothing is left over from an earlier opening at
    // the other zoom.
    board->SetLocalScale(isZoomed ? QZVCameraController::SizeToShow(*mUIRoot, kLevelBackdropSize) : 1);
    board->SetLocalPosition(isZoomed ? kPlaceWhenZoomed : Vec3(0));
}

void QZVUISettlement::SetDress() {
    for (const int type : {MotherDressType::eApron, MotherDressType::eCloth}) {
        // Null means that no dress of this type is worn, and the skeleton then keeps what it has.
        const DressData* worn = QZVDressModel::Inst().GetWornDress(DressSubjectType::eMother, type);
        if (worn) ChangeDress(*worn);
    }
}

void QZVUISettlement::ChangeDress(const DressData& data) {
    QZVLevelManager::Inst().ChangeMotherDress(*mMotherAni, data);
}

void QZVUISettlement::UpdateView() {
    const AnswerData& level = QZVLevelModel::Inst().GetLevel(mLevelId);
    // A butterfly level that is played again gets the plain layout.
    const bool isSpecial = level.IsButterfly() && mIsFirstPass;
    // At a chapter's end the title says all that the line under it would. The buttons follow from here.
    LayOutHeadingBand(isSpecial || !FinishesChapter());
    // This takes the chapter's end alone, while the next line also needs a first pass. Replaying a
    // chapter's last level therefore gives the smaller font on the normal face.
    UpdateShareNextBtn(IsChapterEnd(), mIsFirstPass);
    UpdateBtnText(FinishesChapter() ? "FinishChapter" : "Normal");

    mSpecialObj->SetActive(isSpecial);
    mSpecialTitleObj->SetActive(isSpecial);
    mNormalObj->SetActive(!isSpecial);
    mNormalTitleObj->SetActive(!isSpecial);
    // Hidden first, because ShowPlainRewards may turn it on again below.
    mNormalLine2Obj->SetActive(false);
    // The garland is the starting state, which ShowCookMedal may later swap for the praise.
    mGarlandObj->SetActive(true);
    mPraiseObj->SetActive(false);

    // The chapter's reward is shown on the next button instead.
    const int levelDiamonds = mDiamond - (FinishesChapter() ? QZVLevelModel::Inst().mChapterFinishDiamond : 0);
    // With 30 diamonds earned and a chapter reward of 20, the board shows 10 and the next button
    // 20.
    if (isSpecial) {
        ShowButterflyRewards(level, levelDiamonds);
    } else {
        ShowPlainRewards(level, levelDiamonds);
    }
    StartTask(CoPlayCookPointAni(FinishesChapter()));
}

// Splits the diamonds over two labels that add up to the total, so SpecialBonus has to be part of
// it: 15 diamonds with a bonus of 5 show as 10 and 5.
void QZVUISettlement::ShowButterflyRewards(const AnswerData& level, int diamonds) {
    mSpecialTitleLabel->SetText(FinishesChapter() ? "Chapter Completed" : "Completed");
    mBonusLabel->SetText(std::to_string(diamonds - level.SpecialBonus));
    mBaseBonusLabel->SetText(std::to_string(level.SpecialBonus));
}

void QZVUISettlement::ShowPlainRewards(const AnswerData& level, int diamonds) {
    mNormalLabel1->SetText(FinishesChapter() ? "Chapter Completed" : LevelTitle(level));
    mNormalLabel2->SetText(FinishesChapter() ? "" : "Completed");
    const bool isLimited = level.LevelType == QZVLevelType::eLimitTime || level.LevelType == QZVLevelType::eLimitStep;
    // Only a first pass of a level limited by time or steps shows this line.
    mNormalLine2Obj->SetActive(isLimited && mIsFirstPass);
    mLevelBonusLabel->SetText(std::to_string(diamonds));
}

// Works from the stored rest places and not from the current ones, so repeated calls do not add
// up.
void QZVUISettlement::LayOutHeadingBand(bool hasBand) {
    const float lift = hasBand ? 0 : kHeadingBand;
    for (const PlaceBelowHeading& part : mBelowHeading) part.node->SetLocalPosition(part.rest + Vec3(0, lift, 0));
    // The frame keeps its top edge and gives up the band at the bottom.
    mFrame->SetSize(mFrameRestSize - Vec2(0, lift));
    // Half the lift makes up for the lost height: 60 less height pulls the top edge down by 30,
    // and moving the centre up by 30 puts it back.
    mFrame->GetNode()->SetLocalPosition(mFrameRest + Vec3(0, lift / 2, 0));
}

void QZVUISettlement::ShowCookMedal() {
    // CoPlayAni sets this slot back when the entrance plays again.
    mMotherAni->SetAttachment("CSM", "kbt");
    mCookMedalAni->Owner().SetActive(true);
    mCookMedalAni->Play(0, "XZDH", false);
    // The praise stands in the garland's row, unless a reward line has taken that row.
    if (mNormalLine2Obj->IsActiveSelf()) return;
    mGarlandObj->SetActive(false);
    mPraiseObj->SetActive(true);
}

void QZVUISettlement::UpdateBtnText(std::string_view style) {
    // Any style but FinishChapter gives the normal face. The count is then written to the hidden
    // one.
    ShowButtonFace(mNextBtn, style == "FinishChapter")
        ->SetText(std::to_string(QZVLevelModel::Inst().mChapterFinishDiamond));
}

void QZVUISettlement::UpdateShareNextBtn(bool isChapterLastLevel, bool isFirstPass) {
    // There is nowhere to share to on this platform, so the next button stands in the share button's place.
    mShareNextBtn->SetActive(false);
    // Measured from the share button, so a second call does not move the next button further.
    mNextBtn->SetLocalPosition(mShareNextBtn->LocalPosition() - kNextBelowShare);
    QZVGetChild<Label>(mNextBtn, "Animation/Content/Normal/Label")
        ->SetFontSize(isChapterLastLevel ? kNextFontSizeAtChapterEnd : kNextFontSize);

    // A replay has no share reward, and a missing entry counts as 0.
    mShareDiamond = isFirstPass ? Config().Row("SocialRewardCfg").Int("shareReward", 0) : 0;
    ShowButtonFace(mShareNextBtn, isFirstPass)
        ->SetText(std::to_string(QZVLevelModel::Inst().mChapterFinishDiamond + mShareDiamond));
}

Task QZVUISettlement::CoPlayAni() {
    mMotherAni->SetAttachment("CSM", "CSM");
    mMotherAni->Play(0, "JM_Mm_tc", false);
    // Noted before the panel's entrance, so that only the rest of the clip is waited for. A clip
    // of 2 seconds beside a panel that takes 1.5 leaves half a second.
    const double motherArrives = RealClock::SinceStart() + mMotherAni->Length("JM_Mm_tc");
    co_await CoPlayConnAni(mContentObj);
    while (RealClock::SinceStart() < motherArrives) co_await NextFrame();

    // Uses the same track as the entrance clip, so starting it earlier would cut that clip short.
    mMotherAni->Play(0, "JM_Mm_dj", true);
    for (const Ref<Particles>& effect : mEffectTrans->GetAllInChildren<Particles>()) effect->Play();
}

Task QZVUISettlement::CoPlayConnAni(Ref<Node> go) {
    for (const Ref<Node>& part : {go, mTitleObj, mShareNextBtn, mNextBtn, mCloseBtn}) {
        // A tween left from an earlier entrance would otherwise go on changing the scale that is
        // reset here.
        Tween::StopAll(part);
        part->SetLocalScale(0);
    }
    go->SetLocalPosition(0, kPanelFirstY);

    for (const EntranceBeat& beat : kEntranceBeats) {
        // The first beat starts at once, and each later one waits for its predecessor's tweens.
        if (&beat != kEntranceBeats) co_await Seconds(kBeatSeconds);
        if (beat.panelY) Tween::Move(go, kBeatSeconds, {0, *beat.panelY, 0});
        if (beat.panel) Tween::Scale(go, kBeatSeconds, Vec3(*beat.panel, 0));
        if (beat.title) Tween::Scale(mTitleObj, kBeatSeconds, *beat.title);
        if (beat.buttons) Tween::Scale(mShareNextBtn, kBeatSeconds, *beat.buttons);
        if (beat.buttons) Tween::Scale(mNextBtn, kBeatSeconds, *beat.buttons);
        if (beat.close) Tween::Scale(mCloseBtn, kBeatSeconds, *beat.close);
    }
    // Reached while the close button's last tween is still running, as no wait follows the last
    // beat.
    mCookPointObj->SetActive(true);
}

Task QZVUISettlement::CoPlayCookPointAni(bool isShowMedal) {
    co_await Seconds(kCookPointDelay);
    const int total = QZVLevelModel::Inst().mTotalCookPoint;
    const int earned = QZVLevelModel::Inst().GetLevel(mLevelId).CookPoint;
    // The total already includes this level: with 120 in all and 20 earned, the count runs from
    // 100 to 120.
    int shown = total - earned;
    mCookPointLabel->SetText(std::to_string(shown));
    co_await NextFrame();

    // If nothing was earned, shown equals total and the division below is not reached. A replay
    // skips the count and goes straight to the total.
    while (mIsFirstPass && shown < total) {
        mCookPointLabel->SetText(std::to_string(++shown));
        // The step shrinks as the points grow, so the count takes about half a second: 20 points
        // take 0.025 seconds each.
        co_await Seconds(kCookPointCountSeconds / static_cast<float>(earned));
    }
    mCookPointLabel->SetText(std::to_string(total));

    if (isShowMedal) ShowCookMedal();
}

}  // namespace lune
