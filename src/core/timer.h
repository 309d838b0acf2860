#pragma once

#include <functional>
#include <map>
#include <vector>

#include "core/game/module.h"
#include "engine/base/singleton.h"
#include "engine/reflect/args.h"

namespace lune {

/// Answers true when it is done, or false to run again after the same timeout.
using TimeoutDelegate = std::function<bool(const ArgList&)>;

struct QZVTimerInfo {
    int mTimeId = 0;
    double mStartTime = 0;
    float mTimeout = 0;
    TimeoutDelegate mTimeoutCallback;
    ArgList mArgs;
};

/// Calls back after so many seconds of game time. Timers belong to no node, so they outlive the board that set them.
class QZVTimer : public QZVIModule, public Singleton<QZVTimer> {
public:
    /// Returns the timer's id, which is above 0 and never reused. A callback that fails is logged and not run again.
    int Register(float timeout, TimeoutDelegate callback, ArgList param = {});
    /// Registers a timer that fires once.
    int After(float timeout, std::function<void()> action);
    /// Registers a timer that fires until it is deleted.
    int Every(float timeout, std::function<void()> action);
    /// Ignores an unknown id. A timer that is already due in the running tick still fires.
    void Delete(int timerId);

    void OnActivate() override;

private:
    int mBaseTimerId = 1;
    std::map<int, QZVTimerInfo> mTimerDic;
    std::vector<int> mDeleteList;
    std::vector<QZVTimerInfo*> mChangeList;
};

}  // namespace lune
