/*
 * Builds a reusable scope from a serial slot that holds one composite at a time: Reset empties the
 * slot, and the next Add fills it again.
 */
#include "game/frame/lifetime/disposer.hpp"

namespace lifetime {

CustomLifecycle::CustomLifecycle(IDisposer& parent) { parent.Add(_serial); }

void CustomLifecycle::Add(engine::rx::Disposable disposable) {
    if (_serial->IsDisposed()) {
        if (disposable) disposable->Dispose();
        return;
    }
    auto composite = _composite.lock();
    // After Reset the slot no longer holds the remembered composite. Adding to that disposed one
    // would end the new item at once, so a fresh composite is put in.
    if (!composite || composite != _serial->Get()) {
        composite = std::make_shared<engine::rx::CompositeDisposable>();
        _composite = composite;
        _serial->Set(composite);
    }
    composite->Add(std::move(disposable));
}

IDisposer& OnDisposal(IDisposer& disposer, std::function<void()> action) {
    disposer.Add(engine::rx::MakeDisposable(std::move(action)));
    return disposer;
}

}  // namespace lifetime
