/*
 * Builds a fixed list of checks at initialisation and refills a queue from it before a chain may
 * run. List order is the order of the boards. Queue and list share the check objects, so what a
 * check chose when asked is still there when its board is shown.
 */
#include "ui/chain/middle_status_model.h"

#include <algorithm>

#include "core/game/date_model.h"

namespace lune {

Task QZVMiddleStatusModel::OnInit() {
    initStatusCheckList();
    co_return;
}

void QZVMiddleStatusModel::initStatusCheckList() {
    using enum StatusCheckType;
    mStatusCheckList.clear();
    // eMoreLuckGift is only ever inserted.
    for (const StatusCheckType type : {eVersionUpdate, eComeBackGift, eInvite, eRate, eLocalNotification, eGift,
                                       eInviteReward, eRateReward, eLoginReward, eFriendSend, eDressReward}) {
        mStatusCheckList.push_back(QZVStatusCheckFactory::createStatusCheck(type));
    }
}

bool QZVMiddleStatusModel::needEnterMiddleLayer() {
    // The daily resets come before any check reads a daily value.
    QZVDateModel::Inst().checkDateCheck();
    checkStatus();
    return !mShowBoardQueue.empty();
}

void QZVMiddleStatusModel::checkStatus() {
    // Also drops boards that were inserted or left over from an earlier chain.
    mShowBoardQueue.clear();
    for (const auto& check : mStatusCheckList) {
        if (check->checkShowBoard()) mShowBoardQueue.push_back(check);
    }
}

bool QZVMiddleStatusModel::showBoard() {
    if (mShowBoardQueue.empty()) return false;
    // Taken off the queue before it is shown, so a board inserted at position 0 meanwhile is next
    // in line and is not popped by mistake.
    const std::shared_ptr<QZVStatusCheckBase> check = std::move(mShowBoardQueue.front());
    mShowBoardQueue.pop_front();
    check->showBoard();
    return true;
}

void QZVMiddleStatusModel::insertShowBoardQueue(int insertIdx, StatusCheckType type) {
    if (auto check = QZVStatusCheckFactory::createStatusCheck(type)) {
        // With three boards queued, -1 becomes 0 and 9 becomes 3, the end. An unclamped position
        // would put the iterator outside the deque.
        const int position = std::clamp(insertIdx, 0, static_cast<int>(mShowBoardQueue.size()));
        mShowBoardQueue.insert(mShowBoardQueue.begin() + position, std::move(check));
    }
}

}  // namespace lune
