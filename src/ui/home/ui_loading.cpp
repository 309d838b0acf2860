/*
 * Moves the bar towards the progress last reported for its target, and closes the board when the
 * bar is full. Closing raises LoadingFinishEvent with that target.
 */
#include "ui/home/ui_loading.h"

#include <algorithm>

#include "core/event.h"
#include "engine/base/clock.h"
#include "engine/widgets/controls/progress_bar.h"

namespace lune {

REGISTER_CLASS(QZVUILoading) {
    FIELD(mBar);
    METHOD(SetProgress);
}

void QZVUILoading::OnOpen(const ArgList& args) {
    mTarget = args.Get<LoadingTarget>(0);
    mPassTime = 0;
}

void QZVUILoading::OnClose() {
    QZVEvent::LoadingFinishEvent.Raise(mTarget);
}

void QZVUILoading::SetProgress(LoadingTarget target, float progress) {
    if (target == mTarget) mTargetProgress = progress;
}

void QZVUILoading::OnUpdate() {
    mPassTime += Time::Delta();
    if (mCurrentProgress < mTargetProgress) {
        // Advances by the seconds passed, so filling an empty bar takes at least one second
        // however fast the loading is.
        mCurrentProgress = std::min(mTargetProgress, mCurrentProgress + Time::Delta());
        mBar->SetValue(mCurrentProgress);
    }
    if (mCurrentProgress >= 1) Close();
}

}  // namespace lune
