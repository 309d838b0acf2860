#pragma once

#include <map>

#include "support.h"

namespace lune::bake {

/// The baked folder. It remembers what each of its files was made from, so only those whose inputs changed are made
/// again.
class OutputTree {
public:
    using Maker = std::function<std::string()>;

    explicit OutputTree(Path root);

    /// Orders the file `name`. `fingerprint` stands for everything that `make` depends on.
    void Add(const std::string& name, std::string fingerprint, Maker make);
    void Add(const std::string& name, std::string bytes);

    /// Makes the outdated files, in parallel, and removes those of an earlier bake that were not ordered again.
    /// Returns how many files it made.
    size_t Commit();

private:
    struct Order {
        std::string fingerprint;
        Maker make;
    };
    using Ledger = std::map<std::string, std::string>;

    Ledger ReadLedger() const;
    void WriteLedger(const Ledger& ledger) const;

    Path mRoot;
    std::map<std::string, Order> mOrders;
};

}  // namespace lune::bake
