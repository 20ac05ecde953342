#pragma once
// Loads assets by reference, asynchronously: LoadAsync hands out a pending handle
// and the loader's Update (once per frame) completes the loads asked for before
// it, so a fresh load always finishes on a later frame, successfully or with an
// error, and never hangs; a sprite whose picture is still being painted finishes
// at the first Update after it is painted. Loads asked for from inside a completion callback finish
// on the next Update.
//
// Providers make the assets; each is registered for an id prefix and one asset
// type ("element/" makes gfx::Sprite), and the longest matching prefix wins.
// While a load of an id is valid (pending or succeeded, not released by all who
// got it), asking again returns that same load; a failed or released one is
// loaded afresh. Release(handle) gives up one use of a load.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/assets/asset_reference.hpp"
#include "engine/assets/async_load_handle.hpp"

namespace engine::assets {

class AssetLoader final {
public:
    // Makes the asset of an id, or nothing when the id names no asset.
    template <class T>
    using Provider = std::function<std::optional<T>(const std::string& id)>;

    AssetLoader() = default;
    AssetLoader(const AssetLoader&) = delete;
    AssetLoader& operator=(const AssetLoader&) = delete;

    // Registers (or replaces) the provider of every id starting with `prefix`.
    template <class T>
    void RegisterProvider(const std::string& prefix, Provider<T> provider) {
        _providers.insert_or_assign(prefix,
                                    ProviderEntry{typeid(T), std::make_shared<Provider<T>>(std::move(provider))});
    }

    template <class T>
    AsyncLoadHandle<T> LoadAsync(const AssetReference& reference) {
        const std::string& id = reference.Id();
        if (auto found = _loads.find(id); found != _loads.end() && found->second->Type() == typeid(T) &&
                                          found->second->Status() != LoadStatus::Failed) {
            found->second->AddReference();
            return AsyncLoadHandle<T>(std::static_pointer_cast<detail::LoadState<T>>(found->second));
        }
        auto state = MakeLoad<T>(id);
        if (reference.RuntimeKeyIsValid()) _loads.insert_or_assign(id, state);
        _pending.push_back(state);
        return AsyncLoadHandle<T>(std::move(state));
    }

    // Gives up one use of the load; the last release frees its result and lets the
    // next request load afresh. Releasing an empty or already released handle does nothing.
    template <class T>
    void Release(const AsyncLoadHandle<T>& handle) {
        ReleaseState(handle._state);
    }

    // Completes the loads asked for before this call.
    void Update();

    size_t PendingCount() const { return _pending.size(); }

private:
    struct ProviderEntry {
        std::type_index type;
        std::shared_ptr<void> provider;  // a Provider<T> of `type`
    };

    template <class T>
    std::shared_ptr<detail::LoadState<T>> MakeLoad(const std::string& id) {
        if (id.empty()) return std::make_shared<detail::LoadState<T>>(id, nullptr, "Invalid asset reference: empty id");
        const ProviderEntry* entry = FindProvider(id);
        if (entry == nullptr)
            return std::make_shared<detail::LoadState<T>>(id, nullptr, "Unknown asset id \"" + id + "\"");
        if (entry->type != typeid(T))
            return std::make_shared<detail::LoadState<T>>(id, nullptr,
                                                          "Asset \"" + id + "\" is not of the requested type");
        auto provider = std::static_pointer_cast<Provider<T>>(entry->provider);
        return std::make_shared<detail::LoadState<T>>(
            id, [provider, id] { return (*provider)(id); }, "Unknown asset id \"" + id + "\"");
    }

    const ProviderEntry* FindProvider(const std::string& id) const;
    void ReleaseState(const std::shared_ptr<detail::LoadStateBase>& state);
    void Forget(const std::shared_ptr<detail::LoadStateBase>& state);

    std::map<std::string, ProviderEntry> _providers;
    // The valid load of each id, for reuse.
    std::map<std::string, std::shared_ptr<detail::LoadStateBase>> _loads;
    std::vector<std::shared_ptr<detail::LoadStateBase>> _pending;
};

}  // namespace engine::assets
