/*
 * Runs SQL with text parameters over one connection; statements are compiled by Prepare, kept by
 * their text and stepped by Run. Nested transactions are only counted, and the outermost begin and
 * commit reach the database. A write goes to the mirror after it has succeeded here. The database
 * must be opened before use, and again after recover has replaced its file.
 */
#include "core/storage/sqlite.h"

#include <sqlite3.h>

#include "core/helper.h"
#include "core/tools.h"
#include "engine/app/application.h"
#include "engine/base/scope_exit.h"
#include "engine/base/text.h"

namespace lune {
namespace {

constexpr std::string_view kCheckTable = "__QZVCheckTable__";
/// How long a write waits for another program that is reading the file.
constexpr int kBusyMilliseconds = 2000;

// A NULL comes back as a null pointer and leaves its cell empty, so it reads like an empty text.
// The length is asked for after the text, since fetching the text may convert the value and change
// its size.
DBResult::Row ReadRow(sqlite3_stmt* statement) {
    DBResult::Row row(sqlite3_column_count(statement));
    for (int column = 0; std::string & cell : row) {
        if (const unsigned char* text = sqlite3_column_text(statement, column)) {
            cell.assign(text, text + sqlite3_column_bytes(statement, column));
        }
        ++column;
    }
    return row;
}

}  // namespace

void QZVSqlite::Release::operator()(sqlite3* connection) const {
    sqlite3_close_v2(connection);
}

void QZVSqlite::Release::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

std::string QZVSqlite::getFilePath(std::string_view fileName) {
    return Application::DataFolder() + std::string(fileName);
}

bool QZVSqlite::open(const std::string& fileName) {
    close();
    // Set before the outcome is known and kept by close, so recover can still find the file after
    // a failed open.
    mDbFile = fileName;

    sqlite3* connection = nullptr;
    int status = sqlite3_open(getDBPath(fileName).c_str(), &connection);
    // SQLite can hand out a connection even when opening fails, so it is owned before the status
    // is checked.
    mDbConnection.reset(connection);
    // Nothing played would be kept. Even reading would leave a read-only log behind, which outlasts mending the file.
    if (status == SQLITE_OK && sqlite3_db_readonly(connection, "main") == 1) status = SQLITE_READONLY;
    if (status != SQLITE_OK) {
        mErrMsg = sqlite3_errstr(status);
        close();
        QZVTools::LogError("Open database: {0} failed", fileName);
        return false;
    }
    sqlite3_busy_timeout(connection, kBusyMilliseconds);
    return true;
}

void QZVSqlite::close() {
    // Statements belong to their connection and are finalized before it goes.
    mCommand.clear();
    mDbConnection.reset();
    mTransationRefCount = 0;
}

// SQLite reads the file only when a statement needs it, so a damaged file can open without
// complaint and fail here. Once the table exists, finding it is enough and nothing is written.
bool QZVSqlite::checkDbOK() {
    return isTableExist(kCheckTable) ||
           (sqlExecute("create table __QZVCheckTable__(a int)") && isTableExist(kCheckTable));
}

void QZVSqlite::UseWriteAheadLog() {
    // Where the file or its file system allows no such log, the slow and sure journal stays.
    DBResult mode;
    if (Run("pragma journal_mode = wal", {}, &mode) && mode.getData(0, 0) == "wal") Run("pragma synchronous = normal");
}

void QZVSqlite::begin() {
    if (!mDbConnection) return;
    if (!OnTrans()) {
        // Should this fail, each write commits by itself and the matching commit reports it.
        Run("begin");
        if (mBackup) mBackup->begin();
    }
    ++mTransationRefCount;
}

void QZVSqlite::commit() {
    if (!OnTrans()) return;
    // Two begins and two commits send one "begin" and one "commit"; the inner commit only lowers
    // the count from 2 to 1.
    if (mTransationRefCount > 1) {
        --mTransationRefCount;
    } else if (Run("commit")) {
        mTransationRefCount = 0;
        if (mBackup) mBackup->commit();
    } else {
        // Logged before the rollback, whose own failure would replace mErrMsg.
        QZVTools::LogError("Sqlite transaction error!, exception info : {0}", mErrMsg);
        rollback();
        if (mBackup) mBackup->rollback();
    }
}

void QZVSqlite::rollback() {
    if (!OnTrans()) return;
    Run("rollback");
    // From any depth the count drops to 0, so the commits still due from outer levels return
    // without effect.
    mTransationRefCount = 0;
}

bool QZVSqlite::sqlExecute(const std::string& sql, Parameters parameters) {
    if (!mDbConnection) return false;
    if (!Run(sql, parameters)) {
        QZVTools::LogError(OnTrans() ? "(in transaction)Fail to execute sql or data is null : {0}, Exception : {1}"
                                     : "Fail to execute sql or data is null : {0}, Exception : {1}",
                           sql, mErrMsg);
        return false;
    }
    // The mirror's own result is not looked at: a failure there leaves the answer true.
    if (mBackup) mBackup->sqlExecute(sql, parameters);
    return true;
}

bool QZVSqlite::sqlExecuteForTable(const std::string& sql, Parameters parameters) {
    if (!mDbConnection) return false;
    DBResult rows;
    if (!Run(sql, parameters, &rows)) {
        QZVTools::LogError("Fail to execute sql for query table exist: {0}, Exception : {1}", sql, mErrMsg);
        return false;
    }
    // A single "2" gives true; "0", a text that is no number, or no row at all gives false. With
    // several columns the values are not looked at.
    return rows.getColCount() > 1 || TryParseLong(rows.getData(0, 0)).value_or(0) > 0;
}

bool QZVSqlite::isTableExist(std::string_view table) {
    return !table.empty() &&
           sqlExecuteForTable("select count(*) from sqlite_master where type = 'table' and name = ?", {table});
}

bool QZVSqlite::fetchRecord(const std::string& sql, Parameters parameters) {
    if (!mDbConnection) return false;
    // The table behind getLastFetchResult is reused, so a reference to it shows the new rows after
    // the next fetch.
    mResult.cleanData();
    const bool succeeded = Run(sql, parameters, &mResult);
    QZVTools::Assert(succeeded, "Cannot read {0}{1}: {2}", Application::DataFolder(), mDbFile, mErrMsg);
    return true;
}

void QZVSqlite::setBackupDB(QZVSqlite* backup) {
    // The pointer is not owned, so the mirror must live as long as this database uses it.
    if (!mBackup) mBackup = backup;
}

bool QZVSqlite::recover(const QZVSqlite* backup) {
    if (checkDbOK()) return true;
    if (!backup) return false;
    // The connection is closed before its file is removed and stays closed afterwards. True can
    // therefore mean a healthy open database or a copied file that still has to be opened.
    close();
    QZVHelper::removeFile(getFilePath(mDbFile));
    return QZVHelper::copyFile(getFilePath(backup->mDbFile), getFilePath(mDbFile));
}

sqlite3_stmt* QZVSqlite::Prepare(const std::string& sql) {
    auto& command = mCommand[sql];
    // A statement that failed to compile leaves an empty entry, so the next call tries again. As
    // the text is the key, values belong in the parameters; written into the text, each new value
    // would add an entry.
    if (!command) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(mDbConnection.get(), sql.c_str(), -1, &statement, nullptr);
        command.reset(statement);
    }
    return command.get();
}

bool QZVSqlite::Run(const std::string& sql, Parameters parameters, DBResult* rows) {
    sqlite3_stmt* statement = Prepare(sql);
    // A statement that is not reset holds on to its lock.
    const ScopeExit reset([statement] { sqlite3_reset(statement); });

    // Bindings survive a reset, so those of the last run are cleared; a "?" without a parameter
    // then counts as NULL.
    int status = statement ? sqlite3_clear_bindings(statement) : SQLITE_ERROR;
    for (int index = 0; std::string_view text : parameters) {
        if (status != SQLITE_OK) break;
        // SQLite numbers parameters from 1, hence the increment before use. SQLITE_TRANSIENT makes
        // it copy the text, so the caller's view need not outlive the call.
        status = sqlite3_bind_text(statement, ++index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    if (status == SQLITE_OK) {
        while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
            if (rows) rows->putNewData(ReadRow(statement));
        }
    }
    // Rows read before a failure stay in `rows`, so only a true result means they are complete.
    if (status != SQLITE_DONE) mErrMsg = sqlite3_errmsg(mDbConnection.get());
    return status == SQLITE_DONE;
}

}  // namespace lune
