#pragma once

#include <string>

#include "ui/framework/ui.h"

namespace lune {

class Label;

/// A message with one button. Opens with [title, content, close message], each optional; the close message is what
/// CloseCommonBoard then carries.
class QZVUICommonBoard : public QZVUI {
    REFLECTED(QZVUICommonBoard, QZVUI);

public:
    void OnBtnOkClick();

protected:
    void OnInit() override;
    void OnUnInit() override { DelOnClickWithAnimation(mBtnOk); }
    void OnOpen(const ArgList& args) override;

private:
    Ref<Node> mBtnOk;
    Ref<Label> mLabelContent;
    Ref<Label> mLabelTitle;
    std::string mCloseMsg;
};

}  // namespace lune
