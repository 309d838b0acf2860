#pragma once

#include "ui/framework/ui.h"

namespace lune {

/// Covers a paused side mode: resume, or give up.
class QZVUIModePause : public QZVUI {
    REFLECTED(QZVUIModePause, QZVUI);

public:
    void OnResumeBtnClick();
    void OnGiveUpBtnClick();
};

}  // namespace lune
