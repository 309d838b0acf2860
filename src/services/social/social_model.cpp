/*
 * Handles rating, inviting, logging in, sharing and sending diamonds to friends, together with the
 * rewards they bring. Requests go out through the platform plug-in, and the result methods record
 * what came of a login or share. init loads the dates, the settings and the send times from the
 * store. The send times then live in memory, and a new one is lost unless saveSendDiamondTime runs
 * before the game ends.
 */
#include "services/social/social_model.h"

#include <fmt/core.h>

#include <array>

#include "core/bridge/sdk_helper.h"
#include "core/config/app_model.h"
#include "core/config/game_config_helper.h"
#include "core/config/path.h"
#include "core/event.h"
#include "core/helper.h"
#include "core/player_data.h"
#include "core/storage/def_sync_data.h"
#include "core/storage/transaction.h"
#include "engine/base/text.h"
#include "services/social/fb_helper.h"
#include "services/stats/stats_data.h"
#include "ui/chain/middle_status_model.h"

namespace lune {
namespace {

/// The keys of the pending rewards, by `SocialRewardType`.
constexpr std::array strSocialRewardList{"SocialInviteRewardNum", "SocialLoginRewardNum", "SocialFriendSendDiamondNum",
                                         "SocialRateRewardNum", "SocialInviteTotalRewardNum"};
// A reward type added without a key stops the build. The order is not checked and has to be kept
// by hand.
static_assert(strSocialRewardList.size() == static_cast<std::size_t>(SocialRewardType::RewardTypeNum));

constexpr const char* kLastRateDate = "LastRateDate";
constexpr const char* kLastInviteDate = "LastInviteDate";
constexpr const char* kLastInviteGameDays = "LastInviteGameDays";
constexpr const char* kLoginRewardPaid = "IsGetLoginRewardBefore";
constexpr const char* kSendTimes = "LastSendFriendDiamondTime";
// The configuration row that holds the login and invitation rewards and the rules for sending
// diamonds.
constexpr const char* kRewardList = "SocialRewardCfg";

constexpr int kRateReward = 20;
constexpr int kSecondsPerHour = 3600;

const char* RewardKey(SocialRewardType type) {
    // at() throws for RewardTypeNum, which is a count and has no key.
    return strSocialRewardList.at(static_cast<std::size_t>(type));
}

/// 0 for a date that is absent or empty.
int ReadDate(const char* key) {
    const std::string text = Store().getStrDataByKey(key);
    return text.empty() ? 0 : ParseInt(text);
}

int SaveToday(const char* key) {
    const int today = QZVHelper::getCurDateValue();
    Store().setIntDataByKey(key, today);
    return today;
}

}  // namespace

Task QZVSocialModel::OnInit() {
    init();
    co_return;
}

void QZVSocialModel::init() {
    mLastInviteDate = ReadDate(kLastInviteDate);
    if (isInvitedBefore()) {
        // Game days since the last invitation. Without an earlier one, the field keeps its initial
        // value.
        mLastInviteGameDays = StatsData::shared().GameDays() - Store().getIntDataByKey(kLastInviteGameDays);
    }
    mLastRateDate = ReadDate(kLastRateDate);

    // The setting is in hours and the comparison in seconds: the default of 15 becomes 54000.
    mSendDiamondInterval = Config().Row(kRewardList).Int("sendDiamondInterval", 15) * kSecondsPerHour;
    mSendDiamond = Config().Row(kRewardList).Int("sendDiamond", 15);

    for (const auto& entry : Split(Store().getStrDataByKey(kSendTimes), '|')) {
        const auto parts = Split(entry, ',');
        // "12,1000|34,2000" gives friend 12 the time 1000 and friend 34 the time 2000. An entry
        // without exactly two parts is skipped. saveSendDiamondTime writes this form, so the two
        // must change together.
        if (parts.size() == 2) mSendDiamondTimeTable[ParseLong(parts[0])] = ParseLong(parts[1]);
    }
}

int QZVSocialModel::getSocialRewardNum(SocialRewardType rewardType) const {
    return Store().getIntDataByKey(RewardKey(rewardType));
}

void QZVSocialModel::saveSocialRewardNum(SocialRewardType rewardType, int amount) {
    // Replaces the pending amount. A caller that wants to add must read the old one first.
    Store().setIntDataByKey(RewardKey(rewardType), amount);
}

void QZVSocialModel::rateSuccess() {
    const Transaction transaction;
    // Asked before today's date is saved below, so that this rating cannot count as an earlier
    // one.
    if (!isRatedBefore()) {
        // The reward is left pending under its key and a board is queued for it. No diamonds are
        // paid here.
        saveSocialRewardNum(SocialRewardType::eRateReward, kRateReward);
        QZVMiddleStatusModel::Inst().insertShowBoardQueue(0, StatusCheckType::eRateReward);
    }
    mLastRateDate = SaveToday(kLastRateDate);
}

void QZVSocialModel::invite() {
    // The plug-in never says whether an invitation went out, so asking for one counts as success.
    QZVSdkHelper::Inst().FBInvite();
    inviteSuccess();
}

void QZVSocialModel::inviteSuccess() {
    mLastInviteDate = SaveToday(kLastInviteDate);
    // The game day is kept beside the date, so that init can work out how many game days have
    // passed since.
    Store().setIntDataByKey(kLastInviteGameDays, StatsData::shared().GameDays());
}

// Reads the configuration and pays nothing. The ladder keeps the order of the configuration's
// rows.
InviteRewards QZVSocialModel::checkInviteReward() const {
    InviteRewards rewards{.inviteReward = Config().Row(kRewardList).Int("inviteReward", 0), .ladder = {}};
    for (const ConfigRow& row : Config().Rows("InviteRewardList")) {
        rewards.ladder.push_back({
            .no = row.Int("no"),
            .friendNum = row.Int("friendNum"),
            .rewardDiamond = row.Int("rewardDiamond"),
        });
    }
    return rewards;
}

void QZVSocialModel::login() {
    // Only the request is made here. The login state changes when loginResult is called.
    QZVSdkHelper::Inst().FBLogin();
}

void QZVSocialModel::loginResult(bool isSuccess) {
    mIsFacebookLogin = isSuccess;
    if (isSuccess) {
        FBHelper::OnLoginSuccess();
        QZVSdkHelper::Inst().FetchRank();
        // The reward is tied to the install's first successful login, and a later one finds the
        // flag set.
        if (!isGetLoginRewardBefore()) getLoginReward();
        checkInviteReward();
    }
    // Raised for a failure as well, and after the reward, so listeners already see the new
    // diamonds.
    QZVEvent::FacebookLogin.Raise(isSuccess);
}

bool QZVSocialModel::isGetLoginRewardBefore() const {
    return Store().getBoolDataByKey(kLoginRewardPaid);
}

void QZVSocialModel::getLoginReward() {
    // The payment and its flag belong together: diamonds paid without the flag would be paid again
    // at the next login.
    const Transaction transaction;
    QZVPlayerData::Inst().IncDiamond(Config().Row(kRewardList).Int("loginReward", 0));
    Store().setBoolDataByKey(kLoginRewardPaid, true);
}

void QZVSocialModel::share() {
    QZVSdkHelper::Inst().FBShare(QZVAppModel::Inst().getAppCfg("QZVGPUrl", ""),
                                 QZVPath::mSettingPath + "Data/word.jpg");
}

void QZVSocialModel::shareResult(bool isSuccess) {
    QZVEvent::FacebookShare.Raise(isSuccess);
}

bool QZVSocialModel::isSendDiamondEnble(std::int64_t friendId) const {
    const auto lastSend = mSendDiamondTimeTable.find(friendId);
    // A friend who was never sent anything is free at once. With an interval of 54000 seconds, a
    // gift sent at 1000 allows the next from 55000 on, that second included.
    return lastSend == mSendDiamondTimeTable.end() || QZVHelper::Time() - lastSend->second >= mSendDiamondInterval;
}

void QZVSocialModel::sendFriendDiamond(std::int64_t friendId) {
    // Tells saveSendDiamondTime that the table has something new to write.
    mIsOperSendDiamond = true;
    // The wait begins with the request and does not depend on the outcome of the sending.
    mSendDiamondTimeTable[friendId] = QZVHelper::Time();
    QZVSdkHelper::Inst().SendFriendDiamond(std::to_string(friendId), mSendDiamond);
}

void QZVSocialModel::saveSendDiamondTime() {
    // Without a gift in this run, the stored text still holds all that init read, so there is
    // nothing to write.
    if (!mIsOperSendDiamond) return;
    std::vector<std::string> entries;
    for (const auto& [friendId, time] : mSendDiamondTimeTable)
        entries.push_back(fmt::format("{0},{1}", friendId, time));
    // Writes the whole table, including the entries loaded at the start, because the new text
    // replaces the old.
    Store().setStrDataByKey(kSendTimes, Join(entries, "|"));
}

}  // namespace lune
