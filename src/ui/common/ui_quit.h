/*
 * A board with two ways out: one button quits the application directly, and the other closes the
 * board and leaves the game running.
 */
#pragma once

#include "engine/app/application.h"
#include "ui/framework/ui.h"

namespace lune {

/// Asks before leaving the game.
class QZVUIQuit : public QZVUI {
    REFLECTED(QZVUIQuit, QZVUI);

public:
    void OnYesBtnClick() { Application::Quit(); }
    void OnNoBtnClick() { Close(); }

protected:
    void OnInit() override;

private:
    Ref<Node> mYesBtn;
    Ref<Node> mNoBtn;
};

}  // namespace lune
