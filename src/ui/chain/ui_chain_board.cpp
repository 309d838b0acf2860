/*
 * Opening animates the whole node, and closing stops the board's tasks before it raises the event
 * that makes the middle layer look for another board.
 */
#include "ui/chain/ui_chain_board.h"

#include "core/event.h"
#include "ui/widgets/comm_animation.h"

namespace lune {

REGISTER_CLASS(QZVUIChainBoard) {}

void QZVUIChainBoard::OnOpen(const ArgList&) {
    QZVCommAnimation::CommAppearanceAni(GetNode());
}

void QZVUIChainBoard::OnClose() {
    StopAllTasks();
    QZVEvent::CloseBoardInMiddleLayer.Raise();
}

}  // namespace lune
