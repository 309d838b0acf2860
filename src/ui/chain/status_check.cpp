/*
 * Each class here pairs a board name with the test that says whether the board is due, and those
 * whose board takes arguments open it themselves. The factory turns a type into a check through
 * Make, which runs init first, so the name is set before showBoard needs it. showBoard does not
 * test again whether its board is due, so checkShowBoard has to be asked beforehand.
 */
#include "ui/chain/status_check.h"

#include "core/config/app_model.h"
#include "core/player_data.h"
#include "core/storage/transaction.h"
#include "economy/dress/dress_manager.h"
#include "economy/inbox/inbox_model.h"
#include "economy/offers/gift_model.h"
#include "services/social/social_model.h"
#include "ui/chain/gift_board_status_check.h"
#include "ui/chain/rate_board_status_check.h"
#include "ui/framework/ui_manager.h"

namespace lune {
namespace {

class QZVVersionUpdateStatusCheck : public QZVStatusCheckBase {
    void init() override { mBoardName = "VersionUpdate"; }
    bool checkShowBoard() override { return QZVAppModel::Inst().IsVersionCanUpdate(); }
    void showBoard() override {
        QZVStatusCheckBase::showBoard();
        // The status is turned off as soon as the board is opened, so it does not depend on which
        // button the player then presses.
        QZVAppModel::Inst().setVersionCanUpdateStatus(false);
    }
};

class QZVComeBackGiftStatusCheck : public QZVStatusCheckBase {
    void init() override { mBoardName = "CommonDiamond"; }
    bool checkShowBoard() override { return QZVGiftModel::Inst().checkComeBackGift(); }
    void showBoard() override {
        const ComeBackGiftData& gift = QZVGiftModel::Inst().getComeBackGiftData();
        // The reward is claimed by the board's callback, not by opening the board. The lambda
        // captures nothing and looks the model up when it runs, so it does not need this check to
        // be alive by then.
        const Callback claim([] { QZVGiftModel::Inst().getComeBackGiftReward(); });
        Boards().OpenUI(mBoardName,
                        {"Welcome Back!", std::to_string(gift.rewardDiamonds), gift.giftIntroduce, claim, "Claim"});
    }
};

// The stored reward number is the whole state: above zero the board is due, and collecting sets it
// back to 0, so the same reward is not offered twice.
class QZVRateRewardBoardStatusCheck : public QZVStatusCheckBase {
    void init() override { mBoardName = "CommonDiamond"; }
    bool checkShowBoard() override { return Reward() > 0; }
    void showBoard() override {
        // The empty third argument leaves the board without a content text, and the missing fifth
        // one keeps the button text of the template.
        Boards().OpenUI(mBoardName, {"Thanks For Rating", std::to_string(Reward()), "", Callback(Collect)});
    }

    static int Reward() { return QZVSocialModel::Inst().getSocialRewardNum(SocialRewardType::eRateReward); }
    static void Collect() {
        // Declared first, so that it lives until both the zeroing and the payment are done.
        const Transaction transaction;
        // Read before the number is cleared: with 50 waiting, reward is 50, the stored number
        // becomes 0 and the player gains 50. Read afterwards, it would pay nothing.
        const int reward = Reward();
        QZVSocialModel::Inst().saveSocialRewardNum(SocialRewardType::eRateReward, 0);
        QZVPlayerData::Inst().IncDiamond(reward);
    }
};

class QZVInviteRewardBoardStatusCheck : public QZVStatusCheckBase {
    void init() override { mBoardName = "Inbox"; }
    bool checkShowBoard() override { return QZVInboxModel::Inst().isRewardExist(); }
};

class QZVDressRewardStatusCheck : public QZVStatusCheckBase {
    void init() override { mBoardName = "DressReward"; }
    bool checkShowBoard() override { return QZVDressManager::Inst().HasDressReward(); }
};

class QZMoreLuckGiftStatusCheck : public QZVStatusCheckBase {
    void init() override { mBoardName = "MoreLuck"; }
    bool checkShowBoard() override { return QZVGiftModel::Inst().isMoreLuckEnable(); }
    // Overridden only to pass an argument, which the base version cannot do.
    void showBoard() override { Boards().OpenUI(mBoardName, {true}); }
};

// These four belong to friends and reminders, which this platform lacks, so they never pass.

class QZVInviteBoardStatusCheck : public QZVStatusCheckBase {
    void init() override { mBoardName = "InviteReward"; }
};

class QZVLoginRewardBoardStatusCheck : public QZVStatusCheckBase {
    void init() override { mBoardName = "LoginReward"; }
};

class QZVFriendDiamondBoardStatusCheck : public QZVStatusCheckBase {
    void init() override { mBoardName = "FriendSend"; }
};

class QZVLocalNotificationStatusCheck : public QZVStatusCheckBase {
    void init() override { mBoardName = "LocalNotification"; }
};

template <typename Check>
std::unique_ptr<QZVStatusCheckBase> Make() {
    // The base type matters here: most classes above override init as a private member, so the
    // call compiles only through QZVStatusCheckBase, where it is public.
    std::unique_ptr<QZVStatusCheckBase> check = std::make_unique<Check>();
    check->init();
    return check;
}

}  // namespace

void QZVStatusCheckBase::showBoard() {
    // A check that has not been given a name opens nothing.
    if (!mBoardName.empty()) Boards().OpenUI(mBoardName);
}

std::unique_ptr<QZVStatusCheckBase> QZVStatusCheckFactory::createStatusCheck(StatusCheckType type) {
    switch (type) {
        using enum StatusCheckType;
        case eInvite: return Make<QZVInviteBoardStatusCheck>();
        case eRate: return Make<QZVRateBoardStatusCheck>();
        case eGift: return Make<QZVGiftBoardStatusCheck>();
        // Type and board name do not always match: this check opens "Inbox", while the board named
        // "InviteReward" belongs to eInvite.
        case eInviteReward: return Make<QZVInviteRewardBoardStatusCheck>();
        case eLoginReward: return Make<QZVLoginRewardBoardStatusCheck>();
        case eFriendSend: return Make<QZVFriendDiamondBoardStatusCheck>();
        case eRateReward: return Make<QZVRateRewardBoardStatusCheck>();
        case eLocalNotification: return Make<QZVLocalNotificationStatusCheck>();
        case eDressReward: return Make<QZVDressRewardStatusCheck>();
        case eComeBackGift: return Make<QZVComeBackGiftStatusCheck>();
        case eMoreLuckGift: return Make<QZMoreLuckGiftStatusCheck>();
        case eVersionUpdate: return Make<QZVVersionUpdateStatusCheck>();
        // TypeNum ends up here, and so would a new type without a case of its own, so callers must
        // be ready for null.
        default: return nullptr;
    }
}

}  // namespace lune
