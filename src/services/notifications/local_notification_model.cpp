/*
 * Records when the player starts the game and turns those times into reminders. Until unlock is
 * called, setup stores start times and nothing is scheduled; afterwards the recorded times stay as
 * they are, and each move to the background cancels the pending reminders and schedules a new
 * plan. The stored unlock date is the switch between the two phases.
 */
#include "services/notifications/local_notification_model.h"

#include "core/bridge/sdk_helper.h"
#include "core/helper.h"
#include "core/storage/def_sync_data.h"
#include "engine/base/random.h"

namespace lune {
namespace {

constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 24 * kHour;

}  // namespace

Task QZVLocalNotificationModel::OnInit() {
    setup();
    co_return;
}

void QZVLocalNotificationModel::setup() {
    if (isUnlock()) {
        // The player is back, so the reminders still pending have done their work.
        cancelAllNotification();
        return;
    }
    const std::int64_t now = QZVHelper::Time();
    const std::int64_t firstStart = Store().getLongDataByKey(strFirstStartTime, -1);
    // The first start is renewed only when the date has changed, so it holds the first start of
    // the latest recorded day, while the last start moves with every call.
    if (firstStart == -1 || QZVHelper::diffDateWithTimestamp(now, firstStart) > 0) {
        Store().setLongDataByKey(strFirstStartTime, now);
    }
    Store().setLongDataByKey(strLastStartTime, now);
}

bool QZVLocalNotificationModel::isUnlock() const {
    return Store().getIntDataByKey(strUnlockDate, -1) != -1;
}

void QZVLocalNotificationModel::unlock() {
    if (isUnlock()) return;
    // The flag and the date are set before the bridge is called, so a move to the background
    // during that call already finds both.
    mIsUnlocking = true;
    Store().setIntDataByKey(strUnlockDate, QZVHelper::getCurDateValue());
    QZVSdkHelper::Inst().SetupLocalNotification();
    QZVSdkHelper::Inst().UmengDebugEvent("Local Notification Tips");
}

bool QZVLocalNotificationModel::isPopupNotifiction(int /*level*/) const {
    return QZVSdkHelper::Inst().IsLocalNotificationValid() && !isUnlock();
}

void QZVLocalNotificationModel::didEnterBackground() {
    if (!isUnlock()) return;
    cancelAllNotification();
    // Delays count from this reading. PlanReminders keeps only times after its own, later reading,
    // so each delay is above zero as long as the clock is not set back.
    const std::int64_t now = QZVHelper::Time();
    for (const std::int64_t time : PlanReminders())
        newNotification(static_cast<int>(time - now), getTipsString(), false);
}

std::vector<std::int64_t> QZVLocalNotificationModel::PlanReminders() const {
    constexpr int kLastDay = 6;
    const std::int64_t now = QZVHelper::Time();
    const std::int64_t firstStart = Store().getLongDataByKey(strFirstStartTime, now);
    const std::int64_t lastStart = Store().getLongDataByKey(strLastStartTime, now);

    // One reminder on each of the first two days away, then two a day.
    std::vector<std::int64_t> times{firstStart + kDay + kHour / 2, lastStart + 2 * kDay};
    // With starts at 09:00 and 20:00 on one day and an exit at 20:30, the plan is 09:30 tomorrow,
    // 20:00 the day after, then 09:00 and 20:00 on days three to six: ten reminders.
    for (int day = 3; day <= kLastDay; ++day) {
        times.push_back(firstStart + day * kDay);
        times.push_back(lastStart + day * kDay);
    }
    std::erase_if(times,
                  [now](std::int64_t time) { return time <= now || QZVHelper::diffDateWithTimestamp(time, now) == 0; });
    return times;
}

std::string QZVLocalNotificationModel::getTipsString() const {
    const bool areHungry = Random::Range(1, 10) > 5;
    return areHungry ? "Tibbo Babies are hungry now. Feed them and earn huge Reward!"
                     : "Tibbo Family are missing you. Come and Earn Huge Reward!";
}

void QZVLocalNotificationModel::newNotification(int delay, const std::string& message, bool /*repeatWeekly*/) {
    QZVSdkHelper::Inst().NewLocalNotification(delay, message);
}

void QZVLocalNotificationModel::cancelAllNotification() {
    QZVSdkHelper::Inst().CancelLocalNotification();
}

}  // namespace lune
