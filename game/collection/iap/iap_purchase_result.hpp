#pragma once

namespace iap {

// The outcome of one purchase as the game sees it: every failure, a cancellation by
// the player included, is Failed.
enum class IapPurchaseResult { Complete = 0, Failed = 1 };

}  // namespace iap
