/*
 * Begins a transaction on the connection in use and commits on that same connection.
 */
#include "core/storage/transaction.h"

#include "core/storage/sqlite_data.h"

namespace lune {

Transaction::Transaction() : mDatabase(QZVSqliteData::shared().getSqlite()) {
    mDatabase.begin();
}

Transaction::~Transaction() {
    mDatabase.commit();
}

}  // namespace lune
