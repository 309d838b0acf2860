#include "core/storage/def_sync_data.h"

#include "core/storage/sqlite_data.h"
#include "core/tools.h"

namespace lune {

bool QZVSyncDB::readCfg(KeyValueMap& pairs) {
    return QZVSqliteData::shared().fetchAllKey(pairs);
}

bool QZVSyncDB::saveCfg(std::string_view key, std::string_view value) {
    return QZVSqliteData::shared().setValueByKey(key, value);
}

bool QZVSyncDB::clearAllData() {
    return QZVSqliteData::shared().clearAllData();
}

QZVDefSyncData& QZVDefSyncData::shared() {
    // A constructor that throws leaves no store behind. A half-filled one would pass for a new player's, and the
    // models would write their defaults over the real values.
    static QZVDefSyncData sQZVDefSyncData;
    return sQZVDefSyncData;
}

QZVDefSyncData::QZVDefSyncData() {
    QZVTools::Assert(initWithDelegate(&mQZVSyncDB), "Cannot read the save file {0}: it is closed",
                     QZVSqlite::getFilePath(QZVSqliteData::shared().getSqlite().DbFilePath()));
}

bool QZVDefSyncData::clearAllData() {
    return mSyncDelegate && mSyncDelegate->clearAllData();
}

}  // namespace lune
