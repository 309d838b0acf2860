#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "core/game/module.h"
#include "engine/base/singleton.h"
#include "ui/chain/status_check.h"

namespace lune {

/// Why a chain of boards runs, and so where it ends: on the home screen, or on the next level.
enum class MiddleLayerTrigger { eLoadingEnd, eNextButtonClick };

/// Queues the boards that are due at start-up or between two levels, for the board "MiddleLayer" to show one by one.
class QZVMiddleStatusModel : public QZVIModule, public Singleton<QZVMiddleStatusModel> {
public:
    Task OnInit() override;

    /// Refills the queue and tells whether it holds a board. Passing checks record their offer, so ask only when the
    /// chain will then run.
    bool needEnterMiddleLayer();
    void checkStatus();
    /// Opens the next queued board; false when none is left.
    bool showBoard();
    /// Queues a board without asking its check. Position 0 comes next; one past the end comes last.
    void insertShowBoardQueue(int insertIdx, StatusCheckType type);

private:
    void initStatusCheckList();

    std::deque<std::shared_ptr<QZVStatusCheckBase>> mShowBoardQueue;
    std::vector<std::shared_ptr<QZVStatusCheckBase>> mStatusCheckList;
};

}  // namespace lune
