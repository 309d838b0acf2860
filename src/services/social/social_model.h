#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "core/game/module.h"
#include "engine/base/singleton.h"

namespace lune {

/// The social rewards that can be waiting for collection.
enum class SocialRewardType {
    eInviteReward,
    eLoginReward,
    eFriendSendDiamond,
    eRateReward,
    eInviteTotalReward,
    RewardTypeNum,
};

/// One step of the invitation ladder.
struct InviteRewardStep {
    int no = 0;
    int friendNum = 0;
    int rewardDiamond = 0;
};

/// The diamonds on offer for one invited friend, and for so many in all.
struct InviteRewards {
    int inviteReward = 0;
    std::vector<InviteRewardStep> ladder;
};

/// The player's social bookkeeping: rating, invitations, the login and its reward, and gifts sent to friends.
class QZVSocialModel : public QZVIModule, public Singleton<QZVSocialModel> {
public:
    Task OnInit() override;
    void init();

    int getSocialRewardNum(SocialRewardType rewardType) const;
    void saveSocialRewardNum(SocialRewardType rewardType, int amount);

    bool isRatedBefore() const { return mLastRateDate > 0; }
    /// Records a rating. The first one earns a reward, which the between-levels chain offers next.
    void rateSuccess();

    bool isInvitedBefore() const { return mLastInviteDate > 0; }
    /// As of the start-up.
    int getGameDaysFromLastInvite() const { return mLastInviteGameDays; }
    void invite();
    void inviteSuccess();
    /// Looks the rewards up and pays none: this platform never learns that a friend has joined.
    InviteRewards checkInviteReward() const;

    void login();
    void logout() { mIsFacebookLogin = false; }
    bool isLogin() const { return mIsFacebookLogin; }
    void loginResult(bool isSuccess);
    bool isGetLoginRewardBefore() const;
    void getLoginReward();

    void share();
    void shareResult(bool isSuccess);

    /// Whether enough time has passed since the last gift to that friend.
    bool isSendDiamondEnble(std::int64_t friendId) const;
    /// The time of the gift is only held in memory until `saveSendDiamondTime`.
    void sendFriendDiamond(std::int64_t friendId);
    void saveSendDiamondTime();
    int getSendFriendDiamondsCfg() const { return mSendDiamond; }

    int mLastRateDate = 0;  ///< yyyyMMdd; 0 when never rated.
    bool mIsFacebookLogin = false;
    bool mIsOperSendDiamond = false;  ///< A gift was sent since the friend list was last filled.

private:
    int mLastInviteDate = 0;
    int mLastInviteGameDays = 0;
    std::map<std::int64_t, std::int64_t> mSendDiamondTimeTable;  ///< Friend id to UTC seconds.
    int mSendDiamondInterval = 0;                                ///< Seconds.
    int mSendDiamond = 0;
};

}  // namespace lune
