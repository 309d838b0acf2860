/*
 * Keeps key and value pairs in one table whose two columns are both enciphered. Texts are
 * enciphered before they reach a statement and deciphered when a row comes back. initKeyValue must
 * run first, since every other operation goes through the pointer it sets.
 */
#include "core/storage/sqlite_key_value.h"

#include "core/storage/des.h"
#include "core/storage/sqlite.h"
#include "core/tools.h"
#include "engine/base/error.h"

namespace lune {

bool QZVSqliteKeyValue::initKeyValue(QZVSqlite& database) {
    mSqlite = &database;
    if (database.isTableExist(strKeyValueTable)) return true;
    database.sqlExecute("create table key_value(key varchar(64) unique primary key, value varchar(256))");
    // Success is judged by looking for the table again, not by the result of the statement.
    return database.isTableExist(strKeyValueTable);
}

bool QZVSqliteKeyValue::isKeyExist(std::string_view cipherKey) {
    return mSqlite->fetchRecord("select value from key_value where key = ?", {cipherKey}) &&
           mSqlite->getLastFetchResult().getRowCount() > 0;
}

std::string QZVSqliteKeyValue::getValueByKey(std::string_view key, std::string_view fallback) {
    // The lookup leaves its row as the last fetch result, so no other query may come between it
    // and the read below.
    if (!isKeyExist(QZVDes::DesEncrypt(key))) return std::string(fallback);
    return QZVDes::DesDecrypt(mSqlite->getLastFetchResult().getData(0, 0));
}

bool QZVSqliteKeyValue::setValueByKey(std::string_view key, std::string_view value) {
    const std::string cipherKey = QZVDes::DesEncrypt(key);
    // Numbered parameters let both statements take the same arguments. The lookup relies on equal
    // keys enciphering to equal texts.
    return mSqlite->sqlExecute(isKeyExist(cipherKey) ? "update key_value set value = ?2 where key = ?1"
                                                     : "insert into key_value values(?1, ?2)",
                               {cipherKey, QZVDes::DesEncrypt(value)});
}

bool QZVSqliteKeyValue::deleteKey(std::string_view key) {
    return mSqlite->sqlExecute("delete from key_value where key = ?", {QZVDes::DesEncrypt(key)});
}

bool QZVSqliteKeyValue::fetchAllKey(KeyValueMap& pairs) {
    if (!mSqlite->fetchRecord("select key, value from key_value")) return false;

    const DBResult& rows = mSqlite->getLastFetchResult();
    for (int row = 0; row < rows.getRowCount(); ++row) {
        try {
            // Both texts are deciphered before the map is touched, so a failing row leaves no half
            // pair. A key already in the map is overwritten.
            pairs.insert_or_assign(QZVDes::DesDecrypt(rows.getData(row, 0)), QZVDes::DesDecrypt(rows.getData(row, 1)));
        } catch (const Error& error) {
            QZVTools::LogWarning("Skipped the saved row {0}: {1}", rows.getData(row, 0), error.what());
        }
    }
    return true;
}

bool QZVSqliteKeyValue::deleteAllData() {
    return mSqlite->sqlExecute("delete from key_value");
}

}  // namespace lune
