#pragma once

#include <memory>
#include <string>

namespace lune {

enum class StatusCheckType {
    eInvite,
    eRate,
    eGift,
    eInviteReward,
    eLoginReward,
    eFriendSend,
    eRateReward,
    eLocalNotification,
    eDressReward,
    eComeBackGift,
    eMoreLuckGift,
    eVersionUpdate,
    TypeNum,
};

/// Decides whether one board is due between two levels, and knows how to open it.
class QZVStatusCheckBase {
public:
    virtual ~QZVStatusCheckBase() = default;

    /// A check that passes records at once that its board was offered.
    virtual bool checkShowBoard() { return false; }
    /// Names the board. The factory calls it on each new check.
    virtual void init() {}
    virtual void showBoard();

    const std::string& BoardName() const { return mBoardName; }

protected:
    std::string mBoardName;
};

/// Makes the check of each type.
class QZVStatusCheckFactory {
public:
    /// Null for a value that is no type.
    static std::unique_ptr<QZVStatusCheckBase> createStatusCheck(StatusCheckType type);
};

}  // namespace lune
