// The desktop store's file of unfinished transactions in the data folder, which a
// player may edit: whatever it holds, the store reads what it can, and the file it
// writes after a purchase reads back as the same transactions with the new one.
#include <cstddef>
#include <cstdint>

#include "fuzz/support/fuzz_support.hpp"
#include "game/collection/iap/store_transactions_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using iap::StoreTransactionsFile;
    static const bool quiet = (fuzz::SilenceLog(), true);
    (void)quiet;
    static const fuzz::ScratchFolder folder;
    const auto file = folder.Fill(StoreTransactionsFile::KFileName, fuzz::Text(data, size));
    StoreTransactionsFile loaded(file);
    const auto paid = loaded.Add("fuzz.product");
    const StoreTransactionsFile reloaded(file);
    if (reloaded.Pending().size() != loaded.Pending().size() || !reloaded.IsPending(paid.transactionId))
        fuzz::Finding("the store's own file reads back as other transactions");
    for (const auto& purchase : loaded.Pending()) {
        if (purchase.transactionId == paid.transactionId && purchase.productId != paid.productId)
            fuzz::Finding("a new transaction took the id of one already pending");
    }
    return 0;
}
