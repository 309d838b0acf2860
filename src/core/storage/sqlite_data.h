#pragma once

#include <memory>

#include "core/storage/sqlite.h"
#include "core/storage/sqlite_key_value.h"

namespace lune {

enum class UseDB { eDB_Err, eDB_Main, eDB_BK };

/// The application database: the file that holds the player's saved state.
class QZVSqliteData : public QZVSqliteKeyValue {
public:
    /// The database, opened and checked at the first call. Raises an error that names the file when it is unusable;
    /// the next call tries again.
    static QZVSqliteData& shared();

    /// The connection in use. Prefer a Transaction to calling its begin and commit.
    QZVSqlite& getSqlite();
    bool clearAllData() { return deleteAllData(); }
    /// Later writes fail silently.
    void closeAllDB();

private:
    QZVSqliteData();

    bool initSqliteData();
    bool initDB();

    UseDB useDbIdx = UseDB::eDB_Err;
    QZVSqlite m_db;
    /// The slot for a backup that mirrors the main file. Nothing fills it.
    std::unique_ptr<QZVSqlite> m_db2;
};

}  // namespace lune
