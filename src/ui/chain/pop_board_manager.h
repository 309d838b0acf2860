#pragma once

#include <map>
#include <vector>

#include "core/game/module.h"
#include "engine/base/singleton.h"

namespace lune {

enum class QZVPopBoardType {
    eInvalid,
    eRewardVideo,
    eLuckyGift,
    eLuckyLucky1,
    eLuckyLucky2,
    eLuckyLucky3,
    eRewardVideo_Double,
    eRewardVideo_Triple,
    eLuckFF,
};

/// Holds offers back until a level is in play with nothing over it and no word half traced.
class QZVPopBoardManager : public QZVIModule, public Singleton<QZVPopBoardManager> {
public:
    void OnUnInit() override { clearData(); }

    /// Opens the offer now if it may, and otherwise queues it, once for each type.
    void popBoard(QZVPopBoardType boardType, int boardParam, int weight);
    void popBoard(QZVPopBoardType boardType, int weight) { popBoard(boardType, 0, weight); }
    /// Opens the heaviest waiting offer if it may; among equals, the one that has waited longest.
    void checkPop();
    bool canPopNow() const;
    void setDrawState(bool inDrawing) { mInDrawing = inDrawing; }
    void clearData();

private:
    struct Waiting {
        QZVPopBoardType type;
        int weight;
    };

    void popBoardByType(QZVPopBoardType boardType, int boardParam);
    void sendMsgByType(QZVPopBoardType boardType);

    /// Oldest first.
    std::vector<Waiting> mPopBoardQueue;
    std::map<QZVPopBoardType, int> mPopBoardParam;
    bool mInDrawing = false;
};

}  // namespace lune
