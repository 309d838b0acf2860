/*
 * Offers that cannot open at once wait in two containers: the queue holds type and weight, while
 * the map holds the parameter and also guards against duplicates. popBoard opens or queues an
 * offer, checkPop later takes out one per call, and both end in popBoardByType, which picks the
 * gift model call. The containers must change together, since popBoard refuses to queue a type
 * that is still in the map.
 */
#include "ui/chain/pop_board_manager.h"

#include <algorithm>

#include "core/event.h"
#include "economy/offers/gift_model.h"
#include "engine/base/scope_exit.h"
#include "levels/play/level_manager.h"
#include "ui/framework/ui_manager.h"

namespace lune {

bool QZVPopBoardManager::canPopNow() const {
    return QZVLevelManager::Inst().mIsPlayingLevel && Boards().IsTopUI("Level") && !mInDrawing;
}

void QZVPopBoardManager::popBoard(QZVPopBoardType boardType, int boardParam, int weight) {
    if (canPopNow()) {
        popBoardByType(boardType, boardParam);
    } else if (mPopBoardParam.try_emplace(boardType, boardParam).second) {
        mPopBoardQueue.push_back({boardType, weight});
    }
    sendMsgByType(boardType);
}

void QZVPopBoardManager::checkPop() {
    const auto heaviest = std::ranges::max_element(mPopBoardQueue, {}, &Waiting::weight);
    // Testing the heaviest is enough: if its weight is negative, so is that of every other offer,
    // and none of them opens from here.
    if (heaviest == mPopBoardQueue.end() || heaviest->weight < 0) return;
    const QZVPopBoardType boardType = heaviest->type;
    if (boardType == QZVPopBoardType::eInvalid || !canPopNow()) return;

    // An offer pays before it shows, so it leaves the queue even if showing it fails.
    mPopBoardQueue.erase(heaviest);
    // The parameter has to stay in the map during the call below, which passes 0 and so looks it
    // up there. The guard erases it on the way out.
    const ScopeExit forget([&] { mPopBoardParam.erase(boardType); });
    popBoardByType(boardType, 0);
}

void QZVPopBoardManager::clearData() {
    mPopBoardQueue.clear();
    mPopBoardParam.clear();
}

void QZVPopBoardManager::popBoardByType(QZVPopBoardType boardType, int boardParam) {
    if (boardParam <= 0) {
        const auto queued = mPopBoardParam.find(boardType);
        boardParam = queued == mPopBoardParam.end() ? 0 : queued->second;
    }
    QZVGiftModel& gifts = QZVGiftModel::Inst();
    switch (boardType) {
        case QZVPopBoardType::eLuckyGift: gifts.popLuckyGift(); break;
        case QZVPopBoardType::eLuckyLucky3: gifts.PopLuckyLucky3(boardParam); break;
        case QZVPopBoardType::eLuckFF: gifts.popCommonLuckyGift(QZVGiftModelType::eLuckyLucky1, boardParam); break;
        default: break;  // The other types have no board.
    }
}

void QZVPopBoardManager::sendMsgByType(QZVPopBoardType boardType) {
    if (boardType == QZVPopBoardType::eRewardVideo) QZVEvent::UpdateRewardVideoStatus.Raise();
}

}  // namespace lune
