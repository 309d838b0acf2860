/*
 * Publishes the entry component, then boots the game on the same node.
 */
#include "core/game/main.h"

#include "core/game/game.h"

namespace lune {

REGISTER_CLASS(QZVMain) {}

void QZVMain::OnCreate() {
    // Set before the boot, so that Inst() already works for whatever Work runs.
    mInst = this;
    mGame = QZVGame::Work(_Transform());
}

}  // namespace lune
