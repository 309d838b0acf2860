#pragma once

namespace lune {

class QZVSqlite;

/// Groups the writes made during its life: `Transaction transaction;`. Transactions nest, and the outermost writes.
///
/// It commits even when an error ends its scope. The store's cache cannot be rolled back, so committing is what keeps
/// the file and the running game in agreement.
class [[nodiscard]] Transaction {
public:
    Transaction();
    ~Transaction();

    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

private:
    QZVSqlite& mDatabase;
};

}  // namespace lune
