#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/game/module.h"
#include "engine/base/singleton.h"

namespace lune {

/// Plans reminders for the times of day at which the player likes to play, once the player has agreed to them.
class QZVLocalNotificationModel : public QZVIModule, public Singleton<QZVLocalNotificationModel> {
public:
    Task OnInit() override;
    /// Records this start's time, for as long as reminders are locked.
    void setup();

    bool isUnlock() const;
    void unlock();
    /// The system's permission prompt may be up, so the coming return to the game is no occasion for an ad.
    bool IsUnlocking() const { return mIsUnlocking; }
    void IsUnlocking(bool unlocking) { mIsUnlocking = unlocking; }
    /// Whether to offer the prompt board after that level.
    bool isPopupNotifiction(int level) const;

    /// Replaces the scheduled reminders with those for the coming six days.
    void didEnterBackground();
    /// The UTC seconds at which to remind a player who leaves now. None falls on today.
    std::vector<std::int64_t> PlanReminders() const;
    std::string getTipsString() const;
    void newNotification(int delay, const std::string& message, bool repeatWeekly);
    void cancelAllNotification();

    bool mIsUnlocking = false;

private:
    static constexpr const char* strFirstStartTime = "LNMFirstStartTime";
    static constexpr const char* strLastStartTime = "LNMLastStartTime";
    static constexpr const char* strUnlockDate = "LNMUnlockDate";
};

}  // namespace lune
