/*
 * Shows the result of a finished level, plays the collection of its diamonds and leads on to what
 * comes next. The next, share and special level buttons all end in Collect, which flies the
 * diamond bundle if there is something to collect and then runs callbackDiamondBoundAnimEnd. That
 * closes the board through Leave and picks the category list or the next level. The close button
 * skips the flight and goes to the level list. OnClose puts the animated parts back for the next
 * showing.
 */
#include "levels/screen/ui_settlement.h"

#include <algorithm>

#include "core/event.h"
#include "core/player_data.h"
#include "economy/store/store_banner.h"
#include "engine/animation/particles.h"
#include "engine/animation/skeleton.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/widgets/label.h"
#include "engine/widgets/widget.h"
#include "levels/catalogue/level_model.h"
#include "levels/play/level_manager.h"
#include "levels/screen/camera_controller.h"
#include "levels/screen/flight.h"
#include "levels/screen/ui_level.h"
#include "services/ads/ads_manager.h"
#include "services/ads/game_ads_video.h"
#include "services/ads/game_ads_video_model.h"
#include "services/reports/ten_level_analyze.h"
#include "services/social/social_model.h"
#include "ui/chain/middle_status_model.h"
#include "ui/framework/ui_manager.h"
#include "ui/widgets/scale_steps.h"

namespace lune {
namespace {

constexpr float kBundleFirstScale = 0.2f;
const ScaleStep kBundleSwell[] = {{{3, 3}, 0.2f}, {{1, 1}, 0.5f}};
constexpr Vec3 kBundleBend{300, -350, 0};
constexpr float kBundleFlightSeconds = 1;

}  // namespace

// The method names given to BindButton in OnInit are those registered here, so rename both
// together. mStoreBanner and mVideo are not looked up in OnInit and depend on their FIELD entries.
REGISTER_CLASS(QZVUISettlement) {
    FIELD(mStoreBanner);
    FIELD(mVideo);
    METHOD(OnCloseBtnClick);
    METHOD(OnNextBtnClick);
    METHOD(OnShareNextBtnClick);
    METHOD(OnSpecialLevelBtnClick);
}

void QZVUISettlement::OnInit() {
    mUIRoot = Boards().Root();
    mCloseBtn = BindButton("Board/Content/CloseBtn", "OnCloseBtnClick");
    mNextBtn = BindButton("Board/Content/NextBtn", "OnNextBtnClick");
    mShareNextBtn = BindButton("Board/Content/ShareNextBtn", "OnShareNextBtnClick");
    mSpecialLevelBtn = BindButton("Board/Content/SpecialLevelItem/SpecialLvBtn", "OnSpecialLevelBtnClick");

    mMotherAni = QZVGetChild<Skeleton>("Board/Tibbo/Mother");
    mEffectTrans = QZVGetChild("Board/Tibbo/Effect");

    mTitleObj = QZVGetChild("Board/Title");
    mNormalTitleObj = QZVGetChild(mTitleObj, "NormalTitle");
    mNormalLabel1 = mNormalTitleObj->Get<Label>();
    mSpecialTitleObj = QZVGetChild(mTitleObj, "SpecialTitle");
    mSpecialTitleLabel = mSpecialTitleObj->Get<Label>();

    mContentObj = QZVGetChild("Board/Content");
    mNormalObj = QZVGetChild(mContentObj, "Normal");
    mNormalLabel2 = QZVGetChild<Label>(mNormalObj, "Label2");
    mNormalLine2Obj = QZVGetChild(mNormalObj, "Line2");
    mLevelBonusLabel = QZVGetChild<Label>(mNormalLine2Obj, "Count");
    mSpecialObj = QZVGetChild(mContentObj, "Special");
    mBonusLabel = QZVGetChild<Label>(mSpecialObj, "Line1/Count");
    mBaseBonusLabel = QZVGetChild<Label>(mSpecialObj, "Line2/Count");
    mCookPointObj = QZVGetChild(mContentObj, "CookPoint");
    mCookPointLabel = QZVGetChild<Label>(mCookPointObj, "Label");
    mCookMedalAni = QZVGetChild<Skeleton>(mCookPointObj, "CookMedal");
    mDiamondBoundsObj = QZVGetChild(mContentObj, "DiamondBouds");
    mSpecialLevelItem = QZVGetChild(mContentObj, "SpecialLevelItem");
    mGarlandObj = QZVGetChild(mNormalObj, "Stars");
    mPraiseObj = QZVGetChild(mNormalObj, "Praise");

    const Ref<Node> storeBanner = QZVGetChild(mContentObj, "StoreBanner");
    // Rest positions are recorded once at init, before an opening can have moved the parts.
    for (const Ref<Node>& part : {mNormalObj, mCookPointObj, mShareNextBtn, storeBanner, mSpecialLevelItem}) {
        mBelowHeading.push_back({part, part->LocalPosition()});
    }
    mFrame = QZVGetChild<Widget>(mContentObj, "Frame");
    mFrameRestSize = mFrame->Size();
    mFrameRest = mFrame->GetNode()->LocalPosition();
}

void QZVUISettlement::OnUnInit() {
    for (const Ref<Node>& button : {mCloseBtn, mNextBtn, mShareNextBtn, mSpecialLevelBtn}) {
        DelOnClickWithAnimation(button);
    }
}

// Takes [level id, diamonds, is first pass]. A replay earns nothing, whatever amount was passed
// in.
void QZVUISettlement::OnOpen(const ArgList& args) {
    mIsPlayingDiamondBoundsAnim = false;
    mPlaySpecialLevel = false;
    mLevelId = args.Get<int>(0);
    mIsFirstPass = args.Get<bool>(2);
    mDiamond = mIsFirstPass ? args.Get<int>(1) : 0;

    FrameForCamera();
    SetDress();
    UpdateView();
    // Null when there is no such level, hence the test before IsButterfly.
    const AnswerData* next = QZVLevelModel::Inst().GetAnswerData(NextLevel());
    const bool offersButterflies = next && next->IsButterfly();
    mSpecialLevelItem->SetActive(offersButterflies);
    StartTask(CoPlayAni());
    QZVEvent::FacebookShare.Add(this, &QZVUISettlement::OnFacebookShare);

    mVideo->SetVisible(QZVGameAdsVideoModel::Inst().CanShow(GameAdsVideoPlace::eSettlement));
    // The store banner and the special level offer exclude each other.
    mStoreBanner->Owner().SetActive(!offersButterflies);
    if (!offersButterflies) mStoreBanner->Init(StoreBannerType::eStore, StoreBannerPlace::eSettlement, mUIName);
}

void QZVUISettlement::OnClose() {
    QZVEvent::FacebookShare.Remove(this, &QZVUISettlement::OnFacebookShare);
    for (const Ref<Particles>& effect : mEffectTrans->GetAllInChildren<Particles>()) effect->Stop();
    StopAllTasks();
    Boards().CallUIMethod<QZVUILevel>("EnableBtns", {true});
    mCookPointLabel->SetText("");
    mCookMedalAni->Owner().SetActive(false);
    mPraiseObj->SetActive(false);
    mGarlandObj->SetActive(true);
    // The bundle may still be flying when the board closes, so its tweens are stopped before it is
    // hidden.
    Tween::StopAll(mDiamondBoundsObj);
    mDiamondBoundsObj->SetActive(false);
    mStoreBanner->Clear();
}

bool QZVUISettlement::IsChapterEnd() const {
    return QZVLevelModel::Inst().IsChapterEnd(mLevelId);
}

// An unlocked level takes precedence: after level 12 this gives 13, or 30 when mFacebookUnlockId
// is 30.
int QZVUISettlement::NextLevel() const {
    const int unlocked = QZVLevelManager::Inst().mFacebookUnlockId;
    return unlocked > 0 ? unlocked : mLevelId + 1;
}

void QZVUISettlement::OnNextBtnClick() {
    // A click during the flight would start a second collection.
    if (mIsPlayingDiamondBoundsAnim) return;
    QZVTenLevelAnalyze::Inst().report(QZVTenLevelAnalyzeType::eClickNext);
    Collect();
}

void QZVUISettlement::OnSpecialLevelBtnClick() {
    if (mIsPlayingDiamondBoundsAnim) return;
    mPlaySpecialLevel = true;
    Collect();
}

void QZVUISettlement::OnShareNextBtnClick() {
    if (!mIsPlayingDiamondBoundsAnim) QZVSocialModel::Inst().share();
}

// The share reward goes to the player data here without a message and is added to mDiamond, so the
// credit announced in Leave covers the sum: 5 won and 10 for sharing give 15. A failed share moves
// on too, without the extra.
void QZVUISettlement::OnFacebookShare(bool isSucess) {
    if (isSucess) {
        QZVPlayerData::Inst().IncDiamondWithoutMsg(mShareDiamond);
        mDiamond += mShareDiamond;
    }
    OnNextBtnClick();
}

void QZVUISettlement::OnCloseBtnClick() {
    QZVTenLevelAnalyze::Inst().report(QZVTenLevelAnalyzeType::eClickClose);
    Leave();
    Close<QZVUILevel>();
    Open("SelectLevel", {QZVLevelModel::Inst().getLevelCategory(mLevelId), mLevelId});
}

void QZVUISettlement::Collect() {
    if (mDiamond > 0) {
        StartTask(CoPlayDiamondCollectAni());
    } else {
        callbackDiamondBoundAnimEnd();
    }
}

Task QZVUISettlement::CoPlayDiamondCollectAni() {
    mIsPlayingDiamondBoundsAnim = true;
    mDiamondBoundsObj->SetActive(true);
    mDiamondBoundsObj->SetLocalPosition(0, 0);
    mDiamondBoundsObj->SetLocalScale(kBundleFirstScale);
    // Not awaited, so the swell runs during the flight.
    StartTask(PlayScaleSteps(mDiamondBoundsObj, kBundleSwell));

    const Vec3 counter = Boards().GetUI<QZVUILevel>()->GetDiamondPosition();
    co_await FlyInArc(mDiamondBoundsObj, counter, kBundleBend, kBundleFlightSeconds);
    co_await NextFrame();
    // Keep this last: it closes the board, and OnClose stops the board's tasks.
    callbackDiamondBoundAnimEnd();
}

void QZVUISettlement::callbackDiamondBoundAnimEnd() {
    mIsPlayingDiamondBoundsAnim = false;
    Leave();
    // An unlocked level overrides the end of the chapter, so the player goes on to it and not to
    // the category list.
    if (FinishesChapter() && QZVLevelManager::Inst().mFacebookUnlockId == 0) {
        Close<QZVUILevel>();
        Open("SelectCategory", {QZVLevelModel::Inst().getLevelCategory(mLevelId), true});
        return;
    }
    QZVAdsManager::Inst().TryShowAds(PopAdsType::eNormal, false);
    GoToNextLevel();
}

void QZVUISettlement::Leave() {
    if (mDiamond > 0) QZVPlayerData::Inst().AnnounceCredit(mDiamond);
    // Whatever the level manager says by now: a sync may have put another level in play meanwhile.
    Boards().UICamera()->Owner().Get<QZVCameraController>()->ReverseCameraAni(true);
    Close();
}

void QZVUISettlement::GoToNextLevel() {
    const QZVLevelModel& levels = QZVLevelModel::Inst();
    int next = NextLevel();
    // Leave has closed the board by now, but the special level item's own active flag still tells
    // whether that level was offered, so OnClose must not reset it. Declining level 13 after level
    // 12 gives 14.
    if (!levels.GetAnswerData(next)) {
        Close<QZVUILevel>();
    } else if (mSpecialLevelItem->IsActiveSelf() && !mPlaySpecialLevel) {
        ++next;  // The butterfly level on offer was declined.
    }
    mPlaySpecialLevel = false;

    if (QZVMiddleStatusModel::Inst().needEnterMiddleLayer()) {
        // The middle layer is given the level before the next one, but at least 1. The unlock id
        // stays set on this path.
        Open("MiddleLayer", {MiddleLayerTrigger::eNextButtonClick, std::max(1, next - 1)});
        return;
    }
    // Cleared only after NextLevel has read it; left set, it would send the following settlement
    // to the same level again.
    QZVLevelManager::Inst().mFacebookUnlockId = 0;
    // Checked again, since passing over the special level may have run past the last one.
    if (levels.GetAnswerData(next)) {
        Boards().CallUIMethod<QZVUILevel>("Reset", {next});
    } else {
        // The level screen may have been closed already by the first check above.
        if (IsOpen<QZVUILevel>()) Close<QZVUILevel>();
        Open("SelectCategory");
    }
}

}  // namespace lune
