#pragma once

#include <functional>
#include <map>

#include "core/game/module.h"
#include "engine/base/singleton.h"
#include "engine/reflect/args.h"

namespace lune {

/// A callback that waits for a play time.
struct QZVGameTimeTriggerEvent {
    using Callback = std::function<bool(const ArgList&)>;

    int id = 0;
    float triggerTime = 0;
    Callback callback;  ///< Shaped like a timer's; its result is ignored.
    ArgList args;
    bool isAddAfterReset = false;  ///< Armed again when its clock next returns to 0.
};

/// Adds up the seconds played today and in the current level, and fires one-shot triggers on both clocks.
class QZVGameTimeModel : public QZVIModule, public Singleton<QZVGameTimeModel> {
public:
    using TriggerCallback = QZVGameTimeTriggerEvent::Callback;

    Task OnInit() override;

    /// Arms a trigger on today's clock and returns its id.
    int Register(float triggerTime, bool isAddAfterReset, TriggerCallback callback, ArgList args = {});
    void addGameTime(float time);
    float getGameTimeToday() const { return mPlayGameTimeToday; }
    /// Starts a new day.
    void resetData();
    void initGameTime();
    void saveGameTime() const;

    /// Arms a trigger on the level's clock and returns its id.
    int RegisterLevelEvent(float triggerTime, bool isAddAfterReset, TriggerCallback callback, ArgList args = {});
    void addLevelGameTime(float time);
    /// Starts a new level.
    void clearLevelTime();

private:
    using Triggers = std::map<int, QZVGameTimeTriggerEvent>;

    static int Arm(Triggers& armed, QZVGameTimeTriggerEvent trigger);
    static void FireDue(Triggers& armed, Triggers& kept, float playTime);

    float mPlayGameTimeToday = 0;
    int mBaseId = 1;
    Triggers mTimerEventDic;
    Triggers mReaddTimerEventDic;
    float mLevelGameTime = 0;
    Triggers mLevelTimerEventDic;
    Triggers mReaddLevelTimerEventDic;
};

}  // namespace lune
