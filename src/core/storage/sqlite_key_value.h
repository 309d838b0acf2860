#pragma once

#include <string>
#include <string_view>

#include "core/storage/sync_data.h"

namespace lune {

class QZVSqlite;

/// A database's table of enciphered keys and values. Its operations take and give plain texts.
class QZVSqliteKeyValue {
public:
    static constexpr std::string_view strKeyValueTable = "key_value";

    /// Binds the database and makes sure that it has the table.
    bool initKeyValue(QZVSqlite& database);
    QZVSqlite& Sqlite() const { return *mSqlite; }

    /// Unlike the others, takes the key as it is stored.
    bool isKeyExist(std::string_view cipherKey);
    std::string getValueByKey(std::string_view key, std::string_view fallback);
    bool setValueByKey(std::string_view key, std::string_view value);
    /// True when the key is gone, also if it never was there.
    bool deleteKey(std::string_view key);

    /// Adds every pair to `pairs`. A row that cannot be deciphered is logged, skipped and left in the table.
    bool fetchAllKey(KeyValueMap& pairs);
    bool deleteAllData();

private:
    QZVSqlite* mSqlite = nullptr;
};

}  // namespace lune
