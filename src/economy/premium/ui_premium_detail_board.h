#pragma once

#include "ui/framework/ui.h"

namespace lune {

/// Explains the membership and sells it.
class QZVUIPremiumDetailBoard : public QZVUI {
    REFLECTED(QZVUIPremiumDetailBoard, QZVUI);

public:
    void OnBtnClickSubscribe();
    void OnCloseBtnClick() { Close(); }

protected:
    void OnOpen(const ArgList& args) override;
    void OnClose() override;

private:
    Ref<Node> mBtnPremium;
    Ref<Node> mBtnClose;
};

}  // namespace lune
