#pragma once

#include "ui/framework/ui.h"

namespace lune {

/// Asks, between levels, whether the game may send reminders.
class QZVUILocalNotification : public QZVUI {
    REFLECTED(QZVUILocalNotification, QZVUI);

public:
    void OnOKBtnClick();
    void OnCloseBtnClick() { Close(); }

protected:
    void OnInit() override;
    void OnUnInit() override;
    void OnOpen(const ArgList& args) override;
    void OnClose() override;

private:
    Ref<Node> mOkBtn;
    Ref<Node> mCloseBtn;
};

}  // namespace lune
