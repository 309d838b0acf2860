/*
 * Restores the two version numbers and the pending record from the store, then moves the synced
 * version forward as pushes are confirmed.
 */
#include "core/sync/data_sync_model.h"

#include <nlohmann/json.hpp>

#include "core/storage/def_sync_data.h"

namespace lune {

Task QZVDataSyncModel::OnInit() {
    mLastSyncVer = Store().getIntDataByKey(strLastSyncVer);
    mLastDataVer = Store().getIntDataByKey(strLastDataVer);
    const auto saved =
        nlohmann::json::parse(Store().getStrDataByKey(strLocalData), nullptr, /*allow_exceptions=*/false);
    // A refused record may have some items filled in already, so it is wiped.
    if (!mDataToSync.convertToData(saved)) mDataToSync.reset();
    co_return;
}

void QZVDataSyncModel::handlePushSuccess(int dataVer) {
    // With 5 synced and 7 newest, an answer for 6 is stored and keeps the pending text, 7 clears
    // it, and a late 6 is ignored.
    if (mLastSyncVer >= dataVer) return;
    mLastSyncVer = dataVer;
    Store().setIntDataByKey(strLastSyncVer, dataVer);
    if (dataVer == mLastDataVer) {
        mIsPush = true;
        Store().setStrDataByKey(strLocalData, "");
    }
}

}  // namespace lune
