#include "engine/assets/asset_loader.hpp"

#include <utility>

namespace engine::assets {

void AssetLoader::Update() {
    auto due = std::exchange(_pending, {});
    for (size_t i = 0; i < due.size(); ++i) {
        try {
            due[i]->Complete();
        } catch (...) {
            // A callback threw: the loads not yet completed stay due for the next frame.
            _pending.insert(_pending.begin(), due.begin() + static_cast<std::ptrdiff_t>(i) + 1, due.end());
            if (due[i]->Status() == LoadStatus::Failed) Forget(due[i]);
            throw;
        }
        if (due[i]->Status() == LoadStatus::Failed) Forget(due[i]);
        if (due[i]->Status() == LoadStatus::Pending) _pending.push_back(due[i]);  // still arriving
    }
}

const AssetLoader::ProviderEntry* AssetLoader::FindProvider(const std::string& id) const {
    const ProviderEntry* best = nullptr;
    size_t bestLength = 0;
    for (const auto& [prefix, entry] : _providers) {
        if (id.starts_with(prefix) && (best == nullptr || prefix.size() > bestLength)) {
            best = &entry;
            bestLength = prefix.size();
        }
    }
    return best;
}

void AssetLoader::ReleaseState(const std::shared_ptr<detail::LoadStateBase>& state) {
    if (!state || !state->IsValid() || !state->RemoveReference()) return;
    Forget(state);
    // A pending load is failed by Update, so whoever still waits hears of it.
    if (state->Status() != LoadStatus::Pending) state->DropResult();
}

void AssetLoader::Forget(const std::shared_ptr<detail::LoadStateBase>& state) {
    if (auto found = _loads.find(state->Id()); found != _loads.end() && found->second == state) _loads.erase(found);
}

}  // namespace engine::assets
