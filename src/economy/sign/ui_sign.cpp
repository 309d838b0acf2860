/*
 * Shows the seven calendar days and hands out today's diamonds. OnOpen fixes the amount in
 * mRewardDiamond; collecting credits it silently through signIn, then a flight plays and the
 * credit is announced. The premium board can come in between, and its closing then starts the
 * flight. mIsInCollect and mIsInSignAni hold off DoClose meanwhile, and if the board closes during
 * the flight, OnClose makes the announcement instead.
 */
#include "economy/sign/ui_sign.h"

#include <fmt/format.h>

#include <memory>
#include <utility>

#include "core/audio_manager.h"
#include "core/event.h"
#include "core/player_data.h"
#include "economy/diamond_flight.h"
#include "economy/premium/premium_model.h"
#include "economy/sign/sign_ctrl.h"
#include "economy/store/store_banner.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "ui/framework/input_pause.h"
#include "ui/framework/ui_manager.h"

namespace lune {
namespace {

constexpr float kRestAfterLanding = 0.3f;

std::string RewardSprite(const SignCfgData& row) {
    return fmt::format("diamondsReward{}", row.type);
}

/// What the day paid or pays, which for a member is more than its row says.
int AmountPaid(const SignCfgData& row, int today) {
    // Past days come from the store, as the rate may have changed since. With today at 3, day 2
    // shows what was credited, day 3 the present rate and day 4 the plain row.
    if (row.day < today) return QZVSignCtrl::shared().ReadSignedDiamond(row.day);
    return row.day == today ? QZVPremiumModel::Inst().getNewDailyReward(row.diamond) : row.diamond;
}

}  // namespace

REGISTER_CLASS(QZVUISign) {
    FIELD(mStoreBanner);
    METHOD(OnOkBtnClick);
    METHOD(OnCloseBtnClick);
    METHOD(OnBonusBtnClick);
    METHOD(OnPremiumBoardClose);
}

void QZVUISign::OnInit() {
    mOkBtn = BindButton("NormalUI/OkBtn", "OnOkBtnClick");
    mCloseBtn = BindButton("NormalUI/CloseBtn", "OnCloseBtnClick");
    mCollecReward = QZVGetChild("CollectUI");
    // Found through Day1's sprite and kept so that OnUnInit can unload it.
    mSignAtlas = Atlas::Find(QZVGetChild<Sprite>("NormalUI/Rewards/Day1")->AtlasName());
}

void QZVUISign::OnUnInit() {
    DelOnClickWithAnimation(mOkBtn);
    DelOnClickWithAnimation(mCloseBtn);
    if (mSignAtlas) mSignAtlas->Unload();
}

void QZVUISign::OnOpen(const ArgList&) {
    mIsInCollect = false;
    const QZVSignCtrl& calendar = QZVSignCtrl::shared();
    const int today = calendar.getSignedDay();
    for (int day = 1; day <= QZVSignCtrl::MAX_SIGN_DAY; ++day) {
        const SignCfgData row = calendar.getSignCfg(day);
        ShowDay(*QZVGetChild(fmt::format("NormalUI/Rewards/Day{}", day)), row, today);
        if (mCollecReward && row.day == today) ShowTodaysReward(row);
    }
    mStoreBanner->Init(StoreBannerType::eStore, StoreBannerPlace::eDailyReward, mUIName);
}

void QZVUISign::OnClose() {
    mIsInCollect = false;
    // The announcement is still owed if the flight was cut short. Clearing the flag keeps it from
    // being made twice.
    if (std::exchange(mIsInSignAni, false)) QZVPlayerData::Inst().AnnounceCredit(mRewardDiamond);
    QZVEvent::SignFinishEvent.Raise();
    mStoreBanner->Clear();
}

void QZVUISign::ShowDay(Node& cell, const SignCfgData& row, int today) {
    const Ref<Node> highlight = cell.Find("Today");
    const Ref<Node> cover = cell.Find("Unknown");
    const Ref<Label> number = cell.Find<Label>("LabelNum");
    const Ref<Sprite> diamonds = cell.Find<Sprite>("Diamonds");
    // A cell that lacks one of these parts is left as it is.
    if (!highlight || !cover || !number || !diamonds) return;

    const bool isRevealed = row.day <= today;
    highlight->SetActive(row.day == today);
    cover->SetActive(!isRevealed);
    number->Owner().SetActive(isRevealed);
    number->SetText(std::to_string(row.diamond));
    diamonds->Owner().SetActive(isRevealed);
    if (isRevealed) diamonds->SetSpriteName(RewardSprite(row));

    const int amount = AmountPaid(row, today);
    // With a row of 10 and 20 paid, the cell shows both numbers, but past bonuses too are hidden
    // once the membership has lapsed.
    cell.Require("NewNum")->SetActive(amount != row.diamond && QZVPremiumModel::Inst().isPremiumValid());
    cell.Require<Label>("NewNum/LabelNewNum")->SetText(std::to_string(amount));
}

void QZVUISign::ShowTodaysReward(const SignCfgData& row) {
    // Passing the row's own day as today picks the present rate and not a stored amount.
    mRewardDiamond = AmountPaid(row, row.day);
    QZVGetChild<Sprite>("CollectUI/Reward/RewardDiamond")->SetSpriteName(RewardSprite(row));
    QZVGetChild<Label>("CollectUI/Reward/LabelNum")->SetText(std::to_string(mRewardDiamond));
}

void QZVUISign::DoClose() {
    if (mIsInCollect || mIsInSignAni) return;
    QZVSignCtrl& calendar = QZVSignCtrl::shared();
    if (!calendar.mSignEnable) {
        Close();
        return;
    }
    // Credited before the animation, so closing the board halfway loses no diamonds.
    calendar.signIn();
    StartTask(CoPlaySignAni());
}

void QZVUISign::OnBonusBtnClick() {
    // Stops a second tap, and keeps DoClose from acting until the premium board has closed.
    if (std::exchange(mIsInCollect, true)) return;
    // Done before the scene opens, so a purchase there cannot change the amount credited.
    if (QZVSignCtrl::shared().mSignEnable) QZVSignCtrl::shared().signIn();
    Open("PremiumScene");
}

void QZVUISign::OnPremiumBoardClose() {
    mIsInCollect = false;
    StartTask(CoPlaySignAni());
}

Task QZVUISign::CoPlaySignAni() {
    mIsInSignAni = true;
    {
        // Lasts to the end of this block, so the pause is over before the board closes.
        const InputPause pause;

        // Shared, since the flight outlives this task when the board is closed under it.
        const auto hasLanded = std::make_shared<bool>(false);
        // That task ends as soon as the flight is launched, so awaiting it would not wait for the
        // landing. The callback sets a flag instead, which is polled once a frame.
        StartTask(CoPlayCollectAni([hasLanded] { *hasLanded = true; }));
        while (!*hasLanded) co_await NextFrame();
        co_await Seconds(kRestAfterLanding);
        QZVAudioManager::Inst().PlaySound("Diamond");
    }
    callBackColloectEnd();
}

Task QZVUISign::CoPlayCollectAni(Callback callback) {
    // Only the flying copy is ever seen, and it swells and shrinks by a clip of its own.
    kSweepingFlight.ToLevelCounter(mCollecReward, std::move(callback));
    co_return;
}

void QZVUISign::callBackColloectEnd() {
    // Cleared before Close, or OnClose would announce the same credit again.
    mIsInSignAni = false;
    QZVPlayerData::Inst().AnnounceCredit(mRewardDiamond);
    Close();
}

}  // namespace lune
