/*
 * Keeps a count per day by comparing the date saved beside it with today's.
 */
#include "core/storage/daily_counter.h"

#include "core/helper.h"
#include "core/storage/def_sync_data.h"
#include "core/storage/transaction.h"

namespace lune {

int DailyCounter::Read() const {
    const int today = QZVHelper::getCurDateValue();
    if (Store().getIntDataByKey(mDateKey) == today) return Store().getIntDataByKey(mCountKey);

    // Yesterday's count beside today's date would pass for today's, so both writes belong
    // together.
    const Transaction transaction;
    Store().setIntDataByKey(mDateKey, today);
    Save(0);
    return 0;
}

void DailyCounter::Save(int count) const {
    Store().setIntDataByKey(mCountKey, count);
}

}  // namespace lune
