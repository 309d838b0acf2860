/*
 * Drives the level screen from opening to closing and hands play to one logic component, chosen by
 * the level's type. OnInit prepares a component for each type and leaves them disabled; BeginLevel
 * then records the level, AttachLogic enables and enters the matching one, and DetachLogic undoes
 * that. EnterLevelEvent follows once the sign-in gate lets it through. Tutorial calls and state
 * changes are passed on to the attached logic and ignored when there is none. Reset swaps levels
 * without closing the screen, keeping the event links and repeating timers.
 */
#include "levels/screen/ui_level.h"

#include <cmath>

#include "core/bridge/sdk_helper.h"
#include "core/event.h"
#include "core/game/auto_test_model.h"
#include "core/helper.h"
#include "core/player_data.h"
#include "core/tools.h"
#include "economy/premium/premium_model.h"
#include "economy/sign/sign_ctrl.h"
#include "economy/store/recharge_model.h"
#include "engine/base/clock.h"
#include "engine/widgets/label.h"
#include "engine/widgets/ui_root.h"
#include "levels/catalogue/level_model.h"
#include "levels/hints/pickup_button.h"
#include "levels/logic/level_butterfly.h"
#include "levels/logic/level_limit_step.h"
#include "levels/logic/level_limit_time.h"
#include "levels/logic/level_normal.h"
#include "levels/play/game_time_model.h"
#include "levels/play/last_play_level_status.h"
#include "levels/play/level_manager.h"
#include "levels/screen/level_animation.h"
#include "levels/screen/level_title.h"
#include "services/ads/ads_manager.h"
#include "services/ads/ads_model.h"
#include "services/reports/ten_level_analyze.h"
#include "ui/guide/guide_manager.h"
#include "ui/guide/guide_model.h"
#include "ui/widgets/diamond_node.h"

namespace lune {
namespace {

// InitLevel walks this list, so a new type needs an entry here as well as a case in LogicFor;
// otherwise its logic would be entered without OnInit.
constexpr QZVLevelType kLevelTypes[] = {QZVLevelType::eNormal, QZVLevelType::eButterfly, QZVLevelType::eLimitTime,
                                        QZVLevelType::eLimitStep};
constexpr int kLevelThatUnlocksPickups = 20;
/// Lets the dish arrive before a tutorial points at it.
constexpr float kGuideDelayAtOpening = 1;
constexpr float kVipJumpPeriod = 3;

Ref<QZVLevelBase> LogicFor(Node& board, QZVLevelType type) {
    switch (type) {
        // GetOrAdd returns the component already on the board, so AttachLogic gets the same one
        // that InitLevel prepared.
        case QZVLevelType::eNormal: return board.GetOrAdd<QZVLevelNormal>();
        case QZVLevelType::eButterfly: return board.GetOrAdd<QZVLevelButterfly>();
        case QZVLevelType::eLimitTime: return board.GetOrAdd<QZVLevelLimitTime>();
        case QZVLevelType::eLimitStep: return board.GetOrAdd<QZVLevelLimitStep>();
    }
    // Reached only by a value outside the cases above. The result is then an empty reference.
    QZVTools::Assert(false, "Unknow LevelType : {0}", static_cast<int>(type));
    return {};
}

}  // namespace

REGISTER_CLASS(QZVUILevel) {
    FIELD(mDiamondNodeCtrl);
    FIELD(mLevelAnimation);
    FIELD(mPickBtn);
    FIELD(mExtraBtn);
    FIELD(mHintBtnCtrl);
    FIELD(mPickBtnCtrl);
    FIELD(mTitleLabel);

    METHOD(Reset);
    METHOD(EnableBtns);
    METHOD(ChangeState);
    METHOD(ClearBottleAni);
    METHOD(PlayExtraRewardAni);
    METHOD(PlayDressJumpAni);

    METHOD(OnTipsClick);
    METHOD(OnReorderBtnClick);
    METHOD(OnPickBtnClick);
    METHOD(OnBackBtnClick);
    METHOD(OnExtraBtnClick);
    METHOD(OnQuestBtnClick);
    METHOD(OnSkipBtnClick);
    METHOD(OnDressBtnClick);
    METHOD(OnBonusBtnClick);
    METHOD(OnVipBtnClick);
    METHOD(OnMoreLuckBtnClick);
    METHOD(OnTestBtnClick);
    METHOD(OnMailBtnClick);
    METHOD(OnSocialBtnClick);
}

void QZVUILevel::OnInit() {
    BindButtons();
    FindOffers();
    FindJar();
    FindDecorations();
    // Searches this screen's children for the nodes it animates, so it comes before any level is
    // entered.
    mLevelAnimation->Setup(this);
    InitLevel();
    InitDress();
}

void QZVUILevel::InitLevel() {
    for (const QZVLevelType type : kLevelTypes) {
        const Ref<QZVLevelBase> logic = LogicFor(Owner(), type);
        logic->OnInit(this);
        // Stays off until AttachLogic picks it, so that only the current level's logic is active.
        logic->SetEnabled(false);
    }
}

void QZVUILevel::OnUnInit() {
    for (const Ref<QZVLevelBase>& logic : Owner().GetAllInChildren<QZVLevelBase>()) logic->OnUnInit();
    mWordSpriteList.clear();
    UnbindButtons();
    mGirlSlotMap.clear();
    mBoySlotMap.clear();
}

void QZVUILevel::OnOpen(const ArgList& args) {
    ChangeTestSkin(-1);
    AnchorColumns();
    // Sets mLevelId, which AttachLogic and the sign-in gate read further down.
    BeginLevel(args.Get<int>(0));

    mVipNode->SetActive(QZVRechargeModel::Inst().isVipPlayer());
    if (mVipNode->IsActiveSelf()) UpdateVipInfo();
    mExtraBtn->SetActive(QZVGuideModel::Inst().ReadGuideFinish(GuideId::eExtraWord));
    AttachLogic(mLevelId);
    // Comes before the gate, so that OnSignFinish is already linked when a sign-in board opens.
    Listen(true);

    mPlayExtraAni = false;
    // Saved only while the player is not yet marked active, so later openings leave the time
    // alone.
    if (QZVPlayerData& wallet = QZVPlayerData::Inst(); !wallet.mIsActive) wallet.SaveActiveTime(QZVHelper::Time());
    PassSignGate(kGuideDelayAtOpening);

    UpdateAdsBtn();
    UpdateHintDiamond(false);
    UpdatePickDiamond(false);
    UpdateMoreLuckGift();
    TryStartHintDisTimer();
    // Both repeats run until OnClose cancels them; Reset leaves them going.
    InvokeRepeating("PlayVipNumJumpAni", kVipJumpPeriod, kVipJumpPeriod, [this] { PlayVipNumJumpAni(); });
    InvokeRepeating("SheduleTime", 1, 1, [this] { SheduleTime(); });
}

void QZVUILevel::OnClose() {
    // First, so that the logic is still there to clear the tutorial's marks away.
    QZVGuideManager::Inst().AbandonGuide();
    // The repeats end before the VIP number is reset, so no further jump can disturb it.
    CancelAllInvokes();
    ResetVipNum();
    DetachLogic();
    ForgetPrices();
    Listen(false);
    mExtraContentObj->SetActive(false);
}

void QZVUILevel::Reset(int levelId) {
    // This comes before DetachLogic, so the old logic's OnExit runs when mLevelId already holds
    // the new level.
    BeginLevel(levelId);
    DetachLogic();
    AttachLogic(mLevelId);
    // The screen is already open here, so the tutorial gets no opening delay.
    PassSignGate(0);
    // Closes boards left over from the level before; those not open are skipped.
    for (const char* board : {"Dress", "WatchAds", "Recharge"}) {
        if (IsOpen(board)) Close(board);
    }
}

void QZVUILevel::AnchorColumns() {
    // The columns sit around the centre: a screen 1280 units wide puts them at -640 and 640.
    const float edge = std::round(UIRoot::ScreenSizeAt(Owner()).x) / 2;
    QZVGetChild("Left")->SetLocalPosition(-edge, 0);
    QZVGetChild("Right")->SetLocalPosition(edge, 0);
}

void QZVUILevel::BeginLevel(int levelId) {
    mLevelId = levelId;
    ForgetPrices();
    // The manager learns of the level before the entry is reported.
    QZVLevelManager::Inst().SetLevel(levelId);
    QZVTenLevelAnalyze::Inst().report(QZVTenLevelAnalyzeType::eEnterLevel);
}

void QZVUILevel::AttachLogic(int levelId) {
    const QZVLevelModel& levels = QZVLevelModel::Inst();
    const AnswerData& level = levels.GetLevel(levelId);
    mLevelLogic = LogicFor(Owner(), level.LevelType);
    mLevelLogic->SetEnabled(true);
    mLevelLogic->OnEnter({levelId});

    mTitleLabel->SetText(LevelTitle(level));
    // Counts finished levels: the button is hidden at 19 and appears at 20.
    mPickBtn->SetActive(levels.ReadFinishLevel() >= kLevelThatUnlocksPickups);
    RepositionButtons();
}

void QZVUILevel::DetachLogic() {
    // Lets a second call pass harmlessly, as when the screen closes with no logic attached.
    if (!mLevelLogic) return;
    mLevelLogic->OnExit();
    mLevelLogic->SetEnabled(false);
    // The empty reference is what the other methods test before they pass a call on.
    mLevelLogic = {};
}

/// Tutorials wait for EnterLevelEvent, so it is held back until the day's sign-in is out of the way.
void QZVUILevel::PassSignGate(float guideDelay) {
    // Automatic tests skip the sign-in, so no board holds up the level.
    if (!QZVSignCtrl::shared().getSignEnable() || QZVAutoTestModel::Inst().isAutoTestEnable()) {
        QZVEvent::EnterLevelEvent.Raise(mLevelId, guideDelay);
        return;
    }
    const QZVPremiumModel& premium = QZVPremiumModel::Inst();
    // A week or month card whose reward is still due today opens the reward board; everyone else
    // gets the sign-in board. Neither path raises the event here: it comes from OnSignFinish.
    const bool hasCard = premium.isWeekCardValid() || premium.isMonthCardValid();
    Open(hasCard && !premium.IsReceiveCardRewardToday() ? "BonusReward" : "Sign");
}

void QZVUILevel::OnSignFinish() {
    QZVEvent::EnterLevelEvent.Raise(mLevelId, 0);
}

void QZVUILevel::Listen(bool listen) {
    // One list serves both linking and unlinking, so a handler added here is also removed on
    // closing and cannot be called on a closed screen.
    const auto link = [&](auto& event, auto method) { listen ? event.Add(this, method) : event.Remove(this, method); };
    link(QZVEvent::VipCoinChangeEvent, &QZVUILevel::OnVipCoinChange);
    link(QZVEvent::SignFinishEvent, &QZVUILevel::OnSignFinish);
    link(QZVEvent::ExitLevelEvent, &QZVUILevel::OnExitLevel);
    link(QZVEvent::LoseFocusEvent, &QZVUILevel::OnPressHome);
    link(QZVEvent::GetFocusEvent, &QZVUILevel::OnGetFocusEvent);
    link(QZVEvent::RechargeSuccessEvent, &QZVUILevel::OnRechargeSuccess);
    link(QZVEvent::FacebookLogin, &QZVUILevel::OnFacebookLogin);
    link(QZVEvent::UpdateRewardVideoStatus, &QZVUILevel::OnUpdateRewardVideoStatus);
    link(QZVEvent::PremiumItemUpdate, &QZVUILevel::OnPremiumItemUpdate);
    link(QZVEvent::UpdateMoreLuckGift, &QZVUILevel::OnUpdateMoreLuckGift);
    link(QZVEvent::HidePickButton, &QZVUILevel::OnHidePickButton);
    link(QZVEvent::ChangeDressEvent, &QZVUILevel::ChangeDress);
}

void QZVUILevel::OnUpdate() {
    // Time spent on the screen while no level is being played is not counted.
    if (!QZVLevelManager::Inst().mIsPlayingLevel) return;
    QZVGameTimeModel::Inst().addGameTime(Time::Delta());
    QZVGameTimeModel::Inst().addLevelGameTime(Time::Delta());
}

void QZVUILevel::SheduleTime() {
    // Runs once a second, so each 1 below stands for one second. Nothing is counted while the game
    // is out of focus.
    if (!mIsGameFocus) return;
    QZVAdsManager& ads = QZVAdsManager::Inst();
    if (ads.mRewardVideoEnable) ads.addPullAdsTime(1);
    // The wait between ads grows only during play and only for players who still see ads, whereas
    // the pull time above needs neither.
    if (QZVLevelManager::Inst().mIsPlayingLevel && !QZVAdsModel::Inst().ReadIsNoAds()) ads.addWaitInterval(1);
}

void QZVUILevel::OnExitLevel() {
    QZVLevelModel& levels = QZVLevelModel::Inst();
    // Leaving a level that is already finished is not counted as quitting.
    if (!levels.IsLevelFinished(mLevelId)) levels.IncQuitLevelCount(mLevelId);
    // Has to come before Close, because OnClose detaches the logic and the report would be lost.
    if (mLevelLogic) mLevelLogic->ReportLevelInfo(ExitLevelReason::eQuit);
    Close();
    QZVAdsManager::Inst().TryShowAds(PopAdsType::eBack, false);
}

void QZVUILevel::OnPressHome() {
    QZVLevelModel& levels = QZVLevelModel::Inst();
    if (!levels.IsLevelFinished(mLevelId)) levels.IncHomeQuitLevelCount(mLevelId);
    if (mLevelLogic) mLevelLogic->ReportLevelInfo(ExitLevelReason::eHomeQuit);
    QZVTenLevelAnalyze::Inst().report(QZVTenLevelAnalyzeType::eHomeExit);
    // The system may end a game in the background, so progress and play time are saved now rather
    // than on closing.
    LastPlayLevelStatus::Inst().saveData();
    QZVGameTimeModel::Inst().saveGameTime();
    mIsGameFocus = false;
}

void QZVUILevel::OnFacebookLogin(bool isSuccess) {
    if (isSuccess) QZVSdkHelper::Inst().UpdateRank(QZVLevelModel::Inst().ReadFinishLevel());
}

Vec3 QZVUILevel::GetDiamondPosition() const {
    return mDiamondNodeCtrl->GetDiamondPosition();
}

void QZVUILevel::OnStartGuide(int guideId) {
    if (!mLevelLogic) return;
    mGuideId = guideId;
    // The buttons stay off for the whole tutorial, and OnGuideFinish turns them back on.
    EnableBtns(false);
    mLevelLogic->OnStartGuide(guideId);
}

void QZVUILevel::OnNextStep(int stepId) {
    if (!mLevelLogic) return;
    mLevelLogic->OnNextStep(stepId);
    // The dress tutorials need this one button while the rest stay off. It is enabled after the
    // logic has handled the step, so the logic's own changes do not undo it.
    if (IsDressGuide()) EnableButton(mDressBtn, true);
}

void QZVUILevel::OnStepFinish(int stepId) {
    if (mLevelLogic) mLevelLogic->OnStepFinish(stepId);
}

void QZVUILevel::OnGuideFinish() {
    if (!mLevelLogic) return;
    mLevelLogic->OnGuideFinish();
    EnableBtns(true);
    // Cleared last, so that IsDressGuide still answers for this tutorial while the logic finishes
    // it.
    mGuideId = 0;
}

void QZVUILevel::ChangeState(DrawState state) {
    if (mLevelLogic) mLevelLogic->ChangeState(state);
}

bool QZVUILevel::IsDressGuide() const {
    // Both tutorials use the dress button, so OnNextStep treats them alike.
    return mGuideId == GuideId::eDress || mGuideId == GuideId::eHardDress;
}

}  // namespace lune
