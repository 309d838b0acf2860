/*
 * Runs two play-time clocks, one for the day and one for the level, with one-shot triggers on
 * both. Advancing a clock also fires what has come due on it. Fired triggers marked for another
 * round wait in a second map until their clock is reset. Both clocks draw ids from one counter, so
 * merging the maps back meets no duplicate key. The day's time is stored when it is saved or
 * reset; the level's time stays in memory.
 */
#include "levels/play/game_time_model.h"

#include <utility>

#include "core/storage/def_sync_data.h"

namespace lune {
namespace {

constexpr const char* kPlayTimeTodayKey = "PlayGameTimeToday";

}  // namespace

Task QZVGameTimeModel::OnInit() {
    initGameTime();
    co_return;
}

int QZVGameTimeModel::Register(float triggerTime, bool isAddAfterReset, TriggerCallback callback, ArgList args) {
    return Arm(mTimerEventDic, {mBaseId++, triggerTime, std::move(callback), std::move(args), isAddAfterReset});
}

void QZVGameTimeModel::addGameTime(float time) {
    mPlayGameTimeToday += time;
    FireDue(mTimerEventDic, mReaddTimerEventDic, mPlayGameTimeToday);
}

void QZVGameTimeModel::resetData() {
    mPlayGameTimeToday = 0;
    mTimerEventDic.merge(mReaddTimerEventDic);
    saveGameTime();
}

void QZVGameTimeModel::initGameTime() {
    mPlayGameTimeToday = Store().getFloatDataByKey(kPlayTimeTodayKey);
}

void QZVGameTimeModel::saveGameTime() const {
    Store().setFloatDataByKey(kPlayTimeTodayKey, mPlayGameTimeToday);
}

int QZVGameTimeModel::RegisterLevelEvent(float triggerTime, bool isAddAfterReset, TriggerCallback callback,
                                         ArgList args) {
    return Arm(mLevelTimerEventDic, {mBaseId++, triggerTime, std::move(callback), std::move(args), isAddAfterReset});
}

void QZVGameTimeModel::addLevelGameTime(float time) {
    mLevelGameTime += time;
    FireDue(mLevelTimerEventDic, mReaddLevelTimerEventDic, mLevelGameTime);
}

void QZVGameTimeModel::clearLevelTime() {
    mLevelGameTime = 0;
    mLevelTimerEventDic.merge(mReaddLevelTimerEventDic);
}

int QZVGameTimeModel::Arm(Triggers& armed, QZVGameTimeTriggerEvent trigger) {
    const int id = trigger.id;
    armed[id] = std::move(trigger);
    return id;
}

void QZVGameTimeModel::FireDue(Triggers& armed, Triggers& kept, float playTime) {
    // Goes by id, which is the order of arming, not by trigger time: if 60 (id 1) and 30 (id 2)
    // come due together, 60 fires first.
    for (auto next = armed.begin(); next != armed.end();) {
        // Stepping on first keeps the loop's iterator valid when the entry is erased.
        const auto current = next++;
        if (current->second.triggerTime > playTime) continue;

        // Disarmed before the call, so that a callback that fails is not retried on every frame.
        const QZVGameTimeTriggerEvent trigger = std::move(current->second);
        armed.erase(current);
        // Kept before the call, so a callback that resets this clock arms its own trigger again as
        // well.
        if (trigger.isAddAfterReset) kept[trigger.id] = trigger;
        trigger.callback(trigger.args);
    }
}

}  // namespace lune
