#pragma once
// The desktop store's paid transactions that the game has not finished yet,
// "store_transactions.json" in the data folder, so that a purchase paid just before
// the app stopped reaches the game at its next start, as a phone's store would
// hand it over:
//
//   { "nextTransaction": 4,
//     "pending": [ { "transactionId": "desktop-3", "productId": "…" } ] }
//
// Written atomically after every change. Read tolerantly: a missing file is an
// empty one, an entry that is not a transaction is skipped with a warning, and a
// file that cannot be read at all is logged and replaced at the next write.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "game/collection/iap/i_store.hpp"

namespace iap {

class StoreTransactionsFile final {
public:
    static constexpr const char* KFileName = "store_transactions.json";

    explicit StoreTransactionsFile(std::filesystem::path path);

    const std::vector<StorePurchase>& Pending() const { return _pending; }
    bool IsPending(const std::string& transactionId) const;
    // A new paid transaction of `productId`, written at once.
    StorePurchase Add(const std::string& productId);
    // Takes a finished transaction out, written at once.
    void Finish(const std::string& transactionId);

private:
    void Read();
    void Write() const;

    std::filesystem::path _path;
    std::vector<StorePurchase> _pending;
    int64_t _nextTransaction = 1;
};

}  // namespace iap
