/*
 * Opens the application database on the first request for the shared object, binds the inherited
 * key and value table to it, and raises an error if either step fails.
 */
#include "core/storage/sqlite_data.h"

#include "build_settings.h"
#include "core/tools.h"

namespace lune {

QZVSqliteData& QZVSqliteData::shared() {
    // A constructor that throws is run again by the next call.
    static QZVSqliteData sQZVSqliteData;
    return sQZVSqliteData;
}

QZVSqliteData::QZVSqliteData() {
    const bool usable = initSqliteData();
    QZVTools::Assert(usable, "Cannot use the save file {0}: {1}", QZVSqlite::getFilePath(m_db.DbFilePath()),
                     m_db.LastError());
}

bool QZVSqliteData::initSqliteData() {
    // The order matters: the table can only be looked up on an open database, so a failed open
    // skips it.
    return initDB() && initKeyValue(getSqlite());
}

bool QZVSqliteData::initDB() {
    const bool usable = m_db.open("/" + std::string(settings::kDatabase)) && m_db.checkDbOK();
    QZVTools::Log("=== Sqlite main {0} ===", usable ? "OK" : "Error");
    if (usable) {
        m_db.UseWriteAheadLog();
        useDbIdx = UseDB::eDB_Main;
    }
    return usable;
}

QZVSqlite& QZVSqliteData::getSqlite() {
    if (useDbIdx == UseDB::eDB_BK) {
        m_db2->setBackupDB(&m_db);
        return *m_db2;
    }
    // Each call sets the link anew, so it follows whatever m_db2 holds at that time.
    m_db.setBackupDB(m_db2.get());
    return m_db;
}

void QZVSqliteData::closeAllDB() {
    m_db.close();
    if (m_db2) m_db2->close();
}

}  // namespace lune
