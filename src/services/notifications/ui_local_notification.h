#pragma once

#include "ui/chain/ui_chain_board.h"

namespace lune {

/// Asks, between levels, whether the game may send reminders.
class QZVUILocalNotification : public QZVUIChainBoard {
    REFLECTED(QZVUILocalNotification, QZVUIChainBoard);

public:
    void OnOKBtnClick();
    void OnCloseBtnClick() { Close(); }

protected:
    void OnInit() override;
    void OnUnInit() override;

private:
    Ref<Node> mOkBtn;
    Ref<Node> mCloseBtn;
};

}  // namespace lune
