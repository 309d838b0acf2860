#pragma once

#include "core/storage/sync_data.h"

namespace lune {

/// Keeps a store's pairs in the application database.
class QZVSyncDB : public QZVSyncDelegate {
public:
    bool readCfg(KeyValueMap& pairs) override;
    bool saveCfg(std::string_view key, std::string_view value) override;
    bool clearAllData() override;
};

/// The player's saved state.
class QZVDefSyncData : public QZVSyncData {
public:
    /// The store, filled whole at the first call. Raises an error that names the file when it cannot be; the next
    /// call tries again.
    static QZVDefSyncData& shared();

    /// Empties the file. What was read from it stays in memory.
    bool clearAllData();

private:
    QZVDefSyncData();

    QZVSyncDB mQZVSyncDB;
};

/// Short for QZVDefSyncData::shared().
inline QZVDefSyncData& Store() {
    return QZVDefSyncData::shared();
}

}  // namespace lune
