/*
 * Keeps timers in a map by id and fires the due ones when OnActivate runs. Such a tick collects
 * pointers to them, calls them, then erases the finished. Delete only queues an id, so no entry
 * vanishes while a pointer to it is in use.
 */
#include "core/timer.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/base/error.h"

namespace lune {

int QZVTimer::Register(float timeout, TimeoutDelegate callback, ArgList param) {
    const int id = mBaseTimerId++;
    mTimerDic[id] = {id, Time::Elapsed(), timeout, std::move(callback), std::move(param)};
    return id;
}

int QZVTimer::After(float timeout, std::function<void()> action) {
    return Register(timeout, [action = std::move(action)](const ArgList&) {
        action();
        return true;
    });
}

int QZVTimer::Every(float timeout, std::function<void()> action) {
    return Register(timeout, [action = std::move(action)](const ArgList&) {
        action();
        return false;
    });
}

void QZVTimer::Delete(int timerId) {
    if (mTimerDic.contains(timerId)) mDeleteList.push_back(timerId);
}

void QZVTimer::OnActivate() {
    // The due timers are collected first, since their callbacks may register and delete others.
    const double now = Time::Elapsed();
    for (auto& [id, timer] : mTimerDic) {
        if (now >= timer.mStartTime + timer.mTimeout && std::ranges::count(mDeleteList, id) == 0) {
            mChangeList.push_back(&timer);
        }
    }
    for (QZVTimerInfo* timer : mChangeList) {
        // Stays true if the callback throws before it answers, which drops the timer.
        bool done = true;
        Guarded([&] { done = timer->mTimeoutCallback(timer->mArgs); });
        if (done) {
            mDeleteList.push_back(timer->mTimeId);
        } else {
            // Counts from this tick, not from the due time: a 1-second timer due at 5.0 but fired
            // at 5.2 is next due at 6.2.
            timer->mStartTime = now;
        }
    }
    mChangeList.clear();
    for (const int id : mDeleteList) mTimerDic.erase(id);
    mDeleteList.clear();
}

}  // namespace lune
