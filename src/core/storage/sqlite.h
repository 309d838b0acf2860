#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/storage/db_result.h"

struct sqlite3;
struct sqlite3_stmt;

namespace lune {

/// One connection to a database in the data folder, with transactions that nest by count.
///
/// It may have a mirror, on which it repeats every write and every step of a transaction. While it is closed, writes
/// and queries answer false and transactions do nothing.
class QZVSqlite {
public:
    /// The texts that a statement's "?" stand for, in order.
    using Parameters = std::initializer_list<std::string_view>;

    /// `fileName` begins with "/". The file is created when absent.
    bool open(const std::string& fileName);
    /// Drops the writes of an open transaction.
    void close();
    /// Whether this is a database that can be used, which a first write proves.
    bool checkDbOK();
    /// Makes commits return without waiting for the disk. They still outlast a crash of the program; a power cut can
    /// undo the latest ones, but leaves the file whole.
    void UseWriteAheadLog();

    void begin();
    /// Only the outermost writes. If that fails, it is logged and rolled back whole.
    void commit();
    /// Ends the transaction however deep it is, and leaves the mirror alone.
    void rollback();
    bool OnTrans() const { return mTransationRefCount > 0; }

    /// A failure is logged, and leaves an open transaction open.
    bool sqlExecute(const std::string& sql, Parameters parameters = {});
    /// Whether the query yields a count above 0, or a row of several columns. A failure is logged.
    bool sqlExecuteForTable(const std::string& sql, Parameters parameters = {});
    bool isTableExist(std::string_view table);
    /// Fills the result table. A failure raises an error.
    bool fetchRecord(const std::string& sql, Parameters parameters = {});
    const DBResult& getLastFetchResult() const { return mResult; }

    /// Does nothing when there is a mirror already.
    void setBackupDB(QZVSqlite* backup);
    /// If this database fails its check, closes it and puts a copy of the backup's file in its place.
    bool recover(const QZVSqlite* backup);

    const std::string& DbFilePath() const { return mDbFile; }
    /// What the database last complained of.
    const std::string& LastError() const { return mErrMsg; }
    static std::string getFilePath(std::string_view fileName);
    static std::string getDBPath(std::string_view fileName) { return getFilePath(fileName); }

private:
    struct Release {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    /// Runs a statement to its end, adding its rows to `rows` if given. On failure mErrMsg tells why.
    bool Run(const std::string& sql, Parameters parameters = {}, DBResult* rows = nullptr);
    sqlite3_stmt* Prepare(const std::string& sql);

    std::string mErrMsg;
    DBResult mResult;
    std::string mDbFile;
    std::unique_ptr<sqlite3, Release> mDbConnection;
    /// Every statement run so far, compiled.
    std::map<std::string, std::unique_ptr<sqlite3_stmt, Release>> mCommand;
    QZVSqlite* mBackup = nullptr;
    int mTransationRefCount = 0;
};

}  // namespace lune
