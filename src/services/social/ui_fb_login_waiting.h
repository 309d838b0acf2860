#pragma once

#include "ui/framework/ui.h"

namespace lune {

/// Covers the game while a Facebook login is under way. After a while it lets the player give up.
class QZVUIFBLoginWaiting : public QZVUI {
    REFLECTED(QZVUIFBLoginWaiting, QZVUI);

public:
    void OnCloseBtnClick();

protected:
    void OnInit() override;
    void OnUnInit() override;
    void OnOpen(const ArgList& args) override;
    void OnClose() override;
    void OnUpdate() override;

private:
    void OnLoginAnswered() { Close(); }

    Ref<Node> mCloseBtn;
    float mTimer = 0;  ///< Seconds since opening.
};

}  // namespace lune
