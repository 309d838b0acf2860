/*
 * Brings a folder in line with a set of orders. Add only records an order, and Commit compares the
 * orders with the ledger left by the previous run, deletes what is no longer ordered and calls the
 * makers of what is outdated. The makers run on several threads at once, while the ledger is
 * touched only by the calling thread.
 */
#include "output_tree.h"

namespace lune::bake {
namespace {

/// One line a file: its name, a tab and its fingerprint.
constexpr const char* kLedgerName = ".baked";
// Stands in the ledger for a file being made. It matches no fingerprint that the recipes give, so
// after a failed bake the next Commit makes the file again.
constexpr const char* kUnfinished = "unfinished";

}  // namespace

OutputTree::OutputTree(Path root) : mRoot(std::move(root)) {}

void OutputTree::Add(const std::string& name, std::string fingerprint, Maker make) {
    if (!mOrders.emplace(name, Order{std::move(fingerprint), std::move(make)}).second) {
        throw Fault("{} would be made twice", name);
    }
}

void OutputTree::Add(const std::string& name, std::string bytes) {
    // Taken before `bytes` is moved into the maker below.
    std::string fingerprint = Digest(bytes);
    Add(name, std::move(fingerprint), [bytes = std::move(bytes)] { return bytes; });
}

size_t OutputTree::Commit() {
    Ledger ledger = ReadLedger();
    // Only files that the ledger lists are removed, so others in the folder stay. If the bake
    // stops before the ledger is written, the next one tries again, and removing a file that is
    // gone is no error.
    const size_t removed = std::erase_if(ledger, [&](const auto& entry) {
        if (mOrders.contains(entry.first)) return false;
        std::filesystem::remove(mRoot / entry.first);
        return true;
    });

    std::vector<std::string> outdated;
    for (const auto& [name, order] : mOrders) {
        // A name new to the ledger gets an empty entry here, and a file deleted by hand is made
        // again although its fingerprint still matches.
        if (ledger[name] == order.fingerprint && exists(mRoot / name)) continue;
        ledger[name] = kUnfinished;
        outdated.push_back(name);
    }
    if (outdated.empty() && removed == 0) return 0;

    // Written before as well as after, so that a bake which fails half-way leaves no file wrongly vouched for.
    WriteLedger(ledger);
    ParallelFor(outdated.size(), [&](size_t i) { WriteFile(mRoot / outdated[i], mOrders.at(outdated[i]).make()); });
    // Reached only when every maker succeeded, because ParallelFor raises the first error.
    for (const std::string& name : outdated) ledger[name] = mOrders.at(name).fingerprint;
    WriteLedger(ledger);
    return outdated.size();
}

OutputTree::Ledger OutputTree::ReadLedger() const {
    Ledger ledger;
    if (!exists(mRoot / kLedgerName)) return ledger;
    for (const std::string& line : Split(ReadFile(mRoot / kLedgerName), "\n")) {
        // A line without exactly two fields is skipped, and its file then counts as unknown.
        if (const auto fields = Split(line, "\t"); fields.size() == 2) ledger[fields[0]] = fields[1];
    }
    return ledger;
}

void OutputTree::WriteLedger(const Ledger& ledger) const {
    std::string text;
    for (const auto& [name, fingerprint] : ledger) text += fmt::format("{}\t{}\n", name, fingerprint);
    WriteFile(mRoot / kLedgerName, text);
}

}  // namespace lune::bake
