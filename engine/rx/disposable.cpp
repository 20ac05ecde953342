#include "engine/rx/disposable.hpp"

namespace engine::rx {

void CompositeDisposable::Add(Disposable item) {
    if (!item) return;
    if (_disposed) {
        item->Dispose();
        return;
    }
    _items.push_back(std::move(item));
}

void CompositeDisposable::Dispose() {
    if (_disposed) return;
    _disposed = true;
    Clear();
}

void CompositeDisposable::Clear() {
    // Items may add to or clear this scope while being disposed; work on a taken copy.
    auto items = std::exchange(_items, {});
    for (auto& item : items) item->Dispose();
}

void SerialDisposable::Set(Disposable item) {
    if (_disposed) {
        if (item) item->Dispose();
        return;
    }
    auto previous = std::exchange(_current, std::move(item));
    if (previous) previous->Dispose();
}

void SerialDisposable::Dispose() {
    if (_disposed) return;
    _disposed = true;
    auto current = std::exchange(_current, nullptr);
    if (current) current->Dispose();
}

}  // namespace engine::rx
