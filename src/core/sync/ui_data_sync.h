#pragma once

#include "ui/framework/ui.h"

namespace lune {

/// Asks for a cloud sync, waits for its result and shows what it granted.
class QZVUIDataSync : public QZVUI {
    REFLECTED(QZVUIDataSync, QZVUI);

public:
    void OnOkBtnClick();
    void OnCloseBtnClick() { Close(); }

protected:
    void OnInit() override;
    void OnUnInit() override;
    void OnOpen(const ArgList& args) override;
    void OnClose() override;

private:
    void OnDataSyncEnd(int unlockLevel, int diamond);
    void updateUI();

    Ref<Node> mOkBtn;
    Ref<Node> mCloseBtn;
    int mDiamond = 0;
    int mUnlockLevel = 0;
    bool mIsSyncEnd = false;
};

}  // namespace lune
