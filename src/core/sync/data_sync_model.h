#pragma once

#include <string>

#include "core/game/module.h"
#include "core/sync/data_to_sync.h"
#include "engine/base/singleton.h"

namespace lune {

/// Tracks which version of the player's data a cloud has seen. With no cloud on this platform, it is not registered.
class QZVDataSyncModel : public QZVIModule, public Singleton<QZVDataSyncModel> {
public:
    Task OnInit() override;

    const DataToSync& PendingData() const { return mDataToSync; }
    int getCurDataVer() const { return mIsPush ? mLastSyncVer : 0; }
    int makeNewDataVer() const { return 0; }
    /// Notes that the cloud has that version, and drops the pending data if it was the newest.
    void handlePushSuccess(int dataVer);

    void newPremiumPaid(const std::string& /*transid*/) {}
    void newWeekCardPaid(const std::string& /*transid*/) {}
    void newMonthCardPaid(const std::string& /*transid*/) {}
    void pushToCloud() {}
    void handleCloudData(const DataToSync&) {}

private:
    static constexpr const char* strLocalData = "LocalDataToSync";
    static constexpr const char* strLastSyncVer = "LocalDataLastSyncVer";
    static constexpr const char* strLastDataVer = "LocalDataLastDataVer";

    bool mIsPush = false;
    int mLastSyncVer = 0;
    int mLastDataVer = 0;
    DataToSync mDataToSync;
};

}  // namespace lune
