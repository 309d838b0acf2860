#pragma once

#include "ui/framework/ui.h"

namespace lune {

/// Suggests, between levels, that the player invite friends.
class QZVUIInvite : public QZVUI {
    REFLECTED(QZVUIInvite, QZVUI);

public:
    void OnInviteBtnClick() { Close(); }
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
