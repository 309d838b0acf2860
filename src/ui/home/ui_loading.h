#pragma once

#include "ui/common/loading_target.h"
#include "ui/framework/ui.h"

namespace lune {

class ProgressBar;

/// Covers the start-up, and closes itself once its bar is full. Opens with [LoadingTarget].
class QZVUILoading : public QZVUI {
    REFLECTED(QZVUILoading, QZVUI);

public:
    /// Sets where the bar is heading, from 0 to 1. Progress towards another target is ignored.
    void SetProgress(LoadingTarget target, float progress);

protected:
    void OnOpen(const ArgList& args) override;
    void OnClose() override;
    void OnUpdate() override;

private:
    float mCurrentProgress = 0;
    float mTargetProgress = 0;
    float mPassTime = 0;
    LoadingTarget mTarget = LoadingTarget::eNone;
    Ref<ProgressBar> mBar;
};

}  // namespace lune
