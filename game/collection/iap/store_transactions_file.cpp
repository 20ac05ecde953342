/*
 * Keeps the paid, unfinished transactions in memory and mirrors them to a JSON file. The file is
 * read once, at construction; from then on memory leads, and Add and Finish rewrite the whole file
 * from it. The id counter is saved beside the list, so numbering continues after a restart.
 */
#include "game/collection/iap/store_transactions_file.hpp"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/platform/atomic_file.hpp"
#include "engine/platform/json_integer.hpp"
#include "engine/platform/json_text.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/text_file.hpp"

namespace iap {

namespace {

using nlohmann::json;
using engine::platform::Log;

constexpr const char* KTransactionPrefix = "desktop-";

}  // namespace

StoreTransactionsFile::StoreTransactionsFile(std::filesystem::path path) : _path(std::move(path)) {
    engine::platform::RemoveStaleTemporaries(_path);
    Read();
}

void StoreTransactionsFile::Read() {
    std::error_code error;
    // The link itself is examined, not its target, so a dangling link counts as present and ends
    // in the warning below instead of passing as a first run.
    if (!std::filesystem::exists(std::filesystem::symlink_status(_path, error))) return;
    json root;
    try {
        root = engine::platform::ParseJson<json>(engine::platform::ReadTextFileOrThrow(_path));
        // Thrown inside the try so that valid JSON of the wrong shape takes the same path as
        // unreadable text: an empty list and a counter of 1.
        if (!root.is_object()) throw std::runtime_error("the root is not an object");
    } catch (const std::exception& failure) {
        Log::Warning("The desktop store's file " + _path.string() + " is replaced: " + failure.what());
        return;
    }
    const auto next = root.find("nextTransaction");
    if (next != root.end()) {
        // A number past the range would wrap into ids already given.
        const auto number = engine::platform::IntegerIn(*next, 1, std::numeric_limits<int64_t>::max() / 2);
        // A missing or rejected number leaves the counter at 1, and Add then steps over ids that
        // are still pending.
        if (number) _nextTransaction = *number;
    }
    const auto pending = root.find("pending");
    if (pending == root.end() || !pending->is_array()) return;
    for (const auto& entry : *pending) {
        // The order of the tests matters: the entry is const, and indexing a const object by a
        // missing key is not allowed, so contains comes first.
        const bool usable = entry.is_object() && entry.contains("transactionId") && entry["transactionId"].is_string() &&
                            entry.contains("productId") && entry["productId"].is_string();
        if (!usable) {
            Log::Warning("The desktop store skips a pending entry that is not a transaction: " +
                         engine::platform::JsonExcerpt(entry));
            continue;
        }
        _pending.push_back({entry["productId"].get<std::string>(), entry["transactionId"].get<std::string>()});
    }
}

void StoreTransactionsFile::Write() const {
    json pending = json::array();
    for (const auto& purchase : _pending) {
        pending.push_back({{"transactionId", purchase.transactionId}, {"productId", purchase.productId}});
    }
    const json root{{"nextTransaction", _nextTransaction}, {"pending", pending}};
    engine::platform::WriteFileAtomically(_path, root.dump(2));
}

StorePurchase StoreTransactionsFile::Add(const std::string& productId) {
    StorePurchase purchase{productId, {}};
    // A hand-edited file may hold ids ahead of the count.
    do {
        // With the counter at 3 and "desktop-3" still pending, the first pass is refused, the
        // second yields "desktop-4", and 5 is saved as the next number.
        purchase.transactionId = KTransactionPrefix + std::to_string(_nextTransaction++);
    } while (IsPending(purchase.transactionId));
    _pending.push_back(purchase);
    // The purchase is returned only after this write, which stores the advanced counter along with
    // it.
    Write();
    return purchase;
}

bool StoreTransactionsFile::IsPending(const std::string& transactionId) const {
    return std::ranges::any_of(_pending, [&](const StorePurchase& p) { return p.transactionId == transactionId; });
}

void StoreTransactionsFile::Finish(const std::string& transactionId) {
    // An unknown or already finished id removes nothing and leaves the file untouched.
    if (std::erase_if(_pending, [&](const StorePurchase& p) { return p.transactionId == transactionId; }) > 0) Write();
}

}  // namespace iap
